// The group block: reading a record, checks and the block written back.
#include "commands/groupcommand.h"

#include "platform/restrictwarning.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// A record's text as the editor gets it: begin line and body rows, without the end row.
std::string recordOf(const BlockText& block)
{
    // The line break is added only when there is a body. A begin line by itself would otherwise
    // gain an empty row.
    return block.body.empty() ? block.begin : block.begin + "\r\n" + block.body;
}

// Items are numbered from 1 as on the form, while the array starts at 0: {3, "Three"} names
// items[2]. Only names are set, so IDs, marks and texts keep their defaults.
GroupCommand named(std::initializer_list<std::pair<int, const char*>> items)
{
    GroupCommand fields;
    for (const auto& [k, name] : items)
        fields.items[k - 1].name = name;
    return fields;
}

TEST(GroupCommand, RecordsStoreBackAsTheyWereRead)
{
    // Besides plain items, the second block has a prompt before its first item, an item text and
    // blank rows between them. These must all return with the same line breaks. The IDs need not
    // follow each other: 15 comes straight after 01.
    const BlockText blocks[] = {
        {R"(BEGINGROUP EXCLUSIVE, 05, caption="Pick one")", "01 [x] Full\r\n02 [ ] Minimal", "ENDGROUP"},
        {R"(BEGINGROUP , caption="A", bmpfile="C:\g.bmp")",
         "Choose what to install:\r\n\r\n01 [ ] Program\r\nThe program itself.\r\n\r\n15 [x] Help files", "ENDGROUP"},
        {"BEGINGROUP 07", "03 [x] Extra", "ENDGROUP"},
        {"BEGINGROUP EXCLUSIVE", "01 [ ] One\r\n02 [x] Two", "ENDGROUP"},
    };
    for (const BlockText& block : blocks) {
        // The end row is not passed to Parse. Format supplies ENDGROUP itself.
        const GroupCommand fields = GroupCommand::Parse(recordOf(block));
        EXPECT_FALSE(fields.Validate()) << block.begin;
        const BlockText stored = fields.Format();
        EXPECT_EQ(stored.begin, block.begin);
        EXPECT_EQ(stored.body, block.body) << block.begin;
        EXPECT_EQ(stored.end, "ENDGROUP");
    }
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(GroupCommand, StoresTheBeginLineAndItems)
{
    // The two items are given no ID, so the 01 and 02 in the expected body are the defaults of
    // their places.
    GroupCommand fields = named({{1, "Full"}, {2, "Minimal"}});
    fields.exclusive = true;
    fields.isSubgroup = true;
    // One digit on purpose: the begin line has to show it padded, as 05.
    fields.subgroupId = "5";
    fields.caption = "Pick one";
    fields.items[0].selected = true;
    fields.items[1].selected = true; // radio buttons: only the first stays selected
    ASSERT_FALSE(fields.Validate());
    const BlockText block = fields.Format();
    EXPECT_EQ(block.begin, R"(BEGINGROUP EXCLUSIVE, 05, caption="Pick one")");
    EXPECT_EQ(block.body, "01 [x] Full\r\n02 [ ] Minimal");

    // With neither EXCLUSIVE nor a subgroup ID the comma before caption= is still written, which
    // leaves the blank and comma after the keyword.
    GroupCommand plain = named({{1, "One"}});
    plain.caption = "A";
    EXPECT_EQ(plain.Format().begin, R"(BEGINGROUP , caption="A")");
}
HALDEN_STRING_RESTRICT_END

TEST(GroupCommand, ReadsTheBeginLine)
{
    // The word EXCLUSIVE and the subgroup ID are unquoted, so they must not be picked out of the
    // caption: "exclusive offers" sets no flag and the 2 of "Disk 2" is no ID. A line without a
    // subgroup reads as "00" with the flag off, so the flag tells whether there is one, not the
    // ID.
    struct Case {
        const char* name;
        const char* line;
        bool exclusive;
        bool subgroup;
        const char* subgroupId;
        const char* caption;
    } cases[] = {
        {"exclusive subgroup", R"(BEGINGROUP EXCLUSIVE, 05, caption="Pick one")", true, true, "05", "Pick one"},
        {"a caption naming exclusive", R"(BEGINGROUP , caption="exclusive offers")", false, false, "00", "exclusive offers"},
        {"exclusive in any case", "BEGINGROUP Exclusive", true, false, "00", ""},
        {"a digit only in the caption", R"(BEGINGROUP , caption="Disk 2")", false, false, "00", "Disk 2"},
        {"a subgroup alone", "BEGINGROUP 12, caption=\"S\"", false, true, "12", "S"},
    };
    for (const Case& c : cases) {
        // A begin line alone, and one with a body, read alike.
        for (const std::string& text : {std::string(c.line), std::string(c.line) + "\r\n01 [ ] One"}) {
            const GroupCommand fields = GroupCommand::Parse(text);
            EXPECT_EQ(fields.exclusive, c.exclusive) << c.name;
            EXPECT_EQ(fields.isSubgroup, c.subgroup) << c.name;
            EXPECT_EQ(fields.subgroupId, c.subgroupId) << c.name;
            EXPECT_EQ(fields.caption, c.caption) << c.name;
        }
    }
}

TEST(GroupCommand, ReadsPromptItemsAndTexts)
{
    // A hand-typed block: an ID of one digit, an indented item, a capital X, a text with a blank
    // row in it, and an item without a blank after its mark.
    const GroupCommand fields = GroupCommand::Parse("BEGINGROUP , caption=\"C\"\r\n"
                                                 "Pick:\r\n"
                                                 "\r\n"
                                                 "3 [ ] Extra\r\n"
                                                 "  12 [X] Upper-case mark\r\n"
                                                 "its text\r\n"
                                                 "\r\n"
                                                 "more text\r\n"
                                                 "7 [x]Two words");
    // Everything ahead of the first item line belongs to the prompt, the blank row and the closing
    // line break included.
    EXPECT_EQ(fields.prompt, "Pick:\r\n\r\n");
    // Parse keeps the ID as typed. The padding to 03 is seen only when the block is written.
    EXPECT_EQ(fields.items[0].id, "3");
    EXPECT_EQ(fields.items[0].name, "Extra");
    // Items fill the array in the order they appear, not by ID, so the one numbered 12 is the
    // second.
    EXPECT_EQ(fields.items[1].id, "12");
    // Only a small x is read as a mark. The capital one still leaves a valid item line, but an
    // unselected item.
    EXPECT_FALSE(fields.items[1].selected);
    // The rows up to the next item line make up the text. Each keeps its line break, the last one
    // too.
    EXPECT_EQ(fields.items[1].text, "its text\r\n\r\nmore text\r\n");
    EXPECT_TRUE(fields.items[2].selected);
    EXPECT_EQ(fields.items[2].name, "words"); // the name starts after the first blank
    EXPECT_EQ(fields.items[3].name, "");
    // An item that the block does not fill keeps the default ID of its place, here the fourth.
    EXPECT_EQ(fields.items[3].id, "04");
}

TEST(GroupCommand, NothingOfAnEarlierGroupSurvives)
{
    // A reading that stops early (an item line without a name) leaves every later item new.
    const GroupCommand fields = GroupCommand::Parse("BEGINGROUP EXCLUSIVE\r\n01 [x] One\r\n02 [x]\r\n03 [x] Three");
    EXPECT_EQ(fields.items[0].name, "One");
    EXPECT_EQ(fields.items[1].name, "");
    EXPECT_EQ(fields.items[2].name, "");
    EXPECT_FALSE(fields.items[2].selected);
    // The third place still has its default ID, so it looks the same as in a new group.
    EXPECT_EQ(fields.items[2].id, "03");
    // A prompt that names the end keyword does not lose the last item.
    EXPECT_EQ(GroupCommand::Parse("BEGINGROUP \r\nPress OK, not ENDGROUP\r\n01 [ ] Last").items[0].name, "Last");
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(GroupCommand, ValidateChecksAndPadsEveryNamedItem)
{
    // Item 2 stays unnamed. Such a gap is allowed as long as item 1 has a name, and it must not
    // end the check or the writing early.
    GroupCommand gap = named({{1, "One"}, {3, "Three"}});
    gap.items[2].id = "7";
    ASSERT_FALSE(gap.Validate());
    // The unnamed place is left out of the body, and the typed 7 is written as 07.
    EXPECT_EQ(gap.Format().body, "01 [ ] One\r\n07 [ ] Three");

    // An empty message with field 0 is a silent refusal: a missing first item, or a named item
    // whose ID is blank. A bad number or a quote gets a text and its field.
    struct Case {
        const char* name;
        GroupCommand fields;
        const char* message;
        int field;
    } cases[] = {
        {"no item 1", named({{2, "Two"}}), "", 0},
        {"a named item without an ID", named({{1, "One"}, {4, "Four"}}), "", 0},
        {"an item ID of 100 after a gap", named({{1, "One"}, {5, "Five"}}), "Please enter an integer between 0 and 99.",
         GroupCommand::ItemIdField(5)},
        {"a subgroup ID that is no number", named({{1, "One"}}), "Please enter an integer between 0 and 99.",
         GroupCommand::SubgroupId},
        {"a quote in the caption", named({{1, "One"}}),
         "The text \"a\"b\" holds a double quote, which a script line cannot hold inside a value. Please remove it.",
         GroupCommand::Caption},
    };
    // named() sets names only, so the values at fault are filled in afterwards. The indexes follow
    // the order of the table above, so a case put in between would shift them.
    cases[1].fields.items[3].id = " ";
    // Field 5 on the form is items[4] here. ItemIdField counts from 1 like the form.
    cases[2].fields.items[4].id = "100";
    cases[3].fields.isSubgroup = true;
    cases[3].fields.subgroupId = "x";
    cases[4].fields.caption = "a\"b";
    for (const Case& c : cases) {
        // The cases are const, so Validate reports on the group without changing it.
        const std::optional<Refusal> refusal = c.fields.Validate();
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
        EXPECT_EQ(refusal->field, c.field) << c.name;
    }

    GroupCommand emptySubgroup = named({{1, "One"}});
    emptySubgroup.isSubgroup = true;
    // A ticked subgroup without an ID is not refused. It is written as 00, unlike the blank item
    // ID above.
    emptySubgroup.subgroupId = "";
    ASSERT_FALSE(emptySubgroup.Validate());
    EXPECT_EQ(emptySubgroup.Format().begin, "BEGINGROUP 00");
}
HALDEN_STRING_RESTRICT_END

} // namespace
} // namespace halden
