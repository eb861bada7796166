// The real program run unattended on the fixture scripts (tests/fixtures/endtoend/), in both forms
// of the command line, with no display: its exit status, the files of the disk folder, every
// container decoded by libdynamite back to its source, the bound trailers and the script copy
// in the start executable unscrambled back to the annotated lines.
#include "builder/buildfixture.h"
#include "endtoend/runhalden.h"
#include "script/scriptcopykey.h"
#include "script/scriptstring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

constexpr std::int64_t kMay2001 = 989673309; // 2001-05-12 13:15:09 UTC

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct CommandLineBuild : ::testing::Test {
    fs::path scratch;

    void SetUp() override
    {
        scratch = fs::path(HALDEN_TEST_TMP) / ("endtoend-" + std::string(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }

    // Copies fixture folder `name` into the scratch folder as `as`, dating every file kMay2001.
    fs::path fixture(const std::string& name, const std::string& as)
    {
        const fs::path to = scratch / as;
        fs::copy(fs::path(HALDEN_FIXTURES) / "endtoend" / name, to, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(to)) {
            struct timespec times[2] = {{kMay2001, 0}, {kMay2001, 0}};
            ::utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
        }
        return to;
    }

    // Runs the program in `folder` with `args`; its exit status (-1 when it did not exit). What
    // it wrote to standard error is in `errors` afterwards. With `screenless`, Qt is told to use
    // its platform without a screen; the environment holds no display either way.
    int run(const fs::path& folder, const std::vector<std::string>& args, bool screenless = true)
    {
        const fs::path errorFile = scratch / "stderr.txt";
        std::vector<std::string> environment = {"TZ=UTC0", "HALDEN_PROFILE=" + (scratch / "halden.ini").string(),
                                                "HOME=" + scratch.string(), "PATH=/usr/bin:/bin"};
        if (screenless)
            environment.push_back("QT_QPA_PLATFORM=offscreen");
        const int status = halden::test::runHalden(args, environment, folder, errorFile);
        errors = contents(errorFile);
        return status;
    }

    // A scratch folder `name` holding setup.cfg with `lines` (CR LF after each).
    fs::path script(const std::string& name, const std::vector<std::string>& lines)
    {
        const fs::path folder = scratch / name;
        fs::create_directories(folder);
        std::ofstream out(folder / "setup.cfg", std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return folder;
    }

    // The names in a folder; none when it does not exist.
    static std::set<std::string> namesIn(const fs::path& folder)
    {
        std::set<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }

    std::string errors;
};

TEST_F(CommandLineBuild, BothFormsBuildTheDiskSet)
{
    struct Form {
        const char* name;
        std::function<std::vector<std::string>(const std::string& out)> args;
        bool windowless; // show 0: no window and no Qt application, so no Qt platform either
    };
    const Form forms[] = {
        {"long", [](const std::string& out) {
             return std::vector<std::string>{"cfg=setup.cfg", "builddir=" + out, "type=0", "ver=1", "show=0"};
         }, true},
        {"short", [](const std::string& out) { return std::vector<std::string>{"setup.cfg", "disks", out}; }, false},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const fs::path folder = fixture("threefiles", form.name);
        const fs::path out = folder / "out";
        ASSERT_EQ(run(folder, form.args(out.string()), !form.windowless), 1);
        // A build that completes shows no message, nor does Qt add notes of its own.
        if (form.windowless) {
            EXPECT_EQ(errors, "");
        }

        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(out / "Disks"))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"Disk1.bnd", "setup.exe"}));

        bool ok = false;
        const std::string disk = contents(out / "Disks" / "Disk1.bnd");
        const auto records = halden::test::boundRecords(disk, ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(records.size(), 3u);
        const std::tuple<const char*, const char*, bool> expected[] = {
            {"NOTES.000", "notes.txt", false}, {"TABLE.000", "table.csv", false}, {"PLAIN.000", "plain.ini", true}};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& [record, source, stored] = expected[i];
            EXPECT_EQ(records[i].name, record);
            EXPECT_TRUE(halden::test::unpacked(records[i].bytes, stored) == contents(folder / "files" / source))
                << source;
            int count = 0;
            const auto recs = halden::test::records(records[i].bytes, count);
            ASSERT_EQ(recs.size(), 1u);
            EXPECT_EQ(recs[0].entry.storedPathText(), source);
        }

        const std::string exe = contents(out / "Disks" / "setup.exe");
        EXPECT_EQ(exe.substr(exe.size() - 16, 8), std::string("[KVQMZ]\0", 8));
        EXPECT_EQ(exe.substr(0, 2), "MZ");
        const auto parts = halden::test::boundRecords(exe, ok);
        ASSERT_TRUE(ok);
        std::vector<std::string> partNames;
        for (const auto& p : parts)
            partNames.push_back(p.name);
        EXPECT_THAT(partNames, ElementsAre("setup.cfg", "cmdbox.pif", "eng32.zpk", "Temp.zpk", "kickoff.ini"));

        std::string marker;
        const auto lines = halden::test::unscrambleCopy(parts[0].bytes, halden::kScrambleKey, marker);
        EXPECT_EQ(marker, halden::kScriptCopyMarker);
        const auto size = [&](const char* name) { return std::to_string(fs::file_size(folder / "files" / name)); };
        EXPECT_THAT(lines,
                    ElementsAre("TITLE: \"End to end\"", "DEFAULTDIR: \"C:\\E2E\"",
                                "FILE: \"$DEFAULTDIR$\\NOTES.000\", From=\"files\\notes.txt\", Name=\"notes.txt\", "
                                "time=\"20010512131509\", size=" + size("notes.txt"),
                                "FILE: \"$DEFAULTDIR$\\TABLE.000\", From=\"files\\table.csv\", Name=\"table.csv\", "
                                "time=\"20010512131509\", size=" + size("table.csv"),
                                "FILE: \"$DEFAULTDIR$\\PLAIN.000\", From=\"files\\plain.ini\", nozolpak, "
                                "Name=\"plain.ini\", time=\"20010512131509\", size=" + size("plain.ini")));
    }
}

TEST_F(CommandLineBuild, FailuresEndTheProgramWithTheirExitCodes)
{
    struct Case {
        const char* fixture;
        int status; // modulo 256, as a Linux parent sees it
    };
    const Case cases[] = {{"missingextra", 1002 % 256}, {"syntaxerror", 1004 % 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const fs::path folder = fixture(c.fixture, c.fixture);
        const fs::path out = scratch / (std::string(c.fixture) + "-out");
        EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=" + out.string(), "type=0", "show=0"}), c.status);
        EXPECT_FALSE(fs::exists(out / "Disks" / "setup.exe"));
    }
}

// An unattended build never completes without a file the script names: each source it cannot
// read ends the program with 1002 and the reason on standard error, and no start executable.
TEST_F(CommandLineBuild, UnattendedBuildsStopAtASourceTheyCannotRead)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> make; // makes "src" in the folder
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "No such file or directory"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "src"); }, "Is a directory"},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "src").c_str(), 0644), 0); },
         "not a regular file"},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink("nowhere", f / "src"); },
         "No such file or directory"},
        {"a looping link", [](const fs::path& f) { fs::create_symlink("src", f / "src"); },
         "Too many levels of symbolic links"},
        {"refused", [](const fs::path& f) {
             std::ofstream(f / "src") << "secret";
             fs::permissions(f / "src", fs::perms::none);
         }, ::geteuid() == 0 ? nullptr : "Permission denied"},
    };
    for (const Case& c : cases) {
        if (!c.reason)
            continue; // the superuser reads every file
        SCOPED_TRACE(c.name);
        const fs::path folder = script(std::string("unreadable-") + c.name,
                                       {"TITLE: \"Unreadable\"", "FILE: \"$DEFAULTDIR$\\SRC.000\", From=\"src\""});
        c.make(folder);
        EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1002 % 256);
        EXPECT_THAT(errors, ::testing::HasSubstr("Cannot open file"));
        EXPECT_THAT(errors, ::testing::HasSubstr(c.reason));
        EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
        EXPECT_FALSE(fs::exists(folder / "out" / "Temp" / "SRC.000"));
    }

    // A FILE line is never continued: a From value ending in backslash-n inside its open quote
    // leaves the row after it a row of its own, which the check refuses before anything is read.
    const fs::path folder = script("linebreak", {"TITLE: \"Line break\"", "FILE: \"$DEFAULTDIR$\\A.000\", From=\"a\\n",
                                                 "b.txt\""});
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1004 % 256);
    EXPECT_THAT(errors, ::testing::HasSubstr("Syntax error: b.txt\""));
    EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
}

// Relative sources count from the script's folder, wherever the program is started.
TEST_F(CommandLineBuild, RelativeSourcesCountFromTheScriptsFolder)
{
    const fs::path folder = fixture("threefiles", "elsewhere");
    fs::create_directories(scratch / "cwd");
    ASSERT_EQ(run(scratch / "cwd", {"cfg=" + (folder / "setup.cfg").string(), "builddir=" + (folder / "out").string(),
                                    "type=0", "show=0"}),
              1)
        << errors;
    EXPECT_EQ(namesIn(folder / "out" / "Disks"), (std::set<std::string>{"Disk1.bnd", "setup.exe"}));
}

// A build folder that another build holds is refused; the hold goes with that build.
TEST_F(CommandLineBuild, OneBuildPerBuildFolder)
{
    const fs::path folder = fixture("threefiles", "locked");
    fs::create_directories(folder / "out");
    const int held = ::open((folder / "out").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1002 % 256);
    EXPECT_THAT(errors, ::testing::HasSubstr("another build is using it"));
    EXPECT_EQ(namesIn(folder / "out"), std::set<std::string>{});
    ::close(held);
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1) << errors;
}

// A bind that fails after disks were bound leaves none of them, nor the parts of a split.
TEST_F(CommandLineBuild, AFailedDiskSetLeavesNothingThatLooksComplete)
{
    const fs::path folder = script("toolarge", {"TITLE: \"Too large\"", "FILE: \"$DEFAULTDIR$\\BIG.000\", From=\"big.dat\"",
                                                "FILE: \"$DEFAULTDIR$\\HUGE.000\", From=\"huge.dat\", nobind"});
    std::ofstream(folder / "big.dat", std::ios::binary) << halden::test::randomBytes(1600000, 5);
    std::ofstream(folder / "huge.dat", std::ios::binary) << halden::test::randomBytes(800000, 6);
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "disk1=720K", "diskn=720K", "show=0"}), 1002 % 256);
    EXPECT_THAT(errors, ::testing::HasSubstr("is too large to fit into one disk"));
    EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty()) << ::testing::PrintToString(namesIn(folder / "out" / "Disks"));
    EXPECT_EQ(namesIn(folder / "out" / "Temp").count("BIG.001"), 0u);
}

// Wildcard matches never take the archive name of a plain FILE: line (source= lines too), and a
// name a line cannot carry is left out with a message.
TEST_F(CommandLineBuild, WildcardMatchesKeepTheirOwnArchiveNames)
{
    const fs::path folder = script("wildcards", {"TITLE: \"Wildcards\"",
                                                 "FILE: \"$DEFAULTDIR$\\SETUP.000\", From=\"setup.exe\", source=\"A:\\SETUP.EXE\"",
                                                 "FILE: \"$DEFAULTDIR$\\More\\*.*\", From=\"more\\\""});
    fs::create_directories(folder / "more");
    std::ofstream(folder / "setup.exe", std::ios::binary) << "the plain line's";
    std::ofstream(folder / "more" / "setup.exe", std::ios::binary) << "the match's";
    std::ofstream(folder / "more" / "a\"b.txt", std::ios::binary) << "quoted";
    ASSERT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1) << errors;
    EXPECT_THAT(errors, ::testing::HasSubstr("is left out of the build"));
    bool ok = false;
    const auto records = halden::test::boundRecords(contents(folder / "out" / "Disks" / "Disk1.bnd"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "SETUP.000");
    EXPECT_EQ(halden::test::unpacked(records[0].bytes, false), "the plain line's");
    EXPECT_EQ(records[1].name, "SETUP.010");
    EXPECT_EQ(halden::test::unpacked(records[1].bytes, false), "the match's");
}

// Two lines never write one container in Temp, nor one name beside the distribution: the script
// check refuses such lines, naming both, before anything is built; the matches of a nozolpak
// wildcard line whose 8.3 names meet get archive names of their own.
TEST_F(CommandLineBuild, EveryLineHasAContainerOfItsOwn)
{
    struct Refused {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Refused refused[] = {
        {"two nozolpak README.TXT from two folders",
         {R"(FILE: "$DEFAULTDIR$\SUB1\README.TXT", From="SUB1\README.TXT", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\SUB2\README.TXT", From="SUB2\README.TXT", nozolpak)"},
         "one container cannot hold both"},
        {"A.000 twice in two target folders",
         {R"(FILE: "$DEFAULTDIR$\SUB1\A.000", From="SUB1\README.TXT")",
          R"(FILE: "$DEFAULTDIR$\SUB1\sub\A.000", From="SUB2\README.TXT")"},
         "one container cannot hold both"},
        {"two nobind README.TXT", 
         {R"(FILE: "$DEFAULTDIR$\SUB1\README.TXT", From="SUB1\README.TXT", nobind)",
          R"(FILE: "$DEFAULTDIR$\SUB2\README.001", From="SUB2\README.TXT", nobind)"},
         "copied beside the distribution under one name"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"TITLE: \"Shared\""};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const fs::path folder = script(std::string("shared-") + std::to_string(&c - refused), lines);
        for (const char* sub : {"SUB1", "SUB2"}) {
            fs::create_directories(folder / sub);
            std::ofstream(folder / sub / "README.TXT", std::ios::binary) << "the readme of " << sub;
        }
        for (const char* type : {"type=0", "type=2"}) {
            EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", type, "show=0"}), 1004 % 256);
            EXPECT_THAT(errors, ::testing::HasSubstr(c.message));
            EXPECT_THAT(errors, ::testing::HasSubstr(c.lines[0]));
            EXPECT_THAT(errors, ::testing::HasSubstr(c.lines[1]));
            EXPECT_TRUE(namesIn(folder / "out" / "Temp").empty());
            EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
            EXPECT_TRUE(namesIn(folder / "out" / "Internet").empty());
        }
    }

    // The matches SUB1\README.TXT and SUB2\README.TXT both have the 8.3 name README.TXT.
    const fs::path folder = script("shared-matches", {"TITLE: \"Shared\"",
                                                      R"(FILE: "$DEFAULTDIR$\*.*", From="src\", nozolpak)"});
    for (const char* sub : {"SUB1", "SUB2"}) {
        fs::create_directories(folder / "src" / sub);
        std::ofstream(folder / "src" / sub / "README.TXT", std::ios::binary) << "the readme of " << sub;
    }
    struct Layout {
        const char* type;
        const char* bound;
    };
    for (const Layout layout : {Layout{"type=0", "Disks/Disk1.bnd"}, Layout{"type=2", "Internet/pack1.bnd"}}) {
        SCOPED_TRACE(layout.type);
        ASSERT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", layout.type, "show=0"}), 1) << errors;
        bool ok = false;
        const auto records = halden::test::boundRecords(contents(folder / "out" / layout.bound), ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].name, "README.TXT");
        EXPECT_EQ(halden::test::unpacked(records[0].bytes, true), "the readme of SUB1");
        EXPECT_EQ(records[1].name, "README.000");
        EXPECT_EQ(halden::test::unpacked(records[1].bytes, true), "the readme of SUB2");
    }
}

// Two nobind lines that name one source (a library installed into two folders, each line with
// an archive name of its own) copy the same bytes under one name: the build completes with the
// file beside the distribution once.
TEST_F(CommandLineBuild, TwoNobindLinesMayNameOneSource)
{
    const fs::path folder = script("nobind-twice", {"TITLE: \"Twice\"", R"(FILE: "$DEFAULTDIR$\APP.000", From="app.txt")",
                                                    R"(FILE: "$SYSDIR$\SHARED.DLL", From="lib\shared.dll", nobind)",
                                                    R"(FILE: "$DEFAULTDIR$\SHARED.000", From="LIB\Shared.DLL", nobind)"});
    fs::create_directories(folder / "lib");
    std::ofstream(folder / "lib" / "shared.dll", std::ios::binary) << "the library";
    std::ofstream(folder / "app.txt", std::ios::binary) << "the app";
    struct Layout {
        const char* type;
        const char* folder;
        std::set<std::string> names;
    };
    const Layout layouts[] = {
        {"type=0", "Disks", {"Disk1.bnd", "setup.exe", "shared.dll"}},
        {"type=1", "Onefile", {"setup.exe", "shared.dll"}},
        {"type=2", "Internet", {"pack1.bnd", "setup.ins", "shared.dll", "temp.zpk"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.type);
        ASSERT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", layout.type, "show=0"}), 1) << errors;
        EXPECT_EQ(namesIn(folder / "out" / layout.folder), layout.names);
        EXPECT_EQ(contents(folder / "out" / layout.folder / "shared.dll"), "the library");
    }
}

// A nobind file keeps its source's name beside the distribution: a name the layouts give their
// own files is refused before the build, naming the row, and the build folder stays empty.
TEST_F(CommandLineBuild, NobindNamesNeverTakeTheLayoutsOwn)
{
    for (const char* name : {"Disk2.bnd", "disk1.BND", "pack1.bnd", "setup.ins", "SETUP.exe", "temp.zpk"}) {
        SCOPED_TRACE(name);
        const std::string line = std::string(R"(FILE: "$DEFAULTDIR$\X.000", From="files\)") + name + "\", nobind";
        const fs::path folder = script(std::string("nobind-") + name,
                                       {"TITLE: \"Nobind\"", R"(FILE: "$DEFAULTDIR$\A.000", From="a.txt")", line});
        fs::create_directories(folder / "files");
        std::ofstream(folder / "files" / name, std::ios::binary) << "the user's own";
        std::ofstream(folder / "a.txt", std::ios::binary) << "a";
        EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1004 % 256);
        EXPECT_THAT(errors, ::testing::HasSubstr("under a name the build gives a file of its own"));
        EXPECT_THAT(errors, ::testing::HasSubstr(line));
        EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
    }
}

// When every archive name of a match's base is taken, the build gives up with the message the
// FILE editor gives; it never writes the match as a folder line and completes without the file.
TEST_F(CommandLineBuild, AWildcardMatchWithoutAFreeArchiveNameEndsTheBuild)
{
    std::vector<std::string> lines = {"TITLE: \"Full\""};
    std::string ext = ".000";
    do
        lines.push_back("FILE: \"$DEFAULTDIR$\\A" + ext + "\"");
    while (IncrementArchiveExt(ext));
    lines.push_back(R"(FILE: "$DEFAULTDIR$\*.txt", From="src\")");
    const fs::path folder = script("full", lines);
    fs::create_directories(folder / "src");
    std::ofstream(folder / "src" / "a.txt", std::ios::binary) << "a";
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1002 % 256);
    EXPECT_THAT(errors, ::testing::HasSubstr(
                            "All archive names of A are taken (A.000 to A.ZZ0). Please give the file another name."));
    EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
    EXPECT_TRUE(namesIn(folder / "out" / "Temp").empty());
}

// A wildcard line says what it leaves out: a source folder it cannot list ends the build as
// given up, and a name the build cannot carry is left out with a warning that says why.
TEST_F(CommandLineBuild, WildcardLinesSayWhatTheyLeaveOut)
{
    struct Folder {
        const char* name;
        std::function<void(const fs::path& src)> make;
        int status;
        const char* reason; // on standard error; nullptr: nothing is said
    };
    const Folder folders[] = {
        {"missing", [](const fs::path&) {}, 1002 % 256, "No such file or directory"},
        {"refused",
         [](const fs::path& src) {
             fs::create_directories(src);
             std::ofstream(src / "a.txt") << "a";
             fs::permissions(src, fs::perms::owner_exec);
         },
         1002 % 256, ::geteuid() == 0 ? nullptr : "Permission denied"},
        {"empty", [](const fs::path& src) { fs::create_directories(src); }, 1, nullptr},
    };
    for (const Folder& c : folders) {
        if (c.status != 1 && !c.reason)
            continue; // the superuser reads every folder
        SCOPED_TRACE(c.name);
        const fs::path folder = script(std::string("folder-") + c.name,
                                       {"TITLE: \"Folders\"", R"(FILE: "$DEFAULTDIR$\*.txt", From="src\")"});
        c.make(folder / "src");
        EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), c.status);
        if (c.reason) {
            EXPECT_THAT(errors, ::testing::HasSubstr("Cannot open file"));
            EXPECT_THAT(errors, ::testing::HasSubstr(c.reason));
            EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
        } else {
            EXPECT_THAT(errors, ::testing::Not(::testing::HasSubstr("Cannot open file")));
            EXPECT_EQ(namesIn(folder / "out" / "Disks"), (std::set<std::string>{"setup.exe"}));
        }
        if (fs::exists(folder / "src"))
            fs::permissions(folder / "src", fs::perms::owner_all, fs::perm_options::add);
    }

    struct Name {
        std::string file;  // on the host
        std::string shown; // in the warning
        const char* why;
    };
    const std::string longName = std::string(124, 'l') + ".txt";
    const Name names[] = {
        {"b:c.txt", "b:c.txt", "holds a colon"},
        {"a\\b.txt", "a?b.txt", "holds a backslash"},
        {"\xff\xfe.txt", "??.txt", "bytes that are no text"},
        {"\xc4\x85.txt", "?.txt", "a character outside the script's code page"},
        {longName, longName, "is too long: a container holds names of up to 127 characters"},
        // Names no Windows path can carry: opened as sources they would end the build.
        {"odd*name.txt", "odd*name.txt", "holds an asterisk, which no Windows file name can carry"},
        {"q?.txt", "q?.txt", "holds a question mark"},
        {"pipe|x.txt", "pipe|x.txt", "holds a vertical bar"},
        {"lt<.txt", "lt<.txt", "holds a less-than sign"},
        {"gt>.txt", "gt>.txt", "holds a greater-than sign"},
        {"quo\"te.txt", "quo\"te.txt", "holds a double quote"},
        {"ctl\x01.txt", "ctl?.txt", "holds a control character"},
        {"line\nbreak.txt", "line?break.txt", "holds a control character"},
    };
    const fs::path folder = script("names", {"TITLE: \"Names\"", R"(FILE: "$DEFAULTDIR$\*.txt", From="src\")"});
    fs::create_directories(folder / "src");
    std::ofstream(folder / "src" / "good.txt", std::ios::binary) << "good";
    std::ofstream(folder / "src" / (std::string(123, 'k') + ".txt"), std::ios::binary) << "long enough";
    for (const Name& n : names)
        std::ofstream(folder / "src" / n.file, std::ios::binary) << "left out";
    ASSERT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1) << errors;
    for (const Name& n : names) {
        SCOPED_TRACE(n.shown);
        EXPECT_THAT(errors, ::testing::HasSubstr("\"src\\" + n.shown + "\" is left out of the build: its name"));
        EXPECT_THAT(errors, ::testing::HasSubstr(n.why));
    }
    bool ok = false;
    const auto records = halden::test::boundRecords(contents(folder / "out" / "Disks" / "Disk1.bnd"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(halden::test::unpacked(records[0].bytes, false), "good");
    EXPECT_EQ(halden::test::unpacked(records[1].bytes, false), "long enough");

    // A pattern that takes the subfolders leaves out a folder of such a name, with what it holds.
    const fs::path tree = script("tree", {"TITLE: \"Tree\"", R"(FILE: "$DEFAULTDIR$\*.*", From="src\")"});
    fs::create_directories(tree / "src" / "good");
    fs::create_directories(tree / "src" / "odd|dir");
    std::ofstream(tree / "src" / "good" / "a.txt", std::ios::binary) << "in a good folder";
    std::ofstream(tree / "src" / "odd|dir" / "b.txt", std::ios::binary) << "left out";
    std::ofstream(tree / "src" / "odd*name.txt", std::ios::binary) << "left out";
    ASSERT_EQ(run(tree, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1) << errors;
    EXPECT_THAT(errors, ::testing::HasSubstr("The folder \"src\\odd|dir\" is left out of the build: its name holds "
                                             "a vertical bar, which no Windows file name can carry."));
    EXPECT_THAT(errors, ::testing::HasSubstr("The file \"src\\odd*name.txt\" is left out of the build"));
    EXPECT_THAT(errors, ::testing::Not(::testing::HasSubstr("Cannot open file")));
    const auto tree1 = halden::test::boundRecords(contents(tree / "out" / "Disks" / "Disk1.bnd"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(tree1.size(), 1u);
    EXPECT_EQ(halden::test::unpacked(tree1[0].bytes, false), "in a good folder");
}

// A double quote inside a FILE: target is refused before the build, naming the row, where it
// read as a line without From= and a build in a window went on without the file.
TEST_F(CommandLineBuild, AQuoteInsideAFileTargetIsRefused)
{
    const std::string row = R"(FILE: "$DEFAULTDIR$\A"B.000", From="a.dat")";
    const fs::path folder = script("quote", {"TITLE: \"Quote\"", row});
    std::ofstream(folder / "a.dat", std::ios::binary) << "a";
    EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1004 % 256);
    EXPECT_THAT(errors, ::testing::HasSubstr("The target of this FILE: line holds a double quote, which a script line "
                                             "cannot hold inside a value; please remove it: " + row));
    EXPECT_THAT(errors, ::testing::Not(::testing::HasSubstr("From=\" phrase")));
    EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
    EXPECT_TRUE(namesIn(folder / "out" / "Temp").empty());
}

// A source of 4 GiB or more cannot be described by a container's record: the build gives up,
// naming the file and why, before it reads a byte of it (the file is sparse: it takes no disk).
TEST_F(CommandLineBuild, ASourceOfFourGiBOrMoreIsRefusedByName)
{
    for (const char* words : {"", ", nozolpak"}) {
        SCOPED_TRACE(words);
        const fs::path folder = script(std::string("huge") + (*words ? "-stored" : ""),
                                       {"TITLE: \"Huge\"", R"(FILE: "$DEFAULTDIR$\SMALL.000", From="small.txt")",
                                        std::string(R"(FILE: "$DEFAULTDIR$\HUGE.000", From="huge.bin")") + words});
        std::ofstream(folder / "small.txt", std::ios::binary) << "small";
        { std::ofstream(folder / "huge.bin", std::ios::binary); }
        fs::resize_file(folder / "huge.bin", std::uintmax_t{1} << 32);
        EXPECT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1002 % 256);
        EXPECT_THAT(errors, ::testing::HasSubstr("This file is too large: a container holds files below 4 GiB."));
        EXPECT_THAT(errors, ::testing::HasSubstr("huge.bin"));
        EXPECT_THAT(errors, ::testing::Not(::testing::HasSubstr("could not be written completely")));
        EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
        EXPECT_EQ(namesIn(folder / "out" / "Temp").count("HUGE.000"), 0u);
    }
}

// A remark that ends in backslash-n inside an open quote is a row of its own: the FILE line
// after it is built into the distribution, not taken into the remark.
TEST_F(CommandLineBuild, ARemarkNeverSwallowsTheFileLineAfterIt)
{
    const fs::path folder = script("remark", {"TITLE: \"Remark\"", "REM logs go to \"C:\\temp\\n",
                                              "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.exe\""});
    std::ofstream(folder / "app.exe", std::ios::binary) << "the program";
    ASSERT_EQ(run(folder, {"cfg=setup.cfg", "builddir=out", "type=0", "show=0"}), 1) << errors;
    bool ok = false;
    const auto records = halden::test::boundRecords(contents(folder / "out" / "Disks" / "Disk1.bnd"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "APP.000");
    EXPECT_EQ(halden::test::unpacked(records[0].bytes, false), "the program");
}

} // namespace
