// The real program's unattended builds and their outputs: with and without a display no box
// waits, a rebuild that cannot write keeps the old output, a failed write names its file and
// the system's reason (also under a file-size limit), a kept container that no longer holds its
// source is made again, ended builds' temporaries are cleared, linked layout folders and a
// read-only build folder are refused, and a script name the build cannot carry is refused with
// what is wrong with it.
#include "builder/buildfixture.h"
#include "containers/explodeoracle.h"
#include "endtoend/runhalden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr int kGivenUp = 1002 % 256;
constexpr int kRefused = 1004 % 256;
// A Build, not Rebuild All (the command line's default): Temp is kept.
const std::vector<std::string> kBuild = {"rebuild=0"};

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string randomText(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// The program's own messages on standard error, without what Qt says about its platform.
std::string messagesOf(const std::string& errors)
{
    std::istringstream in(errors);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("QStandardPaths") && line.find("plugin") == std::string::npos)
            kept += line + "\n";
    return kept;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
    return names;
}

// Every file of `folder` by name, with its bytes; empty when there is no folder.
std::map<std::string, std::string> filesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = contents(entry.path());
    return files;
}

// The folder of the disk set (type 0) or the Internet set (type 2) of the build folder `out`,
// and the folder the program lays a new set out in beside it.
fs::path setFolder(const fs::path& out, int type) { return out / (type == 0 ? "Disks" : "Internet"); }
fs::path layingFolder(const fs::path& out, int type) { return out / (type == 0 ? "Disk~" : "Interne~"); }

// The bound files of a set in their order: Disk1.bnd, Disk2.bnd ... or pack1.bnd, pack2.bnd ...
std::vector<fs::path> boundFilesOf(const fs::path& set, int type)
{
    std::vector<fs::path> bound;
    for (int n = 1; fs::exists(set / ((type == 0 ? "Disk" : "pack") + std::to_string(n) + ".bnd")); ++n)
        bound.push_back(set / ((type == 0 ? "Disk" : "pack") + std::to_string(n) + ".bnd"));
    return bound;
}

struct UnattendedOutputs : ::testing::Test {
    fs::path scratch;
    std::string errors;

    void SetUp() override
    {
        scratch = fs::path(HALDEN_TEST_TMP) /
                  ("outputs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
    }

    // The environment of a user's shell; `display` empty: none at all (no DISPLAY, no Qt
    // platform named).
    std::vector<std::string> environment(const std::string& display = {}) const
    {
        std::vector<std::string> env = {"HALDEN_PROFILE=" + (scratch / "halden.ini").string(), "HOME=" + scratch.string(),
                                        "PATH=/usr/bin:/bin", "TZ=UTC0"};
        if (!display.empty())
            env.push_back("DISPLAY=" + display);
        return env;
    }

    // Runs the program unattended in `folder`, with the further command-line `options` and under
    // a file-size limit when one is given: its exit status; its standard error in `errors`.
    int build(const fs::path& folder, const std::string& cfg, int type, const std::vector<std::string>& env = {},
              const std::vector<std::string>& options = {}, std::optional<rlim_t> fileSizeLimit = std::nullopt)
    {
        const fs::path errorFile = scratch / "stderr.txt";
        std::vector<std::string> args = {"cfg=" + cfg, "builddir=out", "type=" + std::to_string(type), "show=0"};
        args.insert(args.end(), options.begin(), options.end());
        const int status =
            halden::test::runHalden(args, env.empty() ? environment() : env, folder, errorFile, fileSizeLimit);
        errors = contents(errorFile);
        return status;
    }

    // build() with every file the program writes limited to `bytes`: a write past it fails with
    // the system's "File too large", as a full disk fails one with "No space left on device".
    int buildWithFileLimit(rlim_t bytes, const fs::path& folder, const std::string& cfg, int type,
                           const std::vector<std::string>& options = {})
    {
        struct rlimit old {};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // The limit and the ignored signal go to the program with its start.
        const struct rlimit limited = {bytes, old.rlim_max};
        ::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const int status = build(folder, cfg, type, {}, options);
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, SIG_DFL);
        return status;
    }

    // A folder `name` holding `cfg` with `lines` (CR LF after each) and the files `sources`.
    fs::path script(const std::string& name, const std::vector<std::string>& lines,
                    const std::vector<std::pair<std::string, std::string>>& sources = {},
                    const std::string& cfg = "setup.cfg")
    {
        const fs::path folder = scratch / name;
        fs::create_directories(folder);
        std::ofstream out(folder / cfg, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        for (const auto& [file, bytes] : sources)
            std::ofstream(folder / file, std::ios::binary) << bytes;
        return folder;
    }

    static std::vector<std::string> oneFile()
    {
        return {"TITLE: \"Outputs\"", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.dat\""};
    }
};

// Xvfb on a display number of its own choosing, for as long as the object lives.
class DisplayServer {
public:
    DisplayServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~DisplayServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    const std::string& display() const { return m_display; } // empty when it did not start

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// show=0 needs no display and never waits for a click: the question of a rebuild over the old
// executable is printed with the unattended answer it takes, the same with a display server as
// without any display.
TEST_F(UnattendedOutputs, ShowZeroRunsAndAnswersTheSameWithAndWithoutADisplay)
{
    DisplayServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const std::pair<const char*, std::string> displays[] = {{"no display", ""}, {"a display server", server.display()}};
    std::string outcome[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(displays[i].first);
        const fs::path folder = script(std::string("display-") + std::to_string(i), oneFile(), {{"app.dat", "the app"}});
        const std::vector<std::string> env = environment(displays[i].second);
        ASSERT_EQ(build(folder, "setup.cfg", 1, env), 1) << errors;
        ASSERT_EQ(build(folder, "setup.cfg", 1, env), 1) << errors;
        EXPECT_THAT(errors, HasSubstr("Output file exists.  Overwrite? OK (unattended)\n"));
        outcome[i] = messagesOf(errors);
        EXPECT_EQ(namesIn(folder / "out" / "Onefile"), std::set<std::string>{"setup.exe"});
    }
    EXPECT_EQ(outcome[0], outcome[1]);
}

// A one-file rebuild that cannot write its executable keeps the old one and says why.
TEST_F(UnattendedOutputs, AFailedOneFileRebuildKeepsTheOldExecutable)
{
    const fs::path folder = script("onefile", oneFile(), {{"app.dat", "the app"}});
    ASSERT_EQ(build(folder, "setup.cfg", 1), 1) << errors;
    const fs::path exe = folder / "out" / "Onefile" / "setup.exe";
    const std::string old = contents(exe);
    fs::permissions(exe, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::ofstream(folder / "app.dat", std::ios::binary) << "a newer app";

    EXPECT_EQ(build(folder, "setup.cfg", 1), kGivenUp);
    EXPECT_THAT(errors, HasSubstr("File read/write error!"));
    EXPECT_THAT(errors, HasSubstr("Onefile\\setup.exe"));
    EXPECT_THAT(errors, HasSubstr("(Permission denied)"));
    EXPECT_TRUE(contents(exe) == old);
    EXPECT_EQ(namesIn(folder / "out" / "Onefile"), std::set<std::string>{"setup.exe"}) << "no temporary file stays";
}

// FILE lines without From= cannot be asked about: the question is printed with the answer the
// build takes, No, and the build gives up.
TEST_F(UnattendedOutputs, LinesWithoutFromGiveTheBuildUp)
{
    const fs::path folder = script("nofrom", {"TITLE: \"No From\"", "FILE: \"$DEFAULTDIR$\\APP.000\"",
                                              "FILE: \"$DEFAULTDIR$\\B.000\", From=\"b.dat\""},
                                   {{"b.dat", "b"}});
    EXPECT_EQ(build(folder, "setup.cfg", 0), kGivenUp);
    EXPECT_THAT(errors, HasSubstr("Some files don't have the \"From=\" phrase or don't exist, do you wish to "
                                  "continue? No (unattended)\n"));
    EXPECT_TRUE(namesIn(folder / "out" / "Disks").empty());
}

// A write that the system refuses says which file and why: here every file the program writes
// may hold 64 KiB at most (the system's "File too large"), as a full disk would say "No space
// left on device".
TEST_F(UnattendedOutputs, AFailedWriteNamesTheFileAndTheSystemsReason)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sources;
        const char* message;
        const char* file;
    };
    const Case cases[] = {
        {"a container", {{"app.dat", randomText(200000, 1)}, {"b.dat", "b"}}, "Write file error", "Temp\\APP.000"},
        {"a disk", {{"app.dat", randomText(40000, 2)}, {"b.dat", randomText(40000, 3)}}, "File read/write error!",
         "Disks\\Disk1.bnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = script(c.name, {"TITLE: \"Limited\"", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.dat\"",
                                                "FILE: \"$DEFAULTDIR$\\B.000\", From=\"b.dat\""},
                                       c.sources);
        EXPECT_EQ(buildWithFileLimit(65536, folder, "setup.cfg", 0), kGivenUp);
        EXPECT_THAT(errors, HasSubstr(c.message));
        EXPECT_THAT(errors, HasSubstr(c.file));
        EXPECT_THAT(errors, HasSubstr("(File too large)"));
        EXPECT_FALSE(fs::exists(folder / "out" / "Disks" / "setup.exe"));
    }
}

// A file-size limit (a shell's `ulimit -f`) makes the write past it fail: the build gives up naming
// the file and the system's "File too large", as after any other failed write, and leaves no
// temporary behind; the script copy of the last build stays whole.
TEST_F(UnattendedOutputs, AFileSizeLimitEndsTheBuildWithAMessage)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> sources; // for the limited build
        const char* file;
    };
    const Case cases[] = {
        {"a container", {{"app.dat", randomText(200000, 4)}}, "Temp\\APP.000"},
        {"a disk", {{"app.dat", randomText(40000, 5)}, {"b.dat", randomText(40000, 6)}}, "Disks\\Disk1.bnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = script(std::string("ulimit ") + c.name,
                                       {"TITLE: \"Limited\"", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.dat\"",
                                        "FILE: \"$DEFAULTDIR$\\B.000\", From=\"b.dat\""},
                                       {{"app.dat", "the app"}, {"b.dat", "b"}});
        ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
        const fs::path copy = folder / "out" / "Temp" / "setup.cfg";
        const std::string copied = contents(copy);
        ASSERT_FALSE(copied.empty());
        for (const auto& [file, bytes] : c.sources)
            std::ofstream(folder / file, std::ios::binary) << bytes;

        EXPECT_EQ(build(folder, "setup.cfg", 0, {}, kBuild, 65536), kGivenUp);
        EXPECT_THAT(errors, HasSubstr(c.file));
        EXPECT_THAT(errors, HasSubstr("(File too large)"));
        for (const fs::path& written : {folder / "out", folder / "out" / "Temp", folder / "out" / "Disks"})
            for (const std::string& name : namesIn(written))
                EXPECT_FALSE(name.starts_with(".")) << name;
        // A copy of this build's lines when the layout was reached, else the last build's.
        if (std::string(c.name) == "a container") {
            EXPECT_EQ(contents(copy), copied);
        } else {
            EXPECT_GT(contents(copy).size(), 0u);
        }
    }
}

// A Build does not take a container of an earlier build that no longer holds its source: one
// byte changed in its stream, it is made again and the distribution holds the source's bytes;
// a source made read-only since gets a container whose record says so.
TEST_F(UnattendedOutputs, ABuildMakesAKeptContainerAgainWhenItNoLongerHoldsItsSource)
{
    const std::string app = randomText(30000, 8) + std::string(30000, 'a');
    const fs::path folder = script("kept", {"TITLE: \"Kept\"", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.dat\"",
                                            "FILE: \"$DEFAULTDIR$\\B.000\", From=\"b.dat\""},
                                   {{"app.dat", app}, {"b.dat", "b"}});
    ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
    const fs::path container = folder / "out" / "Temp" / "APP.000";
    const std::string made = contents(container);
    ASSERT_GT(made.size(), 300u);
    std::string damaged = made;
    damaged[226 + (made.size() - 226) / 2] ^= 0x40;
    std::ofstream(container, std::ios::binary | std::ios::trunc) << damaged;
    const auto disks = [&] {
        std::string all;
        for (const std::string& name : namesIn(folder / "out" / "Disks"))
            all += contents(folder / "out" / "Disks" / name);
        return all;
    };

    ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
    EXPECT_TRUE(contents(container) == made);
    EXPECT_NE(disks().find(made), std::string::npos);
    EXPECT_EQ(disks().find(damaged), std::string::npos);
    std::string expanded;
    const halden::test::Exploded decoded =
        halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, made.substr(226), app.size(), expanded);
    EXPECT_TRUE(decoded.ok) << decoded.failure;
    EXPECT_TRUE(expanded == app);

    // The record's attributes at offset 128 of the record after the 58-byte header.
    const auto attributes = [&] { return static_cast<unsigned char>(contents(container)[58 + 128]); };
    EXPECT_EQ(attributes(), 0x20);
    fs::permissions(folder / "app.dat", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
    EXPECT_EQ(attributes(), 0x21);
    EXPECT_NE(disks().find(contents(container)), std::string::npos);
}

// A build removes the temporaries that builds killed part way left in the folders it writes:
// those of a process that has ended go, those of a living one (this test) stay, and so does
// every other file.
TEST_F(UnattendedOutputs, ABuildClearsTheTemporariesOfEndedBuilds)
{
    const fs::path folder = script("temporaries", oneFile(), {{"app.dat", "the app"}});
    ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string living = std::to_string(::getpid());
    const fs::path out = folder / "out";
    const std::vector<fs::path> gone = {out / "Temp" / (".APP.000.tmp" + dead + "-3"),
                                        out / "Temp" / (".setup.cfg.tmp" + dead + "-12"),
                                        out / "Disks" / (".Disk1.bnd.tmp" + dead + "-4"), out / (".x.ins.tmp" + dead + "-1")};
    const std::vector<fs::path> kept = {out / "Temp" / (".APP.000.tmp" + living + "-5"),
                                        out / "Temp" / ("notes.tmp" + dead + "-1"), out / "Temp" / ".APP.000.tmpx-1"};
    for (const fs::path& path : gone)
        std::ofstream(path) << "left by a killed build";
    for (const fs::path& path : kept)
        std::ofstream(path) << "not an ended build's";

    ASSERT_EQ(build(folder, "setup.cfg", 0, {}, kBuild), 1) << errors;
    for (const fs::path& path : gone)
        EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}

// A build that gives up at a missing source leaves in Temp no container under another name:
// those the compression pool's workers wrote ahead for later lines go with it.
TEST_F(UnattendedOutputs, AGivenUpBuildLeavesNoContainerUnderAnotherName)
{
    std::vector<std::string> lines = {"TITLE: \"Given up\"", "FILE: \"$DEFAULTDIR$\\BIG.000\", From=\"big.dat\"",
                                      "FILE: \"$DEFAULTDIR$\\GONE.000\", From=\"gone.dat\""};
    // The first line's source takes a while, so the workers have written the later ones by then.
    std::vector<std::pair<std::string, std::string>> sources = {{"big.dat", randomText(3 << 20, 7)}};
    for (int i = 0; i < 40; ++i) {
        lines.push_back("FILE: \"$DEFAULTDIR$\\S" + std::to_string(i) + ".000\", From=\"s" + std::to_string(i) + ".dat\"");
        sources.emplace_back("s" + std::to_string(i) + ".dat", "small file " + std::to_string(i));
    }
    const fs::path folder = script("givenup", lines, sources);
    EXPECT_EQ(build(folder, "setup.cfg", 0), kGivenUp);
    EXPECT_THAT(errors, HasSubstr("gone.dat"));
    const std::set<std::string> left = namesIn(folder / "out" / "Temp");
    EXPECT_TRUE(left.contains("BIG.000"));
    for (const std::string& name : left)
        EXPECT_FALSE(name.starts_with(".")) << name;
}

// A layout folder that is a link is refused before anything is deleted or written: the folder
// it names keeps its files and gets none.
TEST_F(UnattendedOutputs, ALinkedLayoutFolderIsRefused)
{
    struct Case {
        const char* folder;
        int type;
    };
    const Case cases[] = {{"Disks", 0}, {"Internet", 2}, {"Temp", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = script(std::string("link-") + c.folder, oneFile(), {{"app.dat", "the app"}});
        const fs::path victim = folder / "victim";
        fs::create_directories(victim);
        std::ofstream(victim / "keep.txt") << "someone's file";
        fs::create_directories(folder / "out");
        fs::create_directory_symlink(victim, folder / "out" / c.folder);
        EXPECT_EQ(build(folder, "setup.cfg", c.type), kGivenUp);
        EXPECT_THAT(errors, HasSubstr("is a link to another place"));
        EXPECT_EQ(namesIn(victim), std::set<std::string>{"keep.txt"});
        EXPECT_TRUE(fs::is_symlink(folder / "out" / c.folder));
    }
}

// An output that is a link is replaced by the new file; what the link names is never written.
TEST_F(UnattendedOutputs, ALinkedOutputIsReplacedNeverWrittenThrough)
{
    const fs::path folder = script("linked-exe", oneFile(), {{"app.dat", "the app"}});
    std::ofstream(folder / "victim.txt") << "someone's file";
    fs::create_directories(folder / "out" / "Onefile");
    fs::create_symlink(folder / "victim.txt", folder / "out" / "Onefile" / "setup.exe");
    EXPECT_EQ(build(folder, "setup.cfg", 1), 1) << errors;
    EXPECT_EQ(contents(folder / "victim.txt"), "someone's file");
    EXPECT_FALSE(fs::is_symlink(folder / "out" / "Onefile" / "setup.exe"));
    EXPECT_EQ(contents(folder / "out" / "Onefile" / "setup.exe").substr(0, 2), "MZ");
}

// Messages say what is wrong: a build folder that cannot be written, and script names the build
// cannot carry.
TEST_F(UnattendedOutputs, MessagesNameTheCause)
{
    const fs::path readOnly = script("readonly", oneFile(), {{"app.dat", "the app"}});
    fs::create_directories(readOnly / "out");
    fs::permissions(readOnly / "out", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(build(readOnly, "setup.cfg", 0), kGivenUp);
    EXPECT_THAT(errors, HasSubstr("cannot be written"));
    EXPECT_THAT(errors, Not(HasSubstr("Output file name is invalid!")));
    fs::permissions(readOnly / "out", fs::perms::owner_all);
    EXPECT_TRUE(namesIn(readOnly / "out").empty());

    struct Case {
        std::string cfg;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"a\"b.cfg", kRefused, "holds a double quote"},
        {"a,b.cfg", kRefused, "holds a comma"},
        {std::string(196, 'n') + ".cfg", kGivenUp, "(File name too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const fs::path folder = script("name-" + std::to_string(c.cfg.size()) + c.cfg.substr(1, 1), oneFile(),
                                       {{"app.dat", "the app"}}, c.cfg);
        EXPECT_EQ(build(folder, c.cfg, 0), c.status);
        EXPECT_THAT(errors, HasSubstr(c.message));
        EXPECT_THAT(errors, Not(HasSubstr("CFG file does not exist!")));
        EXPECT_FALSE(fs::exists(folder / "out" / "Disks" / (c.cfg.substr(0, c.cfg.size() - 4) + ".exe")));
    }
}

// A container split over the disks or packs names its parts NAME.001, NAME.002 ...: a part that
// would have another line's archive name, or its container's own, gives the build up before
// anything is bound, naming the lines, in either order of the lines and in both layouts.
TEST_F(UnattendedOutputs, ASplitPartNeverTakesTheNameOfAnotherLinesContainer)
{
    const std::string big = randomText(1600000, 21);
    const std::string bigLine = "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"big.bin\"";
    const std::string partLine = "FILE: \"$DEFAULTDIR$\\APP.001\", From=\"small.txt\"";
    const std::string ownLine = "FILE: \"$DEFAULTDIR$\\X.001\", From=\"big.bin\"";
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* says;
    };
    const Case cases[] = {
        {"split first", {bigLine, partLine}, "would have the archive name of the second file (APP.001)"},
        {"split last", {partLine, bigLine}, "would have the archive name of the second file (APP.001)"},
        {"own name", {ownLine}, "would have the name of the container itself (X.001)"},
    };
    for (const int type : {0, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", type " + std::to_string(type));
            std::vector<std::string> lines = {"TITLE: \"Parts\""};
            lines.insert(lines.end(), c.files.begin(), c.files.end());
            const fs::path folder = script(std::string(c.name) + "-" + std::to_string(type), lines,
                                           {{"big.bin", big}, {"small.txt", "the small file\r\n"}});
            EXPECT_EQ(build(folder, "setup.cfg", type), kGivenUp);
            EXPECT_THAT(errors, HasSubstr(c.says));
            for (const std::string& line : c.files)
                EXPECT_THAT(errors, HasSubstr(line));
            EXPECT_THAT(errors, Not(HasSubstr("Cannot create output file")));
            EXPECT_TRUE(filesIn(setFolder(folder / "out", type)).empty()) << "nothing is bound";
            EXPECT_FALSE(fs::exists(layingFolder(folder / "out", type)));
        }
    }
}

// Where the names differ, each disk or pack holds what its lines name, each part and container
// once, and none grows past its capacity by more than the placing allows: 276 bytes for each
// part's record, which the budget does not count, and the bound file's 32 bytes.
TEST_F(UnattendedOutputs, EveryBoundRecordIsTheContainerItsLineNames)
{
    constexpr std::size_t kCapacity = 1474560 - 50000;
    const std::string big = randomText(1600000, 21);
    const std::string small = "the small file\r\n";
    const std::string bigLine = "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"big.bin\"";
    const std::string smallLine = "FILE: \"$DEFAULTDIR$\\APP.010\", From=\"small.txt\"";
    const std::vector<std::string> orders[] = {{bigLine, smallLine}, {smallLine, bigLine}};
    for (const int type : {0, 2}) {
        for (const std::vector<std::string>& files : orders) {
            SCOPED_TRACE(files[0] + ", type " + std::to_string(type));
            std::vector<std::string> lines = {"TITLE: \"Parts\""};
            lines.insert(lines.end(), files.begin(), files.end());
            const fs::path folder = script("records-" + std::to_string(type) + "-" + std::to_string(files == orders[0]),
                                           lines, {{"big.bin", big}, {"small.txt", small}});
            ASSERT_EQ(build(folder, "setup.cfg", type), 1) << errors;
            std::map<std::string, int> bound;
            std::string joined; // the parts' bytes after their headers
            std::string smallRecord;
            for (const fs::path& file : boundFilesOf(setFolder(folder / "out", type), type)) {
                SCOPED_TRACE(file.filename().string());
                bool ok = false;
                const std::string bytes = contents(file);
                std::size_t parts = 0;
                for (const halden::test::BoundRecord& record : halden::test::boundRecords(bytes, ok)) {
                    ++bound[record.name];
                    if (record.name == "APP.010") {
                        smallRecord = record.bytes;
                    } else {
                        ++parts;
                        joined += record.bytes.substr(58);
                    }
                }
                EXPECT_TRUE(ok);
                EXPECT_LE(bytes.size(), kCapacity + 32 + 276 * parts);
            }
            EXPECT_EQ(bound, (std::map<std::string, int>{{"APP.001", 1}, {"APP.002", 1}, {"APP.010", 1}}));
            const std::string container = contents(folder / "out" / "Temp" / "APP.000");
            EXPECT_TRUE(joined == container.substr(58)) << "the parts are those of APP.000";
            EXPECT_TRUE(halden::test::unpacked(container, false) == big);
            EXPECT_EQ(smallRecord, contents(folder / "out" / "Temp" / "APP.010"));
            EXPECT_EQ(halden::test::unpacked(smallRecord, false), small);
        }
    }
}

// A rebuild that cannot complete keeps the last good disk or Internet set byte for byte and
// leaves nothing of the new one: a container too large for 35 parts (its compressing stops
// once it passes that size, here below a file-size limit it would otherwise meet, and what it
// wrote goes), and a disk or pack that cannot be written while binding. A rebuild that
// completes leaves nothing of the old set: no disk beyond its own, no copy of a nobind file the
// script no longer names.
TEST_F(UnattendedOutputs, AFailedRebuildKeepsTheLastGoodSet)
{
    struct Case {
        int type;
        std::int64_t disk;   // a small disk or pack size
        std::size_t appSize; // a source that takes more than one of them
    };
    const Case cases[] = {{0, 737280, 800000}, {2, 60000, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        const std::vector<std::string> small = {"disk1=" + std::to_string(c.disk), "diskn=" + std::to_string(c.disk)};
        std::vector<std::string> lines = {"TITLE: \"Sets\"", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"app.dat\"",
                                          "FILE: \"$DEFAULTDIR$\\B.000\", From=\"b.dat\"",
                                          "FILE: \"$DEFAULTDIR$\\EXTRA.000\", From=\"extra.dat\", nobind"};
        const fs::path folder = script("sets-" + std::to_string(c.type), lines,
                                       {{"app.dat", randomText(c.appSize, 31)}, {"b.dat", "b, first"},
                                        {"extra.dat", "beside the set"}});
        const fs::path out = folder / "out";
        ASSERT_EQ(build(folder, "setup.cfg", c.type, {}, small), 1) << errors;
        const std::map<std::string, std::string> good = filesIn(setFolder(out, c.type));
        ASSERT_GE(boundFilesOf(setFolder(out, c.type), c.type).size(), 2u);
        ASSERT_TRUE(good.contains("extra.dat"));
        {
            SCOPED_TRACE("a container too large for 35 parts");
            const std::int64_t capacity = c.disk - 50000;
            const std::size_t largest = static_cast<std::size_t>(capacity + 34 * (capacity - 58));
            // Twice what 35 parts hold: compressed to its end, it would meet the file-size limit.
            std::ofstream(folder / "app.dat", std::ios::binary) << randomText(2 * largest, 32);
            EXPECT_EQ(buildWithFileLimit(largest + 65536, folder, "setup.cfg", c.type, small), kGivenUp);
            EXPECT_THAT(errors, HasSubstr("Disk or pack size too small to split file\r\n"));
            EXPECT_THAT(errors, HasSubstr("Temp\\APP.000\r\nA container is split into at most 35 parts."));
            EXPECT_THAT(errors, Not(HasSubstr("File too large")));
            EXPECT_TRUE(filesIn(setFolder(out, c.type)) == good);
            EXPECT_FALSE(fs::exists(layingFolder(out, c.type)));
            for (const auto& [name, bytes] : filesIn(out / "Temp")) {
                EXPECT_FALSE(name.starts_with(".")) << name;
                EXPECT_LE(bytes.size(), largest) << name;
            }
        }
        {
            SCOPED_TRACE("a rebuild that completes");
            std::ofstream(folder / "app.dat", std::ios::binary) << "a small app";
            lines.pop_back(); // no nobind file any more
            script("sets-" + std::to_string(c.type), lines);
            ASSERT_EQ(build(folder, "setup.cfg", c.type, {}, small), 1) << errors;
            const std::set<std::string> expected = c.type == 0 ? std::set<std::string>{"Disk1.bnd", "setup.exe"}
                                                               : std::set<std::string>{"pack1.bnd", "setup.ins", "temp.zpk"};
            EXPECT_EQ(namesIn(setFolder(out, c.type)), expected);
            EXPECT_FALSE(fs::exists(layingFolder(out, c.type)));
        }
        {
            SCOPED_TRACE("a disk that cannot be written");
            // Two containers below the file-size limit, bound together above it.
            std::ofstream(folder / "app.dat", std::ios::binary) << randomText(40000, 33);
            std::ofstream(folder / "b.dat", std::ios::binary) << randomText(40000, 34);
            ASSERT_EQ(build(folder, "setup.cfg", c.type), 1) << errors;
            const std::map<std::string, std::string> last = filesIn(setFolder(out, c.type));
            std::ofstream(folder / "b.dat", std::ios::binary) << randomText(40000, 35);
            EXPECT_EQ(buildWithFileLimit(65536, folder, "setup.cfg", c.type), kGivenUp);
            EXPECT_THAT(errors, HasSubstr("File read/write error!"));
            EXPECT_THAT(errors, HasSubstr(c.type == 0 ? "out\\Disks\\Disk1.bnd" : "out\\Internet\\pack1.bnd"));
            EXPECT_THAT(errors, HasSubstr("(File too large)"));
            EXPECT_TRUE(filesIn(setFolder(out, c.type)) == last);
            EXPECT_FALSE(fs::exists(layingFolder(out, c.type)));
        }
    }
}

} // namespace
