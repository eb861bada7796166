// The fixed file information of a file's version resource, read from the file's bytes as the
// system's version calls would give it: PE (32 and 64 bit) and 16-bit NE executables.
//
// Layout (little-endian):
//   PE resource tree (data directory 2; every offset below is relative to its start):
//     directory  16 bytes: +12 u16 named entries, +14 u16 id entries, then 8-byte entries
//                {u32 name or id, u32 offset}; a set top bit of the offset marks a subdirectory
//     data entry 16 bytes: +0 u32 RVA of the data, +4 u32 size
//     walked: type 16 (version) -> id 1 -> the first language; three fixed levels, so a
//     directory that points back at itself cannot make the walk loop
//   NE resource table (at NE header + the u16 at 0x24): u16 alignment shift, then type records
//     {u16 type, u16 count, u32 0} each followed by `count` 12-byte entries {u16 offset, u16
//     length (both in alignment units), u16 flags, u16 id, u32 0}; a type 0 ends the table;
//     the version type is 0x8010 and id 1 is 0x8001
//   version block: u16 wLength, u16 wValueLength, [PE only: u16 wType], the key (UTF-16 in PE,
//     8-bit in NE) "VS_VERSION_INFO" with its NUL, padding to 4 bytes from the block start, then
//     the value: the 52-byte fixed file information below, signature 0xFEEF04BD
// A block longer than the resource is cut to the resource; a value that does not fit in it, or
// a wrong signature, is "no root block".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halden::platform {

class File;

// VS_FIXEDFILEINFO: thirteen u32 in this order.
struct FixedFileInfo {
    std::uint32_t signature = 0;  // 0xFEEF04BD
    std::uint32_t strucVersion = 0;
    std::uint32_t fileVersionMS = 0; // major << 16 | minor
    std::uint32_t fileVersionLS = 0; // build << 16 | revision
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0; // 0 unknown, 1 application, 2 DLL ...
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

// Result codes. The version calls tell "no version information" (size 0) from a resource
// that has no readable root block; callers report the two differently.
enum class VersionStatus {
    Found,       // `info` filled
    NoResource,  // not a PE/NE file, no version resource, or it lies outside the file
    NoRootBlock, // a version resource without a valid fixed file information
};

// Reads the fixed file information of the file held in `bytes`. On any status but Found,
// `info` is left unchanged.
VersionStatus readFixedFileInfo(std::span<const unsigned char> bytes, FixedFileInfo& info);
// The same for a host file; a file that cannot be opened is NoResource. Reads only the headers
// and the resource, never the whole file.
VersionStatus readFixedFileInfoOfFile(const std::string& hostPath, FixedFileInfo& info);

// The file version (most and least significant halves) of the file at a Windows path; nullopt
// when it has no version resource, its fixed information cannot be read, or its file type is
// 0 (unknown). A resource too large for memory is reported ("Insufficient memory.", under
// `caption`) and gives nullopt.
struct FileVersion {
    std::uint32_t mostSignificant = 0;
    std::uint32_t leastSignificant = 0;
};
std::optional<FileVersion> fileVersionOf(std::string_view windowsPath, std::string_view caption);
// The same for a file opened to read (File::Mode::Read), read from it as it is open.
std::optional<FileVersion> fileVersionOf(const File& file, std::string_view caption);

} // namespace halden::platform
