// The script copy's line for a split archive names the first part the splitter writes.
#include "builder/scriptcopy.h"
#include "containers/partname.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(PartName, MarkFirstPartNamesTheFileTheSplitterWrites)
{
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"FILE: NAME.010, From=C:\\App\\NAME.010, To=APP", "FILE: NAME.011, From=C:\\App\\NAME.010, To=APP"},
        {"\tFILE: readme.000,compressed", "\tFILE: readme.001,compressed"},
        {"FILE: \"SETUP.ZPK\", nozolpak", "FILE: \"SETUP.001\", nozolpak"},
        {"FILE: APP.A, x", "FILE: APP.A1, x"},
        {"FILE: README", "FILE: README1"},
        // The keyword is no place for the value, even when it holds the same letters.
        {"FILE: F", "FILE: F1"},
        {"FILE:", "FILE:"},
        {"FILE: , From=X", "FILE: , From=X"},
        {"FILE: MyApplication.000, x", "FILE: MyApplication.000, x"}, // part 1 could not be named
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkFirstPart(CScriptString(c.line)), c.expected) << c.line;
    // The line names exactly the first part the splitter makes of that archive.
    const CScriptString line("FILE: SETUP.ZPK, From=C:\\X\\SETUP.EXE");
    std::string marked;
    ASSERT_TRUE(CScriptString(MarkFirstPart(line)).GetArg(0, marked));
    EXPECT_EQ(marked, halden::platform::fileNameExt(MakePartName("C:\\Build\\Temp\\SETUP.ZPK", 1)));
}

} // namespace
