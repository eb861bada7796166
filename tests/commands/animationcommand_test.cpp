// ANIMATION: lines: the edit's names to the line and back, and Browse's appending.
#include "commands/animationcommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace halden {
namespace {

TEST(AnimationCommand, NamesToTheLineAndBack)
{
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
        const AnimationCommand fields {c.files};
        EXPECT_FALSE(fields.Validate()) << c.name;
        EXPECT_EQ(fields.Format(), c.line) << c.name;
        EXPECT_EQ(AnimationCommand::Parse(c.line).files, c.loaded) << c.name;
    }
}

TEST(AnimationCommand, ValidateRefusals)
{
    const AnimationCommand blank {" \r\n\r\n"};
    ASSERT_TRUE(blank.Validate());
    EXPECT_EQ(blank.Validate()->message, "");
    const AnimationCommand leading {"\r\n a.bmp"};
    EXPECT_FALSE(leading.Validate());
    EXPECT_EQ(leading.Format(), R"(ANIMATION: "a.bmp")");
    const AnimationCommand quote {"a\"b.bmp"};
    ASSERT_TRUE(quote.Validate());
    EXPECT_EQ(quote.Validate()->field, AnimationCommand::Files);
}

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
