// The ASCII case map: only A-Z and a-z fold; bytes above 0x7F are left alone.
#include "platform/asciicase.h"

#include <gtest/gtest.h>

using namespace halden::platform;

TEST(AsciiCase, FoldsOnlyAsciiLettersAndFindsWithoutRegardToCase)
{
    EXPECT_EQ(upperAscii("File: \xe9t\xc9"), "FILE: \xe9T\xc9");
    EXPECT_TRUE(equalsNoCase("NoZolpak", "nozolpak"));
    EXPECT_FALSE(equalsNoCase("\xe9", "\xc9"));
    EXPECT_EQ(findNoCase("FILE: a, Group=2", "group="), 9u);
    EXPECT_EQ(findNoCase("abc", "ABCD"), std::string_view::npos);
    EXPECT_EQ(findNoCase("abcabc", "ABC", 1), 3u);
    EXPECT_EQ(findNoCase("abc", "", 3), 3u);
    EXPECT_EQ(findNoCase("abc", "", 4), std::string_view::npos);
    // The first character found again and again before the whole word; a byte above 0x7F, first
    // or not, matches only itself; no room left for the word.
    EXPECT_EQ(findNoCase("nOnOzOLPAK, no", "NOZOLPAK"), 2u);
    EXPECT_EQ(findNoCase("x\xe9" "A\xc9" "a", "\xc9" "A"), 3u);
    EXPECT_EQ(findNoCase("abcA", "ab", 3), std::string_view::npos);
    EXPECT_TRUE(startsWithNoCase("title: x", "TITLE:"));
}
