// ANIMATION: lines: the edit's names to the line and back, and Browse's appending.
#include "commands/animationcommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace halden {
namespace {

// Each case runs the edit's text through the check, writes the line, and reads that line back into
// the text the edit would show.
TEST(AnimationCommand, NamesToTheLineAndBack)
{
    // The loaded text ends each name with CR LF, also the last, so it can differ from what was
    // typed.
    struct Case {
        const char* name;
        const char* files;
        const char* line;
        const char* loaded;
    } cases[] = {
        {"an empty line in the middle", "a.bmp\r\n\r\nb.bmp", R"(ANIMATION: "a.bmp", "b.bmp")", "a.bmp\r\nb.bmp\r\n"},
        {"a single name", "c:\\art\\frame1.bmp", R"(ANIMATION: "c:\art\frame1.bmp")", "c:\\art\\frame1.bmp\r\n"},
        {"a quoted name is not quoted twice", "\"a.bmp\"\r\n  b.bmp  \r\n", R"(ANIMATION: "a.bmp", "b.bmp")",
         "a.bmp\r\nb.bmp\r\n"},
        {"names separated by commas on one line", "a.bmp, b.bmp", R"(ANIMATION: "a.bmp", "b.bmp")", "a.bmp\r\nb.bmp\r\n"},
        {"a comma inside a quoted name", "\"c:\\my, art\\a.bmp\"\r\nb.bmp", R"(ANIMATION: "c:\my, art\a.bmp", "b.bmp")",
         "\"c:\\my, art\\a.bmp\"\r\nb.bmp\r\n"},
    };
    for (const Case& c : cases) {
        AnimationCommand fields {c.files};
        // The check comes before the writing because it may tidy the text in place.
        EXPECT_FALSE(ValidateAnimation(fields)) << c.name;
        EXPECT_EQ(FormatAnimationLine(fields), c.line) << c.name;
        // A name that holds a comma comes back in quotes. Without them the edit's text would be
        // read as two names the next time.
        EXPECT_EQ(ParseAnimationLine(c.line).files, c.loaded) << c.name;
    }
}

TEST(AnimationCommand, ValidateRefusals)
{
    AnimationCommand blank {" \r\n\r\n"};
    ASSERT_TRUE(ValidateAnimation(blank));
    // An edit with only blanks and empty lines is refused with an empty message, so there is no
    // text to show.
    EXPECT_EQ(ValidateAnimation(blank)->message, "");
    AnimationCommand leading {"\r\n a.bmp"};
    EXPECT_FALSE(ValidateAnimation(leading));
    // Passing the check changed the field itself: the empty first line and the leading blank are
    // gone.
    EXPECT_EQ(leading.files, "a.bmp");
    AnimationCommand quote {"a\"b.bmp"};
    ASSERT_TRUE(ValidateAnimation(quote));
    EXPECT_EQ(ValidateAnimation(quote)->field, IDC_ANIMATION_FILES);
}

// A line break goes in front of the first path only when the text does not already end in one, so
// both starting texts give the same result. With no paths the text stays untouched.
TEST(AnimationCommand, BrowseAppendsOnLinesOfTheirOwn)
{
    const std::vector<std::string> paths {"C:\\x\\b.bmp", "C:\\x\\c.bmp"};
    std::string typed = "a.bmp";
    AppendAnimationFiles(typed, paths);
    EXPECT_EQ(typed, "a.bmp\r\nC:\\x\\b.bmp\r\nC:\\x\\c.bmp\r\n");
    std::string ended = "a.bmp\r\n";
    AppendAnimationFiles(ended, paths);
    EXPECT_EQ(ended, "a.bmp\r\nC:\\x\\b.bmp\r\nC:\\x\\c.bmp\r\n");
    std::string empty;
    AppendAnimationFiles(empty, {});
    EXPECT_EQ(empty, "");
}

} // namespace
} // namespace halden
