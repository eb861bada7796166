// The binder: the bound file's bytes against hand-built ones, the chain walked back from the
// trailer, and failures that must leave no half-made or stale file.
#include "containers/binder.h"

#include "memoryfiles.h"
#include "zpkbytes.h"

#include <gtest/gtest.h>

#include <cstring>

using halden::Binder;
using halden::FileFacts;
using halden::test::MemoryFiles;

namespace {

constexpr FileFacts kFacts{0x20, 0x279F, 0xBF7D, 0, 0};

std::string str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The record and trailer spelled out byte by byte: time before date.
Bytes recordBytes(std::uint32_t next, std::uint32_t length, const std::string& name)
{
    Bytes b;
    for (std::uint32_t v : {next, 0x20u, 0xBF7Du, 0x279Fu, length})
        append(b, Bytes{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    appendText(b, name, 256);
    return b;
}

Bytes trailerBytes(std::uint32_t first, std::uint32_t last)
{
    Bytes b{'[', 'K', 'V', 'Q', 'M', 'Z', ']', 0};
    for (std::uint32_t v : {first, last})
        append(b, Bytes{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    return b;
}

struct BinderFixture : ::testing::Test {
    MemoryFiles files;
    int pumps = 0;
    Binder binder{files, [this] { ++pumps; }};
};

TEST_F(BinderFixture, WithoutStubByteExact)
{
    files.put("C:\\Src\\SETUP.INS", "abcde", kFacts);
    files.put("C:\\Src\\Temp\\APP.000", "XYZ", kFacts);
    ASSERT_TRUE(binder.BindStart(std::nullopt, "C:\\Src\\SETUP.INS", "C:\\Out\\Disk1.bnd"));
    Bytes one = zeros(16);
    append(one, recordBytes(0, 5, "SETUP.INS"));
    append(one, Bytes{'a', 'b', 'c', 'd', 'e'});
    append(one, trailerBytes(16, 16));
    EXPECT_EQ(files.pending("C:\\Out\\Disk1.bnd"), str(one));
    EXPECT_EQ(one.size(), 308u + 5);

    ASSERT_TRUE(binder.BindAppend("C:\\Src\\Temp\\APP.000"));
    Bytes two = zeros(16);
    append(two, recordBytes(16 + 276 + 5, 5, "SETUP.INS"));
    append(two, Bytes{'a', 'b', 'c', 'd', 'e'});
    append(two, recordBytes(0, 3, "APP.000"));
    append(two, Bytes{'X', 'Y', 'Z'});
    append(two, trailerBytes(16, 297));
    EXPECT_EQ(files.pending("C:\\Out\\Disk1.bnd"), str(two));
    EXPECT_FALSE(files.exists("C:\\Out\\Disk1.bnd")) << "in place only once complete";
    ASSERT_TRUE(binder.Finish());
    EXPECT_EQ(files.bytes("C:\\Out\\Disk1.bnd"), str(two));
    EXPECT_EQ(pumps, 2) << "messages go through once per file";
}

// Walks the chain from the trailer: the name and bytes of each bound file.
std::vector<std::pair<std::string, std::string>> walk(const std::string& bound)
{
    std::vector<std::pair<std::string, std::string>> out;
    BoundFileTrailerBytes t{};
    std::memcpy(t.data(), bound.data() + bound.size() - t.size(), t.size());
    EXPECT_TRUE(BoundFileTrailer::hasSignature(t));
    const BoundFileTrailer trailer = BoundFileTrailer::fromBytes(t);
    std::uint32_t at = trailer.firstRecord;
    std::uint32_t last = 0;
    while (at != 0 && out.size() < 100) {
        BoundFileRecordBytes r{};
        EXPECT_LE(at + r.size(), bound.size());
        if (at + r.size() > bound.size())
            break;
        std::memcpy(r.data(), bound.data() + at, r.size());
        const BoundFileRecord rec = BoundFileRecord::fromBytes(r);
        out.emplace_back(rec.fileNameText(), bound.substr(at + r.size(), rec.length));
        last = at;
        at = rec.nextRecord;
    }
    EXPECT_EQ(last, trailer.lastRecord);
    return out;
}

TEST_F(BinderFixture, ChainsReadBackFromTheTrailer)
{
    // A stub whose last 16 bytes are an empty trailer, as the start executable carries.
    const std::string stub = std::string(1000, 'M') + str(trailerBytes(0, 0));
    files.put("C:\\Prog\\prolog.exe", stub);
    const std::vector<std::vector<std::pair<std::string, std::string>>> lists = {
        {{"ONE.TXT", "1"}},
        {{"A.ZPK", std::string(5000, 'a')}, {"EMPTY.DAT", ""}, {"C.ZPK", std::string(4096, 'c')}},
        {{"X", ""}, {"Y", ""}},
    };
    for (const bool withStub : {false, true}) {
        for (const auto& list : lists) {
            for (const auto& [name, data] : list)
                files.put("C:\\In\\" + name, data, kFacts);
            ASSERT_TRUE(binder.BindStart(withStub ? std::optional<std::string_view>("C:\\Prog\\prolog.exe") : std::nullopt,
                                         "C:\\In\\" + list[0].first, "C:\\Out\\SETUP.EXE"));
            for (std::size_t i = 1; i < list.size(); ++i)
                ASSERT_TRUE(binder.BindAppend("C:\\In\\" + list[i].first));
            ASSERT_TRUE(binder.Finish());
            const std::string bound = files.bytes("C:\\Out\\SETUP.EXE");
            EXPECT_EQ(walk(bound), list);
            std::size_t total = withStub ? stub.size() : 32;
            for (const auto& entry : list)
                total += 276 + entry.second.size();
            EXPECT_EQ(bound.size(), total);
            if (withStub) {
                EXPECT_EQ(bound.substr(0, 1000), std::string(1000, 'M'));
            }
        }
    }
}

// A stub of only its 16-byte trailer slot keeps nothing in front of the first record, whose
// offset 0 the trailer would read as none bound: the second file must not take its place.
TEST_F(BinderFixture, AStubOfOnlyItsTrailerSlotKeepsTheFirstRecord)
{
    files.put("C:\\Prog\\prolog.exe", str(trailerBytes(0, 0)));
    files.put("C:\\In\\A.TXT", "a", kFacts);
    files.put("C:\\In\\B.TXT", "bb", kFacts);
    ASSERT_TRUE(binder.BindStart("C:\\Prog\\prolog.exe", "C:\\In\\A.TXT", "C:\\Out\\SETUP.EXE"));
    ASSERT_TRUE(binder.BindAppend("C:\\In\\B.TXT"));
    ASSERT_TRUE(binder.Finish());
    const std::vector<std::pair<std::string, std::string>> both = {{"A.TXT", "a"}, {"B.TXT", "bb"}};
    EXPECT_EQ(walk(files.bytes("C:\\Out\\SETUP.EXE")), both);
}

TEST_F(BinderFixture, FailuresAreResultsAndNeverTouchAStaleFile)
{
    files.put("C:\\In\\A.TXT", "aaaa", kFacts);
    files.put("C:\\In\\B.TXT", std::string(9000, 'b'), kFacts);
    files.put("C:\\Out\\OLD.BND", "an earlier build's disk file");

    // The bound file cannot be created: false, the old file is untouched, and nothing is
    // appended to it afterwards.
    files.refuse("C:\\Out\\OLD.BND");
    EXPECT_FALSE(binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\OLD.BND"));
    EXPECT_FALSE(binder.BindAppend("C:\\In\\B.TXT"));
    EXPECT_EQ(files.entry("C:\\Out\\OLD.BND").bytes, "an earlier build's disk file");

    const struct {
        const char* name;
        std::optional<std::string_view> stub;
        const char* first;
    } refusedStarts[] = {
        {"missing stub", "C:\\Prog\\NONE.EXE", "C:\\In\\A.TXT"},
        {"missing first file", std::nullopt, "C:\\In\\NONE.TXT"},
    };
    for (const auto& c : refusedStarts) {
        EXPECT_FALSE(binder.BindStart(c.stub, c.first, "C:\\Out\\NEW.BND")) << c.name;
        EXPECT_FALSE(files.exists("C:\\Out\\NEW.BND")) << c.name << ": no half-made file stays";
        EXPECT_FALSE(binder.BindAppend("C:\\In\\B.TXT")) << c.name;
    }
    const Binder::Result tooLong = binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\" + std::string(125, 'P'));
    EXPECT_FALSE(tooLong) << "path over 127";
    EXPECT_EQ(tooLong.reason, std::make_error_code(std::errc::filename_too_long));

    // A file that cannot be read, or a disk that fills: false, the bound file as it was.
    ASSERT_TRUE(binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\Disk1.bnd"));
    const std::string before = files.pending("C:\\Out\\Disk1.bnd");
    // Each failure names its file and the system's reason.
    Binder::Result failed;
    const auto failedWith = [&failed](const char* path, std::errc reason) {
        EXPECT_EQ(failed.path, path);
        EXPECT_EQ(failed.reason, std::make_error_code(reason));
    };
    EXPECT_FALSE(failed = binder.BindAppend("C:\\In\\NONE.TXT"));
    EXPECT_EQ(files.pending("C:\\Out\\Disk1.bnd"), before);
    failedWith("C:\\In\\NONE.TXT", std::errc::no_such_file_or_directory);
    files.entry("C:\\In\\B.TXT").failReadAt = 5000;
    EXPECT_FALSE(failed = binder.BindAppend("C:\\In\\B.TXT"));
    EXPECT_EQ(files.pending("C:\\Out\\Disk1.bnd"), before);
    failedWith("C:\\In\\B.TXT", std::errc::io_error);
    files.entry("C:\\In\\B.TXT").failReadAt = UINT64_MAX;
    files.limitPending("C:\\Out\\Disk1.bnd", before.size() + 4000);
    EXPECT_FALSE(failed = binder.BindAppend("C:\\In\\B.TXT"));
    EXPECT_EQ(files.pending("C:\\Out\\Disk1.bnd"), before);
    failedWith("C:\\Out\\Disk1.bnd", std::errc::no_space_on_device);
    // With room again the same file binds and links.
    files.limitPending("C:\\Out\\Disk1.bnd", UINT64_MAX);
    ASSERT_TRUE(binder.BindAppend("C:\\In\\B.TXT"));
    const std::vector<std::pair<std::string, std::string>> expected = {{"A.TXT", "aaaa"}, {"B.TXT", std::string(9000, 'b')}};
    ASSERT_TRUE(binder.Finish());
    EXPECT_EQ(walk(files.bytes("C:\\Out\\Disk1.bnd")), expected);
}

// An old bound file is replaced only by a complete new one: a binding that fails or is never
// finished leaves it as it was.
TEST_F(BinderFixture, AnOldBoundFileStaysUntilTheNewOneIsComplete)
{
    files.put("C:\\In\\A.TXT", std::string(9000, 'a'), kFacts);
    files.put("C:\\Out\\SETUP.EXE", "the last build's executable");
    {
        Binder abandoned(files, [] {});
        ASSERT_TRUE(abandoned.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\SETUP.EXE"));
    }
    EXPECT_EQ(files.bytes("C:\\Out\\SETUP.EXE"), "the last build's executable");
    files.setCreateWriteLimit(4000);
    const Binder::Result full = binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\SETUP.EXE");
    EXPECT_FALSE(full);
    EXPECT_EQ(full.reason, std::make_error_code(std::errc::no_space_on_device));
    const Binder::Result finished = binder.Finish();
    EXPECT_FALSE(finished);
    EXPECT_EQ(finished.reason, full.reason) << "every later call fails with the start's reason";
    EXPECT_EQ(files.bytes("C:\\Out\\SETUP.EXE"), "the last build's executable");
}

} // namespace
