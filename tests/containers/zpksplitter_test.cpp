// Splitting containers into parts and reading them back: the reassembly property over a table of
// capacities, the planned parts read straight from the container as the written ones, decoding
// after reassembly, the refused sizes and corrupt containers, and the sum of
// original sizes.
#include "containers/zpksplitter.h"

#include "containers/partname.h"
#include "containers/splitpartfiles.h"
#include "containers/zpkwriter.h"
#include "explodeoracle.h"
#include "memoryfiles.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using halden::ZpkSplitter;
using halden::ZpkWriter;
using halden::test::MemoryFiles;

namespace {

// Collects the texts of the splitter's boxes, each of which must have OK, the exclamation icon
// and the program's title.
struct SplitterMessages : halden::platform::MessageSink {
    std::vector<std::string> texts;
    // A wrong caption or icon fails the test that caused the box, while the text is kept for that
    // test to compare. The answer is IDOK because the boxes have no other button.
    int show(std::string_view text, std::string_view caption, unsigned flags) override
    {
        EXPECT_EQ(caption, "Tarnwell") << text;
        EXPECT_EQ(flags, halden::platform::MB_OK | halden::platform::MB_ICONEXCLAMATION) << text;
        texts.emplace_back(text);
        return halden::platform::IDOK;
    }
    void beep(unsigned) override {}
};

// `shown` is another name for `messages.texts`, so clearing it in a test empties the sink's own
// list. As `sink` and `shown` both refer to `messages`, that member has to come before them.
struct SplitFixture : ::testing::Test {
    MemoryFiles files;
    SplitterMessages messages;
    halden::platform::ScopedMessageSink sink{messages};
    std::vector<std::string>& shown = messages.texts;
    ZpkSplitter splitter{files};

    // Writes a container of the given sources to `path`; returns its bytes.
    std::string makeContainer(const std::string& path, const std::vector<std::string>& sources, bool store)
    {
        // With `store` true a record's data is exactly as long as its source, which the tests that
        // compute sizes and offsets need; with false the data is imploded and its length is not
        // known in advance. Source i becomes F<i>.BIN, and a later call overwrites the sources of
        // an earlier one.
        int abortFlag = 0;
        ZpkWriter writer(files, [] {}, abortFlag);
        auto out = *files.create(path);
        EXPECT_TRUE(writer.PackArchiveBegin(*out));
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const std::string src = "C:\\Src\\F" + std::to_string(i) + ".BIN";
            files.put(src, sources[i]);
            EXPECT_EQ(writer.PackAddFile(*out, src, "", store), PACK_OK);
        }
        EXPECT_TRUE(writer.PackArchiveFinish(*out));
        out.reset();
        return files.bytes(path);
    }
};

// Copies 58 bytes without a length check, so `bytes` must hold at least a whole header.
ZpkHeader headerOf(const std::string& bytes)
{
    ZpkHeaderBytes h{};
    std::memcpy(h.data(), bytes.data(), h.size());
    return ZpkHeader::fromBytes(h);
}

// The same length and seed give the same letters on every run, since the standard fixes the
// sequence of mt19937. Different seeds keep records distinct, so data put back in the wrong order
// shows up in a comparison.
std::string filler(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>('A' + gen() % 26);
    return s;
}

TEST_F(SplitFixture, PartsReassembleIntoTheContainer)
{
    // The sizes rest on 58 header bytes and 168 record bytes, 226 before the first data byte. With
    // 180 data bytes the first record ends at 406, and a second record would end at 406 + 168 =
    // 574, exactly the budget; it moves to part 2 and part 1 stays at 406 bytes. The smallest
    // size, 227, leaves room for one data byte. A `parts` of 0 means the count is not checked.
    const struct {
        const char* name;
        std::vector<std::size_t> sizes; // stored data sizes of the records
        std::int64_t first, later;
        int parts;
        std::size_t firstPartSize; // 0: not checked
    } cases[] = {
        {"first data overrun part 1", {3000, 10}, 1000, 1000, 0, 0},
        {"record would end at the budget", {574 - 226 - 168}, 574, 600, 0, 0},
        // The second record would end exactly at part 1's end: it is not started there.
        {"record ending at the budget moves on", {574 - 226 - 168, 10}, 574, 600, 2, 226 + 180},
        {"exact fit", {1000 - 226}, 1000, 1000, 1, 0},
        {"one record, many parts", {5000}, 500, 300, 0, 0},
        {"many small records", {0, 1, 2, 50, 0, 7, 300, 0, 0, 90}, 700, 400, 0, 0},
        {"smallest sizes", {100, 100, 100}, 227, 227, 0, 0},
    };
    // `files` is shared by all cases and parts of an earlier case can still be there, so the
    // checks below read only parts 1 to `parts` of the current split.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> sources;
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            sources.push_back(filler(c.sizes[i], static_cast<unsigned>(i)));
        const std::string container = makeContainer("C:\\Out\\Temp\\APP.ZPK", sources, true);
        // Starts at a value that is not expected, so the check further down also proves that the
        // splitter sets the result to 0 when there is only one part.
        std::uint64_t lastSize = 99;
        const int parts = splitter.SplitContainer("C:\\Out\\Temp\\APP.ZPK", c.first, c.later, &lastSize);
        // A split without a box leaves `shown` empty, and back() on an empty vector is undefined,
        // hence the test before it.
        ASSERT_GT(parts, 0) << (shown.empty() ? "" : shown.back());
        if (c.parts) {
            EXPECT_EQ(parts, c.parts);
        }
        EXPECT_TRUE(shown.empty());

        // Reassembly takes the header from the container and from each part only what follows its
        // own 58-byte header.
        std::string joined = container.substr(0, kZpkHeaderSize);
        std::vector<std::uint64_t> partStart; // container offset where each part's bytes begin
        for (int k = 1; k <= parts; ++k) {
            const std::string name = MakePartName("C:\\Out\\Temp\\APP.ZPK", k);
            const std::string& part = files.bytes(name);
            const ZpkHeader h = headerOf(part);
            // Each part names the one after it, and the last names itself, which is how a reader
            // knows that the set ends there.
            const std::string named = k < parts ? MakePartName("APP.ZPK", k + 1) : MakePartName("APP.ZPK", k);
            EXPECT_EQ(h.partNameText(), named) << "part " << k;
            EXPECT_EQ(h.partMark, k == 1 ? 116 : 117) << "part " << k;
            // Every part carries the record count of the whole container, not the number of
            // records that start in it.
            EXPECT_EQ(h.entryCount, static_cast<std::int16_t>(sources.size()));
            // Bytes 0 to 13 are partName and bytes 18 and 19 partMark. The two ranges compared, 14
            // to 17 and 20 to 57, are all the rest of the header.
            EXPECT_TRUE(part.substr(14, 4) == container.substr(14, 4) && part.substr(20, 38) == container.substr(20, 38))
                << "beyond partName and partMark the header is the container's";
            const std::uint64_t capacity = static_cast<std::uint64_t>(k == 1 ? c.first : c.later);
            EXPECT_LE(part.size(), capacity) << "part " << k;
            // For example 3000 data bytes exceed the 1000 - 226 = 774 that fit, so part 1 must be
            // full. The unsigned subtraction cannot wrap, because the smallest capacity in the
            // table is 227.
            if (k == 1 && c.sizes[0] > capacity - kZpkFirstDataOffset) {
                EXPECT_EQ(part.size(), capacity) << "data that overrun part 1 fill it exactly";
            }
            if (k == 1 && c.firstPartSize) {
                EXPECT_EQ(part.size(), c.firstPartSize);
            }
            // Must come before the part is appended: the length of `joined` is then the container
            // offset of the part's first byte, 58 for part 1.
            partStart.push_back(joined.size());
            joined += part.substr(kZpkHeaderSize);
        }
        EXPECT_TRUE(joined == container) << "reassembled parts differ from the container";
        // The parts planned and read straight from the container are the parts written.
        ZpkSplitter planner{files};
        // Uses a second splitter on the same container, with the same sizes, so that plan and
        // written parts can be compared one to one.
        const std::vector<ZpkSplitter::Part> plan = planner.PlanSplit("C:\\Out\\Temp\\APP.ZPK", c.first, c.later);
        ASSERT_EQ(plan.size(), static_cast<std::size_t>(parts));
        halden::SplitPartFiles planned(files);
        planned.Add("C:\\Out\\Temp\\APP.ZPK", plan);
        for (int k = 1; k <= parts; ++k) {
            const std::string name = MakePartName("C:\\Out\\Temp\\APP.ZPK", k);
            // The written parts exist in `files` under the same names, so this asks first whether
            // the plan itself knows the part.
            ASSERT_TRUE(planned.Holds(name)) << "part " << k;
            const std::unique_ptr<halden::ContainerFile> part = *planned.openRead(name);
            ASSERT_TRUE(part) << "part " << k;
            // Read in uneven pieces, across the end of the header.
            std::string read;
            char piece[97];
            // Ends on a failed read as well as on the end of the part; a failure then shows as a
            // size or content mismatch below.
            for (halden::platform::FileValue<std::size_t> got; (got = part->read(piece, sizeof piece)) && *got > 0;)
                read.append(piece, *got);
            EXPECT_EQ(part->size(), read.size()) << "part " << k;
            EXPECT_TRUE(read == files.bytes(name)) << "part " << k;
        }
        // The last part's size is reported only for a real split; a single part gives 0.
        EXPECT_EQ(lastSize, parts == 1 ? 0 : files.bytes(MakePartName("C:\\Out\\Temp\\APP.ZPK", parts)).size());
        // No record straddles two parts.
        std::uint64_t at = kZpkHeaderSize;
        // Finds for each record the part that holds its first byte and the part that holds its
        // last, using container offsets. In the 574 case the parts start at 58 and 406 and the
        // second record covers 406 to 573, so both answers are part 2.
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            int partOfStart = 0, partOfEnd = 0;
            for (std::size_t p = 0; p < partStart.size(); ++p) {
                if (partStart[p] <= at)
                    partOfStart = static_cast<int>(p);
                // The comparison is strict because the record's end is exclusive: a part that
                // begins right behind the record holds none of it.
                if (partStart[p] < at + kZpkDirEntrySize)
                    partOfEnd = static_cast<int>(p);
            }
            EXPECT_EQ(partOfStart, partOfEnd) << "record " << i;
            // Steps over the data by the table's size, which is right only because the sources are
            // stored and not imploded.
            at += kZpkDirEntrySize + c.sizes[i];
        }
    }
}

TEST_F(SplitFixture, ImplodedRecordsDecodeAfterReassembly)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "Setup copies file " + std::to_string(i) + " to the target folder.\r\n";
    // Mixes repetitive text, random letters and a short excerpt, so the records compress to quite
    // different lengths.
    const std::vector<std::string> sources = {text, filler(9000, 4), text.substr(100, 2000)};
    const std::string container = makeContainer("C:\\Out\\Temp\\DATA.010", sources, false);
    const int parts = splitter.SplitContainer("C:\\Out\\Temp\\DATA.010", 1500, 1200, nullptr);
    ASSERT_GE(parts, 3);
    std::string joined = container.substr(0, kZpkHeaderSize);
    for (int k = 1; k <= parts; ++k)
        joined += files.bytes(MakePartName("C:\\Out\\Temp\\DATA.010", k)).substr(kZpkHeaderSize);
    // The part's header opens with partName, so its first eight bytes are the name of the next
    // part. The archive's extension is already a number here, and the parts count on from one
    // number to the next.
    EXPECT_EQ(files.bytes("C:\\Out\\Temp\\DATA.011").substr(0, 8), std::string("DATA.012"));
    std::size_t at = kZpkHeaderSize;
    for (const std::string& source : sources) {
        ZpkDirEntryBytes r{};
        ASSERT_LE(at + r.size(), joined.size());
        std::memcpy(r.data(), joined.data() + at, r.size());
        const ZpkDirEntry e = ZpkDirEntry::fromBytes(r);
        at += r.size();
        std::string decoded;
        // The data is cut out by storedSize, because imploded data does not have the source's
        // length. A byte lost or moved at a part boundary would make the decoding fail or its
        // result differ.
        const auto result = halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite,
                                                      std::string_view(joined).substr(at, e.storedSize),
                                                      e.originalSize + 1, decoded);
        EXPECT_TRUE(result.ok) << result.failure;
        EXPECT_TRUE(decoded == source);
        at += e.storedSize;
    }
    // Nothing may be left over behind the last record.
    EXPECT_EQ(at, joined.size());
}

TEST_F(SplitFixture, RefusalsShowTheirMessageAndEnd)
{
    // This container is 58 + 168 + 4000 + 168 + 100 = 4494 bytes, and the damaged copies below are
    // cut or patched from it. Offsets 16 and 18 are the low bytes of entryCount and partMark.
    makeContainer("C:\\Out\\APP.ZPK", {filler(4000, 1), filler(100, 2)}, true);
    std::string shortData = files.bytes("C:\\Out\\APP.ZPK");
    files.put("C:\\Out\\CUT.ZPK", shortData.substr(0, 3000)); // records announce more than follows
    std::string badMark = shortData;
    badMark[18] = 117; // a later part, not a container
    files.put("C:\\Out\\PART.ZPK", badMark);
    files.put("C:\\Out\\TINY.ZPK", shortData.substr(0, 40));
    std::string moreCounted = shortData;
    moreCounted[16] = 3; // the header counts a third record that is not there
    files.put("C:\\Out\\MORE.ZPK", moreCounted);
    // Keeps the first record with all its data and 100 of the second record's 168 bytes.
    files.put("C:\\Out\\HALF.ZPK", shortData.substr(0, 226 + 4000 + 100)); // second record cut
    // At 400 bytes a part, part 1 holds 174 data bytes and a later part at most 342. The other
    // 11826 bytes need 35 more parts, so 36 in all, one above the limit.
    makeContainer("C:\\Out\\MANY.ZPK", {filler(40 * 300, 3)}, true);
    // An archive name with an ordinary extension: part 14 of SETUP.EXE is SETUP.EXe.
    const std::string setup = makeContainer("C:\\Out\\SETUP.EXE", {filler(6000, 4)}, true);
    // The size refusals name the container and say how far a container is split.
    const auto tooSmall = [](const std::string& path) {
        return "Disk or pack size too small to split file\r\n" + path + "\r\nA container is split into at most 35 parts.";
    };
    // Size 226 is refused because header and record fill it and leave no byte for data.
    const struct {
        const char* name;
        const char* path;
        std::int64_t first, later;
        std::string message;
    } cases[] = {
        {"first size holds no record", "C:\\Out\\APP.ZPK", 226, 1000, tooSmall("C:\\Out\\APP.ZPK")},
        {"negative first size", "C:\\Out\\APP.ZPK", -5000, 1000, tooSmall("C:\\Out\\APP.ZPK")},
        {"later size holds no record", "C:\\Out\\APP.ZPK", 1000, 226, tooSmall("C:\\Out\\APP.ZPK")},
        {"pack size 0", "C:\\Out\\APP.ZPK", 1000, 0, tooSmall("C:\\Out\\APP.ZPK")},
        {"missing", "C:\\Out\\NONE.ZPK", 1000, 1000, "Cannot open file"},
        {"short header", "C:\\Out\\TINY.ZPK", 1000, 1000, "Not a zolpaked file"},
        {"a later part", "C:\\Out\\PART.ZPK", 1000, 1000, "Not a zolpaked file"},
        {"container cut short", "C:\\Out\\CUT.ZPK", 1000, 1000, "Invalid zolpaked file"},
        {"fewer records than counted", "C:\\Out\\MORE.ZPK", 1000, 1000, "Invalid zolpaked file"},
        {"container cut in a record", "C:\\Out\\HALF.ZPK", 1000, 1000, "Invalid zolpaked file"},
        {"more than 35 parts", "C:\\Out\\MANY.ZPK", 400, 400, tooSmall("C:\\Out\\MANY.ZPK")},
        {"a part named as the container", "C:\\Out\\SETUP.EXE", 400, 400, "Cannot create output file"},
    };
    // Splitting and planning must refuse alike, each with exactly one box and the same text. The
    // list is cleared between the two calls so that each is counted by itself.
    for (const auto& c : cases) {
        shown.clear();
        EXPECT_EQ(splitter.SplitContainer(c.path, c.first, c.later, nullptr), 0) << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0], c.message) << c.name;
        shown.clear();
        EXPECT_TRUE(splitter.PlanSplit(c.path, c.first, c.later).empty()) << c.name;
        EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.name << ": planned";
    }
    EXPECT_FALSE(files.exists("C:\\Out\\APP.001")) << "a refused size writes no part";
    // The limit is discovered only for a container too large for 35 parts, so every name the split
    // could have used is checked.
    for (int k = 1; k <= 35; ++k)
        EXPECT_FALSE(files.exists(MakePartName("C:\\Out\\MANY.ZPK", k))) << "a failed split leaves no part " << k;
    EXPECT_TRUE(files.bytes("C:\\Out\\SETUP.EXE") == setup) << "no part overwrites the container";

    shown.clear();
    // Part 1 can still be created here, so the failure comes in the middle of a split. The message
    // has to name the part that failed, not the container, and give the system's reason.
    files.refuse("C:\\Out\\APP.002");
    EXPECT_EQ(splitter.SplitContainer("C:\\Out\\APP.ZPK", 1000, 1000, nullptr), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Cannot create output file\r\nC:\\Out\\APP.002\r\n(Permission denied)"});
    shown.clear();
    // The 4000 data bytes overrun part 1 and fill it to 1000 bytes, so a limit of 500 fails on
    // that first part, before the refused APP.002 matters.
    files.setCreateWriteLimit(500);
    EXPECT_EQ(splitter.SplitContainer("C:\\Out\\APP.ZPK", 1000, 1000, nullptr), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"Write file error\r\nC:\\Out\\APP.001\r\n(No space left on device)"});
    EXPECT_FALSE(files.exists("C:\\Out\\APP.001")) << "the parts of a split that failed are removed";
}

// A container of one record is split into 35 parts up to LargestSplittable bytes, and refused
// one byte above: the build stops compressing a container once it has passed that size.
TEST_F(SplitFixture, LargestSplittableIsTheMostThirtyFivePartsHold)
{
    // Covers equal sizes, a larger first part and a larger later part. At 400 and 400 each part
    // has 342 bytes behind its header, so 35 parts can hold no container above 58 + 35 * 342 =
    // 12028 bytes.
    const std::pair<std::int64_t, std::int64_t> sizes[] = {{400, 400}, {1000, 300}, {300, 1000}};
    for (const auto& [first, later] : sizes) {
        SCOPED_TRACE(std::to_string(first) + ", " + std::to_string(later));
        const std::uint64_t largest = halden::LargestSplittable(first, later);
        // Also guards the subtraction below, which would wrap around for a size under 226.
        ASSERT_GT(largest, kZpkFirstDataOffset);
        for (const std::uint64_t size : {largest, largest + 1}) {
            makeContainer("C:\\Out\\ONE.ZPK", {filler(size - kZpkFirstDataOffset, 5)}, true);
            // Confirms that the container has the exact size under test; one byte off would move
            // the limit being checked.
            ASSERT_EQ(files.bytes("C:\\Out\\ONE.ZPK").size(), size);
            shown.clear();
            EXPECT_EQ(splitter.PlanSplit("C:\\Out\\ONE.ZPK", first, later).size(), size == largest ? 35u : 0u);
            EXPECT_EQ(shown.size(), size == largest ? 0u : 1u);
        }
    }
    // A size that holds no data byte allows no split at all, and the answer is 0 rather than a
    // small number.
    EXPECT_EQ(halden::LargestSplittable(226, 1000), 0u);
    EXPECT_EQ(halden::LargestSplittable(1000, 226), 0u);
}

TEST_F(SplitFixture, OriginalSizeOfContainers)
{
    // Imploded on purpose: the expected 300 + 4000 = 4300 is the sum of the original sizes, which
    // the stored sizes need not match.
    makeContainer("C:\\Out\\TWO.ZPK", {filler(300, 1), filler(4000, 2)}, false);
    const std::string two = files.bytes("C:\\Out\\TWO.ZPK");
    files.put("C:\\Out\\LESS.ZPK", two.substr(0, two.size() - 10)); // second record's data cut
    std::string more = two;
    more[16] = 3; // the header counts a third record that is not there
    files.put("C:\\Out\\MORE.ZPK", more);
    std::string sig = two;
    sig[14] = 0x75;
    files.put("C:\\Out\\SIG.ZPK", sig);
    makeContainer("C:\\Out\\BIG.ZPK", {filler(3000, 5), filler(3000, 6)}, true);
    // Part 1 is only 1000 bytes, so it ends inside the first record's data while its header still
    // counts two records. That is why BIG.001 gives no sum.
    ASSERT_GT(splitter.SplitContainer("C:\\Out\\BIG.ZPK", 1000, 5000, nullptr), 1);
    const struct {
        const char* path;
        std::int64_t expected;
    } cases[] = {
        {"C:\\Out\\TWO.ZPK", 4300},
        {"C:\\Out\\MORE.ZPK", -1},
        {"C:\\Out\\SIG.ZPK", -1},
        {"C:\\Out\\NONE.ZPK", -1},
        {"C:\\Out\\BIG.001", -1}, // part 1 of a split set of two records
        {"C:\\Out\\BIG.002", -1}, // a later part
    };
    // The -1 passed as the last argument is also the result expected wherever no sum can be given.
    for (const auto& c : cases)
        EXPECT_EQ(GetContainerOriginalSize(files, c.path, -1), c.expected) << c.path;
    // The second record's data are cut, but both records are there: the sum is the header's.
    EXPECT_EQ(GetContainerOriginalSize(files, "C:\\Out\\LESS.ZPK", -1), 4300);
}

} // namespace
