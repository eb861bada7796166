// Windows paths made full by their text, mapped through the drive map and matched without
// regard to case, and host paths turned back into Windows form.
#include "platform/paths.h"

#include "hostfolder.h"
#include "platform/drivemap.h"
#include "platform/filesystem.h"

using namespace halden::platform;

using PathsTest = HostFolder;

TEST_F(PathsTest, FullPathsFollowWindowsTextRules)
{
    makeHostFolder("work");
    ASSERT_EQ(::chdir(host("work").c_str()), 0);
    ASSERT_EQ(currentFolder(), "C:\\work");
    struct Case {
        const char* path;
        std::optional<std::string> full;
    };
    const Case cases[] = {
        {"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
        {"C:/a//b/", "C:\\a\\b"},
        {"C:\\..\\x", "C:\\x"},
        {"c:\\", "c:\\"},
        {"x\\y.txt", "C:\\work\\x\\y.txt"},
        {"..\\..\\up", "C:\\up"},
        {"\\top", "C:\\top"},
        {"C:rel", "C:\\work\\rel"},
        {"D:rel", "D:\\rel"},
        {"C:\\dir\\*.*", "C:\\dir\\*.*"},
        // Full as written, or all but one thing that the text rules still take out.
        {"C:\\a\\b.txt", "C:\\a\\b.txt"},
        {"C:\\.x\\..y\\z.", "C:\\.x\\..y\\z."},
        {"C:\\a\\", "C:\\a"},
        {"C:\\a\\\\b", "C:\\a\\b"},
        {"C:\\a\\.", "C:\\a"},
        {"C:\\a\\..", "C:\\"},
        {"C:\\a/b", "C:\\a\\b"},
        {"C:/a", "C:\\a"},
        {"\\\\server\\share\\x", std::nullopt},
        {"C:\\WINDOWS\\SYSTEM\\C:\\VB\\vb5.olb", std::nullopt},
        {"C:\\a\"b", std::nullopt},
        {"C:\\a\tb", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullWindowsPath(c.path), c.full) << c.path;

    // A folder of the caller's own stands for the current folder; "" for none.
    const Case fromListed[] = {
        {"x\\y.txt", "D:\\list\\x\\y.txt"}, {"..\\up", "D:\\up"}, {"\\top", "D:\\top"},
        {"D:rel", "D:\\list\\rel"},        {"C:rel", "C:\\rel"},     {"C:\\abs", "C:\\abs"},
    };
    for (const Case& c : fromListed)
        EXPECT_EQ(fullWindowsPath(c.path, "D:\\list\\"), c.full) << c.path;
    EXPECT_EQ(fullWindowsPath("x", ""), std::nullopt);
    EXPECT_EQ(fullWindowsPath("C:\\abs", ""), "C:\\abs");
}

TEST_F(PathsTest, EveryComponentIsFoundWithoutRegardToCase)
{
    makeHostFile("app/setup.exe", "MZ");
    makeHostFile("app/Readme", "mixed");
    makeHostFile("app/README", "upper");
    EXPECT_EQ(hostPathOf("C:\\App\\Setup.EXE"), host("app/setup.exe"));
    EXPECT_EQ(readFile("c:/APP/SETUP.exe"), "MZ");
    // The exact name wins; otherwise the first in the fixed order (upper case before lower).
    EXPECT_EQ(readFile("C:\\app\\Readme"), "mixed");
    EXPECT_EQ(readFile("C:\\app\\readme"), "upper");

    // Whatever maps to nothing is a missing file, never a crash.
    for (const char* missing : {"C:\\App\\Missing\\setup.exe", "C:\\App\\setup.exe\\x", "E:\\setup.exe",
                                "C:\\App\\set*.exe", "C:\\WINDOWS\\SYSTEM\\C:\\VB\\vb5.olb", "\\\\srv\\x"}) {
        EXPECT_EQ(hostPathOf(missing), std::nullopt) << missing;
        EXPECT_FALSE(fileStatus(missing)) << missing;
        EXPECT_FALSE(readFile(missing)) << missing;
    }
}

TEST_F(PathsTest, CreatingANameThatExistsInAnotherCaseReusesTheEntry)
{
    makeHostFile("app/setup.exe", "old");
    EXPECT_TRUE(writeFileAtomic("C:\\APP\\SETUP.EXE", "new"));
    EXPECT_EQ(contents(host("app/setup.exe")), "new");
    auto file = File::open("C:\\App\\New File.txt", File::Mode::Create);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->write("made"));
    EXPECT_TRUE(file->close());
    EXPECT_EQ(contents(host("app/New File.txt")), "made");
    EXPECT_FALSE(makeFolder("C:\\APP"));
    EXPECT_TRUE(makeFolder("C:\\App\\Sub"));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host("app")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"New File.txt", "Sub", "setup.exe"}));

    EXPECT_EQ(hostPathForCreate("C:\\NoSuchFolder\\x.txt"), std::nullopt);
    EXPECT_FALSE(writeFileAtomic("C:\\NoSuchFolder\\x.txt", "x"));
}

TEST_F(PathsTest, NamesInAnotherCaseFollowTheProgramsOwnChangesAndOtherProcesses)
{
    makeHostFolder("app");
    // The program's own creates, folders and deletes are seen at once.
    EXPECT_EQ(hostPathOf("C:\\APP\\DATA.TXT"), std::nullopt);
    ASSERT_TRUE(File::open("C:\\app\\Data.txt", File::Mode::Create));
    EXPECT_EQ(hostPathOf("C:\\APP\\DATA.TXT"), host("app/Data.txt"));
    ASSERT_TRUE(makeFolder("C:\\app\\Sub"));
    EXPECT_EQ(hostPathOf("C:\\app\\SUB"), host("app/Sub"));
    ASSERT_TRUE(writeFileAtomic("C:\\app\\sub\\New.ini", "x"));
    EXPECT_EQ(hostPathOf("C:\\APP\\SUB\\NEW.INI"), host("app/Sub/New.ini"));
    ASSERT_TRUE(copyFileKeepTime("C:\\app\\Sub\\new.ini", "C:\\app\\Copy.ini"));
    EXPECT_EQ(hostPathOf("C:\\app\\COPY.INI"), host("app/Copy.ini"));
    ASSERT_TRUE(deleteFile("C:\\APP\\data.txt"));
    EXPECT_EQ(hostPathOf("C:\\app\\data.txt"), std::nullopt);
    EXPECT_EQ(hostPathForCreate("C:\\app\\DATA.TXT"), host("app/DATA.TXT"));

    // Another process's change shows in the folder's times; the times are set apart here
    // because two changes within one clock tick of the host look the same.
    makeHostFile("app/Other.txt");
    setTime(host("app"), 1'000'000'000);
    EXPECT_EQ(hostPathOf("C:\\app\\OTHER.TXT"), host("app/Other.txt"));
    std::filesystem::remove(host("app/Other.txt"));
    setTime(host("app"), 1'000'000'100);
    EXPECT_EQ(hostPathOf("C:\\app\\OTHER.TXT"), std::nullopt);

    // A folder replaced by another one of the same name is a different folder.
    makeHostFile("new/Moved.txt");
    std::filesystem::rename(host("app"), host("old"));
    std::filesystem::rename(host("new"), host("app"));
    setTime(host("app"), 1'000'000'100);
    EXPECT_EQ(hostPathOf("C:\\app\\MOVED.TXT"), host("app/Moved.txt"));
    EXPECT_EQ(hostPathOf("C:\\app\\COPY.INI"), std::nullopt);
}

TEST_F(PathsTest, HostPathsComeBackInWindowsFormOnTheDriveThatHoldsThem)
{
    makeHostFile("app/caf\xc3\xa9.txt", "accent");
    EXPECT_EQ(windowsPathOf(host("app/./x/../setup.exe")), "C:\\app\\setup.exe");
    EXPECT_EQ(windowsPathOf(root), "C:\\");
    EXPECT_EQ(windowsPathOf("/usr/bin"), "Z:\\usr\\bin");
    EXPECT_EQ(windowsPathOf("/"), "Z:\\");
    // A host name in UTF-8 is a code-page name inside, and maps back to the same file.
    auto accented = windowsPathOf(host("app/caf\xc3\xa9.txt"));
    EXPECT_EQ(accented, "C:\\app\\caf\xe9.txt");
    EXPECT_EQ(readFile(accented.value_or("")), "accent");
    // Names the program cannot write: no Windows path could name them again.
    for (const char* name : {"back\\slash", "\xe4\xb8\xad", "odd*name.txt", "q?.txt", "pipe|x.txt", "a<b", "a>b",
                             "b:c.txt", "tab\t.txt", "line\nbreak", "dir\x01/x"})
        EXPECT_EQ(windowsPathOf(host(name)), std::nullopt) << name;
    // A double quote comes in, so that the field or list that takes the path refuses it by name.
    EXPECT_EQ(windowsPathOf(host("quo\"te")), "C:\\quo\"te");

    ASSERT_EQ(::chdir(root.c_str()), 0);
    EXPECT_EQ(windowsPathOf("app/setup.exe"), "C:\\app\\setup.exe");
}

TEST(DriveMap, WinePrefixDrivesThenTheSettingOverride)
{
    std::string prefix = std::string(HALDEN_TEST_TMP) + "/drivemap-prefix-" + std::to_string(::getpid());
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directories(prefix + "/drive_c");
    std::filesystem::create_symlink("../drive_c", prefix + "/dosdevices/c:");
    std::filesystem::create_symlink("/", prefix + "/dosdevices/z:");
    std::filesystem::create_symlink("/media/cdrom", prefix + "/dosdevices/d:");
    std::filesystem::create_symlink("/dev/sr0", prefix + "/dosdevices/d::"); // a raw device: not a drive

    DriveMap map = DriveMap::fromSettings("D=/srv/cd;x;M=relative;Z=;q=/srv/q/", prefix);
    EXPECT_EQ(map.root('c'), prefix + "/drive_c");
    EXPECT_EQ(map.root('D'), "/srv/cd");
    EXPECT_EQ(map.root('Q'), "/srv/q");
    EXPECT_EQ(map.root('M'), std::nullopt);
    EXPECT_EQ(map.root('Z'), std::nullopt);
    EXPECT_EQ(map.windowsPathOf(prefix + "/drive_c/windows"), "C:\\windows");
    EXPECT_EQ(map.windowsPathOf("/srv/q"), "Q:\\");
    EXPECT_EQ(map.windowsPathOf("/home"), std::nullopt);

    EXPECT_EQ(DriveMap().windowsPathOf("/home/me"), "Z:\\home\\me");
    std::filesystem::remove_all(prefix);
}

TEST_F(PathsTest, WindowsSystemTemporaryAndProgramFolders)
{
    EXPECT_EQ(windowsFolder(), "C:\\WINDOWS");
    EXPECT_EQ(systemFolder(), "C:\\WINDOWS\\SYSTEM");

    makeHostFolder("prefix/drive_c/windows/system32");
    setEnv("WINEPREFIX", host("prefix"));
    reloadHostSettings();
    EXPECT_EQ(windowsFolder(), "C:\\windows");
    EXPECT_EQ(systemFolder(), "C:\\windows\\system32");
    makeHostFolder("prefix/drive_c/windows/syswow64");
    EXPECT_EQ(systemFolder(), "C:\\windows\\syswow64");

    setEnv("HALDEN_WINDOWSDIR", "D:\\Win");
    setEnv("HALDEN_SYSTEMDIR", host("sys"));
    setEnv("HALDEN_PROGRAMDIR", host("bin"));
    setEnv("TMPDIR", host("tmp"));
    reloadHostSettings();
    EXPECT_EQ(windowsFolder(), "D:\\Win");
    EXPECT_EQ(systemFolder(), "C:\\sys");
    EXPECT_EQ(programFolder(), "C:\\bin\\");
    EXPECT_EQ(temporaryFolder(), "C:\\tmp\\");

    setEnv("HALDEN_PROGRAMDIR", "");
    reloadHostSettings();
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(programFolder(), DriveMap::fromSettings("C=" + root, "").windowsPathOf(exe).value() + "\\");
}
