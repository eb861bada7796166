// The requirement editors, which no command type reaches, on their forms: the unit and processor
// lists, the group ID's length, and their lines stored back.
#include "formdriver.h"

#include "editors/lineview.h"
#include "forms/requirementforms.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;
using editortests::FormDriver;

TEST(MinDiskSpaceEditor, UnitListGroupLengthAndTheLineStoredBack)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinDiskSpaceCommand>, CommandType::Unrecognised);
    EXPECT_EQ(form.Items(IDC_MINDISKSPACE_UNIT), (std::vector<std::string> {" ", "K", "M"}));
    EXPECT_EQ(form.Control<QLineEdit>(IDC_MINDISKSPACE_GROUP)->maxLength(), 2);
    EXPECT_EQ(form.editor->GetHelpId(), 0);
    form.Edit("MINDISKSPACE: 500K, 02");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_AMOUNT), "500");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_UNIT), "K");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_GROUP), "02");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 02"}));
    form.Type(IDC_MINDISKSPACE_AMOUNT, "");
    form.Apply();
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    // A line without a unit letter keeps the unit the form showed.
    form.Edit("MINDISKSPACE: 700");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_UNIT), "K");
}

// What a line holds is shown whole and stored back as it was: no unit stays no unit (not the
// blank one), and a group ID longer than the field takes is refused, never cut.
TEST(MinDiskSpaceEditor, ModifyWritesBackWhatItLoaded)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinDiskSpaceCommand>, CommandType::Unrecognised);
    form.Edit("MINDISKSPACE: 500, 02");
    EXPECT_EQ(form.Control<QComboBox>(IDC_MINDISKSPACE_UNIT)->currentIndex(), -1);
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500, 02"}));

    form.Edit("MINDISKSPACE: 500K, 123");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_GROUP), "123");
    form.Apply();
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 123"}));
    form.Type(IDC_MINDISKSPACE_GROUP, "12");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 12"}));
    EXPECT_TRUE(form.sink.boxes().empty());

    form.ReturnToAddMode();
    form.Type(IDC_MINDISKSPACE_GROUP, "345");
    EXPECT_EQ(form.Text(IDC_MINDISKSPACE_GROUP), "34") << "typing stops at two characters";
}

TEST(MinCpuTypeEditor, ProcessorListAndTheLineStoredBack)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinCpuTypeCommand>, CommandType::Unrecognised);
    EXPECT_EQ(form.Items(IDC_MINCPUTYPE_CPU), (std::vector<std::string> {"8088", "80286", "80386", "80486", "80586"}));
    form.Edit("MINCPUTYPE: 80386");
    EXPECT_EQ(form.Text(IDC_MINCPUTYPE_CPU), "80386");
    form.Choose(IDC_MINCPUTYPE_CPU, "80486");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINCPUTYPE: 80486"}));
}

} // namespace
