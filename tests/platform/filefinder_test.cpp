// Windows wildcard rules and the folder enumerator's order, kinds and protocol.
#include "platform/filefinder.h"
#include "platform/paths.h"

#include "hostfolder.h"

using namespace halden::platform;

// Each row goes to matchesWildcard with the name first and the mask second, the reverse of the
// table's columns.
TEST(Wildcard, WindowsMaskRules)
{
    struct Case {
        const char* mask;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.*", "README", true},       {"*.*", "a.b.c", true},          {"*", "README", true},
        {"*.txt", "A.TXT", true},      {"*.txt", "a.b.txt", true},      {"*.txt", "a.txt.bak", false},
        {"*.txt", "txt", false},       {"*.TxT", "notes.tXt", true},    {"*.", "README", true},
        {"*.", "read.me", false},      {"readme.", "README", true},     {"a*.*", "abc", true},
        {"*.?", "a", true},            {"*.?", "a.c", true},            {"*.?", "a.cc", false},
        {"???.c", "ab.c", true},       {"???.c", "abcd.c", false},      {"a?c", "a.c", false},
        {"a?c", "abc", true},          {"a?", "a", true},               {"*.t*", "a.txt.bak", true},
        {"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}, {"setup.exe", "SETUP.EXE", true},
        {"setup.exe", "setup.ex", false}, {"s*p.e?e", "Setup.exe", true}, {"*.dll", "x.dllx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.name, c.mask), c.match) << c.mask << " on " << c.name;
}

using FileFinderTest = HostFolder;

TEST_F(FileFinderTest, ListsMatchesInTheFixedOrderWithoutFollowingFolderLinks)
{
    // makeHostFile makes the parent folders too, so dir/Sub exists because of inner.txt and the
    // links below have something to point at.
    for (const char* name : {"dir/b.TXT", "dir/A.txt", "dir/readme", "dir/x.txt.bak", "dir/Sub/inner.txt"})
        makeHostFile(name);
    // The name loop fits "*.*" and "*." but is in neither expected list: a link to a folder is
    // left out altogether.
    std::filesystem::create_symlink(host("dir/Sub"), host("dir/loop"));
    std::filesystem::create_symlink(host("dir/A.txt"), host("dir/filelink.txt"));
    // The target dir/gone is never made, and a link that leads nowhere is not listed.
    std::filesystem::create_symlink(host("dir/gone"), host("dir/dangling.txt"));

    struct Found {
        std::string name;
        bool folder;
        bool file;
        bool operator==(const Found&) const = default;
    };
    // FindFirst already stands on the first match and the first FindNext hands out that same
    // match, so names are collected after FindNext alone; collecting after FindFirst as well would
    // list the first one twice.
    auto list = [](const std::string& pattern) {
        std::vector<Found> found;
        CFileFinder finder;
        if (finder.FindFirst(pattern))
            while (finder.FindNext())
                found.push_back({finder.GetFoundName(), finder.IsFolder(), finder.IsFile()});
        return found;
    };
    EXPECT_EQ(list("C:\\DIR\\*.txt"),
              (std::vector<Found>{{"A.txt", false, true}, {"b.TXT", false, true}, {"filelink.txt", false, true}}));
    // The order ignores case and mixes folders with files: Sub comes after readme, where plain
    // byte order would put its capital S before b.TXT.
    EXPECT_EQ(list("C:\\dir\\*.*"), (std::vector<Found>{{"A.txt", false, true},
                                                         {"b.TXT", false, true},
                                                         {"filelink.txt", false, true},
                                                         {"readme", false, true},
                                                         {"Sub", true, false},
                                                         {"x.txt.bak", false, true}}));
    EXPECT_EQ(list("c:/dir/*."), (std::vector<Found>{{"readme", false, true}, {"Sub", true, false}}));
    // A pattern without wildcards finds the one entry, and the name comes back as the disk spells
    // it, not as the caller typed it.
    EXPECT_EQ(list("C:\\dir\\SUB\\INNER.TXT"), (std::vector<Found>{{"inner.txt", false, true}}));
    EXPECT_TRUE(list("C:\\dir\\*.zpk").empty());
    EXPECT_TRUE(list("C:\\missing\\*.*").empty());
    // With nothing after the last backslash there is no mask, and that finds nothing rather than
    // the whole folder.
    EXPECT_TRUE(list("C:\\dir\\").empty());

    // A pattern without a folder is looked up in the current folder. TearDown changes back before
    // it removes the scratch folder.
    ASSERT_EQ(::chdir(host("dir").c_str()), 0);
    EXPECT_EQ(list("b.*"), (std::vector<Found>{{"b.TXT", false, true}}));
}

// Every listing of the program (the build's walks, the tools' and the dialogs' folders) leaves
// out the names no Windows path can carry, which could not be opened afterwards.
TEST_F(FileFinderTest, NamesNoWindowsPathCanCarryAreNotListed)
{
    // The last name puts the forbidden character in a folder, so folders are covered as well as
    // files.
    for (const char* name : {"odd*name.txt", "q?.txt", "pipe|x.txt", "lt<.txt", "gt>.txt", "quo\"te.txt", "b:c.txt",
                             "back\\slash.txt", "tab\t.txt", "line\nbreak.txt", "ctl\x1f.txt", "caf\xc3\xa9.txt",
                             "Sub|Folder/inner.txt"})
        makeHostFile(std::string("odd/") + name);
    std::vector<std::string> found;
    CFileFinder finder;
    if (finder.FindFirst("C:\\odd\\*.*"))
        while (finder.FindNext()) {
            found.push_back(finder.GetFoundName());
            EXPECT_TRUE(hostPathOf("C:\\odd\\" + found.back())) << found.back();
        }
    // The accented name is the one survivor: its two UTF-8 bytes C3 A9 on the disk come back as
    // the single byte E9.
    EXPECT_EQ(found, std::vector<std::string>{"caf\xe9.txt"});
}

TEST_F(FileFinderTest, FindNextHandsOutTheFirstMatchOnceAndEndsTheSearch)
{
    makeHostFile("f/one.txt");
    makeHostFile("f/two.txt");
    CFileFinder finder;
    EXPECT_EQ(finder.FindNext(), 0); // no search open
    ASSERT_TRUE(finder.FindFirst("C:\\f\\*.txt"));
    // The found name can be read right after FindFirst, before FindNext is called.
    EXPECT_EQ(finder.GetFoundName(), "one.txt");
    EXPECT_EQ(finder.FindNext(), 1);
    EXPECT_EQ(finder.GetFoundName(), "one.txt");
    EXPECT_EQ(finder.FindNext(), 1);
    EXPECT_EQ(finder.GetFoundName(), "two.txt");
    EXPECT_EQ(finder.FindNext(), 0);
    // Reaching the end does not clear the entry; Close does, as the checks after it show.
    EXPECT_EQ(finder.GetFoundName(), "two.txt"); // the entry found last
    EXPECT_EQ(finder.FindNext(), 0);
    finder.Close();
    EXPECT_EQ(finder.GetFoundName(), "");
    EXPECT_FALSE(finder.IsFile());

    // A failed FindFirst leaves no search open, so FindNext answers 0 as on a new finder.
    EXPECT_FALSE(finder.FindFirst("C:\\f\\*.doc"));
    EXPECT_EQ(finder.FindNext(), 0);
}
