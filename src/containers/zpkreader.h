// Reading a container back: its header checked, then its records one after another. The
// splitter, the up-to-date test of the build and the size of a nobind container all read
// through here.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zpkformat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace halden {

enum class ZpkReadResult {
    Ok,           // the header is a container's (a whole one, or the first part of a split set)
    CannotOpen,   // the file cannot be opened
    NotContainer, // shorter than a header, or a header without the container's marks
};

class ZpkReader {
public:
    // Opens the container at `path` through `files` (which must outlive the reader) and reads
    // its header; on anything but Ok the reader holds no file.
    ZpkReadResult Open(ContainerFiles& files, std::string_view path);
    // The same for part 2 or later of a split set, whose header carries partMark 117.
    ZpkReadResult OpenLaterPart(ContainerFiles& files, std::string_view path);
    void Close() { m_file.reset(); }

    const ZpkHeader& Header() const { return m_header; }
    // The open file, after Open at the first record.
    ContainerFile& File() { return *m_file; }

    // The record at the file's position; false on a short read or a read error.
    bool ReadRecord(ZpkDirEntry& record);
    // The sum of the records' original sizes, walking them from the first; nullopt when the
    // file ends before the records its header counts, or holds more.
    std::optional<std::int64_t> OriginalSize();

private:
    ZpkReadResult OpenWithMark(ContainerFiles& files, std::string_view path, std::uint16_t partMark);

    std::unique_ptr<ContainerFile> m_file;
    ZpkHeader m_header;
};

} // namespace halden
