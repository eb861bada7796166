// The names a build resolves, kept while its path cache lives: each component is looked up on
// the host once, the program's own creates and removes are seen at once, and what another
// process does to a file found is seen by the next call that reaches the file.
#include "platform/pathcache.h"

#include "hostfolder.h"
#include "platform/filesystem.h"
#include "platform/paths.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace halden::platform;

using PathCacheTest = HostFolder;

TEST_F(PathCacheTest, EachComponentIsLookedUpOnTheHostOnce)
{
    makeHostFile("Src/Deep/Folder/app.exe", "MZ");
    makeHostFile("Src/Deep/Folder/Readme", "mixed");
    makeHostFolder("Out/Temp");
    PathCache cache;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(hostPathOf("C:\\Src\\Deep\\Folder\\app.exe"), host("Src/Deep/Folder/app.exe"));
        EXPECT_EQ(hostPathOf("C:\\SRC\\DEEP\\FOLDER\\README"), host("Src/Deep/Folder/Readme"));
    }
    // Src, Deep, Folder and app.exe once; each spelling of the others once.
    EXPECT_EQ(cache.hostLookups(), 4u + 4u);

    // A folder looked up in its index once answers from it afterwards, also for names that are
    // not there: a build's outputs before they are made.
    const std::uint64_t before = cache.hostLookups();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(hostPathOf("C:\\Out\\Temp\\APP" + std::to_string(i) + ".000"), std::nullopt);
        EXPECT_TRUE(writeFileAtomic("C:\\Out\\Temp\\APP" + std::to_string(i) + ".000", "made"));
        EXPECT_EQ(readFile("C:\\OUT\\TEMP\\app" + std::to_string(i) + ".000"), "made");
    }
    EXPECT_LE(cache.hostLookups() - before, 4u);
}

TEST_F(PathCacheTest, TheProgramsOwnChangesAreSeenAtOnce)
{
    struct Case {
        const char* name;
        const char* existing;                        // a file made before the cache looks, or nullptr
        std::function<bool()> change;                // the program's own, while the cache lives
        const char* path;                            // looked up before and after the change
        std::optional<std::string> hostBefore, hostAfter; // below the root
    };
    const std::vector<Case> cases = {
        {"a file written where there was none", nullptr,
         [] { return static_cast<bool>(writeFileAtomic("C:\\Out\\Data.txt", "new")); }, "C:\\OUT\\DATA.TXT",
         std::nullopt, "Out/Data.txt"},
        {"a file created by opening it", nullptr,
         [] { return static_cast<bool>(File::open("C:\\Out\\Made.zpk", File::Mode::Create)); }, "C:\\out\\made.zpk",
         std::nullopt, "Out/Made.zpk"},
        {"a replacement committed",
         nullptr,
         [] {
             auto file = File::open("C:\\Out\\Temp.zpk", File::Mode::Replace);
             return file && file->write("x") && file->commit(halden::platform::Flush::ToDisk);
         },
         "C:\\Out\\temp.zpk", std::nullopt, "Out/Temp.zpk"},
        {"a copy", "Src/a.txt",
         [] { return static_cast<bool>(copyFileKeepTime("C:\\Src\\a.txt", "C:\\Out\\A.TXT")); }, "C:\\Out\\a.txt",
         std::nullopt, "Out/A.TXT"},
        {"a folder made, then a file in it", nullptr,
         [] { return makeFolder("C:\\Out\\Disks") && writeFileAtomic("C:\\OUT\\DISKS\\Disk1.bnd", "d"); },
         "C:\\Out\\disks\\DISK1.BND", std::nullopt, "Out/Disks/Disk1.bnd"},
        {"a file deleted", "Out/Old.000",
         [] { return static_cast<bool>(deleteFile("C:\\Out\\OLD.000")); }, "C:\\Out\\old.000", "Out/Old.000",
         std::nullopt},
        // The name in another case stood for the entry deleted; the exact one made now wins.
        {"a file deleted and made again in another case",
         "Out/SETUP.EXE",
         [] {
             return deleteFile("C:\\Out\\setup.exe") && File::open("C:\\Out\\setup.exe", File::Mode::Create);
         },
         "C:\\Out\\setup.exe", "Out/SETUP.EXE", "Out/setup.exe"},
        // A folder on the way was mapped: the entry it stood for is gone, and the path with it.
        {"a file on the way deleted and made a folder in another case", "Out/Sub",
         [] {
             return deleteFile("C:\\Out\\Sub") && makeFolder("C:\\Out\\SUB") &&
                    writeFileAtomic("C:\\Out\\Sub\\x.txt", "x");
         },
         "C:\\Out\\Sub\\x.txt", std::nullopt, "Out/SUB/x.txt"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(host("Out"));
        makeHostFolder("Out");
        if (c.existing)
            makeHostFile(c.existing, "old");
        PathCache cache;
        const auto below = [this](const std::optional<std::string>& relative) {
            return relative ? std::optional<std::string>(host(*relative)) : std::nullopt;
        };
        EXPECT_EQ(hostPathOf(c.path), below(c.hostBefore)) << c.name;
        ASSERT_TRUE(c.change()) << c.name;
        EXPECT_EQ(hostPathOf(c.path), below(c.hostAfter)) << c.name;
        EXPECT_EQ(fileStatus(c.path).has_value(), c.hostAfter.has_value()) << c.name;
    }
}

// A path below a regular file names nothing, to read or to create, whether a cache lives or not,
// and whatever the cache has looked up before.
TEST_F(PathCacheTest, APathBelowAFileNamesNothingWithOrWithoutTheCache)
{
    makeHostFile("Src/a.txt", "a file");
    makeHostFile("Src/Dir/b.txt", "in a folder");
    const std::vector<std::string> paths = {
        "C:\\Src\\a.txt\\x",  "C:\\SRC\\A.TXT\\x",     "C:\\Src\\a.txt\\x\\y",          "C:\\Src\\a.txt",
        "C:\\Src\\a.txt\\", "C:\\Src\\dir\\new.txt", "C:\\Src\\A.txt\\..\\Dir\\B.TXT", "C:\\Src\\Dir\\b.txt\\z"};
    using Answers = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;
    const auto answers = [&] {
        Answers got;
        for (const std::string& path : paths)
            got.emplace_back(hostPathOf(path), hostPathForCreate(path));
        return got;
    };
    const Answers without = answers();
    EXPECT_EQ(without[0], std::make_pair(std::optional<std::string>(), std::optional<std::string>()));
    EXPECT_EQ(without[5].second, host("Src/Dir/new.txt"));
    {
        PathCache cache;
        // Twice: the second round answers from what the first kept.
        EXPECT_EQ(answers(), without);
        EXPECT_EQ(answers(), without);
        EXPECT_FALSE(writeFileAtomic("C:\\Src\\a.txt\\x", "x"));
        EXPECT_FALSE(makeFolder("C:\\Src\\a.txt\\sub"));
    }
    EXPECT_EQ(answers(), without);
    EXPECT_EQ(contents(host("Src/a.txt")), "a file");
}

TEST_F(PathCacheTest, WhatAnotherProcessDoesToAFileFoundIsSeen)
{
    makeHostFile("Src/app.exe", "first");
    makeHostFolder("Out");
    {
        PathCache cache;
        ASSERT_EQ(fileStatus("C:\\SRC\\APP.EXE")->size, 5u);
        makeHostFile("Src/app.exe", "changed bytes");
        EXPECT_EQ(fileStatus("C:\\SRC\\APP.EXE")->size, 13u);
        EXPECT_EQ(readFile("C:\\Src\\app.exe"), "changed bytes");
        ASSERT_EQ(::unlink(host("Src/app.exe").c_str()), 0);
        EXPECT_FALSE(fileStatus("C:\\SRC\\APP.EXE"));
        EXPECT_FALSE(canOpenForReading("C:\\Src\\app.exe"));

        // A folder listed while the cache lives is not looked at again until it ends.
        EXPECT_EQ(hostPathOf("C:\\Out\\later.txt"), std::nullopt);
        EXPECT_TRUE(writeFileAtomic("C:\\Out\\mine.txt", "mine"));
        makeHostFile("Out/LATER.TXT", "theirs");
    }
    // Without the cache the folder is looked at again: what the other process made is there,
    // and so is what the program made meanwhile.
    EXPECT_EQ(hostPathOf("C:\\Out\\later.txt"), host("Out/LATER.TXT"));
    EXPECT_EQ(hostPathOf("C:\\Out\\MINE.TXT"), host("Out/mine.txt"));
    EXPECT_EQ(PathCache::current(), nullptr);
}

// The status of what a path names, links followed, is the same whether the mapping looked the
// name up on the host just now (and took the status on its way) or found it in the cache, and
// with no cache: a link tells its target's, a dangling link is mapped but has none.
TEST_F(PathCacheTest, AStatusIsTheSameFirstTimeOrNotAndWithoutTheCache)
{
    makeHostFile("Src/app.exe", "MZ..");
    makeHostFolder("Src/Sub");
    std::filesystem::create_symlink(host("Src/app.exe"), host("Src/link.exe"));
    std::filesystem::create_symlink(host("Src/gone.exe"), host("Src/dangling.exe"));
    std::filesystem::create_symlink(host("Src/Sub"), host("Src/SubLink"));
    struct Case {
        const char* path;
        std::optional<std::uint64_t> size; // none: no status
        bool isFolder;
        bool maps;
    };
    const Case cases[] = {
        {"C:\\Src\\app.exe", 4, false, true},          {"C:\\Src\\LINK.EXE", 4, false, true},
        {"C:\\Src\\link.exe", 4, false, true},         {"C:\\Src\\dangling.exe", std::nullopt, false, true},
        {"C:\\Src\\SubLink", 0, true, true},           {"C:\\Src\\none.exe", std::nullopt, false, false},
    };
    for (const bool cached : {false, true}) {
        std::optional<PathCache> cache;
        if (cached)
            cache.emplace();
        for (int round = 0; round < 2; ++round)
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.path) + (cached ? " cached" : "") + " round " + std::to_string(round));
                const std::optional<FileStatus> status = fileStatus(c.path);
                ASSERT_EQ(status.has_value(), c.size.has_value());
                if (status) {
                    EXPECT_EQ(status->size, *c.size);
                    EXPECT_EQ(status->isFolder, c.isFolder);
                }
                EXPECT_EQ(hostPathOf(c.path).has_value(), c.maps);
            }
    }
}
