// The ZPK container: the file the build writes per FILE: line and the installer engine unpacks on
// the user's machine. This header is the one description of its bytes; the writer, the splitter
// and the readers all go through ZpkHeader and ZpkDirEntry, never through offsets of their own.
//
// Layout (all integers little-endian, offsets in bytes):
//
//   0      ZpkHeader, 58 bytes
//   58     ZpkDirEntry #1, 168 bytes, then storedSize #1 data bytes
//          ZpkDirEntry #2, 168 bytes, then storedSize #2 data bytes ...
//          the file ends with the last data byte.
//
//   ZpkHeader                            ZpkDirEntry
//   0  char[14] partName (NUL-ended)     0   char[128] storedPath (NUL-ended, backslashes)
//   14 u16 signature      116            128 u32 attributes (read-only 1, hidden 2, archive 32 ...)
//   16 i16 entryCount                    132 u32 reserved
//   18 u16 partMark       116 (117 in    136 u32 storedSize    data bytes after the record
//                         split parts 2+) 140 u32 dosDate       16-bit value; date BEFORE time
//   20 u32 formatId       5              144 u32 dosTime       16-bit value
//   24 u32 reserved, 28 30 bytes reserved 148 u32 versionMS, 152 u32 versionLS (0: no version)
//                                        156 u32 originalSize  bytes of the source
//                                        160 u32, 164 u32 reserved
//
// partName is all zeros in a container; only split parts name a part there. The data are either
// the source's bytes (stored: storedSize == originalSize) or one imploded stream (binary literals,
// 4096-byte dictionary, so it begins 00 06). The record does not say which: the script's FILE:
// line does. A source of 0 bytes has no data at all, not even an empty stream.
//
// Worked example (also the first test): "Hello" stored from C:\Src\HELLO.TXT into folder APP,
// then an empty EMPTY.DAT without folder, both last written 1999-12-31 23:59:58 local time,
// archive bit (EMPTY.DAT also read-only). 399 bytes:
//   0    00 x14 | 74 00 | 02 00 | 74 00 | 05 00 00 00 | 00 x34
//   58   "APP\HELLO.TXT" 00 x115 | 20 00 00 00 | 00 x4 | 05 00 00 00 | 9F 27 00 00 | 7D BF 00 00
//        | 00 x8 | 05 00 00 00 | 00 x8                (dosDate 0x279F, dosTime 0xBF7D)
//   226  48 65 6C 6C 6F                             ("Hello")
//   231  "EMPTY.DAT" 00 x119 | 21 00 00 00 | 00 x4 | 00 00 00 00 | 9F 27 00 00 | 7D BF 00 00
//        | 00 x20
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t kZpkHeaderSize = 58;
constexpr std::size_t kZpkDirEntrySize = 168;
// Offset of the first record's data: the header and one record come first.
constexpr std::size_t kZpkFirstDataOffset = kZpkHeaderSize + kZpkDirEntrySize;
constexpr std::uint16_t kZpkSignature = 116;
constexpr std::uint16_t kZpkPartMarkFirst = 116;
constexpr std::uint16_t kZpkPartMarkLater = 117;
constexpr std::uint32_t kZpkFormatId = 5;
// Longest text a char field holds before its terminator.
constexpr std::size_t kZpkPartNameMax = 13;
constexpr std::size_t kZpkStoredPathMax = 127;

using ZpkHeaderBytes = std::array<std::uint8_t, kZpkHeaderSize>;
using ZpkDirEntryBytes = std::array<std::uint8_t, kZpkDirEntrySize>;

// The 58-byte header at the start of a container and of each split part. The reserved bytes are
// kept as read, so a part's header is the container's with only partName and partMark changed.
struct ZpkHeader {
    std::array<char, 14> partName{};
    std::uint16_t signature = kZpkSignature;
    std::int16_t entryCount = 0;
    std::uint16_t partMark = kZpkPartMarkFirst;
    std::uint32_t formatId = kZpkFormatId;
    std::array<std::uint8_t, 34> reserved{};

    ZpkHeaderBytes toBytes() const;
    static ZpkHeader fromBytes(const ZpkHeaderBytes& bytes);

    // A whole container or the first part of a split set: signature and partMark both 116.
    bool isContainer() const { return signature == kZpkSignature && partMark == kZpkPartMarkFirst; }
    // partName up to its terminator (at most the 14 bytes of the field, even without one).
    std::string partNameText() const;
    // False, leaving the field unchanged, when the name does not fit in 13 characters.
    bool setPartName(std::string_view name);
};

// The 168-byte record in front of each file's data.
struct ZpkDirEntry {
    std::array<char, 128> storedPath{};
    std::uint32_t attributes = 0;
    std::uint32_t reserved132 = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t dosDate = 0;
    std::uint32_t dosTime = 0;
    std::uint32_t versionMS = 0;
    std::uint32_t versionLS = 0;
    std::uint32_t originalSize = 0;
    std::uint32_t reserved160 = 0;
    std::uint32_t reserved164 = 0;

    ZpkDirEntryBytes toBytes() const;
    static ZpkDirEntry fromBytes(const ZpkDirEntryBytes& bytes);

    // storedPath up to its terminator (at most the 128 bytes of the field).
    std::string storedPathText() const;
    // Sets the path zero-padded; false, leaving the field unchanged, beyond 127 characters: a
    // shortened name would install the file under another name.
    bool setStoredPath(std::string_view path);
};
