// The real program run unattended on the fixture scripts (tests/fixtures/endtoend/), in both forms
// of the command line, with no display: its exit status, the files of the disk folder, every
// container decoded by libdynamite back to its source, the bound trailers and the script copy
// in the start executable unscrambled back to the annotated lines.
#include "build/distribution.h"
#include "build/explodeoracle.h"
#include "build/zpkrecords.h"
#include "script/scriptcopykey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <fcntl.h>
#include <csignal>
#include <spawn.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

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

    // Runs the program in `folder` with `args`; its exit status (-1 when it did not exit).
    int run(const fs::path& folder, const std::vector<std::string>& args)
    {
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "TZ=UTC0",
                                        "HALDEN_PROFILE=" + (scratch / "halden.ini").string(),
                                        "HOME=" + scratch.string(), "PATH=/usr/bin:/bin"};
        std::vector<std::string> argv = {std::string(HALDEN_BIN_DIR) + "/halden"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp, envp;
        for (auto& a : argv)
            argp.push_back(a.data());
        argp.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const fs::path old = fs::current_path();
        fs::current_path(folder);
        pid_t pid = 0;
        const int spawned = ::posix_spawn(&pid, argp[0], nullptr, nullptr, argp.data(), envp.data());
        fs::current_path(old);
        if (spawned != 0)
            return -1;
        // A program left waiting (a build that never ends) must not hold the test run up.
        int status = 0;
        for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
            if (waited == 1200) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            ::usleep(50000);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

std::string decoded(const std::string& container, bool stored, std::string& name)
{
    int count = 0;
    const auto recs = halden::test::records(container, count);
    EXPECT_EQ(count, 1);
    if (recs.size() != 1)
        return {};
    name = recs[0].entry.storedPathText();
    if (stored)
        return recs[0].data;
    std::string out;
    const auto result = halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, recs[0].data,
                                                  recs[0].entry.originalSize + 1, out);
    EXPECT_TRUE(result.ok) << result.failure;
    return out;
}

TEST_F(CommandLineBuild, BothFormsBuildTheDiskSet)
{
    struct Form {
        const char* name;
        std::function<std::vector<std::string>(const std::string& out)> args;
    };
    const Form forms[] = {
        {"long", [](const std::string& out) {
             return std::vector<std::string>{"cfg=setup.cfg", "builddir=" + out, "type=0", "ver=1", "show=0"};
         }},
        {"short", [](const std::string& out) { return std::vector<std::string>{"setup.cfg", "disks", out}; }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const fs::path folder = fixture("threefiles", form.name);
        const fs::path out = folder / "out";
        ASSERT_EQ(run(folder, form.args(out.string())), 1);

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
            std::string storedName;
            EXPECT_TRUE(decoded(records[i].bytes, stored, storedName) == contents(folder / "files" / source)) << source;
            EXPECT_EQ(storedName, source);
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

} // namespace
