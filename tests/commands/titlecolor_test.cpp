// The title and colour lines: lines that load and store back unchanged, where the title's
// options are looked for, what is written for sizes and colours, and the refusals.
#include "commands/titlecolor.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(TitleCommand, LinesStoreBackUnchanged)
{
    // The lines already have the order that Format writes: font name, size, italic, underline,
    // bold, colour. The comma inside "Quill, the writer" belongs to the quoted text and must not
    // start the options.
    const char* lines[] = {
        R"(TITLE: "Software Installation")",
        R"(SUBTITLE: "Version 2", fontname="Times New Roman", fontsize=14, italic, underline, bold, color=yellow)",
        R"(TITLE: "Quill, the writer", color=(255,128,0))",
        R"(TITLE: "x", fontsize=9, bold)",
    };
    Vocabulary vocabulary;
    for (const char* line : lines) {
        EXPECT_EQ(TitleCommand::Parse(line).Format(), line);
        EXPECT_EQ(vocabulary.classify(line), CommandType::Title) << line;
    }
}

TEST(TitleCommand, OptionsAreReadOnlyAfterTheText)
{
    // Options are looked for after the closing quote of the text, so style words and even
    // SUBTITLE: inside it change nothing. What follows the quote is normalised: blanks inside an
    // RGB value go, and BOLD, Italic comes back as italic, bold, in lower case and in the fixed
    // order.
    struct Case {
        const char* name;
        const char* line;
        const char* stored;
    } cases[] = {
        {"style words inside the text", R"(TITLE: "The bold, italic and underline choice")",
         R"(TITLE: "The bold, italic and underline choice")"},
        {"Subtitle in mixed case", R"(SubTitle: "second")", R"(SUBTITLE: "second")"},
        {"SUBTITLE: inside a title's text", R"(TITLE: "see SUBTITLE: below")", R"(TITLE: "see SUBTITLE: below")"},
        {"RGB with blanks", R"(TITLE: "x", color=( 1, 2 , 3))", R"(TITLE: "x", color=(1,2,3))"},
        {"style words in any case", R"(TITLE: "x", BOLD, Italic)", R"(TITLE: "x", italic, bold)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleCommand::Parse(c.line).Format(), c.stored) << c.name;

    // The whole text looks like options, yet each field must keep its default.
    const TitleCommand inText = TitleCommand::Parse(R"(TITLE: "fontsize=3 color=red bold")");
    EXPECT_EQ(inText.fontSize, "(default)");
    EXPECT_EQ(inText.colorName, "(default)");
    EXPECT_FALSE(inText.bold);
    EXPECT_FALSE(inText.rgbMode);

    const TitleCommand rgb = TitleCommand::Parse(R"(TITLE: "x", color=(10,20))");
    EXPECT_TRUE(rgb.rgbMode);
    EXPECT_EQ(rgb.red, "10");
    EXPECT_EQ(rgb.green, "20");
    EXPECT_EQ(rgb.blue, ""); // a missing component is empty, and Validate refuses it
    EXPECT_EQ(rgb.Validate(), Refusal {});
}

TEST(TitleCommand, SizeAndColourAreWrittenOnlyWhenTheyTellSomething)
{
    // All four sizes count as no size, and the last one shows that blanks around the 0 make no
    // difference.
    for (const char* size : {"(default)", "", "0", " 0 "}) {
        TitleCommand title;
        title.fontSize = size;
        EXPECT_EQ(title.Format(), R"(TITLE: "Software Installation")") << size;
    }
    TitleCommand title;
    title.subtitle = true;
    title.colorName = "cyan";
    EXPECT_EQ(title.Format(), R"(SUBTITLE: "Software Installation", color=cyan)");
    // With rgbMode set, the numbers are written and the name cyan, still held in colorName, is
    // ignored. The components start at "0", so setting red to " 1" alone gives (1,0,0), with the
    // blank trimmed.
    title.rgbMode = true;
    title.red = " 1";
    EXPECT_EQ(title.Format(), R"(SUBTITLE: "Software Installation", color=(1,0,0))");
}

TEST(TitleCommand, Refusals)
{
    TitleCommand title;
    EXPECT_EQ(title.Validate(), std::nullopt);
    title.text.clear();
    EXPECT_EQ(title.Validate(), Refusal {});
    title = TitleCommand();
    title.colorName.clear();
    EXPECT_EQ(title.Validate(), Refusal {});

    title = TitleCommand();
    // Green and blue are both too large; the refusal names green, the first of the two.
    title.rgbMode = true;
    title.green = "256";
    title.blue = "300";
    EXPECT_EQ(title.Validate(), (Refusal {"Please enter an integer between 0 and 255.", TitleCommand::Green}));
    // Green is now empty while blue still holds 300. The answer is the default Refusal for a
    // missing value, not the range message for blue.
    title.green = "";
    EXPECT_EQ(title.Validate(), Refusal {});

    title = TitleCommand();
    title.fontSize = "40000";
    EXPECT_EQ(title.Validate(), (Refusal {"Please enter an integer between 0 and 32767.", TitleCommand::FontSize}));
    // An empty size passes, as it only means that no size is written. The refusals that follow
    // come from the quotes in the text and the font name.
    title.fontSize = "";
    title.text = "say \"hi\"";
    EXPECT_EQ(title.Validate()->field, TitleCommand::Text);
    title.text = "ok";
    title.fontName = "Arial\"";
    EXPECT_EQ(title.Validate()->field, TitleCommand::FontName);
}

TEST(ScreenColorCommand, LinesLoadAndStore)
{
    // The first colour is the top one and the second the bottom one. A line with a single name
    // sets the bottom and leaves the top empty, so red is stored after a lone comma.
    struct Case {
        const char* name;
        const char* line;
        const char* stored;
    } cases[] = {
        {"by name", "SCREENCOLOR: blue, black", "SCREENCOLOR: blue, black"},
        {"by RGB", "SCREENCOLOR: (0,0,255), (0,0,0)", "SCREENCOLOR: (0,0,255), (0,0,0)"},
        {"one name", "SCREENCOLOR: red", "SCREENCOLOR: , red"},
        {"blanks in RGB", "SCREENCOLOR: ( 1, 2,3), (4 ,5,6 )", "SCREENCOLOR: (1,2,3), (4,5,6)"},
    };
    Vocabulary vocabulary;
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenColorCommand::Parse(c.line).Format(), c.stored) << c.name;
        EXPECT_EQ(vocabulary.classify(c.stored), CommandType::ScreenColor) << c.name;
    }

    // Parse keeps the blanks around the numbers, and trimming is left to Format: " 1" is held in
    // the field but written as 1.
    const ScreenColorCommand blanks = ScreenColorCommand::Parse("SCREENCOLOR: ( 1, 2,3), (4 ,5,6 )");
    EXPECT_EQ(blanks.topRed, " 1");
    EXPECT_EQ(blanks.bottomRed, "4 ");
    EXPECT_EQ(blanks.bottomBlue, "6 ");

    // Nothing after the colon: a line that sets no field (the editor keeps what it shows).
    EXPECT_FALSE(ScreenColorCommand::HoldsColors("SCREENCOLOR:"));
    EXPECT_FALSE(ScreenColorCommand::HoldsColors("SCREENCOLOR"));
    // With no colours to read, Parse returns the defaults, the same blue and black that a new
    // command writes.
    EXPECT_EQ(ScreenColorCommand::Parse("SCREENCOLOR:").topColor, "blue");
    EXPECT_EQ(ScreenColorCommand().Format(), "SCREENCOLOR: blue, black");
}

TEST(ScreenColorCommand, Refusals)
{
    // An empty top colour may be stored, which matches the line with one name above. Only when the
    // bottom is empty as well is there nothing to write.
    ScreenColorCommand color;
    color.topColor.clear();
    EXPECT_EQ(color.Validate(), std::nullopt);
    color.bottomColor.clear();
    EXPECT_EQ(color.Validate(), Refusal {});

    color = ScreenColorCommand::Parse("SCREENCOLOR: (0,0,255), (0,256,0)");
    EXPECT_EQ(color.Validate(), (Refusal {"Please enter an integer between 0 and 255.", ScreenColorCommand::BottomGreen}));
    // The bottom green is still 256, but the empty top blue is what gets reported, with a default
    // Refusal.
    color.topBlue = "";
    EXPECT_EQ(color.Validate(), Refusal {});
    EXPECT_EQ(ScreenColorCommand::Parse("SCREENCOLOR: ( 1, 2,3), (4 ,5,6 )").Validate(), std::nullopt);
    // A value of blanks is no number: written trimmed it would leave an empty component.
    EXPECT_EQ(ScreenColorCommand::Parse("SCREENCOLOR: (0, ,255), (0,0,0)").Validate(),
              (Refusal {"Please enter an integer between 0 and 255.", ScreenColorCommand::TopGreen}));
}

TEST(TitleColorCommand, LinesLoadStoreAndCheck)
{
    // The colour name keeps the case it was read in: CYAN and red both come back unchanged.
    const char* lines[] = {"TITLECOLOR: CYAN", "SUBTITLECOLOR: (1,2,3)", "TITLECOLOR: red"};
    for (const char* line : lines)
        EXPECT_EQ(TitleColorCommand::Parse(line).Format(), line);
    TitleColorCommand bare;
    bare.rgbMode = true;
    // The text is held without parentheses, and Format adds them.
    bare.rgbText = "1, 2, 3";
    EXPECT_EQ(bare.Format(), "TITLECOLOR: (1, 2, 3)");
    EXPECT_EQ(bare.Validate(), std::nullopt);
    EXPECT_TRUE(TitleColorCommand::Parse("subtitlecolor: red").subtitle);
    EXPECT_EQ(TitleColorCommand().colorName, "CYAN");

    // The closing parenthesis is not required: "(10,20,30" passes, and so does "0 0 255" with
    // blanks as separators. The short forms "(1,2,3" and "1,2,3" fail even though they hold three
    // numbers, and "1,2,300" fails because 300 is above 255.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"(1,2,3)", true}, {"0 0 255", true}, {"(1,2)", false}, {"1,2,300", false},
                 {"(10,20,30", true}, {"(1,2,3", false}, {"1,2,3", false}, {"x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsValidRgb(c.text), c.valid) << c.text;
    // Without the blanks, the text accepted above as "1, 2, 3" is refused.
    bare.rgbText = "1,2,3";
    EXPECT_EQ(bare.Validate(), Refusal {});
    bare.rgbText = "(1,2,3)\", x";
    EXPECT_EQ(bare.Validate()->field, TitleColorCommand::RgbText);
    // The bad rgbText stays in place but no longer counts once rgbMode is off. The name is
    // required instead, and RED is accepted below with that text still set.
    bare.rgbMode = false;
    bare.colorName.clear();
    EXPECT_EQ(bare.Validate(), Refusal {});
    // The name is written unquoted: only the list's are stored.
    bare.colorName = "RED";
    EXPECT_EQ(bare.Validate(), std::nullopt);
    // Unquoted, the comma would end the name and leave x as a further word on the line. The
    // refusal has an empty message but does name the field.
    bare.colorName = "RED, x";
    EXPECT_EQ(bare.Validate(), (Refusal {{}, TitleColorCommand::ColorName}));
}

} // namespace
} // namespace halden
