// The application on the offscreen platform with its real window: start-up with and without a
// command line and profile, the panes and their sizes, the editor pane switched by a palette
// pick and by a selected record, help, the frame's commands, and a picture of the main window.
#include "appfixture.h"
#include "platform/restrictwarning.h"
#include "support/modalanswers.h"

#include "app/haldenapp.h"
#include "framework/afxmessagebox.h"
#include "framework/filedialogs.h"
#include "app/mainframe.h"
#include "rowviews/cmdview.h"
#include "rowviews/cfgview.h"
#include "app/splitter1.h"
#include "app/splitter2.h"
#include "builder/buildpipeline.h"
#include "builder/headlessbuild.h"
#include "containers/platformfiles.h"
#include "editors/blankview.h"
#include "editors/fixedlineview.h"
#include "platform/filesystem.h"
#include "platform/help.h"
#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "forms/commandids.h"
#include "forms/formtemplate.h"
#include "script/vocabulary.h"

#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QSplitterHandle>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace halden::platform;
using halden::testing::AppFixture;
using halden::testing::kScript;
using halden::testing::writeFile;
namespace fs = std::filesystem;

TEST(MainFramePanes, SizesByLanguageAndDisplayWidth)
{
    EXPECT_EQ(CMainFrame::PaletteWidth("US"), 145);
    EXPECT_EQ(CMainFrame::PaletteWidth("GER"), 153);
    EXPECT_EQ(CMainFrame::PaletteWidth("JPN"), 145);
    const std::pair<int, int> heights[] = {{640, 210}, {800, 300}, {1024, 500}, {1280, 500}, {0, 500}};
    for (const auto& [width, height] : heights)
        EXPECT_EQ(CMainFrame::ScriptViewHeight(width), height) << width;
}

TEST_F(AppFixture, StartWithoutCommandLineOrProfileOpensTheSample)
{
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(app->Doc().Lines(), (std::vector<std::string>{"TITLE: \"Sample\"", "REM from the sample"}));
    // The sample goes into the untitled document: saving it asks for a name.
    EXPECT_EQ(app->Document().GetTitle(), "install");
    EXPECT_EQ(app->Document().GetPathName(), "");
    EXPECT_FALSE(app->Doc().IsModified());
    EXPECT_TRUE(sink.boxes().empty());

    // The panes: palette 145 wide, script view by the display's width, the editor below.
    EXPECT_EQ(Frame().Palette()->width(), 145);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(Frame().Splitter2()->sizes().value(0), CMainFrame::ScriptViewHeight(screenWidth));
    EXPECT_EQ(Frame().Splitter2()->widget(0), static_cast<QWidget*>(Frame().ScriptView()));
    EXPECT_EQ(Frame().Splitter2()->widget(1), static_cast<QWidget*>(Frame().Splitter2()->Editor()));
    EXPECT_FALSE(Frame().Splitter1()->handle(1)->isEnabled());
    // New replaced the first editor by the palette's type, its first command (Title).
    EXPECT_EQ(app->Doc().GetEditorType(), halden::Vocabulary::categoryItemType(0, 1));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("install - Tarnwell"));
    EXPECT_EQ(Frame().ToolBar()->actions().size(), 14);

    EXPECT_EQ(app->ExitInstance(0), 0);
    EXPECT_EQ(Setup("DefaultCfg"), "1");
    EXPECT_EQ(Setup("Wizard"), "0");
}

TEST_F(AppFixture, TheScriptViewKeepsItsHeightAndTheEditorPaneTakesTheResize)
{
    ASSERT_TRUE(Start({}));
    CSplitter2& column = *Frame().Splitter2();
    const int scriptHeight = CMainFrame::ScriptViewHeight(QGuiApplication::primaryScreen()->geometry().width());
    const std::pair<int, int> windows[] = {{1024, 768}, {1200, 1100}, {700, 900}, {1024, 768}};
    for (const auto& [width, height] : windows) {
        Frame().resize(width, height);
        QApplication::processEvents();
        EXPECT_EQ(column.sizes().value(0), scriptHeight) << width << "x" << height;
    }
    // A window too low for it squeezes the script view; growing again gives its height back.
    Frame().resize(700, scriptHeight / 2);
    QApplication::processEvents();
    EXPECT_LT(column.sizes().value(0), scriptHeight);
    Frame().resize(1024, 900);
    QApplication::processEvents();
    EXPECT_EQ(column.sizes().value(0), scriptHeight);

    // The bar moved 40 pixels up: that is the script view's height from then on.
    QSplitterHandle* bar = column.handle(1);
    const QPoint middle = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(bar, middle - QPoint(0, 40));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, middle - QPoint(0, 40));
    ASSERT_EQ(column.sizes().value(0), scriptHeight - 40);
    Frame().resize(1100, 1000);
    QApplication::processEvents();
    EXPECT_EQ(column.sizes().value(0), scriptHeight - 40);
}

TEST_F(AppFixture, ProfileDefaultCfgZeroKeepsTheScriptEmpty)
{
    ProfileFile::program().writeString("Setup", "DefaultCfg", "0");
    ProfileFile::program().writeString("Setup", "Wizard", "1");
    // The welcome box comes; Skip keeps its check box as it was.
    ModalAnswers answers({ModalAnswers::Reject});
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(app->Doc().GetLineCount(), 0);
    EXPECT_FALSE(app->GetStartupOptions().sampleAtStartup);
    EXPECT_TRUE(app->GetStartupOptions().wizardAtStartup);
    app->ExitInstance(0);
    EXPECT_EQ(Setup("DefaultCfg"), "0");
    EXPECT_EQ(Setup("Wizard"), "1");
}

TEST_F(AppFixture, CommandLineStarts)
{
    const std::string outDir = (folder / "out").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool started;
        int exitCode;
        const char* message;  // the one box shown, or null
        const char* firstRow; // of the document after start-up; null when empty
        int batchState;
    };
    const Case cases[] = {
        // Short form without a build word; a.cfg is found in the program folder.
        {"ShortForm", {"a.cfg"}, true, 0, nullptr, "TITLE: \"A\"", 0},
        {"MissingUnattended", {"cfg=nothere.cfg"}, false, 1001, "CFG file does not exist!", nullptr, 0},
        // The short form shows the window maximised: the start goes on as an interactive one.
        {"MissingInteractive", {"nothere.cfg"}, true, 0, "CFG file does not exist!", "TITLE: \"Sample\"", 0},
        {"BadTypeUnattended", {"cfg=a.cfg", "builddir=" + outDir, "type=7"}, false, 1004,
         "Invalid build mode on the command line: type must be 0 (disks), 1 (one file) or 2 (Internet).", nullptr, 0},
        {"BadVerShown", {"cfg=a.cfg", "builddir=" + outDir, "ver=5", "show=1"}, true, 0,
         "Invalid build type on the command line: ver must be 0 (16-bit), 1 (32-bit) or 2 (both).", "TITLE: \"A\"", 0},
        {"DiskTooLargeUnattended", {"cfg=a.cfg", "builddir=" + outDir, "type=0", "disk1=3000M"}, false, 1004,
         "Invalid disk size. The minimum size is 720KB.", nullptr, 0},
        {"DiskTooSmallUnattended", {"cfg=a.cfg", "builddir=" + outDir, "type=0", "diskn=100K"}, false, 1004,
         "Invalid disk size. The minimum size is 720KB.", nullptr, 0},
        // The script and the stub pass their checks: the build window starts, with no message.
        {"BatchBuild", {"cfg=a.cfg", "builddir=" + outDir, "disk1=720K"}, true, 0, nullptr, "TITLE: \"A\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "halden.ini");
        const std::size_t boxesBefore = sink.boxes().size();
        EXPECT_EQ(Start(c.args), c.started);
        EXPECT_EQ(app->ExitCode(), c.exitCode);
        ASSERT_EQ(sink.boxes().size() - boxesBefore, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(sink.boxes().back().text, c.message);
        }
        if (c.firstRow) {
            ASSERT_GT(app->Doc().GetLineCount(), 0);
            EXPECT_EQ(app->Doc().Lines().front(), c.firstRow);
        } else {
            EXPECT_EQ(app->Doc().GetLineCount(), 0);
        }
        EXPECT_EQ(static_cast<int>(app->Builds().batch), c.batchState);
        // A start that ends at once shows no window and leaves the profile alone.
        if (!c.started) {
            EXPECT_FALSE(Frame().isVisible());
            EXPECT_FALSE(fs::exists(folder / "halden.ini"));
        }
    }
}

TEST_F(AppFixture, CommandLineBuildFillsTheOptionsAndTheProfile)
{
    ASSERT_TRUE(Start({"cfg=a.cfg", "builddir=C:\\out", "disk1=720K"}));
    const BuildSession& builds = app->Builds();
    EXPECT_EQ(builds.commandLine.buildDir, "C:\\out");
    EXPECT_EQ(builds.commandLine.mode, halden::BuildMode::OneFile);
    EXPECT_TRUE(builds.commandLine.rebuild);
    EXPECT_EQ(builds.disk1, 737280);
    EXPECT_EQ(builds.diskn, 1474560);
    EXPECT_EQ(builds.commandLine.targets, halden::BuildTargets::Win32);
    EXPECT_TRUE(builds.commandLine.fromCommandLine);
    EXPECT_FALSE(builds.commandLine.windowShown); // show 0
    EXPECT_EQ(builds.batch, BuildSession::Batch::Started);
    // The script found in the program folder is the one opened and the one built.
    EXPECT_EQ(builds.scriptPath, ProgramFile("a.cfg"));
    EXPECT_EQ(app->Document().GetPathName(), ProgramFile("a.cfg"));
    EXPECT_EQ(app->Document().GetTitle(), "a.cfg");
    EXPECT_TRUE(Frame().isMinimized());
    EXPECT_EQ(Setup("BuildDir"), "C:\\out");
    EXPECT_EQ(Setup("BuildType"), "16&32-bit");
    EXPECT_EQ(Setup("ExeType"), "DiskBuild");
    EXPECT_EQ(Setup("InternetType"), "FALSE");
    EXPECT_EQ(Setup("Bitmap"), "backdrop.bmp");
}

TEST_F(AppFixture, UnreadableScriptNeverBuildsAnEmptyScript)
{
    // A regular file that cannot be read: this process's memory file reads as an error.
    const std::string unreadable = *windowsPathOf("/proc/" + std::to_string(getpid()) + "/mem");
    ASSERT_TRUE(fileStatus(unreadable).has_value());
    ASSERT_FALSE(readFile(unreadable).has_value());

    EXPECT_FALSE(Start({"cfg=" + unreadable, "builddir=C:\\out"}));
    EXPECT_EQ(app->ExitCode(), 1001);
    EXPECT_EQ(app->Builds().batch, BuildSession::Batch::Interactive);
    EXPECT_TRUE(app->Builds().scriptPath.empty());
    ASSERT_EQ(sink.boxes().size(), 1u); // reported once
    EXPECT_EQ(sink.boxes().back().text, "Can not open file " + unreadable);

    // Shown, the start goes on as an interactive one, and no build is posted.
    EXPECT_TRUE(Start({"cfg=" + unreadable, "builddir=C:\\out", "show=1"}));
    EXPECT_EQ(app->Builds().batch, BuildSession::Batch::Interactive);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(app->Doc().Lines().front(), "TITLE: \"Sample\"");
}

// The build nobody watches runs with no window: the command line, the profile, the script's
// checks and the build's end come as in a windowed start and the build it posts, and the exit
// code comes back from the call.
TEST_F(AppFixture, AnUnattendedBuildRunsWithoutAWindow)
{
    for (const char* runtime : {"eng32.zpk", "relay.exe", "cmdbox.pif", "kickoff.ini", "backdrop.bmp"})
        fs::copy_file(fs::path(HALDEN_BIN_DIR) / runtime, folder / runtime);
    writeFile(folder / "bad.cfg", "TITLE: \"A\"\r\nTHIS IS NO COMMAND");
    const std::string out = (folder / "out").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* message;    // the one box shown, or null
        const char* recentFile; // File1 of the profile afterwards; null: no profile was written
        bool anotherBuild = false; // a build lives meanwhile, so this one cannot start
    };
    const Case cases[] = {
        {"Completed", {"cfg=a.cfg", "builddir=" + out, "type=0"}, 1, nullptr, "a.cfg"},
        {"BadType", {"cfg=a.cfg", "builddir=" + out, "type=7"}, 1004,
         "Invalid build mode on the command line: type must be 0 (disks), 1 (one file) or 2 (Internet).", nullptr},
        {"Missing", {"cfg=nothere.cfg", "builddir=" + out}, 1001, "CFG file does not exist!", nullptr},
        // Refused after the script was opened: its name is among the recent files, and the
        // start-up options are written at the end as after any start.
        {"SyntaxError", {"cfg=bad.cfg", "builddir=" + out, "type=0"}, 1004, "Syntax error: THIS IS NO COMMAND",
         "bad.cfg"},
        {"AnotherBuildRuns", {"cfg=a.cfg", "builddir=" + out, "type=0"}, 1004, nullptr, "a.cfg", true},
    };
    const auto windows = QApplication::topLevelWidgets().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "halden.ini");
        fs::remove_all(folder / "out");
        const std::size_t boxesBefore = sink.boxes().size();
        app.reset();
        app.emplace();
        halden::HeadlessBuildHost otherHost;
        halden::PlatformFiles otherFiles;
        const std::unique_ptr<halden::BuildPipeline> other =
            c.anotherBuild ? halden::BuildPipeline::Create(otherHost, otherFiles) : nullptr;
        EXPECT_EQ(app->RunUnattendedBuild(c.args), c.exitCode);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
        EXPECT_EQ(app->GetMainWnd(), nullptr);
        ASSERT_EQ(sink.boxes().size() - boxesBefore, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(sink.boxes().back().text, c.message);
        }
        EXPECT_EQ(fs::exists(folder / "out" / "Disks" / "a.exe"), c.exitCode == 1);
        if (!c.recentFile) {
            EXPECT_FALSE(fs::exists(folder / "halden.ini"));
            continue;
        }
        EXPECT_EQ(ProfileFile::program().getString("Recent File List", "File1"), ProgramFile(c.recentFile));
        EXPECT_EQ(Setup("BuildDir"), *windowsPathOf(out));
        EXPECT_EQ(Setup("DefaultCfg"), "1");
        EXPECT_EQ(Setup("Wizard"), "0");
    }
}

TEST_F(AppFixture, PaletteTypeSwitchesTheEditorPane)
{
    ASSERT_TRUE(Start({}));
    CSplitter2& pane = *Frame().Splitter2();
    halden::Vocabulary& vocabulary = app->Doc().GetVocabulary();
    vocabulary.setCategoryExpanded(5, true);

    QPointer<CInputView> before = pane.Editor();
    app->Doc().SelectPaletteRow(vocabulary.typeToPaletteRow(CommandType::BlankLine));
    pane.OnPalettePick();
    auto* blankLine = qobject_cast<CBlankLineView*>(pane.Editor());
    ASSERT_NE(blankLine, nullptr);
    EXPECT_EQ(blankLine->GetType(), CommandType::BlankLine);
    EXPECT_EQ(app->Doc().GetEditorType(), CommandType::BlankLine);
    EXPECT_EQ(blankLine->GetDlgItemText(halden::IDOK), "&Add");
    EXPECT_EQ(pane.widget(1), static_cast<QWidget*>(blankLine));
    // The replaced editor lives until control is back in the event loop.
    EXPECT_FALSE(before.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());

    // The same type again keeps the editor.
    pane.OnPalettePick();
    EXPECT_EQ(pane.Editor(), blankLine);

    // A category heading shows the empty form; the document keeps the heading's type.
    app->Doc().SelectPaletteRow(vocabulary.categoryFirstRow(5));
    pane.OnPalettePick();
    auto* blank = qobject_cast<CBlankView*>(pane.Editor());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetType(), CommandType::Unrecognised);
    EXPECT_EQ(app->Doc().GetEditorType(), CommandType::DefaultsAndCallsHeading);
    vocabulary.setCategoryExpanded(5, false);
}

TEST_F(AppFixture, SelectedRecordLoadsInModifyModeAndStoresBack)
{
    ASSERT_TRUE(Start({"a.cfg"}));
    CSplitter2& pane = *Frame().Splitter2();
    CHaldenDoc& doc = app->Doc();

    doc.SelectLine(1);
    ASSERT_TRUE(pane.OnScriptLineSelected(doc.GetCurrentRow()));
    auto* editor = qobject_cast<CBlankLineView*>(pane.Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetDlgItemText(halden::IDOK), "&Modify");

    // A record of the same type reloads the same editor object.
    doc.SelectLine(2);
    ASSERT_TRUE(pane.OnScriptLineSelected(doc.GetCurrentRow()));
    EXPECT_EQ(pane.Editor(), editor);
    editor->OnApply();
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"TITLE: \"A\"", "BlankLine", " ", "REM end"}));
    EXPECT_TRUE(doc.IsModified());

    // A line beyond the script is refused; an unrecognised one shows the empty form.
    EXPECT_FALSE(pane.OnScriptLineSelected(99));
    doc.SelectLine(2);
    ASSERT_TRUE(pane.OnScriptLineSelected(2));
    EXPECT_NE(qobject_cast<CBlankView*>(pane.Editor()), nullptr);

    // New asks about the changes first, then returns to the palette's editor in Add mode.
    sink.answerWith({IDNO});
    app->OnFileNew();
    EXPECT_EQ(sink.boxes().back().text, "Save changes to a.cfg?");
    EXPECT_EQ(doc.GetLineCount(), 0);
    EXPECT_EQ(doc.GetEditorType(), doc.GetPaletteType());
}

TEST_F(AppFixture, HelpAsksForTheContextOfTheShownEditor)
{
    ASSERT_TRUE(Start({"a.cfg"}));
    CHaldenDoc& doc = app->Doc();
    Frame().SetActiveView(Frame().ScriptView());
    app->OnHelp();
    ASSERT_TRUE(lastHelpRequest().has_value());
    EXPECT_EQ(lastHelpRequest()->context, 3000u); // the pane's editor: Title, the palette's first pick
    EXPECT_EQ(lastHelpRequest()->file, ProgramFile("Halden.hlp"));

    doc.SelectLine(1);
    Frame().Splitter2()->OnScriptLineSelected(1);
    Frame().SetActiveView(Frame().Splitter2()->Editor());
    app->OnHelp();
    EXPECT_EQ(lastHelpRequest()->context, 3049u);
}

TEST_F(AppFixture, FrameCommandsAreRoutedAndUnhandledOnesDropped)
{
    ASSERT_TRUE(Start({}));
    CCommandRouter& router = app->Router();
    // The option's mark starts clear whatever the profile says; each choice flips the flag.
    EXPECT_TRUE(router.OnCommand(ID_OPTIONS_CONJUROR));
    EXPECT_TRUE(app->GetStartupOptions().wizardAtStartup);
    EXPECT_TRUE(router.GetCheck(ID_OPTIONS_CONJUROR));
    EXPECT_TRUE(router.OnCommand(ID_OPTIONS_CONJUROR));
    EXPECT_FALSE(app->GetStartupOptions().wizardAtStartup);

    // A command nobody carries out is disabled, and dropped when it comes all the same; Peek,
    // which the document's commands carry out, is always enabled.
    constexpr int kUnhandledCommand = 39999;
    router.UpdateIdleWidgets();
    EXPECT_FALSE(router.QueryState(kUnhandledCommand).m_enabled);
    EXPECT_TRUE(router.QueryState(ID_PEEK).m_enabled);
    EXPECT_TRUE(router.FindAction(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(router.OnCommand(kUnhandledCommand));

    // F6 moves the active view through the three panes.
    Frame().SetActiveView(Frame().Palette());
    EXPECT_TRUE(router.OnCommand(ID_NEXT_PANE));
    EXPECT_EQ(Frame().GetActiveView(), static_cast<QWidget*>(Frame().ScriptView()));
    EXPECT_TRUE(router.OnCommand(ID_NEXT_PANE));
    EXPECT_EQ(Frame().GetActiveView(), static_cast<QWidget*>(Frame().Splitter2()->Editor()));
    EXPECT_TRUE(router.OnCommand(ID_PREV_PANE));
    EXPECT_EQ(Frame().GetActiveView(), static_cast<QWidget*>(Frame().ScriptView()));
}

TEST_F(AppFixture, AScriptNamedFromTheCurrentFolderIsKeptByItsFullPath)
{
    const fs::path elsewhere = folder / "work";
    fs::create_directories(elsewhere);
    writeFile(elsewhere / "b.cfg", kScript);
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    const bool started = Start({"b.cfg"});
    fs::current_path(before);
    ASSERT_TRUE(started);
    const std::string full = *windowsPathOf((elsewhere / "b.cfg").string());
    EXPECT_EQ(app->Document().GetPathName(), full);
    EXPECT_EQ(app->Document().GetTitle(), "b.cfg");
    ASSERT_FALSE(app->RecentFiles().empty());
    EXPECT_EQ(app->RecentFiles().front(), full);
}

HALDEN_STRING_RESTRICT_BEGIN
TEST_F(AppFixture, TheFileMenuShowsEveryRecentFile)
{
    ASSERT_TRUE(Start({}));
    std::vector<std::string> opened;
    for (const char* name : {"r1.cfg", "r2.cfg", "r3.cfg", "r4.cfg", "r5.cfg"}) {
        writeFile(folder / name, kScript);
        opened.push_back(*windowsPathOf((folder / name).string()));
        ASSERT_TRUE(app->OpenDocumentFile(opened.back())) << name;
    }
    const int ids[] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4};
    for (int i = 0; i < 4; ++i) {
        QAction* action = app->Router().FindAction(ids[i]);
        ASSERT_NE(action, nullptr) << "entry " << i + 1;
        EXPECT_TRUE(action->isVisible()) << "entry " << i + 1;
        EXPECT_EQ(action->text().toStdString(),
                  "&" + std::to_string(i + 1) + " " + opened[static_cast<std::size_t>(4 - i)]);
    }
}
HALDEN_STRING_RESTRICT_END

TEST_F(AppFixture, SaveAsProposesTheTitleAndAddsTheExtension)
{
    ASSERT_TRUE(Start({"a.cfg"}));
    halden::ScopedFileDialogAnswers answers({{(folder / "copy").string()}});
    ASSERT_TRUE(app->Router().OnCommand(ID_FILE_SAVE_AS));
    ASSERT_EQ(answers.asked().size(), 1u);
    EXPECT_EQ(answers.asked()[0].request.initialName, "a.cfg");
    const std::string copy = *windowsPathOf((folder / "copy.cfg").string());
    EXPECT_TRUE(fs::exists(folder / "copy.cfg"));
    EXPECT_EQ(app->Document().GetPathName(), copy);
    EXPECT_EQ(app->RecentFiles().front(), copy);
    EXPECT_EQ(Frame().windowTitle().toStdString(), "copy.cfg - " + AfxGetAppTitle());
}

TEST_F(AppFixture, ASaveOfferedByBuildNamesTheScriptInTheTitleAndTheRecentFiles)
{
    ASSERT_TRUE(Start({}));
    app->OnFileNew();
    app->Doc().InsertLine("TITLE: \"New\"", CommandType::None);
    const std::string untitled = app->Document().GetTitle();
    halden::ScopedFileDialogAnswers answers({{(folder / "built").string()}});
    sink.answerWith({IDYES});
    // The build's own dialog comes next; it is closed as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    app->Router().OnCommand(ID_BUILD);
    ASSERT_EQ(answers.asked().size(), 1u);
    EXPECT_EQ(answers.asked()[0].request.initialName, untitled);
    const std::string built = *windowsPathOf((folder / "built.cfg").string());
    EXPECT_TRUE(fs::exists(folder / "built.cfg"));
    ASSERT_FALSE(app->RecentFiles().empty());
    EXPECT_EQ(app->RecentFiles().front(), built);
    EXPECT_EQ(Frame().windowTitle().toStdString(), "built.cfg - " + AfxGetAppTitle());
}

TEST_F(AppFixture, ClosingTheWindowAsksAboutAModifiedScript)
{
    struct Case {
        const char* name;
        int answer;       // 0: no question is expected
        bool modify;
        bool staysOpen;
        bool saved;       // the file holds the edited script afterwards
    };
    const Case cases[] = {
        {"Unmodified", 0, false, false, false},
        {"Yes", IDYES, true, false, true},
        {"No", IDNO, true, false, false},
        {"Cancel", IDCANCEL, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder / "a.cfg", kScript);
        ASSERT_TRUE(Start({"a.cfg"}));
        if (c.modify) {
            app->Doc().SelectLine(1);
            app->Doc().SetRemark(true);
        }
        const std::size_t boxesBefore = sink.boxes().size();
        if (c.answer)
            sink.answerWith({c.answer});
        Frame().close();
        ASSERT_EQ(sink.boxes().size() - boxesBefore, c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(sink.boxes().back().text, "Save changes to a.cfg?");
        }
        EXPECT_EQ(Frame().isVisible(), c.staysOpen);
        std::ifstream file(folder / "a.cfg", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, c.saved ? "TITLE: \"A\"\r\nREM BlankLine\r\nBLANKLINE: again\r\nREM end" : kScript);
    }
}

TEST_F(AppFixture, MainWindowScreenshot)
{
    ASSERT_TRUE(Start({}));
    Frame().resize(1024, 768);
    QApplication::processEvents();
    const fs::path shots = fs::path(HALDEN_BIN_DIR).parent_path() / "screenshots";
    fs::create_directories(shots);
    const QString file = QString::fromStdString((shots / "main-window.png").string());
    ASSERT_TRUE(Frame().grab().save(file));
    EXPECT_GT(fs::file_size(shots / "main-window.png"), 1000u);
}

} // namespace
