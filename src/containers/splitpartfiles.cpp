// Split parts read from their container, in front of the files of a layout.
#include "containers/splitpartfiles.h"

#include "platform/asciicase.h"
#include "platform/dostime.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace halden {

namespace {

// A part as a file: its header, then its range of the container; the position runs over both.
class PartFile : public ContainerFile {
public:
    PartFile(std::unique_ptr<ContainerFile> container, const ZpkSplitter::Part& part)
        : m_container(std::move(container)), m_part(part)
    {
    }
    // Serves header bytes from memory and the rest from the container, possibly both in one call.
    // With a 58-byte header, the position at 50 and 100 bytes asked for, 8 come from the header
    // and up to 92 from the start of the part's range.
    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        auto* to = static_cast<unsigned char*>(buffer);
        std::size_t done = 0;
        if (m_at < m_part.header.size() && size > 0) {
            done = std::min(size, static_cast<std::size_t>(m_part.header.size() - m_at));
            std::memcpy(to, m_part.header.data() + m_at, done);
            m_at += done;
        }
        // The inner min keeps the unsigned subtraction from wrapping when a seek has put the
        // position beyond the end; nothing is left then, and the read returns 0 bytes.
        const std::uint64_t left = m_part.size() - std::min(m_at, m_part.size());
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, left));
        if (want == 0)
            return done;
        // Reaching here means the header is used up: had the buffer filled inside it, want would
        // be 0. So the subtraction cannot go below zero. The container is placed anew before each
        // read, because m_at is the only position kept.
        if (const platform::FileResult placed = m_container->seek(m_part.from + (m_at - m_part.header.size()));
            !placed)
            return placed.error;
        const platform::FileValue<std::size_t> got = m_container->read(to + done, want);
        if (!got)
            return got.error;
        m_at += *got;
        return done + *got;
    }
    platform::FileResult write(const void*, std::size_t) override { return refused(); }
    platform::FileResult seek(std::uint64_t offset) override
    {
        // Any offset is accepted, even past the end; read() does the limiting.
        m_at = offset;
        return {};
    }
    platform::FileResult seekEnd() override
    {
        m_at = m_part.size();
        return {};
    }
    platform::FileValue<std::uint64_t> tell() override { return m_at; }
    platform::FileValue<std::uint64_t> size() override { return m_part.size(); }
    platform::FileResult truncate(std::uint64_t) override { return refused(); }

private:
    // A part is read only: it is never written where it stands.
    static platform::FileResult refused() { return {std::make_error_code(std::errc::operation_not_permitted)}; }

    std::unique_ptr<ContainerFile> m_container;
    ZpkSplitter::Part m_part;
    std::uint64_t m_at = 0;
};

} // namespace

SplitPartFiles::SplitPartFiles(ContainerFiles& files) : m_files(files) {}

void SplitPartFiles::Add(std::string_view container, const std::vector<ZpkSplitter::Part>& parts)
{
    FileFacts facts;
    // One set of facts is built for all parts of the call. When the clock gives no DOS date, the
    // date and time keep their defaults.
    facts.attributes = m_files.facts(container).attributes;
    if (const std::optional<platform::DosDateTime> now = platform::dosDateTimeOf(std::time(nullptr))) {
        facts.dosDate = now->date;
        facts.dosTime = now->time;
    }
    // Keys are upper-cased here and again in find(), so lookups ignore ASCII case. A path added
    // twice keeps the later source.
    for (const ZpkSplitter::Part& part : parts)
        m_parts[platform::upperAscii(part.path)] = {std::string(container), part, facts};
}

bool SplitPartFiles::Holds(std::string_view path) const { return find(path) != nullptr; }

const SplitPartFiles::Source* SplitPartFiles::find(std::string_view path) const
{
    const auto at = m_parts.find(platform::upperAscii(path));
    return at == m_parts.end() ? nullptr : &at->second;
}

Opened<ContainerFile> SplitPartFiles::openRead(std::string_view path)
{
    const Source* source = find(path);
    if (!source)
        return m_files.openRead(path);
    // Each open takes its own container file, which the PartFile then owns, so parts open at the
    // same time do not move each other's position.
    Opened<ContainerFile> container = m_files.openRead(source->container);
    if (!container)
        return container;
    return std::make_unique<PartFile>(*std::move(container), source->part);
}

FileFacts SplitPartFiles::facts(std::string_view path)
{
    const Source* source = find(path);
    return source ? source->facts : m_files.facts(path);
}

} // namespace halden
