// The binder: records, bytes and trailer appended one file at a time, each call leaving a
// complete bound file.
#include "containers/binder.h"

#include "containers/recordfields.h"
#include "containers/zpkformat.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace halden {

Binder::Binder(ContainerFiles& files, std::function<void()> pump) : m_files(files), m_pump(std::move(pump)) {}

bool Binder::BindStart(std::optional<std::string_view> stub, std::string_view first, std::string_view bound)
{
    m_started = false;
    if (bound.size() > kPathMax)
        return false;
    m_path = std::string(bound);
    std::unique_ptr<ContainerFile> out = m_files.create(m_path);
    if (!out)
        return false;
    const std::array<std::uint8_t, kBoundFileTrailerSize> zeros{};
    bool written = false;
    if (stub) {
        // The stub's last 16 bytes are its trailer slot: the first record goes there.
        const std::unique_ptr<ContainerFile> in = m_files.openRead(*stub);
        const std::optional<std::uint64_t> size = in ? in->size() : std::nullopt;
        written = size && *size >= kBoundFileTrailerSize &&
                  CopyBytes(*in, *out, *size - kBoundFileTrailerSize) == CopyOutcome::Copied;
        // A stub of only its trailer slot would put the first record at offset 0, which the
        // trailer reads as none bound: the 16 zero bytes of no stub go in front of it.
        if (written && *size == kBoundFileTrailerSize)
            written = out->write(zeros.data(), zeros.size());
    } else {
        written = out->write(zeros.data(), zeros.size());
    }
    if (written) {
        const BoundFileTrailerBytes empty = BoundFileTrailer{}.toBytes();
        written = out->write(empty.data(), empty.size());
    }
    out.reset();
    m_started = written;
    m_started = m_started && BindAppend(first);
    if (!m_started)
        m_files.remove(m_path);
    return m_started;
}

bool Binder::BindAppend(std::string_view file)
{
    if (!m_started)
        return false;
    m_pump();
    return bindOne(file);
}

bool Binder::bindOne(std::string_view file)
{
    const std::unique_ptr<ContainerFile> out = m_files.openReadWrite(m_path);
    const std::optional<std::uint64_t> end = out ? out->size() : std::nullopt;
    if (!end || *end < kBoundFileTrailerSize || *end - kBoundFileTrailerSize > std::numeric_limits<std::uint32_t>::max())
        return false;
    const std::uint64_t p = *end - kBoundFileTrailerSize;
    BoundFileTrailerBytes oldTrailer{};
    const std::optional<std::size_t> got = out->seek(p) ? out->read(oldTrailer.data(), oldTrailer.size()) : std::nullopt;
    if (!got || *got != oldTrailer.size())
        return false;
    // A file whose end is no trailer gets a fresh one; its offsets are taken as they stand.
    BoundFileTrailer trailer = BoundFileTrailer::hasSignature(oldTrailer) ? BoundFileTrailer::fromBytes(oldTrailer) : BoundFileTrailer{};
    // The previous record's link must lie before the new record, or it is no record of ours.
    if (trailer.lastRecord != 0 && static_cast<std::uint64_t>(trailer.lastRecord) + 4 > p)
        return false;

    const std::unique_ptr<ContainerFile> in = m_files.openRead(file);
    const std::optional<std::uint64_t> length = in ? in->size() : std::nullopt;
    BoundFileRecord record;
    if (!length || *length > std::numeric_limits<std::uint32_t>::max() || !record.setFileName(platform::fileNameExt(file)))
        return false;
    const FileFacts facts = m_files.facts(file);
    record.attributes = facts.attributes;
    record.dosTime = facts.dosTime;
    record.dosDate = facts.dosDate;
    record.length = static_cast<std::uint32_t>(*length);

    const std::uint32_t previous = trailer.lastRecord;
    const auto here = static_cast<std::uint32_t>(p);
    if (previous == 0)
        trailer.firstRecord = here;
    trailer.lastRecord = here;
    const BoundFileRecordBytes recordBytes = record.toBytes();
    const BoundFileTrailerBytes trailerBytes = trailer.toBytes();
    std::array<std::uint8_t, 4> link{};
    putU32(link.data(), here);
    const bool bound = out->seek(p) && out->write(recordBytes.data(), recordBytes.size()) &&
                       CopyBytes(*in, *out, *length) == CopyOutcome::Copied &&
                       out->write(trailerBytes.data(), trailerBytes.size()) &&
                       (previous == 0 || (out->seek(previous) && out->write(link.data(), link.size())));
    if (!bound) {
        // Put the file back as it was: the old trailer at its place and nothing after it.
        if (out->truncate(p) && out->seek(p))
            out->write(oldTrailer.data(), oldTrailer.size());
        if (previous != 0 && out->seek(previous)) {
            const std::array<std::uint8_t, 4> none{};
            out->write(none.data(), none.size());
        }
    }
    return bound;
}

} // namespace halden
