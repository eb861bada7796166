// The container reader.
#include "containers/zpkreader.h"

namespace halden {

namespace {

// Reads exactly bytes.size() bytes; false on a short read or an error.
template <std::size_t N>
bool readExactly(ContainerFile& file, std::array<std::uint8_t, N>& bytes)
{
    const platform::FileValue<std::size_t> got = file.read(bytes.data(), N);
    return got && *got == N;
}

} // namespace

ZpkReadResult ZpkReader::Open(ContainerFiles& files, std::string_view path)
{
    // A later part of a split set is refused here as NotContainer, since its header carries the
    // other mark.
    return OpenWithMark(files, path, kZpkPartMarkFirst);
}

ZpkReadResult ZpkReader::OpenLaterPart(ContainerFiles& files, std::string_view path)
{
    return OpenWithMark(files, path, kZpkPartMarkLater);
}

ZpkReadResult ZpkReader::OpenWithMark(ContainerFiles& files, std::string_view path, std::uint16_t partMark)
{
    m_file = *files.openRead(path);
    if (!m_file)
        return ZpkReadResult::CannotOpen;
    ZpkHeaderBytes bytes{};
    if (!readExactly(*m_file, bytes)) {
        m_file.reset();
        return ZpkReadResult::NotContainer;
    }
    // Header() keeps this value after Close, and even when the marks below are refused; a short
    // read leaves the previous header in place.
    m_header = ZpkHeader::fromBytes(bytes);
    if (m_header.signature != kZpkSignature || m_header.partMark != partMark) {
        m_file.reset();
        return ZpkReadResult::NotContainer;
    }
    return ZpkReadResult::Ok;
}

bool ZpkReader::ReadRecord(ZpkDirEntry& record)
{
    ZpkDirEntryBytes bytes{};
    // Success leaves the file at the record's data, which the caller must skip before the next
    // call. A failure leaves `record` untouched.
    if (!readExactly(*m_file, bytes))
        return false;
    record = ZpkDirEntry::fromBytes(bytes);
    return true;
}

// Needs an open file, and moves its position.
std::optional<std::int64_t> ZpkReader::OriginalSize()
{
    const platform::FileValue<std::uint64_t> size = m_file->size();
    if (!size)
        return std::nullopt;
    // Counts down past zero when there are surplus records: entryCount 2 with three records found
    // ends at -1, so nullopt.
    int left = m_header.entryCount;
    std::int64_t sum = 0;
    std::uint64_t at = kZpkHeaderSize;
    ZpkDirEntry record;
    // Each record moves `at` forward by at least 168 bytes, so the walk ends at the file's end.
    while (at + kZpkDirEntrySize <= *size && m_file->seek(at) && ReadRecord(record)) {
        sum += record.originalSize;
        --left;
        // With 100 stored bytes, the first record at 58 puts the next at 58 + 168 + 100 = 326.
        at += kZpkDirEntrySize + record.storedSize;
    }
    if (left != 0)
        return std::nullopt;
    return sum;
}

} // namespace halden
