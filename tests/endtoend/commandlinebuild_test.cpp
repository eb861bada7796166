// The real program run unattended on the fixture scripts (tests/fixtures/endtoend/), in both forms
// of the command line, with no display: its exit status, the files of the disk folder, every
// container decoded by libdynamite back to its source, the bound trailers and the script copy
// in the start executable unscrambled back to the annotated lines.
#include "builder/buildfixture.h"
#include "endtoend/runhalden.h"
#include "script/scriptcopykey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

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
        return halden::test::runHalden(args,
                                       {"QT_QPA_PLATFORM=offscreen", "TZ=UTC0",
                                        "HALDEN_PROFILE=" + (scratch / "halden.ini").string(),
                                        "HOME=" + scratch.string(), "PATH=/usr/bin:/bin"},
                                       folder);
    }
};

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

} // namespace
