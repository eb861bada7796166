// Reading containers back: the header's result codes, the records in order, and the original
// size only of a container that holds the records its header counts.
#include "containers/zpkreader.h"

#include "memoryfiles.h"
#include "zpkbytes.h"

#include <gtest/gtest.h>

namespace {

using halden::ZpkReader;
using halden::ZpkReadResult;

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(ZpkReader, HeadersRecordsAndTheOriginalSize)
{
    const Bytes example = workedExampleContainer();
    Bytes laterPart = example;
    laterPart[18] = 117; // partMark of split parts 2 and on
    Bytes badSignature = example;
    badSignature[14] = 115;
    Bytes countsThree = example;
    countsThree[16] = 3;
    const Bytes cut(example.begin(), example.begin() + 300); // inside the first record's data

    const struct {
        const char* name;
        std::string bytes;
        ZpkReadResult result;
        std::optional<std::int64_t> originalSize;
    } cases[] = {
        {"the worked example", text(example), ZpkReadResult::Ok, 5},
        {"shorter than a header", text(Bytes(example.begin(), example.begin() + 57)), ZpkReadResult::NotContainer, {}},
        {"a later split part", text(laterPart), ZpkReadResult::NotContainer, {}},
        {"another signature", text(badSignature), ZpkReadResult::NotContainer, {}},
        {"more records counted than held", text(countsThree), ZpkReadResult::Ok, {}},
        {"cut short", text(cut), ZpkReadResult::Ok, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        halden::test::MemoryFiles files;
        files.put("C:\\A.ZPK", c.bytes);
        ZpkReader reader;
        ASSERT_EQ(reader.Open(files, "C:\\A.ZPK"), c.result);
        if (c.result == ZpkReadResult::Ok) {
            EXPECT_EQ(reader.OriginalSize(), c.originalSize);
        }
    }

    halden::test::MemoryFiles files;
    ZpkReader reader;
    EXPECT_EQ(reader.Open(files, "C:\\GONE.ZPK"), ZpkReadResult::CannotOpen);

    // The records one after another, each followed by its data.
    files.put("C:\\A.ZPK", text(example));
    ASSERT_EQ(reader.Open(files, "C:\\A.ZPK"), ZpkReadResult::Ok);
    EXPECT_EQ(reader.Header().entryCount, 2);
    ZpkDirEntry record;
    ASSERT_TRUE(reader.ReadRecord(record));
    EXPECT_EQ(record.storedPathText(), "APP\\HELLO.TXT");
    char data[5] = {};
    EXPECT_EQ(reader.File().read(data, 5), 5u);
    EXPECT_EQ(std::string(data, 5), "Hello");
    ASSERT_TRUE(reader.ReadRecord(record));
    EXPECT_EQ(record.storedPathText(), "EMPTY.DAT");
    EXPECT_FALSE(reader.ReadRecord(record));
}

} // namespace
