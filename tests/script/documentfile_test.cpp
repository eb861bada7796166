// Opening and saving the script document: what a good open shows, that a failed open changes
// nothing, the read-only question, and that a failed save keeps the old file and the modified
// flag.
#include "script/haldendoc.h"

#include "platform/filesystem.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "recordingviews.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace halden::platform;
using halden::testing::RecordingViews;

namespace {

using Strings = std::vector<std::string>;

struct Snapshot {
    Strings lines;
    std::vector<CommandType> types;
    std::vector<std::uint16_t> depths;
    int current;
    int selFirst;
    int selExtra;
    bool modified;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const CHaldenDoc& doc)
{
    return {doc.Lines(), doc.LineTypes(), doc.IfDepths(), doc.GetCurrentRow(),
            doc.GetSelectionFirst(), doc.GetSelectionExtra(), doc.IsModified()};
}

class DocumentFile : public HostFolder {
protected:
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    RecordingViews views {doc};
    RecordingMessageSink messages;
    ScopedMessageSink scope {messages};
};

} // namespace

TEST_F(DocumentFile, OpenReadsRowsRejoinsContinuedLinesAndShowsTheTop)
{
    makeHostFile("setup.cfg", "IF CPU() > 3\r\n\tASK: \"one\\n\r\ntwo\"\r\nREM logs go to C:\\temp\\n\r\n"
                              "FILE: \"C:\\App\\app.exe\"\r\nENDIF\r\n");
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnOpenDocument("C:\\SETUP.CFG"));
    EXPECT_EQ(doc.Lines(), (Strings {"IF CPU() > 3", "\tASK: \"one\r\ntwo\"", "REM logs go to C:\\temp\\n",
                                     "FILE: \"C:\\App\\app.exe\"", "ENDIF"}));
    EXPECT_EQ(doc.IfDepths(), (std::vector<std::uint16_t> {0, 1, 1, 1, 0}));
    CHaldenDoc typed(vocabulary);
    typed.SetAllLines(doc.Lines());
    EXPECT_EQ(doc.LineTypes(), typed.LineTypes());
    EXPECT_EQ(doc.GetCurrentRow(), 0);
    EXPECT_EQ(doc.GetSelectionFirst(), 0);
    EXPECT_EQ(doc.GetSelectionExtra(), 0);
    EXPECT_TRUE(doc.IsModified()); // open leaves the flag to the framework
    EXPECT_EQ(views.script, (Strings {"scroll 0", "all"}));
    EXPECT_EQ(views.editor, (Strings {"add mode"}));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(DocumentFile, OpeningAnEmptyFileGivesAnEmptyScriptWithoutCurrentRecord)
{
    makeHostFile("old.cfg", "A\r\nB");
    ASSERT_TRUE(doc.OnOpenDocument("C:\\old.cfg"));
    makeHostFile("empty.cfg", "");
    ASSERT_TRUE(doc.OnOpenDocument("C:\\empty.cfg"));
    EXPECT_TRUE(doc.Lines().empty());
    EXPECT_TRUE(doc.LineTypes().empty());
    EXPECT_EQ(doc.GetCurrentRow(), -1);
}

TEST_F(DocumentFile, AFailedOpenLeavesTheDocumentExactlyAsItWas)
{
    makeHostFile("good.cfg", "TITLE: \"App\"\r\nIF CPU() > 3\r\nREM x\r\nENDIF");
    ASSERT_TRUE(doc.OnOpenDocument("C:\\good.cfg"));
    doc.SelectLine(2);
    doc.SetModifiedFlag(true);
    const Snapshot before = snapshot(doc);
    views.clear();

    makeHostFolder("folder.cfg");
    for (const char* path : {"C:\\missing.cfg", "C:\\folder.cfg"}) {
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(snapshot(doc), before) << path;
    }
    EXPECT_TRUE(views.script.empty());
    EXPECT_TRUE(views.editor.empty());
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[0].text, "Can not open file C:\\missing.cfg");
}

TEST_F(DocumentFile, SaveWritesTheRowsAndClearsTheModifiedFlag)
{
    // A multi-line text is written quoted, as the editors store it, and comes back as one row.
    doc.SetAllLines({"TITLE: \"App\"", "ASK: \"one\r\ntwo\""});
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument("C:\\new.cfg"));
    EXPECT_EQ(contents(host("new.cfg")), "TITLE: \"App\"\r\nASK: \"one\\n\r\ntwo\"");
    EXPECT_FALSE(doc.IsModified());

    CHaldenDoc reopened(vocabulary);
    ASSERT_TRUE(reopened.OnOpenDocument("C:\\new.cfg"));
    EXPECT_EQ(reopened.Lines(), doc.Lines());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(DocumentFile, AScriptOpenedAndSavedUnchangedKeepsItsBytes)
{
    const std::string bytes = "REM logs go to C:\\temp\\n\r\nFILE: \"C:\\App\\app.exe\"\r\n"
                              "RecoverPrompt: \"one\\n\r\ntwo\\n\r\nthree\"\r\nASK: \"Name\\n\r\nplease\"\r\nA\\n";
    makeHostFile("same.cfg", bytes);
    ASSERT_TRUE(doc.OnOpenDocument("C:\\same.cfg"));
    EXPECT_EQ(doc.GetLineCount(), 5);
    ASSERT_TRUE(doc.OnSaveDocument("C:\\again.cfg"));
    EXPECT_EQ(contents(host("again.cfg")), bytes);
}

// A remark or the script's last row that ends in backslash and n inside an open quote is a row
// of its own: the FILE line after the remark stays a command of the script.
TEST_F(DocumentFile, ARowThatCannotHoldAMultiLineTextNeverSwallowsTheNextCommand)
{
    const std::string bytes = "REM logs go to \"C:\\temp\\n\r\nFILE: \"C:\\App\\app.exe\"\r\n"
                              "RecoverPrompt: \"a\\n";
    makeHostFile("open.cfg", bytes);
    ASSERT_TRUE(doc.OnOpenDocument("C:\\open.cfg"));
    EXPECT_EQ(doc.Lines(), (Strings {"REM logs go to \"C:\\temp\\n", "FILE: \"C:\\App\\app.exe\"",
                                     "RecoverPrompt: \"a\\n"}));
    EXPECT_EQ(doc.LineTypes()[1], CommandTypeOf("File"));
    ASSERT_TRUE(doc.OnSaveDocument("C:\\again.cfg"));
    EXPECT_EQ(contents(host("again.cfg")), bytes);
}

// Two programs on one script: a save over a file that another saved since this one opened or
// saved it asks first, so that the other's rows are not silently lost.
TEST_F(DocumentFile, ASaveOverAFileChangedOnDiskAsksFirst)
{
    makeHostFile("shared.cfg", "TITLE: \"Mine\"");
    ASSERT_TRUE(doc.OnOpenDocument("C:\\shared.cfg"));
    doc.SetAllLines({"TITLE: \"Mine\"", "REM added here"});
    doc.SetModifiedFlag(true);

    // Unchanged on disk: saved without a question, and again after that save.
    ASSERT_TRUE(doc.OnSaveDocument("C:\\shared.cfg"));
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument("C:\\shared.cfg"));
    EXPECT_TRUE(messages.boxes().empty());

    // The other program's save: No keeps its file and this script modified, Yes overwrites.
    const std::string theirs = "TITLE: \"Mine\"\r\nFILE: \"C:\\App\\theirs.exe\"\r\nREM theirs";
    makeHostFile("shared.cfg", theirs);
    doc.SetModifiedFlag(true);
    messages.answerWith({IDNO, IDYES});
    EXPECT_FALSE(doc.OnSaveDocument("C:\\shared.cfg"));
    EXPECT_EQ(contents(host("shared.cfg")), theirs);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.OnSaveDocument("C:\\shared.cfg"));
    EXPECT_EQ(contents(host("shared.cfg")), "TITLE: \"Mine\"\r\nREM added here");
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[0].text, "File C:\\shared.cfg has been changed on disk since it was opened or saved "
                                        "here. Do you want to overwrite it?");
    EXPECT_EQ(messages.boxes()[0].flags, MB_YESNO | MB_ICONWARNING);

    // Another name, and a new script, have nothing to compare with.
    makeHostFile("other.cfg", "REM other");
    EXPECT_TRUE(doc.OnSaveDocument("C:\\other.cfg"));
    doc.OnNewDocument();
    makeHostFile("other.cfg", "REM other again");
    EXPECT_TRUE(doc.OnSaveDocument("C:\\other.cfg"));
    EXPECT_EQ(messages.boxes().size(), 2u);
}

TEST_F(DocumentFile, AReadOnlyTargetIsOverwrittenOnlyAfterYes)
{
    makeHostFile("locked.cfg", "old");
    ASSERT_TRUE(setReadOnly("C:\\locked.cfg", true));
    doc.SetAllLines({"new"});
    doc.SetModifiedFlag(true);
    const std::string question = "File C:\\locked.cfg is read only. Do you want to overwrite this file?";

    messages.answerWith({IDNO});
    EXPECT_FALSE(doc.OnSaveDocument("C:\\locked.cfg"));
    EXPECT_EQ(contents(host("locked.cfg")), "old");
    EXPECT_TRUE(fileStatus("C:\\locked.cfg")->attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(doc.IsModified());

    messages.answerWith({IDYES});
    EXPECT_TRUE(doc.OnSaveDocument("C:\\locked.cfg"));
    EXPECT_EQ(contents(host("locked.cfg")), "new");
    EXPECT_FALSE(fileStatus("C:\\locked.cfg")->attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(doc.IsModified());

    ASSERT_EQ(messages.boxes().size(), 2u);
    for (const auto& box : messages.boxes()) {
        EXPECT_EQ(box.text, question);
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.flags, MB_YESNO | MB_ICONWARNING);
    }
}

TEST_F(DocumentFile, ATargetThatCannotBeCreatedIsReportedAndTheScriptStaysModified)
{
    doc.SetAllLines({"A"});
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnSaveDocument("C:\\no folder\\x.cfg"));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Can not save file C:\\no folder\\x.cfg");
    EXPECT_EQ(messages.boxes()[0].caption, "Warning");
}

// A write that fails half way (here: the file-size limit is reached) must not cost the saved
// script: the new bytes go to a temporary file that replaces the old one only when complete.
TEST_F(DocumentFile, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    const std::string old = "TITLE: \"Old\"\r\nREM kept";
    makeHostFile("script.cfg", old);
    doc.SetAllLines(Strings(2000, "REM a row long enough to pass the limit"));
    doc.SetModifiedFlag(true);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = doc.OnSaveDocument("C:\\script.cfg");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(contents(host("script.cfg")), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1); // no temporary left
    ASSERT_EQ(messages.boxes().size(), 1u);
}
