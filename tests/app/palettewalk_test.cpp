// The whole palette walked by the keys on the real main window: every command type is picked in
// turn, its editor must show its own form, gets valid values and is added. A command without a
// walk case of its own is added from its row's example records instead: each loaded into the
// editor the palette shows and added. The script is then saved and its bytes compared with the
// added lines.
#include "appfixture.h"

#include "editors/editorsession.h"
#include "editors/formdriver.h"

#include "app/splitter2.h"
#include "editors/blankview.h"
#include "editors/editortable.h"
#include "forms/animationforms.h"
#include "forms/askforms.h"
#include "forms/commandids.h"
#include "forms/dirforms.h"
#include "forms/fileforms.h"
#include "forms/fileoperationforms.h"
#include "forms/groupforms.h"
#include "forms/groupuninstallforms.h"
#include "forms/ifforms.h"
#include "forms/intrographicforms.h"
#include "forms/onekeywordforms.h"
#include "forms/programitemforms.h"
#include "forms/promptforms.h"
#include "forms/registryforms.h"
#include "forms/runatforms.h"
#include "forms/screentextforms.h"
#include "forms/systemfileforms.h"
#include "forms/titleforms.h"
#include "framework/commandrouter.h"
#include "framework/filedialogs.h"
#include "rowviews/cmdview.h"
#include "script/scriptstring.h"
#include "support/recordrows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using halden::testing::AppFixture;
namespace fs = std::filesystem;

// One step of filling a form: type a text into an edit, click a button or box, choose an item,
// or click a Browse button whose file dialog answers with the name `text` in the test's folder.
struct Fill {
    // Decides how the step is carried out and whether `text` is used: Type, Choose and Browse read
    // it, Click ignores it. The loop in the test tells the first three apart by name and takes the
    // rest as Browse, so a new kind needs its own branch there.
    enum Kind { Type, Click, Choose, Browse } kind;
    // The control's id in the form of the command being walked. It may be computed, as in
    // GroupItemNameId(1) or IDC_AUTOEXEC_FIRST_MODE + 1.
    int id;
    // Empty by default so that a Click can be written with two values. The test reads it as
    // Latin-1, so a character outside that set would reach the form wrongly. A "\n" stands between
    // the lines of a multi-line edit.
    const char* text = "";
};

// Ties one command to what is entered in its form and what must then stand in the script. The test
// looks cases up by `type`, so a type may have one case only; a command left out here must have an
// example record instead.
struct WalkCase {
    CommandType type;
    // Carried out in this order. Empty where the form can be added just as it opens: Backup has no
    // fills and stores "BACKUP: YES".
    std::vector<Fill> fills;
    // Must hold at least one row, because the test reads the type of the first one. The rows are
    // compared exactly, with the end rows that Add writes itself, such as ENDGROUP or ENDIF.
    std::vector<std::string> stored; // the rows one Add stores, the first of the picked type
};

// Commands of the palette, in palette order, with the rows its Add stores; `folder` is the
// test's folder in Windows form, where the Browse answers lie.
std::vector<WalkCase> walkCases(const std::string& folder)
{
    using namespace halden;
    // The stored rows also show what the editors make of the input. For File, group "1" is stored
    // as "01" and the browsed walk.exe gives both the name "walk.000" and the From path; for If
    // Group, "1,5" becomes "01, 05"; for If WinVer(), the choice "Win 95" becomes 3.95. Order
    // counts in the fills: Registry clicks IDC_REG_ADDVALUE last, once the key and the value's
    // fields are filled.
    return {
        {CommandTypeOf("Title"), {{Fill::Type, IDC_TITLE_TEXT, "Walk Setup"}, {Fill::Click, IDC_TITLE_BOLD}},
         {"TITLE: \"Walk Setup\", bold"}},
        {CommandTypeOf("FirstScreen"),
         {{Fill::Type, IDC_SCREEN_CAPTION, "Welcome"}, {Fill::Type, IDC_SCREEN_TEXT, "Hello.\nRead on."}},
         {"BEGINFIRSTSCREEN caption=\"Welcome\"", "Hello.", "Read on.", "ENDFIRSTSCREEN"}},
        {CommandTypeOf("Directory"),
         {{Fill::Type, IDC_DIR_SUGGESTED, "C:\\Walk"}, {Fill::Type, IDC_DIR_TEXT, "Pick a folder."}},
         {"DEFAULTDIR: \"C:\\Walk\", text=\"Pick a folder.\""}},
        {CommandTypeOf("File"),
         {{Fill::Browse, IDC_FILE_SELECT_FILES, "walk.exe"}, {Fill::Type, IDC_FILE_GROUP_ID, "1"}},
         {"FILE: \"walk.000\", group=01, From=\"" + folder + "\\walk.exe\""}},
        {CommandTypeOf("WindowsItem"),
         {{Fill::Type, IDC_WINITEM_ITEM_NAME, "Walk"},
          {Fill::Type, IDC_WINITEM_COMMAND_LINE, "$DEFAULTDIR$\\walk.exe"}},
         {"WINITEM: \"MyApp\", \"$DEFAULTDIR$\\walk.exe\", \"Walk\", replace"}},
        {CommandTypeOf("LastScreen"),
         {{Fill::Type, IDC_SCREEN_TITLE, "Done"}, {Fill::Type, IDC_SCREEN_TEXT, "All done."}},
         {"BEGINLASTSCREEN title=\"Done\"", "All done.", "ENDLASTSCREEN"}},
        {CommandTypeOf("UnInstall"), {{Fill::Click, IDC_UNINSTALL_REMOVE_GROUP}},
         {"UNINSTALL: yes, makeicon, removegroup"}},
        {CommandTypeOf("Animation"), {{Fill::Type, IDC_ANIMATION_FILES, "a.bmp\nb.bmp"}},
         {"ANIMATION: \"a.bmp\", \"b.bmp\""}},
        {CommandTypeOf("IntroScreen"),
         {{Fill::Type, IDC_INTRO_FILE, "logo.bmp"}, {Fill::Type, IDC_INTRO_WAIT, "5"},
          {Fill::Click, IDC_INTRO_FULL_SCREEN}},
         {"INTROSCREEN: \"logo.bmp\", waittime=5, full"}},
        {CommandTypeOf("IntroSound"), {{Fill::Type, IDC_INTRO_FILE, "start.wav"}}, {"INTROSOUND: \"start.wav\""}},
        {CommandTypeOf("ScreenColor"),
         {{Fill::Choose, IDC_TOP_COLOR, "red"}, {Fill::Choose, IDC_BOTTOM_COLOR, "yellow"}},
         {"SCREENCOLOR: red, yellow"}},
        {CommandTypeOf("ScreenGraphic"),
         {{Fill::Type, IDC_SCREENGRAPHIC_FILE, "back.bmp"}, {Fill::Choose, IDC_SCREENGRAPHIC_POSITION, "tile"}},
         {"SCREENGRAPHIC: \"back.bmp\", tile"}},
        {CommandTypeOf("Ask"), {{Fill::Choose, IDC_ASK_ID, "2"}, {Fill::Type, IDC_ASK_PROMPT, "Your name:"}},
         {"ASK2: \"\", prompt=\"Your name:\""}},
        {CommandTypeOf("Group"),
         {{Fill::Type, IDC_GROUP_CAPTION, "Parts"}, {Fill::Type, GroupItemNameId(1), "Program"},
          {Fill::Click, GroupItemSelectedId(1)}},
         {"BEGINGROUP , caption=\"Parts\"", "01 [x] Program", "ENDGROUP"}},
        {CommandTypeOf("InsertDisk"),
         {{Fill::Type, IDC_INSERTDISK_DISK, "2"}, {Fill::Type, IDC_INSERTDISK_LABEL, "SETUP2"}},
         {"INSERTDISK: \"2\", \"SETUP2\""}},
        {CommandTypeOf("PopMessage"), {{Fill::Type, IDC_POP_ID, "1"}, {Fill::Type, IDC_POP_TEXT, "Copying files..."}},
         {"POPMESSAGE 01", "Copying files...", "EndPop"}},
        {CommandTypeOf("Prompts"),
         {{Fill::Click, PromptRowOf("CancelPrompt").checkBoxId},
          {Fill::Type, PromptRowOf("CancelPrompt").editId, "Abort"},
          {Fill::Click, PromptRowOf("OkPrompt").checkBoxId}},
         {"CancelPrompt: \"Abort\"", "OkPrompt: \"OK\""}},
        {CommandTypeOf("ShowReadme"), {{Fill::Type, IDC_SHOWREADME_FILE, "readme.txt"}},
         {"SHOWREADME: \"readme.txt\""}},
        {CommandTypeOf("AddText"),
         {{Fill::Type, IDC_ADDTEXT_FILE, "C:\\config.sys"}, {Fill::Type, IDC_ADDTEXT_TEXT, "device=x.sys"},
          {Fill::Type, IDC_ADDTEXT_POSITION, "3"}, {Fill::Click, IDC_ADDTEXT_REPLACE}},
         {"ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\", replace"}},
        {CommandTypeOf("Autoexec"),
         {{Fill::Click, IDC_AUTOEXEC_FIRST_MODE + 1}, {Fill::Type, IDC_AUTOEXEC_ADDPATH, "C:\\Tools"},
          {Fill::Click, IDC_SYSTEMFILE_ASK}},
         {"AUTOEXEC: addpath=\"C:\\Tools\", ask"}},
        {CommandTypeOf("Backup"), {}, {"BACKUP: YES"}},
        {CommandTypeOf("Config"), {{Fill::Type, IDC_CONFIG_FILEMIN, "40"}}, {"CONFIG: filemin=40"}},
        {CommandTypeOf("Copy"), {{Fill::Type, IDC_COPY_FROM, "a.txt"}, {Fill::Type, IDC_COPY_TO, "b.txt"}},
         {"COPY: \"a.txt\", \"b.txt\""}},
        {CommandTypeOf("Delete"), {{Fill::Type, IDC_DELETE_FILE, "old.dat"}}, {"DELETE: \"old.dat\""}},
        {CommandTypeOf("IniFile"),
         {{Fill::Type, IDC_INIFILE_SECTION, "Options"}, {Fill::Type, IDC_INIFILE_ENTRY, "Path"},
          {Fill::Type, IDC_INIFILE_VALUE, "$INSTALLDIR$"}, {Fill::Type, IDC_INIFILE_FILE, "app.ini"}},
         {"INIFILE: \"Options\", \"Path\", \"$INSTALLDIR$\", \"app.ini\""}},
        {CommandTypeOf("Reboot"), {{Fill::Click, IDC_REBOOT_SYSTEM}}, {"REBOOT: system"}},
        {CommandTypeOf("Registry"),
         {{Fill::Choose, IDC_REG_ACTION, "new"}, {Fill::Type, IDC_REG_KEY, "HKEY_CURRENT_USER\\Software\\Walk"},
          {Fill::Choose, IDC_REG_DATATYPE, "reg_sz"}, {Fill::Choose, IDC_REG_OPERATION, "new"},
          {Fill::Type, IDC_REG_VALUENAME, "Path"}, {Fill::Type, IDC_REG_DATAVALUE, "C:\\Walk"},
          {Fill::Click, IDC_REG_ADDVALUE}},
         {"BEGINREGISTRY", "KEY: new, \"HKEY_CURRENT_USER\\Software\\Walk\"",
          "VALUE: reg_sz, new, \"Path\", \"C:\\Walk\"", "ENDREGISTRY"}},
        {CommandTypeOf("Regserver"), {{Fill::Type, IDC_REGSERVER_FILE, "grid.ocx"}}, {"REGSERVER: \"grid.ocx\""}},
        {CommandTypeOf("Rename"), {{Fill::Type, IDC_RENAME_OLD, "a.ini"}, {Fill::Type, IDC_RENAME_NEW, "b.ini"}},
         {"RENAME: \"a.ini\", \"b.ini\""}},
        {CommandTypeOf("Shortcut"),
         {{Fill::Type, IDC_SHORTCUT_COMMAND_LINE, "walk.exe"}, {Fill::Type, IDC_SHORTCUT_NAME, "Walk"},
          {Fill::Choose, IDC_SHORTCUT_WINDOW, "maximized"}},
         {"SHORTCUT: \"walk.exe\", \"Walk\", maximized"}},
        {CommandTypeOf("WinGroup"), {{Fill::Type, IDC_WINGROUP_NAME, "Tools"}}, {"WINGROUP: \"Tools\""}},
        // Add stores an IF with its ELSE and ENDIF.
        {CommandTypeOf("If $ASKn$"),
         {{Fill::Choose, IDC_ASK_VARIABLE, "$ASK2$"}, {Fill::Choose, IDC_ASK_OPERATOR, "<>"},
          {Fill::Type, IDC_ASK_VALUE, "Y"}},
         {"IF $ASK2$<> \"Y\"", "ELSE", "ENDIF"}},
        {CommandTypeOf("If $SYSn$"), {{Fill::Choose, IDC_SYS_VARIABLE, "$SYS2$"}, {Fill::Type, IDC_SYS_VALUE, "/q"}},
         {"IF $SYS2$ = /q", "ELSE", "ENDIF"}},
        {CommandTypeOf("If CPU()"), {{Fill::Choose, IDC_CPU_PROCESSOR, "80386"}},
         {"IF CPU() <= 80386", "ELSE", "ENDIF"}},
        {CommandTypeOf("If DiskSpace()"),
         {{Fill::Type, IDC_DISK_DRIVE, "D"}, {Fill::Choose, IDC_DISK_OPERATOR, ">="},
          {Fill::Type, IDC_DISK_AMOUNT, "20"}, {Fill::Choose, IDC_DISK_UNIT, "M"}},
         {"IF DISKSPACE(\"D\") >= 20M", "ELSE", "ENDIF"}},
        {CommandTypeOf("If DOSVer()"), {{Fill::Choose, IDC_DOS_OPERATOR, ">="}, {Fill::Type, IDC_DOS_VERSION, "6.0"}},
         {"IF DOSVER() >= 6.0", "ELSE", "ENDIF"}},
        {CommandTypeOf("If FileVer()"),
         {{Fill::Type, IDC_FILEVER_FILE, "$WINSYSDIR$\\ctl3d.dll"}, {Fill::Click, IDC_FILEVER_VERSION_CHOICE},
          {Fill::Type, IDC_FILEVER_VERSION, "2.0.0.1"}},
         {"IF FILEVER(\"$WINSYSDIR$\\ctl3d.dll\") < 2.0.0.1", "ELSE", "ENDIF"}},
        {CommandTypeOf("If FindModem()"), {}, {"IF FINDMODEM()", "ELSE", "ENDIF"}},
        {CommandTypeOf("If Group"), {{Fill::Type, IDC_GROUP_LIST, "1,5"}}, {"IF GROUP = 01, 05", "ELSE", "ENDIF"}},
        {CommandTypeOf("If IsFile()"),
         {{Fill::Type, IDC_ISFILE_NAME, "setup.ini"}, {Fill::Type, IDC_ISFILE_DIR, "$WINDIR$"}},
         {"IF ISFILE(\"$WINDIR$\\setup.ini\")", "ELSE", "ENDIF"}},
        {CommandTypeOf("If Locate()"),
         {{Fill::Type, IDC_LOCATE_FILE, "a.dll"}, {Fill::Choose, IDC_LOCATE_WHERE, "local"}},
         {"IF LOCATE(\"a.dll\", local)", "ELSE", "ENDIF"}},
        {CommandTypeOf("If Memory()"),
         {{Fill::Choose, IDC_MEMORY_OPERATOR, ">"}, {Fill::Type, IDC_MEMORY_AMOUNT, "8"},
          {Fill::Choose, IDC_MEMORY_UNIT, "M"}},
         {"IF MEMORY() > 8M", "ELSE", "ENDIF"}},
        {CommandTypeOf("If Search()"),
         {{Fill::Type, IDC_SEARCH_STRING, "Walk"}, {Fill::Type, IDC_SEARCH_FILE, "app.ini"}},
         {"IF SEARCH(\"Walk\", \"app.ini\")", "ELSE", "ENDIF"}},
        {CommandTypeOf("If SoundCard()"), {}, {"IF SOUNDCARD()", "ELSE", "ENDIF"}},
        {CommandTypeOf("If Video()"), {{Fill::Choose, IDC_VIDEO_OPERATOR, ">"}, {Fill::Type, IDC_VIDEO_COLORS, "256"}},
         {"IF VIDEO() > 256", "ELSE", "ENDIF"}},
        {CommandTypeOf("If WinVer()"),
         {{Fill::Click, IDC_WIN_RANGE}, {Fill::Choose, IDC_WIN_LOWEST, "Win 3.1"},
          {Fill::Choose, IDC_WIN_HIGHEST, "Win 95"}},
         {"IF WINVER() = range(3.1, 3.95)", "ELSE", "ENDIF"}},
        {CommandTypeOf("Else"), {}, {"ELSE"}},
        {CommandTypeOf("EndIf"), {}, {"ENDIF"}},
        {CommandTypeOf("ExitMessage"),
         {{Fill::Type, IDC_SCREEN_CAPTION, "Setup"}, {Fill::Type, IDC_SCREEN_TEXT, "Needs Windows 95."}},
         {"EXITMESSAGE caption=\"Setup\"", "Needs Windows 95.", "EXIT"}},
        {CommandTypeOf("BlankLine"), {}, {" "}},
        {CommandTypeOf("FontName"), {{Fill::Choose, IDC_FONTNAME, "Courier New"}}, {"FONTNAME: \"Courier New\""}},
        {CommandTypeOf("OverWriteFile"), {{Fill::Choose, IDC_OVERWRITE_ANSWER, "ask"}}, {"OVERWRITEFILE: ask"}},
        {CommandTypeOf("ProgressBar"),
         {{Fill::Type, IDC_PROGRESSBAR_SIZE, "1200"}, {Fill::Choose, IDC_PROGRESSBAR_UNIT, "K"}},
         {"PROGRESSBAR: 1200K"}},
        {CommandTypeOf("Rem"), {{Fill::Type, IDC_REM_COMMENT, "walk done"}}, {"REM walk done"}},
        {CommandTypeOf("RunAtStart"),
         {{Fill::Type, IDC_RUNAT_COMMANDLINE, "prep.bat"}, {Fill::Type, IDC_RUNAT_EXEPARAMETER, "/q"}},
         {"RUNATSTART: \"prep.bat\", para=\"/q\""}},
        {CommandTypeOf("RunAtMiddle"),
         {{Fill::Type, IDC_RUNAT_COMMANDLINE, "tools.dll"}, {Fill::Click, IDC_RUNAT_DLL},
          {Fill::Type, IDC_RUNAT_DLLFUNCTION, "Prepare"}, {Fill::Click, IDC_RUNAT_RETURNSSTRING}},
         {"RUNATMIDDLE: \"tools.dll\", func=\"Prepare\", str"}},
        {CommandTypeOf("RunAtExit"), {{Fill::Type, IDC_RUNAT_COMMANDLINE, "setup.exe"}}, {"RUNATEXIT: \"setup.exe\""}},
    };
}

// Gives the file's whole content as one string. A file that can't be opened gives an empty string
// and no error, so the caller sees it as a difference in the comparison.
std::string readBytes(const fs::path& path)
{
    // Binary mode keeps the line ends as they are on disk; text mode on Windows would turn "\r\n"
    // into "\n" and the byte comparison would no longer see them.
    std::ifstream file(path, std::ios::binary);
    // The stream buffer iterators hand over each byte, including blanks and line ends, which
    // formatted reading would skip.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A type without a command row counts as no heading, so the lookup's null result is tested before
// its field is read.
bool isHeading(CommandType type)
{
    const CommandRow* row = FindCommandRow(type);
    return row && row->heading;
}

// Adds nothing to AppFixture; GoogleTest takes the fixture's name as the name of the test suite.
struct PaletteWalk : AppFixture {};

// Walks down the palette once and keeps `expected` equal to the document's lines after every Add.
// Each command is added either from its walk case or from its example records. After the walk come
// the checks that nothing was left out, and last the save, whose bytes must match the same
// `expected`.
TEST_F(PaletteWalk, EveryCommandShowsItsFormAndTheAddedLinesAreSaved)
{
    const fs::path script = folder / "walk.cfg";
    // Written before Start, which is given this file's name. Its single row is the one that
    // `expected` begins with.
    halden::testing::writeFile(script, "REM walk");
    ASSERT_TRUE(Start({"walk.cfg"}));
    Frame().resize(1024, 768);
    CCmdView& palette = *Frame().Palette();
    CSplitter2& pane = *Frame().Splitter2();

    // The expected From= path of the File case is in Windows form, while the Browse answer further
    // down is given in the platform's own form; the editor has to turn one into the other.
    const std::vector<WalkCase> cases = walkCases(*halden::platform::windowsPathOf(folder.string()));
    // Holds pointers into `cases`, so that vector must stay unchanged and outlive the map.
    std::map<CommandType, const WalkCase*> fills;
    // A second case for the same type would replace the first here without a word; the size
    // comparison after the walk finds it.
    for (const WalkCase& c : cases)
        fills[c.type] = &c;

    // The running copy of the document's lines. Its size before an Add is the index at which the
    // new rows must begin.
    std::vector<std::string> expected = {"REM walk"};
    // The types in the order they were picked. The last entry shows when the walk has reached the
    // end, and the whole list shows afterwards whether any command was missed.
    std::vector<CommandType> visited;
    // Names are collected rather than failed on the spot, so one run reports how many commands
    // lack a form.
    std::vector<std::string> stillEmpty;
    // The loop presses Down before it reads a type, so Home must leave the selection ahead of the
    // first command. If it stood on that command, Down would pass over it and the count after the
    // loop would be one short.
    QTest::keyClick(&palette, Qt::Key_Home);
    // The walk normally ends at the break below. The limit only keeps the test from running
    // forever if Down should start again at the top instead of staying on the last command.
    for (int step = 0; step < 2 * CommandTypeCount; ++step) {
        QTest::keyClick(&palette, Qt::Key_Down);
        // Lets events that the key press has posted be handled before the document and the pane
        // are read.
        QApplication::processEvents();
        // Read from the document and not from the palette, so the step also proves that the pick
        // has reached the document.
        const CommandType type = app->Doc().GetPaletteType();
        // A type equal to the one before means that Down did not move. The test for an empty list
        // comes first because back() needs an entry, and on the first step there is none.
        if (!visited.empty() && type == visited.back())
            break; // the last command: Down stays
        visited.push_back(type);
        ASSERT_FALSE(isHeading(type)) << "Down picks commands only";
        const std::string name(CommandTypeNames[RowIndexOf(type)]);
        // Puts the command's name on every failure in this pass of the loop, including those
        // raised inside the form-driving helpers.
        SCOPED_TRACE(name);
        // Fetched anew on each step, as every pick is expected to show the form of its own
        // command.
        CInputView* editor = pane.Editor();
        ASSERT_NE(editor, nullptr);
        const bool blank = qobject_cast<CBlankView*>(editor) != nullptr;
        // A command listed in the editor table fails at once if it shows the empty form; one that
        // is not listed is only noted in `stillEmpty`, which must be empty at the end.
        if (halden::FindEditorRow(type))
            EXPECT_FALSE(blank) << "an editor row, yet the empty form";
        else if (blank)
            stillEmpty.push_back(name);
        if (blank)
            continue;
        // The caption shows that the form is ready to add a new command.
        EXPECT_EQ(editor->GetDlgItemText(halden::IDOK), "&Add");
        const auto fill = fills.find(type);
        // No walk case: the command is tested with its example records instead.
        if (fill == fills.end()) {
            // Each example record loaded and added: its rows are added as they stand (an editor
            // may add rows of its own after them), of the picked type.
            bool hasExample = false;
            // The table holds the examples of all commands, and one command may have several; each
            // match is added in turn below the rows of the one before.
            for (const CommandExample& example : CommandExamples) {
                if (example.type != type)
                    continue;
                hasExample = true;
                SCOPED_TRACE(std::string(example.name));
                // Asked for again for each example, so that the record goes to the editor shown
                // now and not to one remembered from before the last Add.
                editor = pane.Editor();
                ASSERT_TRUE(editor->IsAddMode());
                // The editor is handed a block as the document hands it: without its end row.
                const std::string_view loaded = example.record.substr(0, example.record.rfind("\r\n"));
                // The record was cut at its last line break: "A\r\nB\r\nEND" is loaded as
                // "A\r\nB". A record of one row has no line break, so rfind returns npos and
                // substr keeps the whole row.
                editor->Load(CScriptString(std::string(loaded)));
                // A click on a disabled button does nothing in Qt, so without this check a refused
                // record would show up only as missing lines.
                ASSERT_TRUE(editor->GetDlgItem(halden::IDOK)->isEnabled());
                editortests::ClickOn(*editor, halden::IDOK);
                QApplication::processEvents();
                // Taken from the full record, end row included, although the editor was loaded
                // without it: Add has to write that row itself.
                const std::vector<std::string> rows = halden::testing::RowsOf(example.record);
                const std::vector<std::string>& lines = app->Doc().Lines();
                // At least, not exactly, because an editor may add further rows. It has to stop
                // the test on failure, since the comparisons below would otherwise read past the
                // end of `lines`.
                ASSERT_GE(lines.size(), expected.size() + rows.size());
                // Compares only the first expected.size() lines: the Add must not have changed
                // anything that was there before.
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lines.begin()));
                EXPECT_TRUE(std::equal(rows.begin(), rows.end(), lines.begin() + expected.size()));
                // LineTypes runs parallel to Lines, so the same index gives the type of the
                // record's first row. A row of blanks has no keyword and stays Unrecognised.
                EXPECT_EQ(app->Doc().LineTypes()[expected.size()],
                          TrimWhiteSpace(rows.front()).empty() ? CommandType::Unrecognised : type);
                // Takes over the document as it is now, with any rows the editor added on its own,
                // so that the next Add is again compared from the true end.
                expected = lines;
            }
            EXPECT_TRUE(hasExample) << "neither a walk case nor an example record";
            // `fill` is the map's end here, and the code below reads through it.
            continue;
        }
        // From here on the command has a walk case, and its form is filled as a user would fill
        // it, control by control.
        for (const Fill& f : fill->second->fills) {
            const QString text = QString::fromLatin1(f.text);
            if (f.kind == Fill::Type)
                editortests::TypeInto(*editor, f.id, text);
            else if (f.kind == Fill::Click)
                editortests::ClickOn(*editor, f.id);
            else if (f.kind == Fill::Choose)
                editortests::ChooseIn(*editor, f.id, text);
            else {
                // The answer holds only while this object lives, so the click that opens the file
                // dialog has to be in the same block.
                halden::ScopedFileDialogAnswers answer({{(folder / f.text).string()}});
                editortests::ClickOn(*editor, f.id);
            }
        }
        // The button must be enabled once the fills are done, which shows that the form accepts
        // the values.
        ASSERT_TRUE(editor->GetDlgItem(halden::IDOK)->isEnabled());
        editortests::ClickOn(*editor, halden::IDOK);
        QApplication::processEvents();
        // Taken before the rows are appended, so it is the index of the command's first row. If
        // Title is the first Add, it goes to index 1, after "REM walk", and the next command's
        // first row to index 2.
        const std::size_t first = expected.size();
        expected.insert(expected.end(), fill->second->stored.begin(), fill->second->stored.end());
        // Stricter than the comparison for example records: a walk case must name every row that
        // Add stores, so an extra row fails here.
        EXPECT_EQ(app->Doc().Lines(), expected);
        // Guards the index used below if fewer lines were stored than expected.
        ASSERT_GT(app->Doc().LineTypes().size(), first);
        // The blank line has no keyword to be recognised by.
        const bool blankLine = TrimWhiteSpace(expected[first]).empty();
        EXPECT_EQ(app->Doc().LineTypes()[first], blankLine ? CommandType::Unrecognised : type);
    }
    EXPECT_EQ(fills.size(), cases.size()) << "one case for each command";
    // The walk only looks up cases for the types it meets, so a case for a type the palette never
    // offers would go unused without this check.
    for (const WalkCase& c : cases)
        EXPECT_NE(std::find(visited.begin(), visited.end(), c.type), visited.end())
            << CommandTypeNames[RowIndexOf(c.type)] << " has a walk case but was not visited";
    // Every type except the category headings must have been picked once. This also catches a walk
    // that stopped too early or ran on to the loop's limit.
    EXPECT_EQ(visited.size(), static_cast<std::size_t>(CommandTypeCount - CategoryCount));
    // All values entered were valid, so no box may have been recorded on the way.
    EXPECT_TRUE(sink.boxes().empty());

    // Every command of the palette has its editor: no pick shows the empty form.
    EXPECT_TRUE(stillEmpty.empty()) << stillEmpty.front() << " and " << stillEmpty.size() - 1 << " more";

    // Saves through the action itself, as the menu would. A disabled action ignores trigger(); the
    // file would then still hold only its first row and the comparison below would fail.
    app->Router().FindAction(ID_FILE_SAVE)->trigger();
    QApplication::processEvents();
    // Compares the file itself and not the lines in memory, so wrong line ends or a wrong encoding
    // in the saved script are found too.
    EXPECT_EQ(readBytes(script), halden::testing::scriptBytes(expected));
}

} // namespace
