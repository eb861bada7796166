// Split part names: the examples of the naming rule, its limits, and the stepping the layouts do.
#include "containers/partname.h"

#include "containers/zpkformat.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* path;
    int k;
    const char* expected; // "" when refused
};

TEST(PartName, MakePartNameTable)
{
    const NameCase cases[] = {
        {"FOO.ZPK", 1, "FOO.001"},
        {"FOO.ZPK", 9, "FOO.009"},
        {"FOO.ZPK", 10, "FOO.00a"},
        {"FOO.ZPK", 11, "FOO.00b"},
        {"FOO.zpk", 35, "FOO.00z"},
        {"C:\\Out\\Temp\\SETUP.ZPKX", 2, "C:\\Out\\Temp\\SETUP.002"}, // "contains" .ZPK
        {"NAME.020", 3, "NAME.023"},
        {"C:\\B\\Temp\\NAME.010", 1, "C:\\B\\Temp\\NAME.011"},
        {"foo.txt", 1, "foo.TX1"},   // the base keeps its case, the extension does not
        {"APP.A", 1, "APP.A1"},      // a short extension keeps what it has
        {"FOO", 1, "FOO1"},
        {"C:\\build.v2\\Temp\\README", 1, "C:\\build.v2\\Temp\\README1"}, // a folder's dot is no extension
        {"C:\\a.b\\x.c\\NAME.000", 2, "C:\\a.b\\x.c\\NAME.002"},
        {"FOO.ZPK", 0, ""},
        {"FOO.ZPK", 36, ""},
        {"ABCDEFGHI.ZPK", 1, "ABCDEFGHI.001"}, // 13 characters: the most a header can name
        {"ABCDEFGHIJ.ZPK", 1, ""},
        {"C:\\Long folder name\\ABCDEFGHI.ZPK", 1, "C:\\Long folder name\\ABCDEFGHI.001"},
        {"MyApplication.000", 1, ""}, // would overrun the header's 13-character name
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(MakePartName(c.path, c.k), c.expected) << c.path << " part " << c.k;
}

TEST(PartName, SteppingFromPartOneGivesEachPartsName)
{
    // The layouts name part 1 by MakePartName and the later parts by SetPartDigit of it; both must
    // agree with the splitter, which names every part by MakePartName.
    for (const char* path : {"SETUP.ZPK", "NAME.010", "foo.txt", "APP.A", "README"}) {
        const std::string first = MakePartName(path, 1);
        for (int k = 2; k <= 35; ++k)
            EXPECT_EQ(SetPartDigit(first, k), MakePartName(path, k)) << path << " part " << k;
    }
    EXPECT_EQ(SetPartDigit("X", 36), "");
    EXPECT_EQ(SetPartDigit("", 1), "");
}

} // namespace
