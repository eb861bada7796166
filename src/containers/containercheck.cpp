// The test of a kept container: its record against the source's facts, then its data against
// the source's bytes, stored or expanded by our decoder.
#include "containers/containercheck.h"

#include "containers/exploder.h"
#include "containers/zpkreader.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace halden {

namespace {

constexpr std::size_t kPiece = 65536;

// The next `size` bytes of `source` are `data`.
bool sourceContinues(ContainerFile& source, const unsigned char* data, std::size_t size, std::vector<char>& buffer)
{
    while (size > 0) {
        const std::size_t piece = std::min(size, buffer.size());
        const platform::FileValue<std::size_t> got = source.read(buffer.data(), piece);
        if (!got || *got != piece || std::memcmp(buffer.data(), data, piece) != 0)
            return false;
        data += piece;
        size -= piece;
    }
    return true;
}

// The container's data, `stored` bytes at its position, are the source's bytes as they are.
bool storedIsSource(ContainerFile& in, ContainerFile& source, std::uint64_t stored)
{
    std::vector<char> data(kPiece);
    std::vector<char> buffer(kPiece);
    for (std::uint64_t left = stored; left > 0;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, data.size()));
        const platform::FileValue<std::size_t> got = in.read(data.data(), piece);
        if (!got || *got != piece ||
            !sourceContinues(source, reinterpret_cast<const unsigned char*>(data.data()), piece, buffer))
            return false;
        left -= piece;
    }
    return true;
}

// The container's data, `stored` bytes at its position, are one stream that ends with its last
// byte and expands to the source's bytes.
bool streamIsSource(ContainerFile& in, ContainerFile& source, std::uint64_t stored)
{
    std::uint64_t left = stored;
    bool readFailed = false;
    const ImplodeSource data = [&](unsigned char* buffer, std::size_t size) -> std::size_t {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, size));
        const platform::FileValue<std::size_t> got = in.read(buffer, piece);
        if (!got || *got != piece) {
            readFailed = true;
            return 0;
        }
        left -= piece;
        return piece;
    };
    std::vector<char> buffer(kPiece);
    std::uint64_t used = 0;
    const ExplodeResult result = Explode(
        data, [&](const unsigned char* bytes, std::size_t size) { return sourceContinues(source, bytes, size, buffer); },
        &used);
    return result == kExplodeOk && !readFailed && used == stored;
}

} // namespace

bool ContainerHolds(ContainerFiles& files, std::string_view container, std::string_view source,
                    std::uint64_t sourceSize, const FileFacts& facts, bool store, ContainerLook look)
{
    ZpkReader reader;
    ZpkDirEntry record;
    if (reader.Open(files, container) != ZpkReadResult::Ok || !reader.ReadRecord(record))
        return false;
    ContainerFile& in = reader.File();
    const platform::FileValue<std::uint64_t> length = in.size();
    if (reader.Header().entryCount != 1 || record.storedPathText() != platform::fileNameExt(source) ||
        record.originalSize != sourceSize || record.attributes != facts.attributes ||
        record.dosDate != facts.dosDate || record.dosTime != facts.dosTime || !length ||
        *length != kZpkFirstDataOffset + record.storedSize)
        return false;
    // A stored container is as long as its source; an empty source has no data in either form.
    if (store && record.storedSize != record.originalSize)
        return false;
    if (sourceSize == 0)
        return record.storedSize == 0;
    if (look == ContainerLook::Record)
        return true;
    const std::unique_ptr<ContainerFile> original = *files.openRead(source);
    if (!original)
        return false;
    if (!(store ? storedIsSource(in, *original, record.storedSize) : streamIsSource(in, *original, record.storedSize)))
        return false;
    // The source ends where its bytes compared end.
    char past = 0;
    const platform::FileValue<std::size_t> more = original->read(&past, 1);
    return more && *more == 0;
}

} // namespace halden
