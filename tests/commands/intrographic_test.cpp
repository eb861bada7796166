// The intro and graphic commands: their lines read and written back, the wait time's bounds and
// the positions left out.
#include "commands/intrographic.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

constexpr CommandType kIntroScreen = CommandType::IntroScreen, kIntroSound = CommandType::IntroSound,
                      kScreenGraphic = CommandType::ScreenGraphic;

TEST(IntroCommand, VariantFollowsTheTypeName)
{
    EXPECT_EQ(IntroVariantOfType(kIntroScreen), IntroVariant::Screen);
    EXPECT_EQ(IntroVariantOfType(kIntroSound), IntroVariant::Sound);
}

// Each line goes a full circle: Parse reads it, the fields are compared, Format writes it back,
// and Vocabulary must still classify the written text as the same command type. A change to Parse
// or Format alone that breaks the pairing fails here, even if either half looks right by itself.
TEST(IntroCommand, LinesLoadAndStoreBack)
{
    // The table fixes what is normalised on the way out. The wait time may stand bare or as an
    // option, before or after the full word, yet it is always written as waittime= and ahead of
    // full: "introscreen: a.bmp, FULL, 12" gives waitTime "12" and fullScreen true, and comes back
    // as INTROSCREEN: "a.bmp", waittime=12, full. With both forms present, as in 3, waittime=7,
    // the option's 7 is kept and the bare 3 is lost on storing.
    struct Case {
        const char* name;
        IntroVariant variant;
        const char* line;
        const char* file;
        const char* wait;
        bool full;
        bool soundLayout;
        // Null means the line must come back exactly as it was read; otherwise this is the
        // normalised text expected from Format.
        const char* stored;
    } cases[] = {
        {"file only", IntroVariant::Screen, "INTROSCREEN: \"logo.bmp\"", "logo.bmp", "(default)", false, false,
         nullptr},
        {"option form", IntroVariant::Screen, "INTROSCREEN: \"C:\\Art\\logo.bmp\", waittime=5, full",
         "C:\\Art\\logo.bmp", "5", true, false, nullptr},
        {"positional form", IntroVariant::Screen, "INTROSCREEN: \"a.bmp\", 5, full", "a.bmp", "5", true, false,
         "INTROSCREEN: \"a.bmp\", waittime=5, full"},
        {"full before the time", IntroVariant::Screen, "introscreen: a.bmp, FULL, 12", "a.bmp", "12", true, false,
         "INTROSCREEN: \"a.bmp\", waittime=12, full"},
        {"the option wins", IntroVariant::Screen, "INTROSCREEN: \"a.bmp\", 3, waittime=7", "a.bmp", "7", false, false,
         "INTROSCREEN: \"a.bmp\", waittime=7"},
        {"an empty argument ends the positional search", IntroVariant::Screen, "INTROSCREEN: \"a.bmp\", \"\", full",
         "a.bmp", "(default)", false, false, "INTROSCREEN: \"a.bmp\""},
        {"no file: nothing else is read", IntroVariant::Screen, "INTROSCREEN: \"\", 5, full", "", "(default)", false,
         false, "INTROSCREEN: \"\""},
        {"sound", IntroVariant::Sound, "INTROSOUND: \"start.wav\"", "start.wav", "(default)", false, true, nullptr},
        {"a sound line never carries a time", IntroVariant::Sound, "INTROSOUND: \"s.wav\", 5, full, waittime=3",
         "s.wav", "(default)", false, true, "INTROSOUND: \"s.wav\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntroCommand form = IntroCommand::Parse(c.line);
        EXPECT_EQ(form.variant, c.variant);
        EXPECT_EQ(form.fileName, c.file);
        EXPECT_EQ(form.waitTime, c.wait);
        EXPECT_EQ(form.fullScreen, c.full);
        // Asked of the raw line rather than of the parsed form, so this answer has to agree with
        // the variant Parse picks.
        EXPECT_EQ(IntroCommand::ShowsSoundLayout(c.line), c.soundLayout);
        // Tests the first character for the terminator, so only the row with an empty name expects
        // a refusal.
        EXPECT_EQ(form.Validate().has_value(), *c.file == 0); // no file: refused
        const std::string line = form.Format();
        EXPECT_EQ(line, c.stored ? c.stored : c.line);
        Vocabulary vocabulary;
        EXPECT_EQ(vocabulary.classify(line), c.variant == IntroVariant::Screen ? kIntroScreen : kIntroSound);
    }
}

// The forms are built field by field instead of parsed, which lets Validate meet values such as
// "5s" or a name with a quote inside it.
TEST(IntroCommand, ValidateRefuses)
{
    struct Case {
        const char* name;
        IntroVariant variant;
        const char* fileName;
        const char* waitTime;
        // Two outcomes must not be confused: nullopt accepts the form, while an empty Refusal
        // still refuses it but carries no message.
        std::optional<Refusal> refusal;
    } cases[] = {
        {"no file, silently", IntroVariant::Screen, "", "5", Refusal {}},
        {"wait time 61", IntroVariant::Screen, "a.bmp", "61",
         Refusal {"Please enter an integer between 0 and 60.", IntroCommand::WaitTime}},
        {"wait time not a number", IntroVariant::Screen, "a.bmp", "5s",
         Refusal {"Please enter an integer between 0 and 60.", IntroCommand::WaitTime}},
        {"wait time 60", IntroVariant::Screen, "a.bmp", "60", std::nullopt},
        {"empty wait time", IntroVariant::Screen, "a.bmp", "", std::nullopt},
        {"the hidden wait time of a sound is not checked", IntroVariant::Sound, "a.wav", "99x", std::nullopt},
        {"a quote in the file name", IntroVariant::Sound, "a\".wav", "",
         Refusal {"The text \"a\".wav\" holds a double quote, which a script line cannot hold inside a value. "
                  "Please remove it.",
                  IntroCommand::FileName}},
    };
    for (const Case& c : cases) {
        // Designated initialisers have to follow the order in which the members are declared, so
        // reordering those of IntroCommand stops this from compiling. fullScreen is not named and
        // keeps its default.
        const IntroCommand form {.variant = c.variant, .fileName = c.fileName, .waitTime = c.waitTime};
        EXPECT_EQ(form.Validate(), c.refusal) << c.name;
    }
}

// "(default)" is not a number, yet Validate lets it pass and Format treats it like an empty wait
// time. A range check that forgot this placeholder would refuse a form whose time was never
// touched.
TEST(IntroCommand, PlaceholderAndEmptyWaitTimeWriteNoOption)
{
    IntroCommand form;
    form.fileName = "a.bmp";
    EXPECT_EQ(form.waitTime, "(default)");
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(form.Format(), "INTROSCREEN: \"a.bmp\"");
    form.waitTime = "";
    EXPECT_EQ(form.Format(), "INTROSCREEN: \"a.bmp\"");
}

// A line without a position parses to an empty string, not to "center", although a new form starts
// with "center". Both are written as no position at all, so a stored "center" reads back as empty.
TEST(ScreenGraphicCommand, PositionIsLeftOutWhenCenterOrEmpty)
{
    struct Case {
        const char* line;
        const char* position;
        const char* stored;
    } cases[] = {
        {"SCREENGRAPHIC: \"back.bmp\", topleft", "topleft", nullptr},
        {"SCREENGRAPHIC: \"back.bmp\", bottommiddle", "bottommiddle", nullptr},
        {"SCREENGRAPHIC: \"back.bmp\"", "", nullptr},
        {"SCREENGRAPHIC: \"back.bmp\", center", "center", "SCREENGRAPHIC: \"back.bmp\""},
        // compared with case: only the list's own spelling is left out
        {"SCREENGRAPHIC: \"back.bmp\", Center", "Center", nullptr},
    };
    for (const Case& c : cases) {
        const ScreenGraphicCommand form = ScreenGraphicCommand::Parse(c.line);
        EXPECT_EQ(form.fileName, "back.bmp") << c.line;
        EXPECT_EQ(form.position, c.position) << c.line;
        EXPECT_EQ(form.Format(), c.stored ? c.stored : c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), kScreenGraphic);
    }
    EXPECT_EQ(ScreenGraphicCommand().position, "center");
    // A new form already has a position, so the refusal here comes from the missing file name and
    // has no message.
    EXPECT_EQ(ScreenGraphicCommand().Validate(), Refusal {});
    // value_or keeps the comparison defined if Validate returns nothing; calling value() would
    // throw instead.
    EXPECT_EQ(ScreenGraphicCommand::Parse("SCREENGRAPHIC: \"x\"\"y.bmp\"").Validate().value_or(Refusal {}).field,
              ScreenGraphicCommand::FileName);
}

// The position is written unquoted, so only what the drop-down list can give is stored: any other
// text could carry a comma and read back as another position.
TEST(ScreenGraphicCommand, APositionTheListDoesNotOfferIsRefused)
{
    // This refusal has no message either, but it names the field at fault, which sets it apart
    // from the plain Refusal {} given for a missing file.
    const Refusal position {{}, ScreenGraphicCommand::Position};
    // The ANIMATION row shows the danger: its second quoted argument lands in position, and
    // written without quotes the comma in "c:\my, art\b.bmp" would split it in two. "Center" is
    // refused too, although Format would write it, because the match with the list is
    // case-sensitive. In the last row both fields are bad, and the file name is the one reported.
    struct Case {
        const char* name;
        const char* line;
        std::optional<Refusal> refused;
    } cases[] = {
        {"a position of the list", "SCREENGRAPHIC: \"a.bmp\", bottomright", std::nullopt},
        {"no position", "SCREENGRAPHIC: \"a.bmp\"", std::nullopt},
        {"a second quoted name", "ANIMATION: \"a.bmp\", \"c:\\my, art\\b.bmp\"", position},
        {"another spelling", "SCREENGRAPHIC: \"a.bmp\", Center", position},
        {"a word the list lacks", "SCREENGRAPHIC: \"a.bmp\", middle", position},
        {"no file is refused first", "SCREENGRAPHIC: \"\", middle", Refusal {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenGraphicCommand::Parse(c.line).Validate(), c.refused) << c.name;
    // Walks the list itself, so a position added to it later is checked without a new row.
    for (std::string_view listed : ScreenGraphicPositions) {
        ScreenGraphicCommand form;
        form.fileName = "a.bmp";
        form.position = listed;
        EXPECT_EQ(form.Validate(), std::nullopt) << listed;
    }
}

// Validate and Format must agree on leading blanks: "  box.bmp" is accepted and written without
// them, while a name of three blanks counts as empty and is refused without a message.
TEST(BoxGraphicCommand, LeadingBlanksGoAndAnEmptyNameIsRefused)
{
    BoxGraphicCommand form = BoxGraphicCommand::Parse("BOXGRAPHIC: \"box.bmp\"");
    EXPECT_EQ(form.fileName, "box.bmp");
    EXPECT_EQ(form.Format(), "BOXGRAPHIC: \"box.bmp\"");
    form.fileName = "  box.bmp";
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(form.Format(), "BOXGRAPHIC: \"box.bmp\"");
    form.fileName = "   ";
    EXPECT_EQ(form.Validate(), Refusal {});
}

} // namespace
} // namespace halden
