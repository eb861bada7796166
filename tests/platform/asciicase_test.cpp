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
    EXPECT_TRUE(startsWithNoCase("title: x", "TITLE:"));
}
