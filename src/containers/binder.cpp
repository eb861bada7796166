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

Binder::Result Binder::BindStart(std::optional<std::string_view> stub, std::string_view first, std::string_view bound)
{
    m_out.reset();
    m_end.reset();
    m_failure = {};
    m_path = std::string(bound);
    if (bound.size() > kPathMax)
        return fail(bound, std::make_error_code(std::errc::filename_too_long));
    Opened<ReplacementFile> opened = m_files.replace(m_path);
    if (!opened)
        return fail(bound, opened.error);
    std::unique_ptr<ReplacementFile> out = *std::move(opened);
    std::error_code reason;
    const std::array<std::uint8_t, kBoundFileTrailerSize> zeros{};
    if (stub) {
        // The stub's last 16 bytes are its trailer slot: the first record goes there.
        Opened<ContainerFile> stubOpened = m_files.openRead(*stub);
        if (!stubOpened)
            return fail(*stub, stubOpened.error);
        const std::unique_ptr<ContainerFile> in = *std::move(stubOpened);
        const platform::FileValue<std::uint64_t> size = in->size();
        if (!size)
            return fail(*stub, size.error);
        if (*size < kBoundFileTrailerSize)
            return fail(*stub, std::make_error_code(std::errc::invalid_argument));
        const CopyResult copied = CopyBytes(*in, *out, *size - kBoundFileTrailerSize);
        if (!copied)
            return fail(copied.outcome == CopyOutcome::ShortRead ? *stub : bound, copied.error);
        // A stub of only its trailer slot would put the first record at offset 0, which the
        // trailer reads as none bound: the 16 zero bytes of no stub go in front of it.
        if (*size == kBoundFileTrailerSize && !succeeded(out->write(zeros.data(), zeros.size()), reason))
            return fail(bound, reason);
    } else if (!succeeded(out->write(zeros.data(), zeros.size()), reason)) {
        return fail(bound, reason);
    }
    const BoundFileTrailerBytes empty = BoundFileTrailer{}.toBytes();
    if (!succeeded(out->write(empty.data(), empty.size()), reason))
        return fail(bound, reason);
    m_out = std::move(out);
    m_pump();
    Result result = bindOne(first);
    if (!result) {
        m_out.reset();
        m_failure = result;
    }
    return result;
}

Binder::Result Binder::BindAppend(std::string_view file)
{
    if (!m_out)
        return notStarted();
    m_pump();
    return bindOne(file);
}

Binder::Result Binder::Finish()
{
    if (!m_out)
        return notStarted();
    // A build's output: a crash of the system before it is on disk means building again.
    const platform::FileResult committed = m_out->commit(platform::Flush::No);
    m_out.reset();
    return committed ? Result{} : fail(m_path, committed.error);
}

Binder::Result Binder::fail(std::string_view path, std::error_code reason)
{
    if (!reason)
        reason = std::make_error_code(std::errc::io_error);
    Result failed{std::string(path), reason};
    if (!m_out)
        m_failure = failed;
    return failed;
}

Binder::Result Binder::notStarted() const
{
    // A bound file finished, or never started: no file is open to bind into.
    return m_failure.reason ? m_failure : Result{m_path, std::make_error_code(std::errc::bad_file_descriptor)};
}

Binder::Result Binder::bindOne(std::string_view file)
{
    std::error_code reason;
    ContainerFile* const out = m_out.get();
    const platform::FileValue<std::uint64_t> end = m_end ? *m_end : out->size();
    m_end.reset();
    if (!succeeded(end, reason) || *end < kBoundFileTrailerSize)
        return fail(m_path, reason);
    if (*end - kBoundFileTrailerSize > std::numeric_limits<std::uint32_t>::max())
        return fail(m_path, std::make_error_code(std::errc::file_too_large));
    const std::uint64_t p = *end - kBoundFileTrailerSize;
    BoundFileTrailerBytes oldTrailer{};
    const platform::FileValue<std::size_t> got = succeeded(out->seek(p), reason)
                                                     ? out->read(oldTrailer.data(), oldTrailer.size())
                                                     : platform::FileValue<std::size_t>(reason);
    if (!got || *got != oldTrailer.size())
        return fail(m_path, got.error);
    // A file whose end is no trailer gets a fresh one; its offsets are taken as they stand.
    BoundFileTrailer trailer = BoundFileTrailer::hasSignature(oldTrailer) ? BoundFileTrailer::fromBytes(oldTrailer) : BoundFileTrailer{};
    // The previous record's link must lie before the new record, or it is no record of ours.
    if (trailer.lastRecord != 0 && static_cast<std::uint64_t>(trailer.lastRecord) + 4 > p)
        return fail(m_path, std::make_error_code(std::errc::invalid_argument));

    FileFacts facts;
    Opened<ContainerFile> opened = m_files.openReadWithFacts(file, facts, ContainerFiles::Version::Skipped);
    if (!opened)
        return fail(file, opened.error);
    const std::unique_ptr<ContainerFile> in = *std::move(opened);
    const platform::FileValue<std::uint64_t> length = in->size();
    BoundFileRecord record;
    if (!length)
        return fail(file, length.error);
    if (*length > std::numeric_limits<std::uint32_t>::max())
        return fail(file, std::make_error_code(std::errc::file_too_large));
    if (!record.setFileName(platform::fileNameExt(file)))
        return fail(file, std::make_error_code(std::errc::filename_too_long));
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
    CopyResult copied{CopyOutcome::WriteFailed, {}};
    const bool bound = succeeded(out->seek(p), reason) &&
                       succeeded(out->write(recordBytes.data(), recordBytes.size()), reason) &&
                       succeeded(copied = CopyBytes(*in, *out, *length), reason) &&
                       succeeded(out->write(trailerBytes.data(), trailerBytes.size()), reason) &&
                       (previous == 0 || (succeeded(out->seek(previous), reason) &&
                                          succeeded(out->write(link.data(), link.size()), reason)));
    if (!bound) {
        const Result failed = fail(copied.outcome == CopyOutcome::ShortRead ? file : m_path, reason);
        // Put the file back as it was: the old trailer at its place and nothing after it.
        if (out->truncate(p) && out->seek(p))
            out->write(oldTrailer.data(), oldTrailer.size());
        if (previous != 0 && out->seek(previous)) {
            const std::array<std::uint8_t, 4> none{};
            out->write(none.data(), none.size());
        }
        return failed;
    }
    m_end = p + recordBytes.size() + *length + trailerBytes.size();
    return {};
}

} // namespace halden
