// The screen text and pop-up message blocks: what each variant writes, the default texts, records
// read with and without a body, the pop ID's form, the refusals, and how a stored block is typed.
#include "commands/screentext.h"

#include "parsed.h"
#include "strings/stringtable.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace halden {
namespace {

using testing::parsed;

// Joins begin line and body with CR LF, the form the tests hand to Parse. The end row is left out,
// and a block with an empty body becomes its begin line alone, with no trailing line break.
std::string record(const BlockText& block) { return block.body.empty() ? block.begin : block.begin + "\r\n" + block.body; }

TEST(ScreenTextBlock, RecordsStoreBackUnchanged)
{
    const struct {
        ScreenTextVariant variant;
        BlockText block;
    } cases[] = {
        {ScreenTextVariant::FirstScreen, {"BEGINFIRSTSCREEN caption=\"Welcome\"", "Hello.", "ENDFIRSTSCREEN"}},
        {ScreenTextVariant::LastScreen,
         {"BEGINLASTSCREEN title=\"Done\", caption=\"Setup\", bmpfile=\"C:\\end.bmp\"", "One.\r\n\r\nTwo, three.",
          "ENDLASTSCREEN"}},
        {ScreenTextVariant::ExitMessage, {"EXITMESSAGE ", "Setup ends here: Windows is too old.", "EXIT"}},
    };
    for (const auto& c : cases) {
        // The record carries no end row, so the variant is set by hand before Parse. Format then
        // has to give back all three parts, end row included: ENDFIRSTSCREEN, ENDLASTSCREEN or
        // plain EXIT.
        ScreenTextBlock block;
        block.variant = c.variant;
        block.Parse(record(c.block));
        EXPECT_EQ(block.Format(), c.block) << c.block.begin;
    }
}

TEST(ScreenTextBlock, DefaultsAndVariants)
{
    // Both default texts are spelled out instead of being loaded, so a change to a stored string
    // shows up as a failure here. The comparison is exact, down to the CR LF pairs between the
    // paragraphs.
    const std::string first = "Thank you for using our software. We are confident that you will find it a valuable "
                              "addition to your software library.\r\n\r\nThis program will install our software onto "
                              "your system. You will be prompted for a few bits of information - please answer the "
                              "prompts when they appear. Thanks.";
    const std::string last = "The software has been successfully installed onto your system. To run the software, "
                             "select the icon labeled 'New Program' from the a program group labeled 'New Files'. "
                             "There is also an Uninstall icon selected, should you ever wish to remove the software "
                             "from your system.\r\n\r\nAgain, thank you for selecting our software.";
    EXPECT_EQ(ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen).text, first);
    EXPECT_EQ(ScreenTextBlock::Defaults(ScreenTextVariant::LastScreen).text, last);
    EXPECT_EQ(ScreenTextBlock::Defaults(ScreenTextVariant::ExitMessage).text, "");
    // Title, caption and bitmap at their defaults write no option, which leaves the keyword and
    // one trailing space. That space is part of the stored line, as it is in "EXITMESSAGE ".
    EXPECT_EQ(ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen).Format(),
              (BlockText {"BEGINFIRSTSCREEN ", first, "ENDFIRSTSCREEN"}));

    EXPECT_EQ(ScreenTextVariantOfType(CommandTypeOf("LastScreen")), ScreenTextVariant::LastScreen);
    EXPECT_EQ(ScreenTextVariantOfType(CommandTypeOf("ExitMessage")), ScreenTextVariant::ExitMessage);
    EXPECT_EQ(ScreenTextVariantOfType(CommandTypeOf("FirstScreen")), ScreenTextVariant::FirstScreen);
    // Title is no screen text command, yet the lookup answers FirstScreen for it. A caller cannot
    // tell from the result that the type belonged to another command.
    EXPECT_EQ(ScreenTextVariantOfType(CommandTypeOf("Title")), ScreenTextVariant::FirstScreen);

    // The exit message hides title and bitmap, but a loaded record keeps them.
    ScreenTextBlock exit;
    exit.variant = ScreenTextVariant::ExitMessage;
    exit.Parse("EXITMESSAGE title=\"T\", bmpfile=\"b.bmp\"\r\nBye.");
    EXPECT_EQ(exit.Format(), (BlockText {"EXITMESSAGE title=\"T\", bmpfile=\"b.bmp\"", "Bye.", "EXIT"}));
}

TEST(ScreenTextBlock, ARecordWithoutBodyResetsTheFieldsAndReadsItsBeginLine)
{
    // The same block is parsed twice. The first record fills title, caption and text; the second
    // names only bmpfile, so the other three must fall back to "(none)", "(default)" and empty
    // instead of keeping "Old".
    ScreenTextBlock block = parsed<ScreenTextBlock>("BEGINFIRSTSCREEN title=\"Old\", caption=\"Old\"\r\nOld text");
    block.Parse("BEGINFIRSTSCREEN bmpfile=\"C:\\new.bmp\"");
    EXPECT_EQ(block.title, "(none)");
    EXPECT_EQ(block.caption, "(default)");
    EXPECT_EQ(block.bitmapFile, "C:\\new.bmp");
    EXPECT_EQ(block.text, "");
    // An empty text is refused with a default Refusal, which carries no message of its own. That
    // is still a refusal: a block that may be stored gives std::nullopt.
    EXPECT_EQ(block.Validate(), Refusal {});
}

TEST(ScreenTextBlock, Refusals)
{
    // A row is refused when it begins with its own variant's end keyword, whatever the case and
    // after leading blanks: "  exiting now" fails for the exit message, while "Exit any program
    // first." passes on the first screen. The same keyword further along a row passes. In the
    // backslash cases the row really ends in a backslash and the letter n; that alone is accepted,
    // but one unpaired quote before it leaves a quote open, and the row is refused.
    struct Case {
        const char* name;
        ScreenTextVariant variant;
        const char* text;
        const char* message; // nullptr: stored
    } cases[] = {
        {"a line beginning with Exit ends the exit message", ScreenTextVariant::ExitMessage,
         "Setup cannot go on.\r\n  exiting now", "The line \"  exiting now\" of the text begins with EXIT, which ends "
         "the text in the script; the lines after it would be read as commands. Please change that line."},
        {"the first screen's end keyword", ScreenTextVariant::FirstScreen, "a\r\nEndFirstScreen soon",
         "The line \"EndFirstScreen soon\" of the text begins with ENDFIRSTSCREEN, which ends the text in the script; "
         "the lines after it would be read as commands. Please change that line."},
        {"Exit is only the exit message's end", ScreenTextVariant::FirstScreen, "Exit any program first.", nullptr},
        {"an end keyword inside a line", ScreenTextVariant::LastScreen, "Never EndLastScreen early", nullptr},
        {"a line ending in backslash n", ScreenTextVariant::LastScreen, "Logs go to C:\\temp\\n\r\nBye", nullptr},
        {"a line ending in backslash n after an open quote", ScreenTextVariant::LastScreen,
         "Type \"C:\\temp\\n\r\nBye",
         "The line \"Type \"C:\\temp\\n\" of the text ends with \\n after an open quote, which the script reads "
         "as joined to the next line. Please change that line."},
        {"quotes in the text", ScreenTextVariant::FirstScreen, "Click \"Next\".", nullptr},
    };
    for (const Case& c : cases) {
        ScreenTextBlock block;
        block.variant = c.variant;
        block.text = c.text;
        if (c.message)
            EXPECT_EQ(block.Validate(), (Refusal {c.message, IDC_SCREEN_TEXT})) << c.name;
        else
            EXPECT_EQ(block.Validate(), std::nullopt) << c.name;
    }
    ScreenTextBlock block = ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen);
    // Written out unchanged, this caption would close its own quotes and add a second option:
    // caption="a", bmpfile="C:\secret.doc". A quote in an option's value is therefore refused,
    // although quotes in the body text are accepted.
    block.caption = "a\", bmpfile=\"C:\\secret.doc";
    EXPECT_EQ(block.Validate()->field, IDC_SCREEN_CAPTION);
    block.caption = "(default)";
    // The begin line is a single row of the script, so a line break in the title would push the
    // rest of the line into the body.
    block.title = "two\r\nlines";
    EXPECT_EQ(block.Validate()->field, IDC_SCREEN_TITLE);
}

TEST(PopMessageBlock, RecordsLoadAndStore)
{
    const BlockText stored = {"POPMESSAGE 01, fontname=\"Arial\", fontsize=12", "Copying files...\r\nPlease wait.",
                              "EndPop"};
    EXPECT_EQ(parsed<PopMessageBlock>(record(stored)).Format(), stored);

    // Only the IDs 1 to 9 are padded to two digits: 9 gives 09 and 10 stays 10. Zero and negative
    // IDs are written as plain numbers.
    struct Case {
        int id;
        const char* written;
    } ids[] = {{0, "POPMESSAGE 0"}, {1, "POPMESSAGE 01"}, {9, "POPMESSAGE 09"}, {10, "POPMESSAGE 10"},
               {-3, "POPMESSAGE -3"}};
    for (const Case& c : ids) {
        PopMessageBlock pop;
        pop.popId = c.id;
        EXPECT_EQ(pop.Format().begin, c.written);
    }
    // A new block starts with ID 1, hence the 01. A font size of 0 is written out here, whereas
    // TitleCommand drops it.
    PopMessageBlock zero;
    zero.fontSize = "0";
    EXPECT_EQ(zero.Format().begin, "POPMESSAGE 01, fontsize=0");

    // After the ID, two bare values are read as name and size, and a lone 8 as the size with the
    // name left at its default. Named options beat bare values: record 05 holds Arial and 10 but
    // loads Courier and 11. An ID that is no number loads as 0, not as the 1 of a new block.
    struct Read {
        const char* name;
        const char* record;
        int id;
        const char* fontName;
        const char* fontSize;
    } reads[] = {
        {"positional name and size", "POPMESSAGE: 03, Arial, 10\r\nx", 3, "Arial", "10"},
        {"positional size", "POPMESSAGE: 04, 8\r\nx", 4, "(default)", "8"},
        {"options win", "POPMESSAGE: 05, Arial, 10, fontname=\"Courier\", fontsize=11\r\nx", 5, "Courier", "11"},
        {"no number", "POPMESSAGE xx\r\nx", 0, "(default)", "(default)"},
        {"no body", "POPMESSAGE 07, fontsize=9", 7, "(default)", "9"},
    };
    for (const Read& r : reads) {
        const PopMessageBlock pop = parsed<PopMessageBlock>(r.record);
        EXPECT_EQ(pop.popId, r.id) << r.name;
        EXPECT_EQ(pop.fontName, r.fontName) << r.name;
        EXPECT_EQ(pop.fontSize, r.fontSize) << r.name;
    }
    PopMessageBlock reused = parsed<PopMessageBlock>(record(stored));
    reused.Parse("POPMESSAGE 07");
    EXPECT_EQ(reused.text, "");
    EXPECT_EQ(reused.fontName, "(default)");
}

TEST(PopMessageBlock, Refusals)
{
    PopMessageBlock pop;
    EXPECT_EQ(pop.Validate(), Refusal {});
    pop.text = "Copying";
    EXPECT_EQ(pop.Validate(), std::nullopt);
    pop.fontSize = "40000";
    EXPECT_EQ(pop.Validate(), (Refusal {"Please enter an integer between 0 and 32767.", IDC_POP_FONTSIZE}));
    pop.fontSize = "";
    // The end keyword is matched without regard to case here too: "endpop" at the start of the
    // second row counts as EndPop.
    pop.text = "Copying\r\nendpop is near";
    EXPECT_EQ(pop.Validate()->field, IDC_POP_TEXT);
    pop.text = "Copying";
    pop.fontName = "Ar\"ial";
    EXPECT_EQ(pop.Validate()->field, IDC_POP_FONTNAME);
}

// Stored, each block is typed as its command, its body rows as body, and it closes at its own
// end row: the row after it keeps its own type.
TEST(TextBlocks, StoredBlocksCloseAtTheirOwnEndRow)
{
    struct Case {
        const char* name;
        BlockText block;
        int type;
    } cases[] = {
        {"first screen", ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen).Format(), 2},
        {"last screen", ScreenTextBlock::Defaults(ScreenTextVariant::LastScreen).Format(), 6},
        {"exit message", {"EXITMESSAGE ", "Windows 3.1 is needed.\r\nPress OK.", "EXIT"}, 53},
        {"pop-up message", PopMessageBlock {.popId = 2, .text = "Copying\r\nfiles"}.Format(), 18},
    };
    Vocabulary vocabulary;
    for (const Case& c : cases) {
        CHaldenDoc doc(vocabulary);
        doc.InsertRecord(c.block.begin, c.block.body, c.block.end, c.type);
        // This line probes the end of the block. If the end row did not close it, the TITLE row
        // would be typed as body instead of 1.
        doc.InsertLine("TITLE: \"after\"", 1);
        doc.RebuildLineTypes();
        // Each CR separates two rows, so the body has one row more than it has CRs:
        // "Copying\r\nfiles" has one CR and two rows.
        const int bodyRows = static_cast<int>(std::count(c.block.body.begin(), c.block.body.end(), '\r')) + 1;
        // The three extra entries are the begin row, the end row and the TITLE row. Only the first
        // and last are overwritten, so the end row is expected to be typed as body as well. The
        // exit message gives 53, three body entries, then 1.
        std::vector<std::uint16_t> expected(static_cast<std::size_t>(bodyRows) + 3, TYPE_BLOCKBODY);
        expected.front() = static_cast<std::uint16_t>(c.type);
        expected.back() = 1;
        EXPECT_EQ(doc.LineTypes(), expected) << c.name;
        EXPECT_EQ(FindSyntaxError(doc.Lines(), doc.LineTypes()), -1) << c.name;
    }
    // The first screen's default text is three body rows: the first sentences, an empty row and
    // the second paragraph.
    CHaldenDoc doc(vocabulary);
    const BlockText first = ScreenTextBlock::Defaults(ScreenTextVariant::FirstScreen).Format();
    doc.InsertRecord(first.begin, first.body, first.end, 2);
    // Begin row, three body rows and end row. This is an ASSERT because the checks below index
    // into the rows.
    ASSERT_EQ(doc.GetLineCount(), 5);
    EXPECT_EQ(doc.Lines()[2], "");
    // Row 1 equals the whole string resource, so IDS_FIRSTSCREEN_TEXT holds just the first
    // paragraph of the default text.
    EXPECT_EQ(doc.Lines()[1], LoadString(IDS_FIRSTSCREEN_TEXT));
}

} // namespace
} // namespace halden
