// The group block editor on the main window: a group built from a palette pick and added; a
// group loaded after another shows nothing of the first; its item changed and stored; an item
// ID out of range refused.
#include "editorsession.h"

#include "editors/begingroupview.h"
#include "forms/groupforms.h"

#include <QCheckBox>

namespace {

using namespace halden;
using halden::testing::scriptBytes;

struct GroupSession : halden::testing::EditorSession {};

TEST_F(GroupSession, GroupsAddedLoadedAndModified)
{
    Open({"TITLE: \"T\"", "BEGINGROUP , caption=\"B\"", "ENDGROUP"});
    ClickRow(0);
    Pick(CommandTypeOf("Group"));
    ASSERT_NE(EditorAs<CBegingroupView>(), nullptr);
    EXPECT_TRUE(Checked(IDC_GROUP_CHECK_BOX));
    EXPECT_FALSE(Control(IDC_GROUP_SUBGROUP_ID)->isEnabled());
    EXPECT_FALSE(Control(IDOK)->isEnabled());

    Type(IDC_GROUP_CAPTION, "Pick one");
    Type(GroupItemNameId(1), "Full");
    EXPECT_TRUE(Control(IDOK)->isEnabled());
    Click(GroupItemSelectedId(1));
    Type(GroupItemNameId(2), "Minimal");
    Click(GroupItemSelectedId(2));
    Click(IDC_GROUP_RADIO_BUTTON);
    Click(IDC_GROUP_SUBGROUP);
    EXPECT_TRUE(Control(IDC_GROUP_SUBGROUP_ID)->isEnabled());
    Type(IDC_GROUP_SUBGROUP_ID, "5");
    Click(IDOK);
    // Radio buttons: only the first selected item is written selected.
    std::vector<std::string> expected = {"TITLE: \"T\"",   "BEGINGROUP EXCLUSIVE, 05, caption=\"Pick one\"",
                                         "01 [x] Full",    "02 [ ] Minimal",
                                         "ENDGROUP",       "BEGINGROUP , caption=\"B\"",
                                         "ENDGROUP"};
    EXPECT_EQ(Doc().Lines(), expected);

    // The group just added, then the empty one: nothing of the first stays in the form.
    ClickRow(1);
    EXPECT_EQ(Text(GroupItemNameId(2)), "Minimal");
    EXPECT_TRUE(Checked(IDC_GROUP_RADIO_BUTTON));
    ClickRow(5);
    EXPECT_EQ(Text(IDOK), "&Modify");
    EXPECT_EQ(Text(IDC_GROUP_CAPTION), "B");
    EXPECT_EQ(Text(GroupItemNameId(1)), "");
    EXPECT_EQ(Text(GroupItemNameId(2)), "");
    EXPECT_FALSE(Checked(GroupItemSelectedId(1)));
    EXPECT_TRUE(Checked(IDC_GROUP_CHECK_BOX));
    EXPECT_FALSE(Checked(IDC_GROUP_SUBGROUP));

    // Item 3 after a gap is checked like the first: 100 is refused, 7 is padded.
    Type(GroupItemNameId(1), "Only");
    Type(GroupItemNameId(3), "Third");
    Type(GroupItemIdId(3), "100");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 0 and 99.");
    EXPECT_EQ(QApplication::focusWidget(), Control(GroupItemIdId(3)));
    EXPECT_EQ(Doc().Lines(), expected);
    Type(GroupItemIdId(3), "7");
    Type(GroupItemTextId(3), "Its text.");
    Click(IDOK);
    expected.erase(expected.begin() + 5, expected.end());
    expected.insert(expected.end(), {"BEGINGROUP , caption=\"B\"", "01 [ ] Only", "07 [ ] Third", "Its text.", "ENDGROUP"});
    EXPECT_EQ(Doc().Lines(), expected);
    ExpectTypes(1, 1, CommandTypeOf("Group"));
    ExpectTypes(5, 5, CommandTypeOf("Group"));
    ExpectTypes(6, 9, CommandType::BlockBody);
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes(expected));
}

// A group loaded and stored again without a change loses nothing: a blank row before the
// first item stays empty, and a lone CR inside an item's text, which the text box shows as a
// line break, is stored as one (its text is not cut at it).
TEST_F(GroupSession, AGroupStoredUnchangedLosesNoRowOrText)
{
    Open({"BEGINGROUP , caption=\"G\"", "", "01 [x] Full", "Its\rtext", "ENDGROUP", "REM end"});
    ClickRow(0);
    ASSERT_EQ(Text(IDOK), "&Modify");
    Click(IDOK);
    const std::vector<std::string> stored = {"BEGINGROUP , caption=\"G\"", "", "01 [x] Full", "Its", "text",
                                             "ENDGROUP", "REM end"};
    EXPECT_EQ(Doc().Lines(), stored);
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_EQ(Save(), scriptBytes(stored));
}

} // namespace
