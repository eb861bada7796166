// The intro and graphic commands: their lines read and written back, the wait time's bounds and
// the positions left out.
#include "commands/intrographic.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

constexpr int kIntroScreen = 10, kIntroSound = 11, kScreenGraphic = 13;

TEST(IntroCommand, VariantFollowsTheTypeName)
{
    EXPECT_EQ(IntroVariantOfType(kIntroScreen), IntroVariant::Screen);
    EXPECT_EQ(IntroVariantOfType(kIntroSound), IntroVariant::Sound);
}

TEST(IntroCommand, LinesLoadAndStoreBack)
{
    struct Case {
        const char* name;
        IntroVariant variant;
        const char* line;
        const char* file;
        const char* wait;
        bool full;
        bool soundLayout;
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
        const IntroForm form = IntroForm::Parse(c.line);
        EXPECT_EQ(form.m_fileName, c.file);
        EXPECT_EQ(form.m_waitTime, c.wait);
        EXPECT_EQ(form.m_fullScreen, c.full);
        EXPECT_EQ(IntroForm::ShowsSoundLayout(c.line), c.soundLayout);
        IntroForm stored = form;
        EXPECT_EQ(stored.Validate(c.variant).has_value(), *c.file == 0); // no file: refused
        const std::string line = stored.Format(c.variant);
        EXPECT_EQ(line, c.stored ? c.stored : c.line);
        Vocabulary vocabulary;
        EXPECT_EQ(vocabulary.classify(line), c.variant == IntroVariant::Screen ? kIntroScreen : kIntroSound);
    }
}

TEST(IntroCommand, ValidateRefuses)
{
    struct Case {
        const char* name;
        IntroVariant variant;
        IntroForm form;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"no file, silently", IntroVariant::Screen, {"", "5", false}, Refusal {}},
        {"wait time 61", IntroVariant::Screen, {"a.bmp", "61", false},
         Refusal {"Please enter an integer between 0 and 60.", 1004}},
        {"wait time not a number", IntroVariant::Screen, {"a.bmp", "5s", false},
         Refusal {"Please enter an integer between 0 and 60.", 1004}},
        {"wait time 60", IntroVariant::Screen, {"a.bmp", "60", false}, std::nullopt},
        {"empty wait time", IntroVariant::Screen, {"a.bmp", "", false}, std::nullopt},
        {"the hidden wait time of a sound is not checked", IntroVariant::Sound, {"a.wav", "99x", false},
         std::nullopt},
        {"a quote in the file name", IntroVariant::Sound, {"a\".wav", "", false},
         Refusal {"The text \"a\".wav\" holds a double quote, which a script line cannot hold inside a value. "
                  "Please remove it.",
                  1002}},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.form.Validate(c.variant), c.refusal) << c.name;
}

TEST(IntroCommand, PlaceholderAndEmptyWaitTimeWriteNoOption)
{
    IntroForm form;
    form.m_fileName = "a.bmp";
    EXPECT_EQ(form.m_waitTime, "(default)");
    EXPECT_FALSE(form.Validate(IntroVariant::Screen));
    EXPECT_EQ(form.m_waitTime, "");
    EXPECT_EQ(form.Format(IntroVariant::Screen), "INTROSCREEN: \"a.bmp\"");
}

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
        const ScreenGraphicForm form = ScreenGraphicForm::Parse(c.line);
        EXPECT_EQ(form.m_fileName, "back.bmp") << c.line;
        EXPECT_EQ(form.m_position, c.position) << c.line;
        EXPECT_EQ(form.Format(), c.stored ? c.stored : c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), kScreenGraphic);
    }
    EXPECT_EQ(ScreenGraphicForm().m_position, "center");
    EXPECT_EQ(ScreenGraphicForm().Validate(), Refusal {});
    EXPECT_EQ(ScreenGraphicForm::Parse("SCREENGRAPHIC: \"x\"\"y.bmp\"").Validate().value_or(Refusal {}).field, 1002);
}

TEST(BoxGraphicCommand, LeadingBlanksGoAndAnEmptyNameIsRefused)
{
    BoxGraphicForm form = BoxGraphicForm::Parse("BOXGRAPHIC: \"box.bmp\"");
    EXPECT_EQ(form.m_fileName, "box.bmp");
    EXPECT_EQ(form.Format(), "BOXGRAPHIC: \"box.bmp\"");
    form.m_fileName = "  box.bmp";
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(form.Format(), "BOXGRAPHIC: \"box.bmp\"");
    form.m_fileName = "   ";
    EXPECT_EQ(form.Validate(), Refusal {});
}

} // namespace
} // namespace halden
