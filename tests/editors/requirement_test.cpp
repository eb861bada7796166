// The requirement editors, which no command type reaches, on their forms: the unit and processor
// lists, the group ID's length, and their lines stored back.
#include "formdriver.h"

#include "editors/lineview.h"

#include <gtest/gtest.h>

namespace {

using editortests::FormDriver;

TEST(MinDiskSpaceEditor, UnitListGroupLengthAndTheLineStoredBack)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinDiskSpaceForm>, CommandType::Unrecognised);
    EXPECT_EQ(form.Items(1620), (std::vector<std::string> {" ", "K", "M"}));
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.Control(1082))->maxLength(), 2);
    EXPECT_EQ(form.editor->GetHelpId(), 0);
    form.Edit("MINDISKSPACE: 500K, 02");
    EXPECT_EQ(form.Text(1081), "500");
    EXPECT_EQ(form.Text(1620), "K");
    EXPECT_EQ(form.Text(1082), "02");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 02"}));
    form.Type(1081, "");
    form.Apply();
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    // A line without a unit letter keeps the unit the form showed.
    form.Edit("MINDISKSPACE: 700");
    EXPECT_EQ(form.Text(1620), "K");
}

// What a line holds is shown whole and stored back as it was: no unit stays no unit (not the
// blank one), and a group ID longer than the field takes is refused, never cut.
TEST(MinDiskSpaceEditor, ModifyWritesBackWhatItLoaded)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinDiskSpaceForm>, CommandType::Unrecognised);
    form.Edit("MINDISKSPACE: 500, 02");
    EXPECT_EQ(qobject_cast<QComboBox*>(form.Control(1620))->currentIndex(), -1);
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500, 02"}));

    form.Edit("MINDISKSPACE: 500K, 123");
    EXPECT_EQ(form.Text(1082), "123");
    form.Apply();
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 123"}));
    form.Type(1082, "12");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINDISKSPACE: 500K, 12"}));
    EXPECT_TRUE(form.sink.boxes().empty());

    form.ReturnToAddMode();
    form.Type(1082, "345");
    EXPECT_EQ(form.Text(1082), "34") << "typing stops at two characters";
}

TEST(MinCpuTypeEditor, ProcessorListAndTheLineStoredBack)
{
    FormDriver form;
    form.Open(new CLineView<halden::MinCpuTypeForm>, CommandType::Unrecognised);
    EXPECT_EQ(form.Items(1080), (std::vector<std::string> {"8088", "80286", "80386", "80486", "80586"}));
    form.Edit("MINCPUTYPE: 80386");
    EXPECT_EQ(form.Text(1080), "80386");
    form.Choose(1080, "80486");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"MINCPUTYPE: 80486"}));
}

} // namespace
