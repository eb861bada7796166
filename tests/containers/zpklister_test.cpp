// Listing containers and split sets: the records of every part in order, and the messages of
// a missing, foreign, truncated or corrupt set, which always end the listing.
#include "containers/zpklister.h"

#include "containers/zpksplitter.h"
#include "containers/zpkwriter.h"
#include "memoryfiles.h"
#include "platform/messagebox.h"
#include "platform/restrictwarning.h"
#include "strings/stringtable.h"
#include "testinputs.h"

#include <gtest/gtest.h>

#include <cstring>

using halden::ListContainer;
using halden::ZpkListing;
using halden::test::MemoryFiles;
using halden::test::randomBytes;

namespace {

// Member order matters: `sink` is built from `messages`, so `messages` must be declared first.
// Members are destroyed in reverse order, so the sink goes away before the recorder it refers to.
struct ListerFixture : ::testing::Test {
    MemoryFiles files;
    halden::platform::RecordingMessageSink messages;
    halden::platform::ScopedMessageSink sink{messages};
    // Set by BrokenSetsEndWithTheirMessage before it runs a case's damage, since the number of the
    // last part is known only after the split.
    std::string lastPart; // of the split set a case damages

    // A container of `sources` (name, bytes) stored under `folder`, at `path`.
    std::string makeContainer(const std::string& path, const std::vector<std::pair<std::string, std::string>>& sources,
                              const std::string& folder = "")
    {
        int abortFlag = 0;
        halden::ZpkWriter writer(files, [] {}, abortFlag);
        auto out = *files.create(path);
        EXPECT_TRUE(writer.PackArchiveBegin(*out));
        for (const auto& [name, bytes] : sources) {
            files.put("C:\\Src\\" + name, bytes, {32, 0x279F, 0xBF7D, 0, 0});
            // The final `true` stores the data without imploding it, so a record's storedSize
            // equals the source's length. The 3000-byte check on B.DLL and the cut offsets in
            // ContainersCutShortOrEmpty depend on that.
            EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\" + name, folder, true), PACK_OK);
        }
        EXPECT_TRUE(writer.PackArchiveFinish(*out));
        // Closes the output before its bytes are looked up by path.
        out.reset();
        return files.bytes(path);
    }

    std::vector<std::string> names(const ZpkListing& listing)
    {
        std::vector<std::string> out;
        for (const ZpkDirEntry& record : listing.records)
            out.push_back(record.storedPathText());
        return out;
    }

    // Changes the 58-byte header at the start of a file.
    void patchHeader(const std::string& path, const std::function<void(ZpkHeader&)>& change)
    {
        // Works on the stored bytes in place and writes back the same 58 bytes, so the records
        // behind the header do not move. The file must hold at least a whole header, because the
        // copy does not check the length.
        std::string& bytes = files.entry(path).bytes;
        ZpkHeaderBytes raw{};
        std::memcpy(raw.data(), bytes.data(), raw.size());
        ZpkHeader header = ZpkHeader::fromBytes(raw);
        change(header);
        raw = header.toBytes();
        std::memcpy(bytes.data(), raw.data(), raw.size());
    }
};

TEST_F(ListerFixture, AContainerListsItsRecordsInOrderWithTheirFields)
{
    // Covers a lower-case name that must keep its case, a larger file, and an empty one that must
    // still get a record. The folder replaces the source directory in the stored path.
    makeContainer("C:\\Out\\APP.ZPK", {{"a.txt", "alpha"}, {"B.DLL", randomBytes(3000, 1)}, {"EMPTY", ""}}, "FOLDER");
    const ZpkListing listing = ListContainer(files, "C:\\Out\\APP.ZPK");
    EXPECT_EQ(listing.messageId, 0);
    EXPECT_EQ(names(listing), (std::vector<std::string>{"FOLDER\\a.txt", "FOLDER\\B.DLL", "FOLDER\\EMPTY"}));
    ASSERT_EQ(listing.records.size(), 3u);
    EXPECT_EQ(listing.records[1].storedSize, 3000u);
    EXPECT_EQ(listing.records[1].dosDate, 0x279Fu);
    EXPECT_EQ(listing.records[1].dosTime, 0xBF7Du);
    EXPECT_TRUE(messages.boxes().empty());
}

HALDEN_STRING_RESTRICT_BEGIN
TEST_F(ListerFixture, ASplitSetIsFoundFromItsBaseNameAndListedPartAfterPart)
{
    std::vector<std::pair<std::string, std::string>> sources;
    for (int i = 0; i < 6; ++i)
        sources.push_back({"F" + std::to_string(i) + ".BIN", randomBytes(700 + 100 * static_cast<std::size_t>(i), static_cast<unsigned>(i))});
    makeContainer("C:\\Out\\FOO.ZPK", sources);
    halden::ZpkSplitter splitter(files);
    // The container is 58 + 6 * 168 + 5700 = 6766 bytes. Part 1 takes at most 1442 bytes after its
    // header and a later part at most 1242, so at least six parts are needed and the listing has
    // to cross several boundaries.
    const int parts = splitter.SplitContainer("C:\\Out\\FOO.ZPK", 1500, 1300, nullptr);
    ASSERT_GT(parts, 2);
    // With the container gone, the records can come only from the parts.
    files.remove("C:\\Out\\FOO.ZPK");
    const ZpkListing listing = ListContainer(files, "C:\\Out\\FOO");
    EXPECT_EQ(listing.messageId, 0);
    EXPECT_EQ(names(listing), (std::vector<std::string>{"F0.BIN", "F1.BIN", "F2.BIN", "F3.BIN", "F4.BIN", "F5.BIN"}));
}
HALDEN_STRING_RESTRICT_END

HALDEN_STRING_RESTRICT_BEGIN
TEST_F(ListerFixture, BrokenSetsEndWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void(ListerFixture&)> damage; // on the split set FOO.001, FOO.002, ...
        const char* typed;
        int message;
        // An inclusive upper limit, not an exact count: records read before the damage is met may
        // stay in the listing. The sets hold six records, so only the limit of 0 is strict.
        std::size_t listedAtMost;
    };
    const Case cases[] = {
        {"nothing there", [](ListerFixture&) {}, "C:\\Out\\NONE.ZPK", IDS_CANNOT_OPEN_FILE, 0},
        {"a part 2 marked as a first part",
         [](ListerFixture& f) { f.patchHeader("C:\\Out\\FOO.002", [](ZpkHeader& h) { h.partMark = kZpkPartMarkFirst; }); },
         "C:\\Out\\FOO.001", IDS_NOT_COMPRESSED, 6},
        {"a missing part 2", [](ListerFixture& f) { f.files.remove("C:\\Out\\FOO.002"); }, "C:\\Out\\FOO.001",
         IDS_CANNOT_OPEN_FILE, 6},
        {"a last part cut short names itself",
         [](ListerFixture& f) {
             std::string& last = f.files.entry(f.lastPart).bytes;
             // Keeps the header, so the part still opens as a valid one and only the bytes after
             // it are missing.
             last.resize(kZpkHeaderSize);
         },
         "C:\\Out\\FOO.001", IDS_READING_ERROR, 6},
        {"a part named with a folder",
         [](ListerFixture& f) { f.patchHeader("C:\\Out\\FOO.001", [](ZpkHeader& h) { h.setPartName("..\\X.002"); }); },
         "C:\\Out\\FOO.001", IDS_READING_ERROR, 6},
        {"a part that names the first again",
         [](ListerFixture& f) { f.patchHeader("C:\\Out\\FOO.002", [](ZpkHeader& h) { h.setPartName("foo.001"); }); },
         "C:\\Out\\FOO.001", IDS_READING_ERROR, 6},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty file set, so one case's damage or leftover parts cannot
        // reach the next.
        files = MemoryFiles();
        std::vector<std::pair<std::string, std::string>> sources;
        for (int i = 0; i < 6; ++i)
            sources.push_back({"F" + std::to_string(i) + ".BIN", randomBytes(700, static_cast<unsigned>(i))});
        makeContainer("C:\\Out\\FOO.ZPK", sources);
        halden::ZpkSplitter splitter(files);
        const int parts = splitter.SplitContainer("C:\\Out\\FOO.ZPK", 1500, 1800, nullptr);
        ASSERT_GE(parts, 3) << c.name;
        // The single digit after "00" is right only up to nine parts; keep that in mind when
        // changing the sizes above.
        lastPart = "C:\\Out\\FOO.00" + std::to_string(parts);
        files.remove("C:\\Out\\FOO.ZPK");
        c.damage(*this);
        const ZpkListing listing = ListContainer(files, c.typed);
        EXPECT_EQ(listing.messageId, c.message) << c.name;
        EXPECT_LT(listing.records.size(), c.listedAtMost + 1) << c.name;
    }
}
HALDEN_STRING_RESTRICT_END

TEST_F(ListerFixture, ContainersCutShortOrEmpty)
{
    const std::string bytes = makeContainer("C:\\Out\\CUT.ZPK", {{"A.BIN", "aaaa"}, {"B.BIN", "bbbb"}});
    // The file ends inside the second record; partName is empty, so nothing follows.
    files.entry("C:\\Out\\CUT.ZPK").bytes.resize(kZpkFirstDataOffset + 4 + 20);
    // Record A.BIN ends at 226 + 4 = 230 and the file at 250, so 20 of the second record's 168
    // bytes remain. The first record must stay listed although the listing ends with an error.
    ZpkListing listing = ListContainer(files, "C:\\Out\\CUT.ZPK");
    EXPECT_EQ(names(listing), std::vector<std::string>{"A.BIN"});
    EXPECT_EQ(listing.messageId, IDS_READING_ERROR);

    // A container without sources is a header and nothing else, which is a valid, empty listing
    // and not a read error.
    makeContainer("C:\\Out\\EMPTY.ZPK", {});
    listing = ListContainer(files, "C:\\Out\\EMPTY.ZPK");
    EXPECT_TRUE(listing.records.empty());
    EXPECT_EQ(listing.messageId, 0);

    // 100 bytes are more than the 58 of a header, so the refusal comes from the content and not
    // from a short read.
    files.put("C:\\Out\\TEXT.ZPK", std::string(100, 'x'));
    EXPECT_EQ(ListContainer(files, "C:\\Out\\TEXT.ZPK").messageId, IDS_NOT_COMPRESSED);
}

} // namespace
