// The file-operation commands: their lines read and written back, the required arguments and
// ADDTEXT's order and replace word.
#include "commands/fileoperation.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// What the codec of an operation chosen at run time makes of a line.
struct Loaded {
    // There is room for the longest command. An operation with fewer arguments leaves the
    // remaining places empty, which lets one comparison serve them all.
    std::array<std::string, 3> m_args;
    bool m_replace;
    bool complete;
    // Empty when the fields were accepted. A refusal with an empty message is still a refusal, so
    // test for its presence and not for its text.
    std::optional<Refusal> refusal;
    std::string line;
};

template <FileOperation Operation>
Loaded loadAs(std::string_view line)
{
    // The operation is a template argument, so each one has its own command type. Copying the
    // results into Loaded lets the tables below mix them.
    const auto command = FileOperationCommand<Operation>::Parse(line);
    // The values are matched to the members of Loaded by position, so the order here must follow
    // its declaration.
    return {command.m_args, command.m_replace, command.Complete(), command.Validate(), command.Format()};
}

Loaded load(FileOperation operation, std::string_view line)
{
    // The enumerator's value is the index into this table. The entries must therefore stand in the
    // order of FileOperation, and a new operation needs its entry at the matching place.
    constexpr Loaded (*kLoads[])(std::string_view) = {
        loadAs<FileOperation::ShowReadme>, loadAs<FileOperation::Rename>, loadAs<FileOperation::AddText>,
        loadAs<FileOperation::Delete>,     loadAs<FileOperation::Copy>,   loadAs<FileOperation::Regserver>,
    };
    return kLoads[static_cast<std::size_t>(operation)](line);
}

TEST(FileOperationCommand, LinesLoadAndStoreBack)
{
    // The written form must come back byte for byte and must also be recognised by the vocabulary
    // as the same command type. The ADDTEXT cases have a number and a section as position, both
    // kept as plain text.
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
        const Loaded form = load(c.operation, c.line);
        EXPECT_EQ(form.m_args, c.args);
        EXPECT_EQ(form.m_replace, c.replace);
        EXPECT_TRUE(form.complete);
        EXPECT_FALSE(form.refusal);
        EXPECT_EQ(form.line, c.line);
        // Classifies the line that was written, not the one that was read, so a wrong keyword from
        // Format is noticed here too.
        EXPECT_EQ(Vocabulary().classify(form.line), c.type);
    }
}

TEST(FileOperationCommand, MissingArgumentsLeaveFieldsEmptyAndAreRefusedSilently)
{
    // An incomplete line still loads what it has. The arguments keep their positions: with an
    // empty second text, "2" stays the third argument and does not move up.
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
        const Loaded form = load(c.operation, c.line);
        EXPECT_EQ(form.m_args, c.args);
        EXPECT_FALSE(form.complete);
        // Compares with a default Refusal, one without a message. An empty optional would not be
        // equal to it, so an accepted line fails here.
        EXPECT_EQ(form.refusal, Refusal {});
    }
}

TEST(FileOperationCommand, AddTextLoadKeepsNothingOfThePreviousRecord)
{
    // What the form showed before has no say: the fields are the new line's alone.
    const auto form = FileOperationCommand<FileOperation::AddText>::Parse("ADDTEXT: \"\"");
    // The line holds one empty argument, and the two that are missing read as empty as well.
    EXPECT_EQ(form.m_args, (std::array<std::string, 3> {}));
    EXPECT_FALSE(form.m_replace);
}

TEST(FileOperationCommand, OnlyTheWordReplaceChecksTheBox)
{
    // The word is compared as a whole and without regard to case: "REPLACE" counts, but
    // "replaced", which merely begins with it, does not.
    struct Case {
        const char* word;
        bool replace;
    } cases[] = {{"replace", true}, {"REPLACE", true}, {"Replace", true}, {"replaced", false}, {"yes", false},
                 {"\"\"", false}};
    for (const Case& c : cases) {
        // The three quoted arguments come first because the word is read as the fourth.
        const std::string line = std::string("ADDTEXT: \"t\", \"f\", \"1\", ") + c.word;
        EXPECT_EQ(FileOperationCommand<FileOperation::AddText>::Parse(line).m_replace, c.replace) << c.word;
    }
}

TEST(FileOperationCommand, AQuoteInAnyArgumentIsRefusedOnItsEdit)
{
    FileOperationCommand<FileOperation::AddText> addText;
    // The first and third arguments are in order, so the refusal must name the second.
    addText.m_args = {"text", "C:\\a\".txt", "1"};
    const std::optional<Refusal> refusal = addText.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, addText.Argument2); // the file name
    EXPECT_EQ(refusal->message, "The text \"C:\\a\".txt\" holds a double quote, which a script line cannot hold "
                                "inside a value. Please remove it.");
    FileOperationCommand<FileOperation::Rename> rename;
    rename.m_args = {"old", "new\"", ""};
    // value_or stands in for a missing refusal, so an accepted name shows up as a wrong field and
    // not as a read of an empty optional.
    EXPECT_EQ(rename.Validate().value_or(Refusal {}).field, rename.Argument2); // the new name
}

} // namespace
} // namespace halden
