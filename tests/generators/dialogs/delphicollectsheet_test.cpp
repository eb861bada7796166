// The Collect Delphi Files sheet driven on the offscreen platform: its pages and file dialogs,
// the lines written for each page's choices, Cancel, and every refusal's message.
#include "delphimachine.h"

#include "forms/delphiforms.h"
#include "framework/filedialogs.h"
#include "generators/dialogs/bdealiasdialog.h"
#include "generators/dialogs/delphiactivexpage.h"
#include "generators/dialogs/delphiapppage.h"
#include "generators/dialogs/delphicollectsheet.h"
#include "generators/dialogs/delphivclpage.h"
#include "support/formcontrol.h"
#include "support/layoutcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using halden::FileDialogKind;
using halden::ScopedFileDialogAnswers;
using Lines = std::vector<std::string>;

// Searched for by whole-row equality, so it has to match the row the collector writes to the last
// character, the closing colon included.
const char* const kAppHeading = "REM: The following is your Delphi application file:";

// Fixture for the sheet tests. The list and check box helpers are static and take the page they
// work on, so the captureless lambdas in the case table can call them. The document and the
// message log come from the base class, and rows are compared as whole strings in their order.
class DelphiSheetTest : public DelphiMachine {
protected:
    // The rows written after the application's heading.
    Lines afterAppHeading() const
    {
        const Lines& rows = doc.Lines();
        const auto at = std::find(rows.begin(), rows.end(), kAppHeading);
        EXPECT_NE(at, rows.end());
        // The expectation above records a missing heading but does not stop the function, so the
        // end iterator is handled here: at + 1 would step past the end. The caller then gets an
        // empty list.
        return at == rows.end() ? Lines() : Lines(at + 1, rows.end());
    }

    static QListWidget* list(const CFormView& page, int id)
    {
        return halden::testing::FormControl<QListWidget>(page, id);
    }
    static void check(const CFormView& page, int id)
    {
        halden::testing::FormControl<QCheckBox>(page, id)->setChecked(true);
    }
    static Lines lines(const QListWidget* list)
    {
        Lines texts;
        // Rows are read from top to bottom as the widget holds them, so comparing the result also
        // pins the sort order.
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
};

// Runs the browse handlers directly, with scripted answers in place of real file dialogs, then
// reads back what each dialog was asked for.
TEST_F(DelphiSheetTest, PagesAndTheirFileDialogs)
{
    CDelphiCollectSheet sheet(nullptr);
    EXPECT_EQ(sheet.windowTitle(), "Collect Delphi Files");
    ASSERT_EQ(sheet.Tabs().count(), 3);
    EXPECT_EQ(sheet.Tabs().tabText(0), "Application");
    EXPECT_EQ(sheet.Tabs().tabText(1), "ActiveX");
    EXPECT_EQ(sheet.Tabs().tabText(2), "VCL and BDE Alias");

    CDelphiAppPage& app = sheet.AppPage();
    CDelphiActiveXPage& activeX = sheet.ActiveXPage();
    // One inner list answers one dialog, in the order of the five browse calls below: executable,
    // help, help, ActiveX, ActiveX. An empty inner list stands for a cancelled dialog. Z.cnt is
    // given before APP.HLP, and mine.ocx before APP.EXE, so the expected order can only come from
    // the lists' sorting.
    ScopedFileDialogAnswers answers({{host("App/APP.EXE")},
                                     {host("App/Z.cnt"), host("App/APP.HLP")},
                                     {host("App/a.hlp")},
                                     {host("WINDOWS/SYSTEM32/mine.ocx"), host("App/APP.EXE")},
                                     {}});
    app.OnBrowseExe();
    EXPECT_EQ(app.GetDlgItemText(halden::IDC_DELPHI_EXECUTABLE), R"(C:\App\APP.EXE)");
    // Two rounds on purpose: the second adds a.hlp to the two files of the first instead of
    // replacing them, and it lands at the top although it came last.
    app.OnBrowseHelp();
    app.OnBrowseHelp();
    // A sorted list, without regard to case.
    EXPECT_EQ(lines(list(app, halden::IDC_DELPHI_HELP_FILES)),
              (Lines{R"(C:\App\a.hlp)", R"(C:\App\APP.HLP)", R"(C:\App\Z.cnt)"}));
    activeX.OnBrowse();
    EXPECT_EQ(lines(list(activeX, halden::IDC_DELPHI_FURTHER_FILES)),
              (Lines{R"(C:\App\APP.EXE)", R"(C:\WINDOWS\SYSTEM32\mine.ocx)"}));
    activeX.OnBrowse(); // cancelled: nothing changes
    EXPECT_EQ(list(activeX, halden::IDC_DELPHI_FURTHER_FILES)->count(), 2);

    const auto& asked = answers.asked();
    // Stops the test on a wrong count, because the entries are indexed next. The cancelled dialog
    // counts too, which makes five. Entries 2 and 4 repeat the dialogs of 1 and 3 and are not
    // looked at again.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].kind, FileDialogKind::OpenFile);
    EXPECT_EQ(asked[0].request.filter, "Delphi Executable (*.exe);;All Files (*)");
    EXPECT_EQ(asked[0].request.defaultExtension, "exe");
    EXPECT_EQ(asked[0].request.initialName, "*.exe");
    EXPECT_EQ(asked[0].request.startFolder, R"(C:\Delphi3)");
    EXPECT_EQ(asked[1].kind, FileDialogKind::OpenFiles);
    EXPECT_EQ(asked[1].request.filter, "Help Files (*.hlp);;Help Contents (*.cnt);;All Files (*)");
    EXPECT_EQ(asked[1].request.defaultExtension, "hlp");
    EXPECT_EQ(asked[1].request.initialName, "*.hlp");
    EXPECT_EQ(asked[1].request.startFolder, R"(C:\Delphi3)");
    EXPECT_EQ(asked[3].kind, FileDialogKind::OpenFiles);
    EXPECT_EQ(asked[3].request.filter, "ActiveX Files (*.ocx);;DLL Files (*.dll);;All Files (*)");
    EXPECT_EQ(asked[3].request.defaultExtension, "ocx");
    EXPECT_EQ(asked[3].request.initialName, "*.ocx");
    EXPECT_EQ(asked[3].request.startFolder, R"(C:\WINDOWS\SYSTEM32)");

    // Delete removes the selected lines only.
    QListWidget* help = list(app, halden::IDC_DELPHI_HELP_FILES);
    // Rows 0 and 2 are a.hlp and Z.cnt, with APP.HLP left unselected between them. Removing row 0
    // moves Z.cnt up to row 1, so a deletion that went by the old row numbers would miss it.
    help->item(0)->setSelected(true);
    help->item(2)->setSelected(true);
    app.OnDelete();
    EXPECT_EQ(lines(help), Lines{R"(C:\App\APP.HLP)"});
    EXPECT_TRUE(messages().empty());

    // Without the Delphi key the Application page's dialogs open in their default folder.
    useRegistry(false);
    // The sheet below is made after this switch, so the check holds whether the root folder is
    // read when the sheet is built or when Browse is clicked.
    EXPECT_EQ(CDelphiCollectSheet::ReadRootDir(), "");
    CDelphiCollectSheet plain(nullptr);
    // The type is spelled out so that the braces mean one answer with no file in it, a single
    // cancelled dialog, and not an empty set of answers.
    ScopedFileDialogAnswers none(std::vector<std::vector<std::string>>{{}});
    plain.AppPage().OnBrowseExe();
    ASSERT_EQ(none.asked().size(), 1u);
    EXPECT_EQ(none.asked()[0].request.startFolder, "");
    EXPECT_EQ(none.asked()[0].hostStart, "");
}

// Messages gather over the whole test and are compared once at the end, so the order of the steps
// here is the order of the expected texts.
TEST_F(DelphiSheetTest, Refusals)
{
    CDelphiCollectSheet sheet(nullptr);
    CDelphiAppPage& app = sheet.AppPage();
    // A chosen file whose name a script line cannot hold is not listed.
    ScopedFileDialogAnswers answers({{host("App/q\"uote.hlp"), host("App/a.hlp")}});
    // Both files come from one choice: the refusal of the first must not cost the second its place
    // in the list.
    app.OnBrowseHelp();
    EXPECT_EQ(lines(list(app, halden::IDC_DELPHI_HELP_FILES)), Lines{R"(C:\App\a.hlp)"});
    // Delete without a selection says so.
    app.OnDelete();
    // The Application page still lists a.hlp but has nothing selected, while the ActiveX page has
    // no files at all. Both cases give the same text, hence its two copies in the expected
    // messages.
    sheet.ActiveXPage().OnDelete();
    // OK with a quote in the executable's path stays open on the Application page.
    sheet.Tabs().setCurrentIndex(2);
    // The third tab was brought to the front just before, so finding tab 0 current after OK proves
    // that the refusal switched pages.
    app.SetDlgItemText(halden::IDC_DELPHI_EXECUTABLE, R"(C:\App\"APP".EXE)");
    sheet.accept();
    // A new QDialog already reports Rejected, so this only shows that OK did not go through; the
    // tab and the last message show that it was refused.
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(sheet.Tabs().currentIndex(), 0);
    EXPECT_EQ(messages(),
              (Lines{R"(The text "C:\App\q"uote.hlp" holds a double quote, which a script line cannot hold inside a value. )"
                     "Please remove it.",
                     "Please select some files to delete!", "Please select some files to delete!",
                     R"(The text "C:\App\"APP".EXE" holds a double quote, which a script line cannot hold inside a value. )"
                     "Please remove it."}));
}

// Each case fills a new sheet, accepts it and compares the rows below the application's heading.
// The expected rows are put together from the groups below, in the order the collector writes
// them.
TEST_F(DelphiSheetTest, LinesForEachPagesChoices)
{
    const Lines app = {R"(FILE: "APP.000", From="C:\App\APP.EXE")"};
    // The help files follow the list's order, not the order they were chosen in. APP.EXE already
    // has the target APP.000, so APP.HLP gets APP.010, while a.hlp shares its base name with no
    // other file here and gets a.000.
    const Lines help = {"", "REM: The following is your Delphi application help files:",
                        R"(FILE: "a.000", From="C:\App\a.hlp")", R"(FILE: "APP.010", From="C:\App\APP.HLP")"};
    const Lines formulaOne = {"", "REM: Formula One Spreadsheet ActiveX control files:",
                              R"(FILE: "$winsysdir$\vcf132.000", register, From="C:\WINDOWS\SYSTEM32\vcf132.ocx")"};
    const Lines further = {"", "REM: The following are user-selected ActiveX files:",
                           R"(FILE: "$winsysdir$\mine.000", register, From="C:\WINDOWS\SYSTEM32\mine.ocx")"};
    const Lines vcl = {"", "REM: Borland Visual Component Library files:",
                       R"(FILE: "$winsysdir$\stdvcl32.000", register, From="C:\WINDOWS\SYSTEM32\stdvcl32.dll")"};
    // The lambdas that build the written rows are called on the spot, so each case holds a
    // finished list. With no executable entered, the path in the "Could not locate" row is empty,
    // which leaves two spaces before the stars.
    const struct {
        const char* name;
        std::function<void(CDelphiCollectSheet&)> choose;
        Lines written; // after the application's heading
    } cases[] = {
        {"no entry at all", [](CDelphiCollectSheet&) {}, {"REM: ***** Could not locate:  *****"}},
        {"the executable and help files",
         [this](CDelphiCollectSheet& sheet) {
             sheet.AppPage().SetDlgItemText(halden::IDC_DELPHI_EXECUTABLE, R"(C:\App\APP.EXE)");
             // These answers last only until the choice is made, which is enough: accepting the
             // sheet and writing the lines open no file dialog.
             ScopedFileDialogAnswers answers({{host("App/APP.HLP"), host("App/a.hlp")}});
             sheet.AppPage().OnBrowseHelp();
         },
         [&] { Lines all = app; all.insert(all.end(), help.begin(), help.end()); return all; }()},
        {"Formula One alone",
         [](CDelphiCollectSheet& sheet) { check(sheet.ActiveXPage(), halden::IDC_DELPHI_PACKS[4]); },
         [&] { Lines all = {"REM: ***** Could not locate:  *****"}; all.insert(all.end(), formulaOne.begin(), formulaOne.end()); return all; }()},
        {"a further file and the VCL library",
         [this](CDelphiCollectSheet& sheet) {
             ScopedFileDialogAnswers answers({{host("WINDOWS/SYSTEM32/mine.ocx")}});
             sheet.ActiveXPage().OnBrowse();
             check(sheet.VclPage(), halden::IDC_DELPHI_STDVCL);
         },
         [&] {
             Lines all = {"REM: ***** Could not locate:  *****"};
             all.insert(all.end(), further.begin(), further.end());
             all.insert(all.end(), vcl.begin(), vcl.end());
             return all;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing adds to the document. Without this reset the rows of the earlier cases would
        // remain, and the search for the heading would stop at the first case's copy.
        doc.SetAllLines({kFirstRow});
        CDelphiCollectSheet sheet(nullptr);
        c.choose(sheet);
        sheet.accept();
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        halden::WriteDelphiFiles(doc, sheet);
        EXPECT_EQ(afterAppHeading(), c.written);
        // The groups before the application stand in every run.
        EXPECT_EQ(doc.Lines()[1], "REM: The following are the Delphi Standard run-time files:");
    }
    // Even the cases without an executable stay silent: the gap is told by a REM row in the
    // script, not by a message box.
    EXPECT_TRUE(messages().empty());
}

TEST_F(DelphiSheetTest, TheCommandWritesOnOkAndNothingOnCancel)
{
    // The handler has to be set before the command, since the command returns only when its modal
    // sheet has been closed. The cancelled run comes first, so that the unmodified document can be
    // checked before the second run changes it.
    whenModal([](QWidget* sheet) { static_cast<QDialog*>(sheet)->reject(); });
    halden::CollectDelphiFiles(nullptr, doc);
    EXPECT_EQ(doc.Lines(), Lines{kFirstRow});
    EXPECT_FALSE(doc.IsModified());

    whenModal([](QWidget* modal) {
        auto* sheet = static_cast<CDelphiCollectSheet*>(modal);
        sheet->AppPage().SetDlgItemText(halden::IDC_DELPHI_EXECUTABLE, R"(C:\App\APP.EXE)");
        sheet->accept();
    });
    halden::CollectDelphiFiles(nullptr, doc);
    EXPECT_EQ(afterAppHeading(), Lines{R"(FILE: "APP.000", From="C:\App\APP.EXE")"});
    EXPECT_TRUE(doc.IsModified());
    // After writing, the current row is the last line of the script.
    EXPECT_EQ(doc.GetCurrentRow(), doc.GetLastLine());
}

// Alias... keeps the tables of a finished dialog; a cancelled one leaves them, a second finished
// one replaces them; the collector then writes the alias block.
TEST_F(DelphiSheetTest, TheAliasButtonKeepsTheLastFinishedTables)
{
    CDelphiCollectSheet sheet(nullptr);
    CDelphiVclPage& page = sheet.VclPage();
    EXPECT_FALSE(page.GetAliasTables());
    // Makes a handler that defines one alias: name, Enter, path, OK, in that order. The handler
    // outlives this call, so it captures the two pointers by value; they point to string literals,
    // which stay valid.
    const auto define = [](const char* name, const char* path) {
        return [name, path](QWidget* modal) {
            auto* dialog = static_cast<CBdeAliasDialog*>(modal);
            dialog->Form().SetDlgItemText(halden::IDC_BDE_NEW_NAME, name);
            dialog->OnEnter();
            dialog->Form().SetDlgItemText(halden::IDC_BDE_PATH, path);
            dialog->OnOK();
        };
    };
    whenModal(define("MYDATA", R"(C:\DATA)"));
    page.OnAlias();
    ASSERT_TRUE(page.GetAliasTables());
    EXPECT_EQ(page.GetAliasTables()->names, Lines{"MYDATA"});

    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    page.OnAlias();
    ASSERT_TRUE(page.GetAliasTables());
    EXPECT_EQ(page.GetAliasTables()->names, Lines{"MYDATA"});

    // The new tables replace the old ones and are not merged with them: SALES stands alone and
    // MYDATA is gone.
    whenModal(define("SALES", R"(D:\Sales)"));
    page.OnAlias();
    EXPECT_EQ(page.GetAliasTables()->names, Lines{"SALES"});

    sheet.accept();
    halden::WriteDelphiFiles(doc, sheet);
    // The alias block is the last group written, and it is seven rows long with its leading empty
    // row. The RUNATEXIT row below is two adjacent literals that the compiler joins into one
    // string. A row added to the block, or a group written after it, needs this count changed.
    const Lines tail(doc.Lines().end() - 7, doc.Lines().end());
    EXPECT_EQ(tail, (Lines{
                        "",
                        "REM: BDE Alias data",
                        R"(FILE: "$winsysdir$\idapinst.000", nouninstall, From="C:\WINDOWS\SYSTEM32\idapinst.dll")",
                        R"(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\SOFTWARE\Borland\Database Engine\", "CONFIGFILE01", "$BDECFG$"))",
                        R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="SALES", )"
                        R"(para3="ASCII", para4="PATH: D:\Sales", para5=0, para6="0009")",
                        "ELSE",
                        "ENDIF",
                    }));
}

// Each page and the alias dialog: every control inside its form, none over another, every
// caption whole.
TEST_F(DelphiSheetTest, PagesAndAliasDialogPassTheLayoutCheck)
{
    CDelphiCollectSheet sheet(nullptr);
    CBdeAliasDialog aliases(nullptr);
    // The casts give the braced list a single element type; the four forms are of different
    // classes and the loop could not deduce one without them.
    for (const CFormView* form : {static_cast<const CFormView*>(&sheet.AppPage()),
                                  static_cast<const CFormView*>(&sheet.ActiveXPage()),
                                  static_cast<const CFormView*>(&sheet.VclPage()),
                                  static_cast<const CFormView*>(&aliases.Form())}) {
        SCOPED_TRACE(form->GetTemplateId());
        // Each problem is its own failure and none ends the loop, so one run reports the faults of
        // all four forms, with the trace telling which form they belong to.
        for (const std::string& problem : halden::testing::LayoutProblems(*form->FormPage()))
            ADD_FAILURE() << problem;
    }
}

} // namespace
