// The FILE editor on the main window: the list layout from a palette pick (files and a folder
// chosen, Add, Save), the list layout of several selected rows (Modify in place, twice), the
// single layout of one row, and the refusals that keep a line unchanged.
#include "editorsession.h"

#include "editors/fileview.h"
#include "forms/fileforms.h"
#include "framework/filedialogs.h"
#include "script/scriptstring.h"

#include <QListWidget>

namespace {

using halden::ScopedFileDialogAnswers;
using namespace halden;
using halden::testing::scriptBytes;

struct FileViewSession : halden::testing::EditorSession {
    CFileView* View() { return EditorAs<CFileView>(); }
    std::vector<std::string> Listed() { return View() ? View()->Entries() : std::vector<std::string>(); }
};

TEST_F(FileViewSession, PaletteListLayoutAddsALinePerFileAndFolder)
{
    Open({"TITLE: \"T\"", "FILE: \"readme.000\", From=\"C:\\old\\readme.txt\""});
    const std::string program = WindowsPath("src/LongProgram.exe");
    const std::string readme = WindowsPath("src/readme.txt");
    WindowsPath("src/data/x.dat");
    const std::string data = WindowsPath("src/data", false) + "\\";

    ClickRow(0);
    Pick(CommandTypeOf("File"));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsSingleFileMode());
    EXPECT_TRUE(Control(IDC_FILE_LIST)->isVisible());
    EXPECT_FALSE(Control(IDC_FILE_NAME)->isVisible());
    EXPECT_EQ(Text(IDOK), "&Add");
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    EXPECT_EQ(Text(IDC_FILE_DESTINATION), "(default)");

    // Enter with nothing listed stores nothing, as the disabled button would.
    Enter(IDC_FILE_DESTINATION);
    EXPECT_EQ(sink.beeps().size(), 1u);
    EXPECT_EQ(Doc().GetLineCount(), 2);

    {
        ScopedFileDialogAnswers answers({{HostPath("src/readme.txt"), HostPath("src/LongProgram.exe")},
                                         {HostPath("src/data")}});
        Click(IDC_FILE_SELECT_FILES);
        Click(IDC_FILE_SELECT_DIRECTORY);
        ASSERT_EQ(answers.asked().size(), 2u);
        EXPECT_EQ(answers.asked()[0].request.title, "Select your files...");
    }
    // Listed in the order the lines are written: without regard to case.
    EXPECT_EQ(Listed(), (std::vector<std::string> {data, program, readme}));
    EXPECT_TRUE(Control(IDOK)->isEnabled());
    Type(IDC_FILE_DESTINATION, "$DEFAULTDIR$");
    Type(IDC_FILE_GROUP_ID, "1,2");
    Click(IDC_FILE_TEMP);
    Click(IDOK);

    const std::vector<std::string> expected = {
        "TITLE: \"T\"",
        "FILE: \"$DEFAULTDIR$\\*.*\", group=01, 02, temp, From=\"" + data + "\"",
        // The archive name counts on the 8.3 name of a long one.
        "FILE: \"$DEFAULTDIR$\\LONGPR~1.000\", group=01, 02, temp, From=\"" + program + "\"",
        "FILE: \"$DEFAULTDIR$\\readme.010\", group=01, 02, temp, From=\"" + readme + "\"",
        "FILE: \"readme.000\", From=\"C:\\old\\readme.txt\"",
    };
    EXPECT_EQ(Doc().Lines(), expected);
    EXPECT_EQ(Doc().GetCurrentRow(), 3);
    // Add mode starts afresh.
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    ExpectTypes(1, 4, CommandTypeOf("File"));
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes(expected));
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(FileViewSession, SeveralSelectedRowsAreReplacedInPlaceAndOnlyTheListedOnes)
{
    Open({"TITLE: \"T\"", "FILE: \"a.000\", overwrite=yes, From=\"C:\\src\\a.txt\"", "",
          "FILE: \"b.txt\", source=\"A:\\b.txt\"", "FILE: \"c.000\", nobind, From=\"C:\\src\\c.txt\"", "REM end"});
    DragRows(1, 4);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsSingleFileMode());
    EXPECT_EQ(Text(IDOK), "&Modify");
    // The row with source= and the blank row are no entries; the options are the first row's.
    EXPECT_EQ(Listed(), (std::vector<std::string> {"C:\\src\\a.txt", "C:\\src\\c.txt"}));
    EXPECT_EQ(Text(IDC_FILE_OVERWRITE), "yes");

    Click(IDC_FILE_NO_ZOLPAK);
    Click(IDOK);
    const std::vector<std::string> expected = {
        "TITLE: \"T\"",
        // Sources that cannot be found keep their names as given.
        "FILE: \"a.txt\", overwrite=yes, nozolpak, From=\"C:\\src\\a.txt\"",
        "FILE: \"c.txt\", overwrite=yes, nozolpak, From=\"C:\\src\\c.txt\"",
        "",
        "FILE: \"b.txt\", source=\"A:\\b.txt\"",
        "REM end",
    };
    EXPECT_EQ(Doc().Lines(), expected);
    EXPECT_EQ(Doc().GetSelectionFirst(), 1);
    EXPECT_EQ(Doc().GetSelectionExtra(), 1);
    // A second Modify replaces the lines the first one wrote.
    Click(IDOK);
    EXPECT_EQ(Doc().Lines(), expected);
    EXPECT_EQ(Text(IDC_FILE_SOURCE), "(default)");
    EXPECT_EQ(Save(), scriptBytes(expected));
}

const std::string kDlls = "FILE: \"$WINDIR$\\*.dll\", From=\"C:\\lib\\\"";

// A list entry is a source path without a name: a wildcard row in it would be written as its
// folder's *.*. Such rows stay out of the list layout, and a Modify leaves them as they are.
TEST_F(FileViewSession, WildcardRowsStayOutOfTheListLayout)
{
    const std::vector<std::string> rows = {kDlls, "FILE: \"a.000\", From=\"C:\\src\\a.txt\"", "REM end"};
    Open(rows);
    DragRows(0, 1);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsSingleFileMode());
    EXPECT_EQ(Listed(), std::vector<std::string> {"C:\\src\\a.txt"});
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes(rows));
}

// Only wildcard rows: the first is edited alone, its pattern kept.
TEST_F(FileViewSession, OfOnlyWildcardRowsTheFirstIsEditedAlone)
{
    const std::string help = "FILE: \"$WINDIR$\\?.hlp\", nobind, From=\"C:\\doc\\\"";
    Open({kDlls, help});
    DragRows(0, 1);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->IsSingleFileMode());
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({kDlls, help}));
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(FileViewSession, RowsWithOneSourceKeepALineEach)
{
    Open({"FILE: \"$SYSDIR$\\a.000\", From=\"C:\\src\\a.txt\"", "FILE: \"$WINDIR$\\a.010\", From=\"C:\\src\\a.txt\""});
    DragRows(0, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string> {"C:\\src\\a.txt", "C:\\src\\a.txt"}));
    Click(IDOK);
    // Every line takes the options of the form, the first row's destination among them.
    const std::vector<std::string> expected = {"FILE: \"$SYSDIR$\\a.000\", From=\"C:\\src\\a.txt\"",
                                               "FILE: \"$SYSDIR$\\a.010\", From=\"C:\\src\\a.txt\""};
    EXPECT_EQ(Doc().Lines(), expected);
    // Copied from elsewhere, the lines carry no From= and are still the ones replaced.
    Type(IDC_FILE_SOURCE, "A:\\");
    Click(IDOK);
    Click(IDOK);
    const std::vector<std::string> copied = {"FILE: \"$SYSDIR$\\a.txt\", source=\"A:\\\"",
                                             "FILE: \"$SYSDIR$\\a.txt\", source=\"A:\\\""};
    EXPECT_EQ(Doc().Lines(), copied);
    EXPECT_EQ(Save(), scriptBytes(copied));
}

TEST_F(FileViewSession, OneRowInTheSingleLayout)
{
    const std::string line = "FILE: \"$DEFAULTDIR$\\sub\\APP.000\", group=01, 02, popid=03, From=\"C:\\src\\app.exe\", temp";
    Open({"TITLE: \"T\"", line});
    ClickRow(1);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->IsSingleFileMode());
    EXPECT_TRUE(Control(IDC_FILE_NAME)->isVisible());
    EXPECT_FALSE(Control(IDC_FILE_LIST)->isVisible());
    EXPECT_EQ(Text(IDC_FILE_NAME), "APP.000");
    EXPECT_EQ(Text(IDC_FILE_DESTINATION), "$DEFAULTDIR$\\sub");
    EXPECT_EQ(Text(IDC_FILE_GROUP_ID), "01, 02");

    // A group list with an empty piece, and No bind: the own name of the source.
    Type(IDC_FILE_GROUP_ID, "1, ,5");
    Click(IDC_FILE_NO_BIND);
    Click(IDOK);
    const std::string modified =
        "FILE: \"$DEFAULTDIR$\\sub\\APP.EXE\", group=01, 05, popid=03, From=\"C:\\src\\app.exe\", temp, nobind";
    EXPECT_EQ(Doc().Lines()[1], modified);
    EXPECT_EQ(Text(IDC_FILE_NAME), "APP.EXE");

    // Without a file name Enter beeps and the line stays.
    Type(IDC_FILE_NAME, "");
    Enter(IDC_FILE_NAME);
    EXPECT_EQ(sink.beeps().size(), 1u);
    EXPECT_EQ(Doc().Lines()[1], modified);

    // A pop bitmap whose name holds a double quote would add an option: refused when browsed.
    {
        ScopedFileDialogAnswers answers({{HostPath("x\", register, y=\"z.bmp")}, {HostPath("pop.bmp")}});
        Click(IDC_FILE_BROWSE_POP_BITMAP);
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_EQ(Text(IDC_FILE_POP_BITMAP), "(none)");
        Click(IDC_FILE_BROWSE_POP_BITMAP);
        EXPECT_EQ(Text(IDC_FILE_POP_BITMAP), WindowsPath("pop.bmp", false));
        EXPECT_EQ(answers.asked()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*)");
    }
    // A reset (as a return to Add mode does it) and a pick of File bring the list layout back.
    Editor().ResetForm();
    EXPECT_FALSE(View()->IsSingleFileMode());
    EXPECT_TRUE(Control(IDC_FILE_LIST)->isVisible());
    ClickRow(1);
    EXPECT_TRUE(View()->IsSingleFileMode());
    Pick(CommandTypeOf("File"));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsSingleFileMode());
    EXPECT_EQ(Text(IDOK), "&Add");
    EXPECT_EQ(Text(IDC_FILE_POP_BITMAP), "(none)");
    ExpectTypes(1, 1, CommandTypeOf("File"));
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes({"TITLE: \"T\"", modified}));
}

// With every archive name of a base taken, the list layout refuses a file of that base instead
// of writing it as a folder line; the rows a Modify replaces give their names back.
TEST_F(FileViewSession, TheListLayoutRefusesAFileWithoutAFreeArchiveName)
{
    const std::string readme = WindowsPath("src/readme.txt");
    std::vector<std::string> rows;
    std::string ext = ".000";
    do
        rows.push_back("FILE: \"readme" + ext + "\", From=\"" + readme + "\"");
    while (IncrementArchiveExt(ext));
    Open(rows);
    const int last = Doc().GetLineCount() - 1;
    DragRows(last - 1, last);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsSingleFileMode());
    Click(IDOK);
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_EQ(Doc().Lines(), rows);

    ClickRow(0);
    Pick(CommandTypeOf("File"));
    {
        ScopedFileDialogAnswers answers({{HostPath("src/readme.txt")}});
        Click(IDC_FILE_SELECT_FILES);
    }
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text,
              "All archive names of README are taken (README.000 to README.ZZ0). Please give the file another name.");
    EXPECT_EQ(Doc().Lines(), rows);
}

TEST_F(FileViewSession, ARefusedGroupListKeepsTheLine)
{
    const std::string line = "FILE: \"APP.000\", From=\"C:\\src\\app.exe\"";
    Open({line});
    ClickRow(0);
    Type(IDC_FILE_GROUP_ID, "1, 100");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 0 and 99.");
    EXPECT_EQ(QApplication::focusWidget(), Control(IDC_FILE_GROUP_ID));
    EXPECT_EQ(Doc().Lines(), std::vector<std::string> {line});
}

} // namespace
