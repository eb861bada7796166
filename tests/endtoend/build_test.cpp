// The real program building one script unattended from its command line, in every build mode
// and type: the files of each layout, the bound files' trailers and records, every container
// decoded by libdynamite, the .ins file's head and the script copy read back.
#include "builder/buildfixture.h"
#include "endtoend/runhalden.h"
#include "platform/asciicase.h"

#include <gtest/gtest.h>

namespace {

using namespace halden::test;

// Keeps order and duplicates, so comparing the result with a list also checks the order in which
// the parts were bound.
std::vector<std::string> namesOf(const std::vector<BoundRecord>& records)
{
    std::vector<std::string> names;
    for (const BoundRecord& record : records)
        names.push_back(record.name);
    return names;
}

class EndToEnd : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        makeHostFile("demo.cfg", contents(HALDEN_FIXTURES "/endtoend/everymode/demo.cfg"));
        makeHostFolder("Out");
        // Keys are paths below Src. The seeded random bytes hardly compress while the text does,
        // and app.bin and App.bin share a base name so that their archive names collide.
        sources = {
            {"app.bin", randomBytes(60000, 11) + textOf(400)},
            {"readme.txt", textOf(50)},
            {"docs/Guide.txt", textOf(900)},
            {"docs/more/App.bin", randomBytes(3000, 12)},
            {"extra.dat", "beside the distribution"},
        };
        for (const auto& [name, bytes] : sources)
            makeHostFile("Src/" + name, bytes);
    }

    static std::vector<BoundRecord> readBound(const std::string& path)
    {
        bool ok = false;
        // A failure is only recorded, because a fatal assertion cannot be used in a function that
        // returns a value; the callers' own checks then meet whatever records were read.
        const auto records = boundRecords(contents(path), ok);
        EXPECT_TRUE(ok) << path << ": no trailer or a bad record";
        return records;
    }

    // The containers of the distribution with the sources they hold, in script order; the
    // wildcard line's second App.bin counts on from the plain line's APP.000.
    std::vector<std::pair<std::string, std::string>> containers() const
    {
        // extra.dat is absent because it is copied beside the distribution and never bound.
        return {{"APP.000", sources.at("app.bin")},
                {"README.TXT", sources.at("readme.txt")},
                {"GUIDE.000", sources.at("docs/Guide.txt")},
                {"APP.010", sources.at("docs/more/App.bin")}};
    }

    // Each container record decodes to its source. README.TXT (nozolpak) is stored; the one-file
    // executable (`sourceItself`) holds that source itself.
    void expectContainers(const std::vector<BoundRecord>& records, std::size_t from, bool sourceItself = false)
    {
        const auto expected = containers();
        // `from` counts the records ahead of the containers: 0 in a .bnd file, the length of
        // `start` in the one-file executable. With type 1 that is 6, so exactly 10 records are
        // expected and nothing may follow the containers.
        ASSERT_EQ(records.size(), from + expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].first);
            EXPECT_TRUE(halden::platform::equalsNoCase(records[from + i].name, expected[i].first));
            const bool stored = expected[i].first == "README.TXT";
            const std::string& bytes = records[from + i].bytes;
            // Compared inside EXPECT_TRUE so that a mismatch does not print some 60000 bytes. Only
            // README.TXT in the one-file executable skips unpacking; the other three are
            // containers there too.
            EXPECT_TRUE((stored && sourceItself ? bytes : unpacked(bytes, stored)) == expected[i].second);
        }
    }

    // The script copy: its marker, no Rem line, the expanded and annotated FILE: lines.
    void expectCopy(std::string_view bytes, const std::string& expectedCopyFile)
    {
        std::string marker;
        const auto lines = unscrambleCopy(bytes, halden::kScrambleKey, marker);
        EXPECT_EQ(marker, halden::kScriptCopyMarker);
        // The bound copy must equal the file in Temp byte for byte, still scrambled.
        EXPECT_EQ(std::string(bytes), contents(host(expectedCopyFile)));
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[0], "TITLE: \"End to end\", fontname=\"Arial\", fontsize=24");
        // A result of 0 from rfind at position 0 means the line starts with this text. The time
        // after it is left unchecked, as the sources are written anew for each run.
        EXPECT_EQ(lines[3].rfind("FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.bin\", Name=\"app.bin\", time=\"", 0),
                  0u);
        EXPECT_EQ(lines[5], "FILE: \"$DEFAULTDIR$\\Docs\\more\\\"");
        EXPECT_EQ(lines[7].rfind("FILE: \"$DEFAULTDIR$\\Docs\\more\\APP.010\", From=\"C:\\Src\\docs\\more\\App.bin\", "
                                 "Name=\"App.bin\", time=\"",
                                 0),
                  0u);
        for (const std::string& line : lines)
            EXPECT_NE(line.rfind("REM", 0), 0u) << line;
    }

    std::map<std::string, std::string> sources;
};

TEST_F(EndToEnd, EveryModeAndTypeBuildsUnattended)
{
    // The runtime records after cmdbox.pif, per build type (the script has an UNINSTALL line).
    const std::vector<std::string> runtime[] = {
        {"eng16.zpk", "relay.exe", "rmv16.zpk"},
        {"eng32.zpk", "rmv32.zpk"},
        {"eng16.zpk", "relay.exe", "rmv16.zpk", "eng32.zpk", "rmv32.zpk"},
    };
    for (int mode = 0; mode < 3; ++mode) {
        for (int ver = 0; ver < 3; ++ver) {
            // The same folder in two spellings: `out` for the test's own reads, `folder` for the
            // program. Mode 0 with type 2 gives Out/m0v2 and C:\Out\m0v2, so none of the nine
            // builds sees another's files.
            const std::string out = "Out/m" + std::to_string(mode) + "v" + std::to_string(ver);
            SCOPED_TRACE(out);
            const std::string folder = "C:\\Out\\m" + std::to_string(mode) + "v" + std::to_string(ver);
            ASSERT_EQ(runHalden({"cfg=C:\\demo.cfg", "builddir=" + folder, "type=" + std::to_string(mode),
                                  "ver=" + std::to_string(ver), "disk1=720K"}),
                      1);
            std::vector<std::string> start = {"demo.cfg", "cmdbox.pif"};
            start.insert(start.end(), runtime[ver].begin(), runtime[ver].end());
            start.insert(start.end(), {"Temp.zpk", "kickoff.ini"});

            if (mode == 0) {
                const auto exe = readBound(host(out + "/Disks/demo.exe"));
                EXPECT_EQ(namesOf(exe), start);
                // at() throws when no record was read, since the failed expectations before it do
                // not stop the test.
                expectCopy(exe.at(0).bytes, out + "/Temp/demo.cfg");
                expectContainers(readBound(host(out + "/Disks/Disk1.bnd")), 0);
                EXPECT_EQ(contents(host(out + "/Disks/extra.dat")), sources.at("extra.dat"));
                EXPECT_FALSE(std::filesystem::exists(host(out + "/Disks/Disk2.bnd")));
            } else if (mode == 1) {
                const auto exe = readBound(host(out + "/Onefile/demo.exe"));
                const auto names = namesOf(exe);
                // Must be fatal: the range below would otherwise run past the end of `names`.
                ASSERT_GE(names.size(), start.size());
                EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(start.size())),
                          start);
                expectCopy(exe.at(0).bytes, out + "/Temp/demo.cfg");
                expectContainers(exe, start.size(), true);
                EXPECT_EQ(contents(host(out + "/Onefile/extra.dat")), sources.at("extra.dat"));
            } else {
                const std::string ins = contents(host(out + "/Internet/demo.ins"));
                // The head takes 32 bytes and the script copy follows it up to the end of the
                // file; substr(32) would throw on anything shorter.
                ASSERT_GE(ins.size(), 32u);
                EXPECT_EQ(ins.substr(0, 5), std::string("KVQM\x01", 5));
                // Without the cast a byte of 0x80 or more could be negative where char is signed,
                // and would pass as at most 9.
                EXPECT_LE(static_cast<unsigned char>(ins[5]), 9);
                // The length is given because the text holds a zero byte, at which the string
                // would otherwise end after 10 characters.
                EXPECT_EQ(ins.substr(16, 16), std::string("99999999\n\r\0     ", 16));
                expectCopy(std::string_view(ins).substr(32), out + "/Temp/demo.cfg");
                expectContainers(readBound(host(out + "/Internet/pack1.bnd")), 0);
                EXPECT_EQ(contents(host(out + "/Internet/temp.zpk")), contents(host(out + "/Temp/Temp.zpk")));
                // Agrees with `runtime`: rmv16.zpk belongs to types 0 and 2, rmv32.zpk to types 1
                // and 2. In this layout they lie beside the .ins file as files of their own.
                EXPECT_EQ(std::filesystem::exists(host(out + "/Internet/rmv16.zpk")), ver != 1);
                EXPECT_EQ(std::filesystem::exists(host(out + "/Internet/rmv32.zpk")), ver != 0);
                EXPECT_EQ(contents(host(out + "/Internet/extra.dat")), sources.at("extra.dat"));
            }
        }
    }
}

} // namespace
