// The path and file operations of CScriptString over a scratch drive C:: the parts of a path,
// the display abbreviation, the file facts callers test and the two operations that change files.
#include "script/scriptstring.h"

#include "platform/filesystem.h"
#include "platform/hostfolder.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/pefixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace halden::platform;

// The directory keeps its closing separator or drive colon and the extension keeps its dot, so in
// each row directory, name and extension put together give back the path. The extension starts at
// the last dot: x.tar.gz splits into x.tar and .gz, while .bashrc is all extension with an empty
// name. A dot inside a folder name, as in C:\a.b\name, does not count, and slash and backslash
// both separate.
TEST(PathParts, SplitAsTheCRuntimeSplits)
{
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\A\\B\\x.txt", "C:\\A\\B\\", "x", ".txt"},
        {"x.txt", "", "x", ".txt"},
        {"C:\\x.txt", "C:\\", "x", ".txt"},
        {"C:x.txt", "C:", "x", ".txt"},
        {"C:\\a.b\\name", "C:\\a.b\\", "name", ""},
        {"C:\\dir\\", "C:\\dir\\", "", ""},
        {"dir/sub\\x.tar.gz", "dir/sub\\", "x.tar", ".gz"},
        {".bashrc", "", "", ".bashrc"},
        {"a.", "", "a", "."},
        {"C:", "C:", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const CScriptString path(c.path);
        EXPECT_EQ(path.GetFileDir(), c.dir) << c.path;
        EXPECT_EQ(path.GetFileName(), c.name) << c.path;
        EXPECT_EQ(path.GetFileExt(), c.ext) << c.path;
        EXPECT_EQ(GetFileNameExt(c.path), std::string(c.name) + c.ext) << c.path;
    }
    // The string it is called on is the tail and the argument goes in front, with no separator
    // added: the backslash has to come with the folder.
    EXPECT_EQ(CScriptString("x.cfg").PrefixedBy("C:\\Temp\\"), "C:\\Temp\\x.cfg");
}

TEST(PathParts, AbbreviatePathKeepsTheDriveAndTheTrailingPartsThatFit)
{
    const std::string longPath = "C:\\Program Files\\Some Vendor\\Application\\bin\\tool.exe"; // 53 characters
    struct Case {
        std::string path;
        int max;
        std::string result;
    } cases[] = {
        {longPath, 30, "C:\\...\\bin\\tool.exe"},
        {longPath, 31, "C:\\...\\Application\\bin\\tool.exe"},
        {longPath, 53, "C:\\...\\Some Vendor\\Application\\bin\\tool.exe"}, // exactly m: shortened
        {longPath, 54, longPath},                                               // shorter than m
        {longPath, 19, longPath},                                               // m below 20
        {"\\\\server\\share\\a very long folder name\\file.txt", 20,
         "\\\\server\\share\\a very long folder name\\file.txt"},               // no colon
        {"C:\\a-first-folder-name-that-is-long\\a-file-name-that-does-not-fit.txt", 20, "C:\\..."},
        {"C:" + std::string(30, 'x'), 20, "C:x..."},                            // no backslash at all
    };
    for (const Case& c : cases) {
        const CScriptString result = CScriptString(c.path).AbbreviatePath(c.max);
        EXPECT_EQ(result, c.result) << c.path << " " << c.max;
        // The limit holds only for a shortened result. A path returned unchanged may be longer
        // than max, as the 53 characters under a limit of 19 are.
        if (result != c.path) {
            EXPECT_LE(result.size(), static_cast<std::size_t>(c.max));
        }
    }
}

class FileHelpers : public HostFolder {
protected:
    // Declared before the scope that is built on it: members are constructed in this order and
    // destroyed in reverse, so the sink outlives its scope.
    RecordingMessageSink messages;
    ScopedMessageSink scope {messages};
};

// A length of 0 has three meanings here: an empty file, a folder or a missing name. Callers need
// Exists and CanOpen to tell them apart, and only CanOpen separates a file from a folder, since
// Exists is true for both and for the drive's root.
TEST_F(FileHelpers, ExistsLengthAndOpenTellFilesFoldersAndMissingNames)
{
    makeHostFile("Docs/ReadMe.txt", "12345");
    makeHostFile("Docs/empty.txt", "");
    struct Case {
        const char* path;
        bool exists;
        std::uint32_t length;
        bool canOpen;
    } cases[] = {
        {"", false, 0, false},
        {"C:\\docs\\readme.TXT", true, 5, true},
        {"C:\\Docs\\empty.txt", true, 0, true},
        {"C:\\Docs", true, 0, false},
        {"C:\\", true, 0, false},
        {"C:\\Docs\\missing.txt", false, 0, false},
        {"C:\\Nowhere\\x.txt", false, 0, false},
        {"Q:\\unmapped.txt", false, 0, false},
    };
    for (const Case& c : cases) {
        const CScriptString path(c.path);
        EXPECT_EQ(path.Exists(), c.exists) << c.path;
        EXPECT_EQ(path.GetFileLen(), c.length) << c.path;
        EXPECT_EQ(path.CanOpen(), c.canOpen) << c.path;
    }
}

// Both calls look the name up on disk and answer in its stored case, whatever case was asked for.
// A name that already fits the 8.3 form stays as stored; Long File Name.text loses its blanks, is
// cut to six characters plus ~1, and its extension to three. A wildcard yields the long name of a
// match but no short path.
TEST_F(FileHelpers, LongAndShortNamesAsStored)
{
    makeHostFile("Docs/ReadMe.txt");
    makeHostFile("Docs/Long File Name.text");
    makeHostFolder("Docs/Sub Folder");
    struct Case {
        const char* path;
        const char* longName;
        const char* shortPath;
    } cases[] = {
        {"C:\\docs\\readme.txt", "ReadMe.txt", "C:\\Docs\\ReadMe.txt"},
        {"C:\\Docs\\long file name.text", "Long File Name.text", "C:\\Docs\\LONGFI~1.TEX"},
        {"C:\\Docs\\sub folder", "Sub Folder", "C:\\Docs\\SUBFOL~1"},
        {"C:\\Docs\\read*.*", "ReadMe.txt", ""},
        {"C:\\Docs\\missing.txt", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CScriptString(c.path).GetLongName(), c.longName) << c.path;
        EXPECT_EQ(CScriptString(c.path).GetShortPath(), c.shortPath) << c.path;
    }
}

TEST_F(FileHelpers, FileVersionNeedsAResourceWithAKnownFileType)
{
    // Without an error code argument copy_file throws, so an absent fixture fails the test here
    // and is not mistaken for a file without a version.
    for (const char* name : {"app32.exe", "unknown32.dll", "win16.dll", "noversion.exe"})
        std::filesystem::copy_file(peFixturePath(name), host(name));
    // Each half holds two 16-bit numbers, the higher one first: 0x0003000A and 0x00000067 read as
    // 3.10.0.103.
    struct Case {
        const char* path;
        bool found;
        std::uint32_t ms;
        std::uint32_t ls;
    } cases[] = {
        {"C:\\APP32.EXE", true, 0x00060000, 0x00000001},
        {"C:\\win16.dll", true, 0x0003000A, 0x00000067},
        {"C:\\unknown32.dll", false, 7, 7}, // file type 0: unknown
        {"C:\\noversion.exe", false, 7, 7},
        {"C:\\missing.exe", false, 7, 7},
    };
    for (const Case& c : cases) {
        // A start value that no fixture yields shows that a failed call leaves both outputs
        // untouched.
        std::uint32_t ms = 7;
        std::uint32_t ls = 7;
        EXPECT_EQ(CScriptString(c.path).GetFileVersion(ms, ls), c.found) << c.path;
        EXPECT_EQ(ms, c.ms) << c.path;
        EXPECT_EQ(ls, c.ls) << c.path;
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// The conversion itself is checked against zip in the platform's tests; here the outputs and
// the code on success and failure.
TEST_F(FileHelpers, DosDateTimeInLocalTimeOrAnErrorWithZeroOutputs)
{
    // The rule is spelled out in full, so the result depends neither on the machine's own zone nor
    // on its zone files. The C library takes up the new value at tzset.
    setEnv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
    makeHostFile("a.txt");
    setTime(host("a.txt"), 981169506); // 2001-02-03 03:05:06 UTC, 04:05:06 in CET
    makeHostFile("old.txt");
    setTime(host("old.txt"), 315000000); // 1979
    // The date packs years since 1980, month and day: 0x2A43 is 21, 2 and 3. The time packs hours,
    // minutes and seconds halved: 0x20A3 is 4, 5 and 3, the last standing for 6 seconds. A 1979
    // file has no such date, hence an error although the file exists.
    struct Case {
        const char* path;
        int result;
        std::uint16_t date;
        std::uint16_t time;
    } cases[] = {
        {"C:\\A.TXT", 0, 0x2A43, 0x20A3},
        {"C:\\missing.txt", 2, 0, 0},
        {"C:\\old.txt", 87, 0, 0},
    };
    for (const Case& c : cases) {
        // Unlike the version query, a failure here overwrites the outputs with zero, which the
        // start value of 1 makes visible.
        std::uint16_t date = 1;
        std::uint16_t time = 1;
        EXPECT_EQ(CScriptString(c.path).GetDosDateTime(date, time), c.result) << c.path;
        EXPECT_EQ(date, c.date) << c.path;
        EXPECT_EQ(time, c.time) << c.path;
    }
    ::unsetenv("TZ");
    ::tzset();
}

// The sign is that of the file the call is made on: -1 when it is the older one. Since 0 also
// stands for a missing file on either side, it does not prove that two files are equally old.
TEST_F(FileHelpers, CompareFileTimesToTheNanosecondAndZeroWhenEitherIsMissing)
{
    for (const char* name : {"old", "new", "same"})
        makeHostFile(name);
    setTime(host("old"), 1000000000, 1);
    setTime(host("new"), 1000000000, 2);
    setTime(host("same"), 1000000000, 2);
    struct Case {
        const char* mine;
        const char* other;
        int result;
    } cases[] = {
        {"C:\\old", "C:\\new", -1},
        {"C:\\new", "C:\\old", 1},
        {"C:\\new", "C:\\SAME", 0},
        {"C:\\old", "C:\\missing", 0},
        {"C:\\missing", "C:\\old", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScriptString(c.mine).CompareFileTimes(c.other), c.result) << c.mine << " " << c.other;
}

TEST_F(FileHelpers, CopyFileKeepTimeGivesEqualTimesAndLeavesAFileCopiedOntoItself)
{
    makeHostFile("src/Data.bin", "payload");
    setTime(host("src/Data.bin"), 1234567890, 123456789);
    makeHostFolder("out");
    ASSERT_TRUE(CopyFileKeepTime("C:\\src\\data.bin", "C:\\out\\copy.bin"));
    EXPECT_EQ(contents(host("out/copy.bin")), "payload");
    EXPECT_EQ(CScriptString("C:\\out\\copy.bin").CompareFileTimes("C:\\src\\Data.bin"), 0);

    // A link to the source has a different path but is the same file, so comparing names would
    // miss it, and opening it for writing would empty the source before it was read.
    std::filesystem::create_symlink(host("src/Data.bin"), host("out/link.bin"));
    for (const char* target : {"C:\\src\\Data.bin", "C:\\SRC\\DATA.BIN", "C:\\out\\link.bin"}) {
        EXPECT_TRUE(CopyFileKeepTime("C:\\src\\Data.bin", target)) << target;
        EXPECT_EQ(contents(host("src/Data.bin")), "payload") << target;
    }
    // A missing source must fail without touching the target, which still holds the earlier copy.
    EXPECT_FALSE(CopyFileKeepTime("C:\\src\\missing.bin", "C:\\out\\copy.bin"));
    EXPECT_EQ(contents(host("out/copy.bin")), "payload");
}

// The pattern covers one folder only, so a file in a subfolder survives *.*, and the read-only
// attribute does not stop a deletion.
TEST_F(FileHelpers, DeleteFolderFilesDeletesMatchingFilesAndSkipsFolders)
{
    makeHostFile("Disks/DISK1.000");
    makeHostFile("Disks/readme.txt");
    makeHostFile("Disks/Sub/inner.txt");
    ASSERT_TRUE(setReadOnly("C:\\Disks\\readme.txt", true));
    makeHostFolder("Empty");

    // Nothing to delete counts as success, whether the folder is empty, no name matches or the
    // folder does not exist.
    EXPECT_TRUE(CScriptString("C:\\Empty\\*.*").DeleteFolderFiles());
    EXPECT_TRUE(CScriptString("C:\\Disks\\*.none").DeleteFolderFiles());
    EXPECT_TRUE(CScriptString("C:\\Nowhere\\*.*").DeleteFolderFiles());

    EXPECT_TRUE(CScriptString("C:\\disks\\*.*").DeleteFolderFiles());
    EXPECT_FALSE(std::filesystem::exists(host("Disks/DISK1.000")));
    EXPECT_FALSE(std::filesystem::exists(host("Disks/readme.txt")));
    EXPECT_TRUE(std::filesystem::exists(host("Disks/Sub/inner.txt")));
}

// A kept file is recognised as the same file on disk and not by its text: other case, forward
// slashes and a dot segment all match. The link in Temp stays because the list names the file it
// points to.
TEST_F(FileHelpers, DeleteFolderFilesKeepsTheListedFilesUnderAnySpelling)
{
    makeHostFile("Temp/setup.exe");
    makeHostFile("Temp/data.zpk");
    makeHostFile("Temp/Readme.txt");
    makeHostFile("Temp/placed.bnd");
    makeHostFile("src/app.dll");
    std::filesystem::create_symlink(host("src/app.dll"), host("Temp/app.dll"));
    // The missing and the empty entry come before the last one on purpose of the check: they must
    // neither cause a failure nor end the list early, or placed.bnd would be deleted.
    const std::vector<std::string> keep = {"C:\\TEMP\\SETUP.EXE", "c:/temp/./readme.TXT", "C:\\src\\app.dll",
                                           "C:\\Temp\\missing.bin", "",
                                           "C:\\Temp\\placed.bnd"};
    EXPECT_TRUE(CScriptString("C:\\Temp\\*.*").DeleteFolderFiles(keep));
    EXPECT_TRUE(std::filesystem::exists(host("Temp/setup.exe")));
    EXPECT_TRUE(std::filesystem::exists(host("Temp/Readme.txt")));
    // Asks about the link itself, as exists would follow it to the file in src.
    EXPECT_TRUE(std::filesystem::is_symlink(host("Temp/app.dll")));
    EXPECT_TRUE(std::filesystem::exists(host("Temp/placed.bnd")));
    // The one unlisted file is gone, so the others survived through the list and not because
    // nothing was deleted.
    EXPECT_FALSE(std::filesystem::exists(host("Temp/data.zpk")));
}

TEST_F(FileHelpers, TempPathIsTheHostTemporaryFolderWithATrailingBackslash)
{
    makeHostFolder("tmp");
    setEnv("TMPDIR", host("tmp"));
    // Starts with other text to show that the call replaces the string and does not append to it.
    CScriptString path("anything");
    path.SetToTempPath();
    EXPECT_EQ(path, "C:\\tmp\\");
}

// The class id and the version between the # signs select the registry entry. The id matches in
// either case, and the file name after the semicolon may be absent. An unknown id or version, a
// text without a brace, or a request for the other platform than win32 gives an empty path.
TEST_F(FileHelpers, TypeLibPathFromTheClassRootOrEmpty)
{
    // The variable has to be set before both reloads, which would otherwise run with the previous
    // setting.
    setEnv("HALDEN_REGISTRY", HALDEN_FIXTURES "/registry/regedit4.reg");
    reloadHostSettings();
    reloadMachineRegistry();
    struct Case {
        const char* reference;
        bool win32;
        const char* path;
    } cases[] = {
        {"Object={00020430-0000-0000-C000-000000000046}#2.0#0; STDOLE2.TLB", true,
         "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB"},
        {"Object={00020430-0000-0000-c000-000000000046}#2.0#0", true, "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB"},
        {"Object={00020430-0000-0000-C000-000000000046}#2.0#0; STDOLE2.TLB", false, ""},
        {"Object={00020430-0000-0000-C000-000000000046}#9.9#0; STDOLE2.TLB", true, ""},
        {"Object={FFFFFFFF-0000-0000-0000-000000000000}#1.0#0; NONE.OCX", true, ""},
        {"no brace at all", true, ""},
    };
    for (const Case& c : cases) {
        // The old text must be gone even when nothing is found, so a caller can test the path for
        // emptiness.
        std::string path = "left over";
        // Compares addresses: the call returns the caller's own string and not a copy.
        EXPECT_EQ(&CScriptString(c.reference).GetTypeLibPath(path, c.win32), &path);
        EXPECT_EQ(path, c.path) << c.reference;
    }
    // Settings and registry outlive this test, so both are loaded again to keep the fixture's
    // entries out of later ones.
    setEnv("HALDEN_REGISTRY", "");
    reloadHostSettings();
    reloadMachineRegistry();
}
