// The headers of a Windows executable file, read from its bytes and never loaded: which kind it
// is (PE32, PE32+ or the 16-bit NE), its data directories and the map from RVAs to file offsets.
// The version-resource reader and the export-table test both start here.
//
// Layout (all numbers little-endian; offsets in bytes):
//   DOS header   0x00 "MZ"; 0x3C u32 e_lfanew: file offset of the new header
//   NE header    at e_lfanew: "NE"; 0x24 u16 resource table offset, relative to the NE header
//   PE header    at e_lfanew: "PE\0\0", then the 20-byte file header:
//                  +4 u16 Machine (0x014C i386, 0x8664 x64), +6 u16 NumberOfSections,
//                  +20 u16 SizeOfOptionalHeader; the optional header follows at +24:
//                  +0 u16 Magic (0x10B PE32, 0x20B PE32+), u32 NumberOfRvaAndSizes at +92
//                  (PE32) or +108 (PE32+), then that many data directories {u32 rva, u32 size}
//                  (0 exports, 2 resources); the section table follows the optional header
//   section      40 bytes: +8 u32 VirtualSize, +12 u32 VirtualAddress, +16 u32 SizeOfRawData,
//                  +20 u32 PointerToRawData
// Refused: a missing signature, a header or section table past the end of the file. An RVA that
// lies in no section's file data maps to nothing.
#pragma once

#include "platform/bytesource.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halden::platform {

class ExeImage {
public:
    enum class Kind { None, Pe32, Pe32Plus, Ne };
    struct Directory {
        std::uint32_t rva = 0;
        std::uint32_t size = 0;
    };
    static constexpr int kExportDirectory = 0;
    static constexpr int kResourceDirectory = 2;
    static constexpr std::uint16_t kMachineI386 = 0x014C;

    // Reads the headers; kind() is None when the source is not a PE or NE file.
    explicit ExeImage(const ByteSource& source);

    Kind kind() const { return m_kind; }
    std::uint16_t machine() const { return m_machine; }
    // File offset of the NE header (only for Kind::Ne).
    std::uint64_t neHeader() const { return m_newHeader; }
    // Data directory `index`; zero when the image has none.
    Directory directory(int index) const;
    // File offset of the `length` bytes at `rva`, when all of them lie in one section's file data.
    std::optional<std::uint64_t> fileOffset(std::uint32_t rva, std::uint32_t length) const;

private:
    struct Section {
        std::uint32_t rva;     // VirtualAddress
        std::uint32_t span;    // bytes of the section's file data that are mapped
        std::uint32_t rawData; // PointerToRawData
    };
    void readPe(const ByteSource& source);

    Kind m_kind = Kind::None;
    std::uint16_t m_machine = 0;       // PE file header Machine
    std::uint64_t m_newHeader = 0;     // e_lfanew
    std::vector<Directory> m_directories;
    std::vector<Section> m_sections;
};

} // namespace halden::platform
