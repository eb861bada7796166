// The container writer: records, their data (stored or imploded) and the header count.
#include "containers/zpkwriter.h"

#include "platform/paths.h"
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace halden {

namespace {

// Builds a container front to back in a file the caller owns: a header with a zero count, then a
// record and its data for each file, and at the end the header again with the real count. m_header
// carries that count across calls, so PackArchiveBegin has to come first and PackArchiveFinish
// last. PackAddFile writes each record twice, because its sizes are known only once addData has
// copied or imploded the source. An addition that fails while writing truncates the file back to
// where it began.
constexpr std::uint64_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

} // namespace

ZpkWriter::ZpkWriter(ContainerFiles& files, std::function<void()> pump, int& abortFlag, unsigned implodeWorkers)
    : m_files(files), m_pump(std::move(pump)), m_abort(abortFlag), m_imploder(implodeWorkers)
{
}

platform::FileResult ZpkWriter::PackArchiveBegin(ContainerFile& out)
{
    // A fresh header drops the count of the previous container, so one writer can serve several in
    // turn.
    m_header = ZpkHeader{};
    const ZpkHeaderBytes bytes = m_header.toBytes();
    return out.write(bytes.data(), bytes.size());
}

int ZpkWriter::PackAddFile(ContainerFile& out, std::string_view source, std::string_view destFolder, bool store,
                           std::string_view storedName)
{
    m_abort = 0;
    m_reason = {};
    // The nothrow form turns a failed allocation into a result code. This return and the two for a
    // failed open leave the abort flag at 0, so a caller has to look at the result as well.
    std::unique_ptr<std::uint8_t[]> work(new (std::nothrow) std::uint8_t[kWorkAreaSize]());
    if (!work)
        return PACK_ERR_MEMORY;
    FileFacts facts;
    Opened<ContainerFile> opened = m_files.openReadWithFacts(source, facts);
    if (!succeeded(opened, m_reason))
        return PACK_ERR_OPEN;
    const std::unique_ptr<ContainerFile> src = *std::move(opened);
    const platform::FileValue<std::uint64_t> length = src->size();
    if (!succeeded(length, m_reason))
        return PACK_ERR_OPEN;

    m_record = ZpkDirEntry{};
    std::string stored(destFolder);
    if (!stored.empty())
        stored += '\\';
    // With folder "APP" and source "C:\src\a.txt" the stored path is "APP\a.txt"; without a folder
    // it is "a.txt".
    stored += storedName.empty() ? platform::fileNameExt(source) : std::string(storedName);
    // A source of 4,294,967,295 bytes still passes; one byte more is refused before anything is
    // written.
    if (*length > kMaxSize) {
        m_abort = 1;
        return PACK_ERR_TOO_LARGE;
    }
    if (!m_record.setStoredPath(stored) || m_header.entryCount == std::numeric_limits<std::int16_t>::max()) {
        m_abort = 1;
        return PACK_ERR_LIMIT;
    }
    m_record.attributes = facts.attributes;
    m_record.dosDate = facts.dosDate;
    m_record.dosTime = facts.dosTime;
    m_record.versionMS = facts.versionMS;
    m_record.versionLS = facts.versionLS;

    const platform::FileValue<std::uint64_t> start = out.tell();
    int result = PACK_ERR_WRITE;
    if (succeeded(start, m_reason)) {
        ZpkDirEntryBytes image = m_record.toBytes();
        result = succeeded(out.write(image.data(), image.size()), m_reason) ? PACK_OK : PACK_ERR_WRITE;
        // An empty source skips addData, so its record keeps the sizes of a fresh ZpkDirEntry.
        if (result == PACK_OK && *length > 0)
            result = addData(out, *src, store, work.get());
        if (result == PACK_OK) {
            // The second image carries the sizes addData has set and replaces the first at the
            // same offset. Seeking to the end afterwards is needed, or the next record would
            // overwrite this file's data.
            image = m_record.toBytes();
            const bool rewritten = succeeded(out.seek(*start), m_reason) &&
                                   succeeded(out.write(image.data(), image.size()), m_reason) &&
                                   succeeded(out.seekEnd(), m_reason);
            result = rewritten ? PACK_OK : PACK_ERR_WRITE;
        }
    }
    // The rollback calls are not given m_reason, so it keeps the cause of the original failure.
    if (result != PACK_OK) {
        // Leave the container as it was before this file, so no record claims bytes it lacks.
        if (start && out.truncate(*start))
            out.seek(*start);
        m_abort = 1;
        return result;
    }
    ++m_header.entryCount;
    return PACK_OK;
}

int ZpkWriter::PackAddPacked(ContainerFile& out, std::string_view packed)
{
    m_reason = {};
    if (m_header.entryCount == std::numeric_limits<std::int16_t>::max()) {
        m_abort = 1;
        return PACK_ERR_LIMIT;
    }
    // Skips the other writer's header. The clamp keeps substr from throwing std::out_of_range when
    // `packed` is shorter than a header.
    const std::string_view file = packed.substr(std::min(packed.size(), kZpkHeaderSize));
    const platform::FileValue<std::uint64_t> start = out.tell();
    if (succeeded(start, m_reason) && succeeded(out.write(file.data(), file.size()), m_reason)) {
        ++m_header.entryCount;
        return PACK_OK;
    }
    if (start && out.truncate(*start))
        out.seek(*start);
    m_abort = 1;
    return PACK_ERR_WRITE;
}

int ZpkWriter::addData(ContainerFile& out, ContainerFile& src, bool store, std::uint8_t* work)
{
    std::uint64_t original = 0;
    std::uint64_t stored = 0;
    if (store) {
        for (;;) {
            // With full reads, 80,000 bytes arrive as 36,312, 36,312 and 7,376; the next read
            // gives 0 and ends the loop.
            const platform::FileValue<std::size_t> got = src.read(work, kWorkAreaSize);
            if (!succeeded(got, m_reason))
                return PACK_ERR_READ;
            if (*got == 0)
                break;
            if (!succeeded(out.write(work, *got), m_reason))
                return PACK_ERR_WRITE;
            stored += *got;
        }
        original = stored;
    } else {
        bool readFailed = false;
        const auto pull = [&](unsigned char* buffer, std::size_t size) -> std::size_t {
            // Returning 0 tells the encoder that the input has ended. A Cancel therefore finishes
            // the file with what was read so far.
            if (m_abort || readFailed)
                return 0;
            // As much as the encoder asks for: a segment at a time on several threads.
            const platform::FileValue<std::size_t> got = src.read(buffer, size);
            if (!succeeded(got, m_reason)) {
                readFailed = true;
                return 0;
            }
            // The pump may let a Cancel set m_abort. The piece just read is still counted and
            // handed over; the next pull sees the flag.
            m_pump();
            original += *got;
            return *got;
        };
        const auto push = [&](const unsigned char* data, std::size_t size) {
            if (!succeeded(out.write(data, size), m_reason))
                return false;
            stored += size;
            return true;
        };
        if (m_imploder.implode(pull, push) != kImplodeOk)
            return PACK_ERR_WRITE;
        // To the encoder a failed read looks like the end of the input, so implode can succeed on
        // a truncated source; only this flag tells the two apart.
        if (readFailed)
            return PACK_ERR_READ;
    }
    // A source that grew past 4 GiB while it was read, or data that grew beyond it when
    // imploded, cannot be described by the record's 32-bit sizes.
    if (original > kMaxSize || stored > kMaxSize)
        return PACK_ERR_TOO_LARGE;
    m_record.originalSize = static_cast<std::uint32_t>(original);
    m_record.storedSize = static_cast<std::uint32_t>(stored);
    return PACK_OK;
}

// Leaves the position just behind the header, not at the end, so a further addition without a seek
// would overwrite the first record.
platform::FileResult ZpkWriter::PackArchiveFinish(ContainerFile& out)
{
    const ZpkHeaderBytes bytes = m_header.toBytes();
    if (const platform::FileResult sought = out.seek(0); !sought)
        return sought;
    return out.write(bytes.data(), bytes.size());
}

} // namespace halden
