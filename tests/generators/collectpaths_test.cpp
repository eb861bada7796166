// Joining folders and names, and resolving a project's names against its folder.
#include "generators/collectpaths.h"

#include <gtest/gtest.h>

namespace {

// A separator may come from the folder, the name, both or neither; with both, "C:\VB\" and
// "\vb5.olb" still join with one backslash. A closing forward slash already counts as the
// separator and is kept as written.
TEST(CollectPaths, JoinFolderPutsExactlyOneBackslash)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {R"(C:\BDE32)", R"(BDEFILES\IDAPI32.CNF)", R"(C:\BDE32\BDEFILES\IDAPI32.CNF)"}, // picked folder
        {R"(C:\BDE32\)", R"(BDEFILES\IDAPI32.CNF)", R"(C:\BDE32\BDEFILES\IDAPI32.CNF)"},
        {R"(C:\)", "vb5.olb", R"(C:\vb5.olb)"},
        {R"(C:\VB\)", R"(\vb5.olb)", R"(C:\VB\vb5.olb)"},
        {"C:/VB/", "vb5.olb", "C:/VB/vb5.olb"},
        {"", "vb5.olb", "vb5.olb"}, // no folder: the name alone
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed pair tells which
    // row failed.
    for (const Case& c : cases)
        EXPECT_EQ(halden::JoinFolder(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(CollectPaths, ResolveInFolderKeepsAbsolutePaths)
{
    struct Case {
        const char* name;
        const char* resolved;
    };
    // Each ".." drops one folder, so "..\Shared\Util.bas" leaves C:\Proj for C:\Shared. A leading
    // backslash or a drive letter, even without a backslash as in "D:App.hlp", keeps the name
    // unchanged.
    const Case cases[] = {
        {"bin", R"(C:\Proj\bin)"},
        {R"(sub\Form2.frm)", R"(C:\Proj\sub\Form2.frm)"},
        {R"(..\Shared\Util.bas)", R"(C:\Shared\Util.bas)"},
        {R"(C:\Help\App.hlp)", R"(C:\Help\App.hlp)"},
        {R"(\Root\App.hlp)", R"(\Root\App.hlp)"},
        {"D:App.hlp", "D:App.hlp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(halden::ResolveInFolder(R"(C:\Proj\)", c.name), c.resolved) << c.name;
}

} // namespace
