#include "containers/containerfiles.h"

#include "platform/dostime.h"

#include <algorithm>
#include <memory>

namespace halden {

FileFacts statusFactsOf(const platform::FileStatus& status)
{
    FileFacts facts;
    facts.attributes = status.attributes;
    if (const std::optional<platform::DosDateTime> dos = platform::dosDateTimeOf(status.modified.seconds)) {
        facts.dosDate = dos->date;
        facts.dosTime = dos->time;
    }
    return facts;
}

Opened<ContainerFile> ContainerFiles::openReadWithFacts(std::string_view path, FileFacts& facts, Version version)
{
    Opened<ContainerFile> file = openRead(path);
    if (!file)
        return file;
    if (const std::optional<platform::FileStatus> status = (*file)->openedStatus(); status && version == Version::Skipped) {
        facts = statusFactsOf(*status);
        return file;
    }
    const std::optional<FileFacts> known = (*file)->facts();
    facts = known ? *known : this->facts(path);
    return file;
}

CopyResult CopyBytes(ContainerFile& from, ContainerFile& to, std::uint64_t n)
{
    constexpr std::uint64_t kPiece = std::uint64_t(1) << 20;
    // One buffer for every copy of a thread: a fresh one would take a page fault on each of its
    // pages again, which costs more than copying them. Left unfilled: every byte written was
    // read first.
    thread_local const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(kPiece));
    while (n > 0) {
        const auto piece = static_cast<std::size_t>(std::min(n, kPiece));
        const platform::FileValue<std::size_t> got = from.read(buffer.get(), piece);
        if (!got || *got != piece)
            return {CopyOutcome::ShortRead, got.error};
        if (const platform::FileResult written = to.write(buffer.get(), piece); !written)
            return {CopyOutcome::WriteFailed, written.error};
        n -= piece;
    }
    return {};
}

} // namespace halden
