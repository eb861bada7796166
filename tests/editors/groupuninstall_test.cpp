// The program group and uninstall editors on their forms: placeholders, the boxes a pick shows,
// and the uninstall answer kept on Modify while a new line says yes.
#include "formdriver.h"
#include "forms/groupuninstallforms.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;
using editortests::FormDriver;

// Drives both editors through FormDriver: a test picks a type, types or clicks, presses button 1
// and compares the document's lines as text. Added() leaves out the REM row the driver's document
// starts with, but Edit() replaces that row, so the Modify test compares all lines instead.
// ReturnToAddMode() stands between two stores.
constexpr CommandType kWinGroup = CommandTypeOf("WinGroup"), kUninstall = CommandTypeOf("UnInstall");

TEST(WinGroupEditor, PlaceholdersShowAndAreNotStored)
{
    FormDriver form;
    form.Pick(kWinGroup);
    EXPECT_EQ(form.Text(IDC_WINGROUP_NAME), "(none)");
    EXPECT_EQ(form.Text(IDC_WINGROUP_PROMPT), "(default)");
    EXPECT_EQ(form.Text(IDC_WINGROUP_CAPTION), "(default)");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    // Stored with the placeholders still showing: the name becomes an empty quoted string and no
    // caption is written.
    form.Click(halden::IDOK);
    form.ReturnToAddMode();
    form.Type(IDC_WINGROUP_NAME, "My App");
    form.Type(IDC_WINGROUP_CAPTION, "Program Group");
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(),
              (std::vector<std::string> {"WINGROUP: \"\"", "WINGROUP: \"My App\", caption=\"Program Group\""}));
    EXPECT_EQ(form.editor->GetHelpId(), 3030);
}

TEST(UninstallEditor, APickShowsTheIconCheckedAndStoresYes)
{
    FormDriver form;
    form.Pick(kUninstall);
    EXPECT_TRUE(form.Checked(IDC_UNINSTALL_MAKE_ICON));
    EXPECT_FALSE(form.Checked(IDC_UNINSTALL_REMOVE_GROUP));
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"UNINSTALL: yes, makeicon"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3006);
}

TEST(UninstallEditor, ModifyKeepsTheLoadedAnswerAndANewLineSaysYes)
{
    FormDriver form;
    form.Pick(kUninstall);
    form.Edit("UNINSTALL: no, MAKEICON");
    EXPECT_TRUE(form.Checked(IDC_UNINSTALL_MAKE_ICON));
    // No step here touches the answer, so the "no" stored below has to come from the loaded
    // record.
    form.Click(IDC_UNINSTALL_REMOVE_GROUP);
    form.Click(halden::IDOK);
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"UNINSTALL: no, makeicon, removegroup"}));
    form.ReturnToAddMode();
    // The reset keeps both boxes ticked, so removegroup is stored again, while the answer goes
    // back to yes.
    form.Click(halden::IDOK);
    EXPECT_EQ(form.doc.Lines(),
              (std::vector<std::string> {"UNINSTALL: no, makeicon, removegroup",
                                         "UNINSTALL: yes, makeicon, removegroup"}));
}

} // namespace
