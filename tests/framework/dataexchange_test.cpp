// The combo box's display rule: the first item that begins with the value, without regard to
// case; an empty value selects the first item.
#include "framework/dataexchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DataExchange, SelectStringIndexTakesTheFirstPrefixMatch)
{
    const std::vector<std::string> fonts = {"Arial", "Bookman", "Courier", "Courier New", "MS Sans Serif", "MS Serif"};
    struct Case {
        const char* value;
        int index;
    };
    const Case cases[] = {
        {"", 0},
        {"Arial", 0},
        {"ms", 4},
        {"MS Se", 5},
        {"courier", 2},
        {"Courier New", 3},
        {"COURIER NEW", 3},
        {"Courier New Bold", -1},
        {"Times", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SelectStringIndex(fonts, c.value), c.index);
    }
    EXPECT_EQ(SelectStringIndex({}, ""), -1);
    // The case map is ASCII only: a code page letter matches itself alone.
    const std::vector<std::string> accented = {"\xC9t\xE9", "\xE9t\xE9"};
    EXPECT_EQ(SelectStringIndex(accented, "\xE9"), 1);
}

} // namespace
