// The bound file: a start executable (the stub) or nothing, then the files joined to it, then a
// trailer through which the installer engine finds them. Disk files (.bnd) and the one-file
// executable have this form; the binder (binder.h) writes it.
//
// Layout (integers little-endian, offsets absolute from the start of the file):
//
//   the stub's bytes less their last 16, or 16 zero bytes when there is no stub
//   BoundFileRecord (276) + length bytes           first bound file
//   BoundFileRecord (276) + length bytes           ... one per bound file, in binding order
//   BoundFileTrailer (16)                          always the last 16 bytes
//
//   BoundFileRecord                         BoundFileTrailer
//   0  u32 nextRecord  (0 in the last)      0  char[8] "[KVQMZ]" and a NUL
//   4  u32 attributes                       8  u32 firstRecord (0 while none is bound)
//   8  u32 dosTime     time BEFORE date     12 u32 lastRecord  (0 while none is bound)
//   12 u32 dosDate
//   16 u32 length
//   20 char[256] fileName: name and extension, no folder, NUL-ended
//
// Example: no stub, one file of n bytes: 16 zeros, the record at 16, the n bytes, the trailer
// with firstRecord = lastRecord = 16; 308 + n bytes in all. A second file's record would stand
// at 16 + 276 + n, where the trailer was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t kBoundFileRecordSize = 276;
constexpr std::size_t kBoundFileTrailerSize = 16;
constexpr std::size_t kBoundFileNameMax = 255;

using BoundFileRecordBytes = std::array<std::uint8_t, kBoundFileRecordSize>;
using BoundFileTrailerBytes = std::array<std::uint8_t, kBoundFileTrailerSize>;

// The record in front of each bound file's bytes.
struct BoundFileRecord {
    std::uint32_t nextRecord = 0;
    std::uint32_t attributes = 0;
    std::uint32_t dosTime = 0;
    std::uint32_t dosDate = 0;
    std::uint32_t length = 0;
    std::array<char, 256> fileName{};

    BoundFileRecordBytes toBytes() const;
    static BoundFileRecord fromBytes(const BoundFileRecordBytes& bytes);

    std::string fileNameText() const;
    // False, leaving the field unchanged, beyond 255 characters.
    bool setFileName(std::string_view name);
};

// The 16 bytes at the end of every bound file.
struct BoundFileTrailer {
    std::uint32_t firstRecord = 0;
    std::uint32_t lastRecord = 0;

    BoundFileTrailerBytes toBytes() const;
    // Only the eight signature bytes decide; the offsets are taken as they stand.
    static bool hasSignature(const BoundFileTrailerBytes& bytes);
    // The offsets of a trailer whose signature was checked.
    static BoundFileTrailer fromBytes(const BoundFileTrailerBytes& bytes);
};
