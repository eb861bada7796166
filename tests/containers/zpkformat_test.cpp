// The container's byte images against bytes written out by hand, starting with the worked
// example at the top of zpkformat.h.
#include "containers/zpkformat.h"

#include "zpkbytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ZpkFormat, WorkedExampleIsByteExact)
{
    ZpkHeader header;
    header.entryCount = 2;
    ZpkDirEntry hello;
    ASSERT_TRUE(hello.setStoredPath("APP\\HELLO.TXT"));
    hello.attributes = 0x20;
    hello.storedSize = hello.originalSize = 5;
    hello.dosDate = 0x279F;
    hello.dosTime = 0xBF7D;
    ZpkDirEntry empty;
    ASSERT_TRUE(empty.setStoredPath("EMPTY.DAT"));
    empty.attributes = 0x21;
    empty.dosDate = 0x279F;
    empty.dosTime = 0xBF7D;

    Bytes got;
    append(got, header.toBytes());
    append(got, hello.toBytes());
    append(got, Bytes{'H', 'e', 'l', 'l', 'o'});
    append(got, empty.toBytes());

    EXPECT_EQ(got, workedExampleContainer());
}

TEST(ZpkFormat, EmptyContainerHeader)
{
    Bytes expected = zeros(14);
    append(expected, Bytes{0x74, 0x00, 0x00, 0x00, 0x74, 0x00, 0x05, 0x00, 0x00, 0x00});
    append(expected, zeros(34));
    Bytes got;
    append(got, ZpkHeader{}.toBytes());
    EXPECT_EQ(got, expected);
}

TEST(ZpkFormat, ReadingKeepsEveryByte)
{
    // A split part's header is the container's with two fields changed, so reading and writing
    // again must keep reserved bytes and a negative count as they were.
    ZpkHeaderBytes raw{};
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<std::uint8_t>(i * 7 + 1);
    EXPECT_EQ(ZpkHeader::fromBytes(raw).toBytes(), raw);

    ZpkDirEntryBytes rec{};
    for (std::size_t i = 0; i < rec.size(); ++i)
        rec[i] = static_cast<std::uint8_t>(i * 13 + 5);
    EXPECT_EQ(ZpkDirEntry::fromBytes(rec).toBytes(), rec);

    const Bytes example = workedExampleContainer();
    ZpkDirEntryBytes first{};
    std::memcpy(first.data(), example.data() + kZpkHeaderSize, first.size());
    const ZpkDirEntry e = ZpkDirEntry::fromBytes(first);
    EXPECT_EQ(e.storedPathText(), "APP\\HELLO.TXT");
    EXPECT_EQ(e.dosDate, 0x279Fu);
    EXPECT_EQ(e.dosTime, 0xBF7Du);
    EXPECT_EQ(e.storedSize, 5u);
}

TEST(ZpkFormat, TextFieldsAreBoundedAndTerminated)
{
    ZpkDirEntry e;
    ASSERT_TRUE(e.setStoredPath(std::string(127, 'A')));
    EXPECT_EQ(e.storedPath[127], '\0');
    EXPECT_FALSE(e.setStoredPath(std::string(128, 'B')));
    EXPECT_EQ(e.storedPathText(), std::string(127, 'A')) << "a refused path leaves the field as it was";
    ASSERT_TRUE(e.setStoredPath("X"));
    EXPECT_EQ(e.toBytes()[1], 0) << "a shorter text zero-pads the field";

    ZpkHeader h;
    EXPECT_TRUE(h.setPartName("ABCDEFGH.001"));
    EXPECT_FALSE(h.setPartName("ABCDEFGHIJ.001"));
    EXPECT_EQ(h.partNameText(), "ABCDEFGH.001");

    // A field read from a foreign file without terminator is cut at the field's end.
    ZpkHeaderBytes raw = ZpkHeader{}.toBytes();
    std::memset(raw.data(), 'Q', 14);
    EXPECT_EQ(ZpkHeader::fromBytes(raw).partNameText(), std::string(14, 'Q'));
}

} // namespace
