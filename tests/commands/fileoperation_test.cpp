// The file-operation commands: their lines read and written back, the required arguments and
// ADDTEXT's order and replace word.
#include "commands/fileoperation.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(FileOperationCommand, LinesLoadAndStoreBack)
{
    struct Case {
        FileOperation operation;
        CommandType type;
        const char* line;
        std::array<std::string, 3> args;
        bool replace;
    } cases[] = {
        {FileOperation::ShowReadme, CommandType::ShowReadme, "SHOWREADME: \"$INSTALLDIR$\\readme.txt\"", {"$INSTALLDIR$\\readme.txt"},
         false},
        {FileOperation::Rename, CommandType::Rename, "RENAME: \"C:\\old.ini\", \"C:\\new.ini\"", {"C:\\old.ini", "C:\\new.ini"}, false},
        {FileOperation::AddText, CommandType::AddText, "ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\"",
         {"device=x.sys", "C:\\config.sys", "3"}, false},
        {FileOperation::AddText, CommandType::AddText, "ADDTEXT: \"[Fonts]\", \"$WINDIR$\\win.ini\", \"[Ports]\", replace",
         {"[Fonts]", "$WINDIR$\\win.ini", "[Ports]"}, true},
        {FileOperation::Delete, CommandType::Delete, "DELETE: \"$WINDIR$\\temp.dat\"", {"$WINDIR$\\temp.dat"}, false},
        {FileOperation::Copy, CommandType::Copy, "COPY: \"A:\\setup.log\", \"C:\\App\\setup.log\"",
         {"A:\\setup.log", "C:\\App\\setup.log"}, false},
        {FileOperation::Regserver, CommandType::Regserver, "REGSERVER: \"$SYSDIR$\\grid.ocx\"", {"$SYSDIR$\\grid.ocx"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const FileOperationForm form = FileOperationForm::Parse(c.operation, c.line);
        EXPECT_EQ(form.m_args, c.args);
        EXPECT_EQ(form.m_replace, c.replace);
        EXPECT_TRUE(form.Complete(c.operation));
        EXPECT_FALSE(form.Validate(c.operation));
        EXPECT_EQ(form.Format(c.operation), c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format(c.operation)), c.type);
    }
}

TEST(FileOperationCommand, MissingArgumentsLeaveFieldsEmptyAndAreRefusedSilently)
{
    struct Case {
        const char* name;
        FileOperation operation;
        const char* line;
        std::array<std::string, 3> args;
    } cases[] = {
        {"rename with one name", FileOperation::Rename, "RENAME: \"C:\\old.ini\"", {"C:\\old.ini"}},
        {"copy with one name", FileOperation::Copy, "COPY: \"a.txt\"", {"a.txt"}},
        {"delete without a name", FileOperation::Delete, "DELETE:", {}},
        // Each argument is read on its own: an empty text does not hide the file name and
        // position that follow it.
        {"addtext with an empty text", FileOperation::AddText, "ADDTEXT: \"\", \"C:\\b.txt\", \"end\"",
         {"", "C:\\b.txt", "end"}},
        {"addtext with an empty file name", FileOperation::AddText, "ADDTEXT: \"x\", \"\", \"2\"", {"x", "", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileOperationForm form = FileOperationForm::Parse(c.operation, c.line);
        EXPECT_EQ(form.m_args, c.args);
        EXPECT_FALSE(form.Complete(c.operation));
        EXPECT_EQ(form.Validate(c.operation), Refusal {});
    }
}

TEST(FileOperationCommand, AddTextLoadKeepsNothingOfThePreviousRecord)
{
    // What the form showed before has no say: the fields are the new line's alone.
    const FileOperationForm form = FileOperationForm::Parse(FileOperation::AddText, "ADDTEXT: \"\"");
    EXPECT_EQ(form.m_args, (std::array<std::string, 3> {}));
    EXPECT_FALSE(form.m_replace);
}

TEST(FileOperationCommand, OnlyTheWordReplaceChecksTheBox)
{
    struct Case {
        const char* word;
        bool replace;
    } cases[] = {{"replace", true}, {"REPLACE", true}, {"Replace", true}, {"replaced", false}, {"yes", false},
                 {"\"\"", false}};
    for (const Case& c : cases) {
        const std::string line = std::string("ADDTEXT: \"t\", \"f\", \"1\", ") + c.word;
        EXPECT_EQ(FileOperationForm::Parse(FileOperation::AddText, line).m_replace, c.replace) << c.word;
    }
}

TEST(FileOperationCommand, AQuoteInAnyArgumentIsRefusedOnItsEdit)
{
    FileOperationForm form;
    form.m_args = {"text", "C:\\a\".txt", "1"};
    const std::optional<Refusal> refusal = form.Validate(FileOperation::AddText);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, 1002);
    EXPECT_EQ(refusal->message, "The text \"C:\\a\".txt\" holds a double quote, which a script line cannot hold "
                                "inside a value. Please remove it.");
    form.m_args = {"old", "new\"", ""};
    EXPECT_EQ(form.Validate(FileOperation::Rename).value_or(Refusal {}).field, 1087);
}

} // namespace
} // namespace halden
