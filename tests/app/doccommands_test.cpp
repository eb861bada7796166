// The document's commands: the update rules as a table, the disk capacities of an unattended
// build, the script check, and the build entries.
#include "app/doccommands.h"
#include "app/haldenapp.h"
#include "app/scriptdocument.h"
#include "framework/singledoctemplate.h"
#include "platform/messagebox.h"
#include "platform/stubfolder.h"
#include "forms/commandids.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a command id with a state and checks three results of ApplyDocCommandRule: its
// return value, which tells whether the id has a rule, and the enabled flag and check mark it
// leaves in the CCmdUI. A new command rule needs a row for each side of its condition.
TEST(DocCommandRulesTest, EnableAndCheckByState)
{
    // hasRows is set before the copies below are made, so built, focused and clip inherit it and
    // each differs from fresh by a single flag. Moving the assignment below them would disable
    // commands for the wrong reason.
    DocCommandState fresh; // after New or Open: rows, but no build has run
    fresh.hasRows = true;
    DocCommandState empty;
    DocCommandState built = fresh;
    built.runTargetExists = true;
    DocCommandState focused = fresh;
    focused.scriptViewFocused = true;
    DocCommandState cutting = focused;
    // Only this state clears cutIdle. The "Cut while focused and idle" row uses focused as it is
    // and so relies on the flag being true by default.
    cutting.cutIdle = false;
    DocCommandState clip = fresh;
    clip.clipboardHasRows = true;
    DocCommandState options;
    options.sampleAtStartup = true;

    struct Case {
        const char* name;
        int id;
        // A reference, so the states above must stay alive as long as the table does.
        const DocCommandState& state;
        bool hasRule;
        bool enabled;
        // -1 where the command carries no check mark, 0 for a cleared mark, 1 for a set one. The
        // options state sets one flag only, which is why it yields 1 for Load Sample and 0 for
        // Wizard.
        int check;
    } cases[] = {
        {"Run after New or Open", ID_RUN, fresh, true, false, -1},
        {"Make Diskettes after New or Open", ID_MAKE_DISKETTES, fresh, true, false, -1},
        {"Run after a build", ID_RUN, built, true, true, -1},
        {"Make Diskettes after a build", ID_MAKE_DISKETTES, built, true, true, -1},
        {"Build with rows", ID_BUILD, fresh, true, true, -1},
        {"Build without rows", ID_BUILD, empty, true, false, -1},
        {"Rebuild All without rows", ID_REBUILD_ALL, empty, true, false, -1},
        {"Rem without rows", ID_REM, empty, true, false, -1},
        {"Print without rows", ID_FILE_PRINT, empty, true, false, -1},
        {"Print Preview with rows", ID_FILE_PRINT_PREVIEW, fresh, true, true, -1},
        {"Paste with an empty clipboard", ID_EDIT_PASTE, fresh, true, false, -1},
        {"Paste with clipboard rows", ID_EDIT_PASTE, clip, true, true, -1},
        {"Copy while the script view is not focused", ID_EDIT_COPY, fresh, true, false, -1},
        {"Copy while focused", ID_EDIT_COPY, focused, true, true, -1},
        {"Cut while a cut runs", ID_EDIT_CUT, cutting, true, false, -1},
        {"Cut while focused and idle", ID_EDIT_CUT, focused, true, true, -1},
        {"Zolpak on an empty script", ID_ZOLPAK, empty, true, true, -1},
        {"Peek on an empty script", ID_PEEK, empty, true, true, -1},
        {"Load Sample checked", ID_OPTIONS_LOAD_SAMPLE, options, true, true, 1},
        {"Wizard unchecked", ID_OPTIONS_WIZARD, options, true, true, 0},
        {"UnRem has no rule: always enabled", ID_UNREM, empty, false, true, -1},
    };
    for (const Case& c : cases) {
        // A new CCmdUI for each row keeps a disabled flag or a mark from one row from passing into
        // the next.
        CCmdUI ui(c.id);
        EXPECT_EQ(ApplyDocCommandRule(c.state, ui), c.hasRule) << c.name;
        EXPECT_EQ(ui.m_enabled, c.enabled) << c.name;
        EXPECT_EQ(ui.m_check, c.check) << c.name;
    }
}

// Each disk gives up 50000 bytes of its size: 1474560 becomes 1424560, and 737280 becomes 687280.
// With -1 for the other disks they take the first disk's size. With -1 for the first disk both
// fall back to 1474560, even though the row gives 737280 for the others. Mode 1 yields {0, 0}
// whatever the sizes.
TEST(DocCommandRulesTest, BatchDiskCapacities)
{
    struct Case {
        const char* name;
        int mode;
        // 64 bits wide because the last row passes 5000000000, more than a 32-bit int can hold,
        // and expects exactly 50000 less.
        std::int64_t disk1, diskn;
        DiskCapacities expected;
    } cases[] = {
        {"one file: none", 1, 1474560, 1474560, {0, 0}},
        {"the default disks", 0, 1474560, 1474560, {1424560, 1424560}},
        {"720K disks", 0, 737280, 737280, {687280, 687280}},
        {"other disks as the first", 0, 737280, -1, {687280, 687280}},
        {"no first disk: the default", 0, -1, 737280, {1424560, 1424560}},
        {"Internet takes disk capacities too", 2, 2000000, 1000000, {1950000, 950000}},
        {"sizes beyond an int stay exact", 0, 5000000000, 5000000000, {4999950000, 4999950000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchDiskCapacities(c.mode, c.disk1, c.diskn), c.expected) << c.name;
}

// Takes the place of the main window: it opens no dialog and runs no build, but writes down what
// the commands asked of it. Row selections and exit codes have lists of their own, so a test that
// expects calls to be empty is not disturbed by them.
struct FakeWindow : CDocCommands::Window {
    bool focused = false;
    std::vector<int> selected;
    std::vector<int> exits;
    std::vector<std::string> calls;
    // The answer StartBatchBuild gives; false plays a build window that could not be made.
    bool batchStarts = true;
    std::string buildScriptPath;             // of the last build started
    CDocCommands::BuildEndedHandler ended;   // of the last build started

    bool ScriptViewHasFocus() const override { return focused; }
    void SelectScriptRow(int row) override { selected.push_back(row); }
    void RunBitmapFileDialog() override { calls.push_back("bitmap"); }
    void RunCollectDelphiFiles() override { calls.push_back("delphi"); }
    void RunBuildInstallDialog(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended) override
    {
        // The rebuild flag becomes part of the text, so a test tells Rebuild All from Build by
        // "build 1".
        calls.push_back("build " + std::to_string(request.rebuild));
        buildScriptPath = request.scriptPath;
        // The parameter hides the member of the same name, so this-> is needed to store the
        // handler.
        this->ended = std::move(ended);
    }
    bool StartBatchBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended) override
    {
        // Recorded before the answer is given, so a refused start leaves an entry too. Only the
        // first disk's capacity is in the text.
        calls.push_back("batch " + std::to_string(request.firstCapacity));
        this->ended = std::move(ended);
        return batchStarts;
    }
    void ExitProgram(int code) override { exits.push_back(code); }
    void RunZolpakDialog() override { calls.push_back("zolpak"); }
    void RunPeekDialog() override { calls.push_back("peek"); }
    void RunMakeDisketteDialog(const halden::DisketteSource& source) override
    {
        calls.push_back("diskettes " + source.buildDir + " " + std::to_string(source.diskCount));
    }
};

// A document with its commands, the program folder in a scratch folder (drive C:) holding a
// stub; the save question's answers and the Save As name come from the test.
class DocCommandsTest : public StubFolder {
protected:
    void SetUp() override
    {
        // The base class comes first, so its folder and stub are in place before a test body runs.
        StubFolder::SetUp();
        // The document and the commands share this one session. That is how New, called on the
        // document, can change what the commands report for Run.
        document.SetBuildSession(&builds);
    }

    // The order of these members matters: C++ constructs them as declared, and each later one
    // takes references to earlier ones. Moving commands or docTemplate up would hand them objects
    // not yet constructed.
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CScriptDocument document {doc};
    // Without a value the Save As question counts as cancelled. The template's lambda reads the
    // member when it is asked, so a test can set the name after the fixture is built.
    std::optional<std::string> saveAsPath;
    CSingleDocTemplate docTemplate {document, CSingleDocTemplate::ParseStrings("Tarnwell\ninstall\n\n\n.cfg"),
                                    [] {}, [this] { return saveAsPath; }};
    FakeWindow window;
    StartupOptions startupOptions;
    BuildSession builds;
    CDocCommands commands {document, docTemplate, window, startupOptions, builds};
};

TEST_F(DocCommandsTest, SyntaxCheckReportsAndSelectsTheFirstBadRow)
{
    // The block rows follow from a search for keywords anywhere in a row, remarks included. In the
    // third case row 0 opens a block through "PopMessage", row 1 is skipped, and row 2 closes the
    // block through "EndPop" and is then tested itself, so the result is 2, not 1. In the fourth
    // case nothing closes the block, so the junk in row 1 is never reached and the result is -1.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int bad;
    } cases[] = {
        {"an unknown command", {"TITLE: t", "BOXGRAPHIC: x", "FILE: \"a\""}, 1},
        {"blanks, remarks and block bodies pass",
         {"   ", "REMARK x", "rem\tx", "BEGINGROUP: \"g\"", "whatever", "ENDGROUP"}, -1},
        {"an end keyword anywhere closes the check's block, and that row is tested",
         {"REM a PopMessage follows", "junk", "junk mentions EndPop", "TITLE: t"}, 2},
        {"a remark mentioning a begin keyword hides the rows after it",
         {"REM here comes BeginGroup", "junk", "TITLE: t"}, -1},
        {"the first row", {"junk", "TITLE: t"}, 0},
    };
    for (const Case& c : cases) {
        doc.SetAllLines(c.rows);
        window.selected.clear();
        // The sink keeps its boxes across the cases, so each case compares with the count it
        // started from.
        const std::size_t boxes = sink.boxes().size();
        EXPECT_EQ(commands.CheckSyntax(), c.bad) << c.name;
        if (c.bad >= 0) {
            // Must be an ASSERT: calling back() on an empty list is undefined, so the test has to
            // stop here if no box came.
            ASSERT_EQ(sink.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(sink.boxes().back().text, "Syntax error: " + c.rows[c.bad]) << c.name;
            // 0xF0 masks the icon bits of the message box flags, so the choice of buttons does not
            // affect the comparison.
            EXPECT_EQ(sink.boxes().back().flags & 0xF0, halden::platform::MB_ICONEXCLAMATION) << c.name;
            EXPECT_EQ(window.selected, std::vector<int> {c.bad}) << c.name;
        } else {
            EXPECT_EQ(sink.boxes().size(), boxes) << c.name;
        }
    }
}

TEST_F(DocCommandsTest, BuildRunsItsChecksThenSavesAndOpensTheBuildDialog)
{
    // An untitled empty script does nothing.
    doc.SetAllLines({});
    commands.OnBuild();
    EXPECT_TRUE(window.calls.empty());

    // An untitled, unmodified script (the sample) asks for a name first; cancelled, it stays
    // unmodified and is not built.
    doc.SetAllLines({"TITLE: t"});
    // saveAsPath still has no value here, which is what cancels the question.
    commands.OnBuild();
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(doc.IsModified());

    // Given a name it is saved and the build dialog opens with the rebuild flag.
    sink.answerWith({halden::platform::IDYES});
    // Set before the command, because OnRebuildAll goes from the save through to the build dialog
    // within one call.
    saveAsPath = "C:\\demo.cfg";
    commands.OnRebuildAll();
    EXPECT_EQ(window.calls, std::vector<std::string> {"build 1"});
    EXPECT_EQ(builds.scriptPath, "C:\\demo.cfg");
    EXPECT_EQ(window.buildScriptPath, "C:\\demo.cfg");
    // Rows are joined by line breaks, with none after the last row.
    EXPECT_EQ(contents(host("demo.cfg")), "TITLE: t");

    // An old stub stops it before the save question.
    useStub("stub5.exe");
    commands.OnBuild();
    // The list was not cleared, so the one entry is the "build 1" from above; a build let through
    // would make it two.
    EXPECT_EQ(window.calls.size(), 1u);
}

TEST_F(DocCommandsTest, AnUnattendedBuildRefusedBeforeItStartsEndsTheProgramWhenShownMinimised)
{
    builds.commandLine.mode = halden::BuildMode::Disks;
    builds.commandLine.fromCommandLine = true;
    // 720K disks rather than the default ones, so that the capacity in "batch 687280" (737280 less
    // 50000) shows the session's sizes were used.
    builds.disk1 = 737280;
    builds.diskn = 737280;
    doc.SetAllLines({"TITLE: t"});
    struct Case {
        const char* name;
        const char* stub;
        std::vector<std::string> rows;
        // The loop reduces this to shown or not: 1 and 2 both count as shown, and only 0 lets a
        // refusal end the program with 1004.
        int show;
        std::vector<int> exits;
        std::vector<std::string> calls;
        int batchStateAfter; // 0: the program's later builds are interactive ones
    } cases[] = {
        {"script error, shown minimised", "app32.exe", {"junk"}, 0, {1004}, {}, 0},
        {"script error, shown normally: stays open", "app32.exe", {"junk"}, 1, {}, {}, 0},
        {"old stub, shown minimised", "stub5.exe", {"TITLE: t"}, 0, {1004}, {}, 0},
        {"old stub, shown maximised: stays open", "stub5.exe", {"TITLE: t"}, 2, {}, {}, 0},
        {"accepted: the build starts with the capacities", "app32.exe", {"TITLE: t"}, 0, {}, {"batch 687280"}, 1},
    };
    for (const Case& c : cases) {
        useStub(c.stub);
        doc.SetAllLines(c.rows);
        builds.commandLine.windowShown = c.show != 0;
        // Set again for each case, because a refusal turns the session interactive; without this
        // the later refusals would pass the state check without having changed anything.
        builds.batch = BuildSession::Batch::Started;
        window.exits.clear();
        window.calls.clear();
        commands.OnBatchBuild();
        EXPECT_EQ(window.exits, c.exits) << c.name;
        EXPECT_EQ(window.calls, c.calls) << c.name;
        EXPECT_EQ(static_cast<int>(builds.batch), c.batchStateAfter) << c.name;
    }
    // A build window that cannot be made ends a minimised start too.
    window.batchStarts = false;
    // The last case left a good stub, a valid script and a started batch, so this call passes the
    // checks and gets as far as StartBatchBuild. Adding a refused case at the end of the table
    // would break that.
    window.exits.clear();
    builds.commandLine.windowShown = false;
    commands.OnBatchBuild();
    EXPECT_EQ(window.exits, std::vector<int> {1004});
}

// What a build's end does to the program's builds: the executable it made becomes the Run
// target, and the command line's build is over, completed or not.
TEST(BuildSessionTest, ABuildsEndSetsTheRunTargetAndEndsTheCommandLineBuild)
{
    using halden::BuildOutcome;
    using Batch = BuildSession::Batch;
    // The Run target follows the path in the result, not the outcome: the last case is stopped yet
    // replaces the target because it carries a path, while an empty path keeps the old one. Only a
    // started batch changes state, to Completed on success and to Interactive otherwise.
    const struct {
        const char* name;
        Batch before;
        halden::BuildResult result;
        Batch after;
        const char* runTarget;
    } cases[] = {
        {"command line, completed", Batch::Started, {BuildOutcome::Completed, 1, "C:\\o\\Disks\\a.exe", halden::BuildMode::Disks, "C:\\o\\"}, Batch::Completed,
         "C:\\o\\Disks\\a.exe"},
        {"command line, stopped: later builds are interactive", Batch::Started, {BuildOutcome::Stopped, 0, "", halden::BuildMode::Disks, "C:\\o\\"},
         Batch::Interactive, "C:\\old.exe"},
        {"command line, executable kept", Batch::Started, {BuildOutcome::Declined, 0, "", halden::BuildMode::Disks, "C:\\o\\"}, Batch::Interactive,
         "C:\\old.exe"},
        {"interactive, stopped after binding began", Batch::Interactive, {BuildOutcome::Stopped, 1, "C:\\o\\a.exe", halden::BuildMode::Disks, "C:\\o\\"},
         Batch::Interactive, "C:\\o\\a.exe"},
    };
    for (const auto& c : cases) {
        BuildSession builds;
        builds.batch = c.before;
        // A target from an earlier build, so that keeping it can be told from clearing it.
        builds.runTarget = "C:\\old.exe";
        builds.BuildEnded(c.result);
        EXPECT_EQ(builds.batch, c.after) << c.name;
        EXPECT_EQ(builds.runTarget, c.runTarget) << c.name;
    }
}

TEST_F(DocCommandsTest, RemPasteAndTheOptionsThroughTheRouterTable)
{
    doc.SetAllLines({"TITLE: t"});
    // No row is selected first, so the remark goes to row 0.
    EXPECT_TRUE(commands.OnCmdMsg(ID_REM));
    EXPECT_EQ(doc.Lines()[0], "REM TITLE: t");
    EXPECT_TRUE(commands.OnCmdMsg(ID_UNREM));
    EXPECT_EQ(doc.Lines()[0], "TITLE: t");
    // Paste with an empty clipboard changes nothing.
    doc.SetModifiedFlag(false);
    // True means the command found its handler, not that it changed anything; the row count and
    // the modified flag show that.
    EXPECT_TRUE(commands.OnCmdMsg(ID_EDIT_PASTE));
    EXPECT_EQ(doc.GetLineCount(), 1);
    EXPECT_FALSE(doc.IsModified());

    // The starting value is remembered so that the test holds for either default. If it is true,
    // the first command makes it false and the mark 0, and the second makes it true again.
    const bool sample = startupOptions.sampleAtStartup;
    commands.OnCmdMsg(ID_OPTIONS_LOAD_SAMPLE);
    CCmdUI ui(ID_OPTIONS_LOAD_SAMPLE);
    EXPECT_TRUE(commands.OnUpdateCmdUI(ui));
    EXPECT_EQ(ui.m_check, sample ? 0 : 1);
    commands.OnCmdMsg(ID_OPTIONS_LOAD_SAMPLE);
    EXPECT_EQ(startupOptions.sampleAtStartup, sample);

    // Tools > Collect Delphi Files runs the sheet of the main window.
    window.calls.clear();
    EXPECT_TRUE(commands.HasCommandHandler(ID_COLLECT_DELPHI_FILES));
    EXPECT_TRUE(commands.OnCmdMsg(ID_COLLECT_DELPHI_FILES));
    EXPECT_EQ(window.calls, std::vector<std::string> {"delphi"});

    // New and Open forget the last build's program.
    builds.runTarget = "C:\\bin\\prolog.exe";
    // The same object serves both updates. After the first it is enabled, so the second has to
    // disable it actively; leaving it untouched would fail the last check.
    CCmdUI run(ID_RUN);
    commands.OnUpdateCmdUI(run);
    EXPECT_TRUE(run.m_enabled);
    document.OnNewDocument();
    commands.OnUpdateCmdUI(run);
    EXPECT_FALSE(run.m_enabled);
}

} // namespace

// Make Diskettes copies the distribution of the last completed build; after an Internet build,
// which leaves packs and no disks, it refuses instead of copying an older disk set.
TEST_F(DocCommandsTest, MakeDiskettesCopiesTheLastCompletedBuildAndRefusesAfterAnInternetBuild)
{
    // Declared before the scoped sink that refers to it, so it is destroyed after it. The local
    // name sink hides the fixture's, and the box count below covers this test alone.
    halden::platform::RecordingMessageSink recorder;
    halden::platform::ScopedMessageSink sink(recorder);
    builds.scriptPath = "C:\\Src\\setup.cfg";
    halden::BuildResult disks;
    disks.outcome = halden::BuildOutcome::Completed;
    disks.diskCount = 3;
    disks.runTarget = "C:\\o\\Disks\\setup.exe";
    disks.buildDir = "C:\\o\\";
    builds.BuildEnded(disks);
    // Differs from the completed build in outcome and disk count. The "3" expected below shows
    // that a stopped build does not replace the one to copy; otherwise it would read 1.
    halden::BuildResult stopped = disks;
    stopped.outcome = halden::BuildOutcome::Stopped;
    stopped.diskCount = 1;
    builds.BuildEnded(stopped);
    commands.OnMakeDiskettes();
    EXPECT_EQ(window.calls, std::vector<std::string>{"diskettes C:\\o\\ 3"});
    // The base name comes from the session's script path: "C:\\Src\\setup.cfg" without folder and
    // extension.
    EXPECT_EQ(builds.lastBuild.baseName, "setup");

    // runTarget is left empty here, so the session keeps the earlier executable for Run while its
    // last build changes to this one.
    halden::BuildResult internet;
    internet.outcome = halden::BuildOutcome::Completed;
    internet.mode = halden::BuildMode::Internet;
    internet.diskCount = 5;
    internet.buildDir = "C:\\o\\";
    builds.BuildEnded(internet);
    EXPECT_EQ(builds.runTarget, "C:\\o\\Disks\\setup.exe") << "Run still starts the disk set's program";
    commands.OnMakeDiskettes();
    // Still the one entry from the first call, so the second opened no dialog.
    EXPECT_EQ(window.calls.size(), 1u);
    // One box over both calls means the first copy raised none; the check also guards the index
    // below.
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "The last build made no disk set or one-file executable to copy.");
}
