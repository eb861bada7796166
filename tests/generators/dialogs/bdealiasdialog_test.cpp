// The BDE Alias dialog driven on the offscreen platform: the drivers it offers, Enter, Delete
// and the choice of an alias through its controls, Finish and its message, and the set-up lines
// of the tables it hands over.
#include "delphimachine.h"

#include "forms/delphiforms.h"
#include "framework/formview.h"
#include "generators/delphicollector.h"
#include "generators/dialogs/bdealiasdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The helpers work through the form's controls by their ids, so the tests enter, choose and click
// much as a user would and then read back what the controls and the alias tables hold.
class BdeAliasDialogTest : public DelphiMachine {
protected:
    // The cast is not checked, so the id must be that of a combo box.
    static QComboBox* combo(const CBdeAliasDialog& d, int id) { return static_cast<QComboBox*>(d.Form().GetDlgItem(id)); }
    static QListWidget* aliases(const CBdeAliasDialog& d)
    {
        return static_cast<QListWidget*>(d.Form().GetDlgItem(halden::IDC_BDE_ALIASES));
    }
    static Lines items(const QComboBox* box)
    {
        Lines texts;
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(box->itemText(i).toStdString());
        return texts;
    }
    static Lines items(const QListWidget* list)
    {
        Lines texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }

    // The click is handled before mouseClick returns, so a test can look at the lists or at a
    // message straight away.
    static void enter(CBdeAliasDialog& d, const char* name)
    {
        d.Form().SetDlgItemText(halden::IDC_BDE_NEW_NAME, name);
        QTest::mouseClick(static_cast<QWidget*>(d.Form().GetDlgItem(halden::IDC_BDE_ENTER)), Qt::LeftButton);
    }
    // The user picks alias `index` in the Alias Name box.
    static void choose(CBdeAliasDialog& d, int index)
    {
        // Qt sends activated when a user picks an entry, not when code sets the index. The signal
        // is therefore sent by hand; without it the dialog would not take this as a choice.
        QComboBox* box = combo(d, halden::IDC_BDE_ALIAS_SHOWN);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void fill(CBdeAliasDialog& d, const char* path, const char* driver, const char* parameters = "")
    {
        // Changes what the fields show and nothing more. The dialog stores it for the current
        // alias later, when another alias is chosen, a name is entered or Finish is pressed. The
        // driver must be one the box offers, as findText gives -1 for others and that clears the
        // choice.
        d.Form().SetDlgItemText(halden::IDC_BDE_PATH, path);
        QComboBox* drivers = combo(d, halden::IDC_BDE_DRIVER);
        drivers->setCurrentIndex(drivers->findText(driver));
        d.Form().SetDlgItemText(halden::IDC_BDE_PARAMETERS, parameters);
    }
    static std::string path(const CBdeAliasDialog& d) { return d.Form().GetDlgItemText(halden::IDC_BDE_PATH); }
    static void finish(CBdeAliasDialog& d)
    {
        QTest::mouseClick(static_cast<QWidget*>(d.Form().GetDlgItem(halden::IDOK)), Qt::LeftButton);
    }

    Lines setupLines(const CBdeAliasDialog& d)
    {
        // Turns the dialog's tables into script lines with the real collector. Run is not called,
        // so the script itself stays as it was.
        halden::CDelphiCollector collector(doc, "", halden::platform::machineRegistry());
        collector.BuildAliasLines(&d.GetAliasTables());
        return collector.AliasLines();
    }
};

TEST_F(BdeAliasDialogTest, DriversOfTheRegistry)
{
    CBdeAliasDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "BDE Alias");
    QComboBox* drivers = combo(dialog, halden::IDC_BDE_DRIVER);
    // The drivers come from the registry fixture, and the first one is already selected.
    EXPECT_EQ(items(drivers), (Lines{"ASCII", "dBASE", "INTRBASE", "MSACCESS", "PARADOX"}));
    EXPECT_EQ(drivers->currentText(), "ASCII");

    // Must come before the second dialog is made, so that it finds a registry without drivers.
    useRegistry(false);
    CBdeAliasDialog without(nullptr);
    EXPECT_EQ(combo(without, halden::IDC_BDE_DRIVER)->count(), 0);
}

TEST_F(BdeAliasDialogTest, OneAliasAndItsSetUpLine)
{
    CBdeAliasDialog dialog(nullptr);
    // A name that is accepted goes into both the list and the Alias Name box, and the entry field
    // is emptied for the next one.
    enter(dialog, "MYDATA");
    EXPECT_EQ(items(aliases(dialog)), Lines{"MYDATA"});
    EXPECT_EQ(items(combo(dialog, halden::IDC_BDE_ALIAS_SHOWN)), Lines{"MYDATA"});
    EXPECT_EQ(dialog.Form().GetDlgItemText(halden::IDC_BDE_NEW_NAME), "");
    // The parameters are typed one to a line. The script joins them after the path with "; " and
    // drops the trailing blanks and the last line break, giving "PATH: C:\DATA; LANGDRIVER=x; OPEN
    // MODE=y".
    fill(dialog, R"(C:\DATA)", "PARADOX", "LANGDRIVER=x\nOPEN MODE=y  \n");
    // No other alias was chosen after filling the fields, so Finish itself has to store them for
    // the alias shown.
    finish(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(setupLines(dialog),
              Lines{R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", )"
                    R"(para3="PARADOX", para4="PATH: C:\DATA; LANGDRIVER=x; OPEN MODE=y", para5=0, para6="0009")"});

    CBdeAliasDialog both(nullptr);
    enter(both, "X");
    fill(both, R"(C:\X)", "dBASE");
    // The box that turns para5 from 0 into 1.
    static_cast<QCheckBox*>(both.Form().GetDlgItem(halden::IDC_BDE_BOTH))->setChecked(true);
    finish(both);
    EXPECT_EQ(setupLines(both),
              Lines{R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="X", )"
                    R"(para3="dBASE", para4="PATH: C:\X", para5=1, para6="0009")"});
    EXPECT_TRUE(messages().empty());
}

TEST_F(BdeAliasDialogTest, FinishWantsAPathForEveryAliasAndKeepsTheOneShown)
{
    CBdeAliasDialog dialog(nullptr);
    enter(dialog, "ONE");
    enter(dialog, "TWO");
    // Entering TWO leaves ONE shown, so these fields belong to ONE. TWO has no path, and Finish
    // must refuse.
    fill(dialog, R"(C:\ONE)", "PARADOX");
    finish(dialog);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages(), Lines{"Missing path and database for all alias names."});

    // A, B, C: fill A, choose C and fill it, choose B and fill it, Finish: nothing is lost.
    CBdeAliasDialog three(nullptr);
    for (const char* name : {"A", "B", "C"})
        enter(three, name);
    fill(three, R"(C:\A)", "PARADOX");
    // Leaving A stores its fields, and the same happens to C when B is chosen.
    choose(three, 2);
    fill(three, R"(C:\C)", "dBASE");
    choose(three, 1);
    EXPECT_EQ(path(three), R"(C:\C)"); // B has nothing stored: the field keeps its text
    fill(three, R"(C:\B)", "INTRBASE");
    finish(three);
    EXPECT_EQ(three.result(), QDialog::Accepted);
    // The tables follow the order of the names A, B, C, although C was filled before B.
    EXPECT_EQ(three.GetAliasTables().paths, (Lines{R"(C:\A)", R"(C:\B)", R"(C:\C)"}));
    EXPECT_EQ(three.GetAliasTables().drivers, (Lines{"PARADOX", "INTRBASE", "dBASE"}));
    // Still the one message from the first dialog, so the second finished without any.
    EXPECT_EQ(messages().size(), 1u);
}

// Without the engine's registry key the Database box offers nothing: an alias with a path but
// no driver is refused, never handed over to be set up with para3="".
TEST_F(BdeAliasDialogTest, FinishWantsADriverForEveryAlias)
{
    // Comes first, because the dialog must be made without the engine's key.
    useRegistry(false);
    CBdeAliasDialog dialog(nullptr);
    enter(dialog, "MYDATA");
    dialog.Form().SetDlgItemText(halden::IDC_BDE_PATH, R"(C:\DATA)");
    finish(dialog);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // A missing driver gives the same message as a missing path.
    EXPECT_EQ(messages(), Lines{"Missing path and database for all alias names."});
    // A refused Finish leaves the flags unfilled.
    EXPECT_TRUE(dialog.GetAliasTables().flags.empty());
}

TEST_F(BdeAliasDialogTest, DeleteSeveralAndTheFieldsFollowTheAliasShown)
{
    CBdeAliasDialog dialog(nullptr);
    for (const char* name : {"A", "B", "C", "D"})
        enter(dialog, name);
    const char* paths[] = {R"(C:\A)", R"(C:\B)", R"(C:\C)", R"(C:\D)"};
    // Each choice stores the alias before it, and the return to A after the loop stores D.
    for (int i = 0; i < 4; ++i) {
        choose(dialog, i);
        fill(dialog, paths[i], "PARADOX");
    }
    choose(dialog, 0);
    // C edited and shown, then A and C deleted (selected from the first to the last).
    choose(dialog, 2);
    // Changes the fields of C without storing them, so the delete meets an edit that is still
    // open.
    fill(dialog, R"(C:\C2)", "dBASE");
    // Rows 0 and 2 are selected together to catch a slip in the indexes: with A removed first, row
    // 2 of the remaining B, C, D would be D and not C.
    aliases(dialog)->item(0)->setSelected(true);
    aliases(dialog)->item(2)->setSelected(true);
    QTest::mouseClick(static_cast<QWidget*>(dialog.Form().GetDlgItem(halden::IDC_DELPHI_DELETE)), Qt::LeftButton);
    EXPECT_EQ(items(aliases(dialog)), (Lines{"B", "D"}));
    EXPECT_EQ(items(combo(dialog, halden::IDC_BDE_ALIAS_SHOWN)), (Lines{"B", "D"}));
    // The first alias left is shown with its own path, and the open edit C:\C2 goes with the
    // deleted C.
    EXPECT_EQ(combo(dialog, halden::IDC_BDE_ALIAS_SHOWN)->currentText(), "B");
    EXPECT_EQ(path(dialog), R"(C:\B)");
    // Choosing D stores B's fields into B, not into the alias shown before the delete.
    choose(dialog, 1);
    EXPECT_EQ(path(dialog), R"(C:\D)");
    finish(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetAliasTables().names, (Lines{"B", "D"}));
    // B still has C:\B, so neither the delete nor the later choice wrote another alias's fields
    // into it.
    EXPECT_EQ(dialog.GetAliasTables().paths, (Lines{R"(C:\B)", R"(C:\D)"}));

    // After Enter the fields are the first alias's.
    CBdeAliasDialog entered(nullptr);
    // B is filled but not left before C is entered, so Enter has to store B's fields before it
    // goes back to showing A.
    enter(entered, "A");
    fill(entered, R"(C:\A)", "PARADOX");
    enter(entered, "B");
    choose(entered, 1);
    fill(entered, R"(C:\B)", "dBASE");
    enter(entered, "C");
    EXPECT_EQ(combo(entered, halden::IDC_BDE_ALIAS_SHOWN)->currentText(), "A");
    EXPECT_EQ(path(entered), R"(C:\A)");
    // Two paths for three names: C has been entered, but nothing is stored for it yet.
    EXPECT_EQ(entered.GetAliasTables().paths, (Lines{R"(C:\A)", R"(C:\B)"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(BdeAliasDialogTest, ANameALineCannotHoldIsRefused)
{
    CBdeAliasDialog dialog(nullptr);
    enter(dialog, R"(MY"DATA)");
    // The name would become the quoted value para2, so it is turned down at Enter and reaches
    // neither the list nor the script.
    EXPECT_EQ(aliases(dialog)->count(), 0);
    EXPECT_EQ(messages(), Lines{R"(The text "MY"DATA" holds a double quote, which a script line cannot hold inside a )"
                                "value. Please remove it."});
}

} // namespace
