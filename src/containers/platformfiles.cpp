// ContainerFiles over the platform layer's open files, attributes, DOS times and version
// resources.
#include "containers/platformfiles.h"


#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/versioninfo.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace halden {

namespace {

using platform::File;

// The facts of a file open to read: its status and its version resource as its open found
// them, without a second look at its path.
FileFacts factsOf(const File& file)
{
    FileFacts facts = statusFactsOf(*file.openedStatus());
    facts.versionTold = FileFacts::VersionTold::None;
    if (const std::optional<platform::FileVersion> version = platform::fileVersionOf(file, ProgramTitle())) {
        facts.versionMS = version->mostSignificant;
        facts.versionLS = version->leastSignificant;
        facts.versionTold = FileFacts::VersionTold::Found;
    }
    return facts;
}

// A platform file behind the container code's file interface; commit() serves a file opened
// with File::Mode::Replace.
class OpenFile : public ReplacementFile {
public:
    explicit OpenFile(File file) : m_file(std::move(file)) {}

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        // The host may hand out less than asked before the end: read on until the end.
        std::size_t done = 0;
        while (done < size) {
            const platform::FileValue<std::size_t> got = m_file.read(static_cast<char*>(buffer) + done, size - done);
            if (!got)
                return got;
            if (*got == 0)
                break;
            done += *got;
        }
        return done;
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        return m_file.write(std::string_view(static_cast<const char*>(data), size));
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return {std::make_error_code(std::errc::invalid_argument)};
        return {m_file.seek(static_cast<std::int64_t>(offset)).error};
    }
    platform::FileResult seekEnd() override { return {m_file.seek(0, File::Origin::End).error}; }
    platform::FileValue<std::uint64_t> tell() override { return m_file.seek(0, File::Origin::Current); }
    platform::FileValue<std::uint64_t> size() override
    {
        // A file opened to read: the size its open found (see openRead).
        if (const std::optional<platform::FileStatus>& opened = m_file.openedStatus())
            return opened->size;
        const platform::FileValue<platform::FileStatus> status = m_file.status();
        return status ? platform::FileValue<std::uint64_t>(status->size)
                      : platform::FileValue<std::uint64_t>(status.error);
    }
    platform::FileResult truncate(std::uint64_t size) override { return m_file.truncate(size); }
    platform::FileResult commit(platform::Flush flush) override { return m_file.commit(flush); }
    platform::FileResult park(platform::Flush flush) override { return m_file.park(flush); }
    std::optional<FileFacts> facts() override
    {
        return m_file.openedStatus() ? std::optional<FileFacts>(factsOf(m_file)) : std::nullopt;
    }
    std::optional<platform::FileStatus> openedStatus() override { return m_file.openedStatus(); }
    std::optional<platform::FileStatus> status() override
    {
        const platform::FileValue<platform::FileStatus> status = m_file.status();
        return status ? std::optional<platform::FileStatus>(*status) : std::nullopt;
    }

private:
    File m_file;
};

// A replacement file whose small writes gather in memory and go to the host in one write: a
// container or a disk is written as a header, records and trailers of a few bytes each, some
// of them patched again, and each would be a system call of its own. The bytes on the host
// and the gathered ones together are the file; a write the host refuses fails the call that
// hands the gathered bytes on (a later write, a read of them, truncate or commit), with the
// same reason.
class GatheringReplacement : public ReplacementFile {
public:
    explicit GatheringReplacement(std::unique_ptr<OpenFile> file) : m_file(std::move(file)) {}

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        const std::uint64_t gatheredEnd = m_at + m_gathered.size();
        if (!m_gathered.empty() && m_position >= m_at && m_position + size <= gatheredEnd) {
            std::copy_n(m_gathered.data() + (m_position - m_at), size, static_cast<char*>(buffer));
            m_position += size;
            return size;
        }
        // Bytes partly gathered, or any past the host file's end, are read once they are on
        // the host.
        if (!m_gathered.empty() && ((m_position < gatheredEnd && m_position + size > m_at) || m_position + size > m_hostEnd))
            if (const platform::FileResult handed = handOn(); !handed)
                return {handed.error};
        if (const platform::FileResult moved = hostSeek(m_position); !moved)
            return {moved.error};
        const platform::FileValue<std::size_t> got = m_file->read(buffer, size);
        if (!got) {
            m_hostPosition.reset();
            return got;
        }
        m_position += *got;
        m_hostPosition = m_position;
        return got;
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        const std::uint64_t gatheredEnd = m_at + m_gathered.size();
        const bool adjoins = m_gathered.empty() || (m_position >= m_at && m_position <= gatheredEnd);
        // The file's first bytes go to the host at once: a full disk refuses a new file where it
        // begins (a container's header, a disk's first bytes), and the message says so there.
        const bool first = m_hostEnd == 0 && m_gathered.empty() && m_position == 0;
        if (size < kGatherBytes && adjoins && !first) {
            if (m_gathered.empty())
                m_at = m_position;
            if (m_position + size - m_at > kGatherBytes) {
                if (const platform::FileResult handed = handOn(); !handed)
                    return handed;
                m_at = m_position;
            }
            const auto offset = static_cast<std::size_t>(m_position - m_at);
            if (offset + size > m_gathered.size())
                m_gathered.resize(offset + size);
            std::copy_n(static_cast<const char*>(data), size, m_gathered.data() + offset);
            m_position += size;
            return {};
        }
        // The first write, a large one, or a small one elsewhere (the link in a record written
        // long before) goes to the host itself; gathered bytes it would overlap go first.
        if (!m_gathered.empty() && (size >= kGatherBytes || (m_position < gatheredEnd && m_position + size > m_at)))
            if (const platform::FileResult handed = handOn(); !handed)
                return handed;
        if (const platform::FileResult moved = hostSeek(m_position); !moved)
            return moved;
        const platform::FileResult written = m_file->write(data, size);
        if (!written) {
            m_hostPosition.reset();
            return written;
        }
        m_position += size;
        m_hostPosition = m_position;
        m_hostEnd = std::max(m_hostEnd, m_position);
        return {};
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return {std::make_error_code(std::errc::invalid_argument)};
        m_position = offset;
        return {};
    }
    platform::FileResult seekEnd() override
    {
        m_position = end();
        return {};
    }
    platform::FileValue<std::uint64_t> tell() override { return m_position; }
    platform::FileValue<std::uint64_t> size() override { return end(); }
    platform::FileResult truncate(std::uint64_t size) override
    {
        if (const platform::FileResult handed = handOn(); !handed)
            return handed;
        const platform::FileResult cut = m_file->truncate(size);
        if (cut)
            m_hostEnd = size;
        return cut;
    }
    platform::FileResult commit(platform::Flush flush) override
    {
        if (const platform::FileResult handed = handOn(); !handed)
            return handed;
        return m_file->commit(flush);
    }
    platform::FileResult park(platform::Flush flush) override
    {
        if (const platform::FileResult handed = handOn(); !handed)
            return handed;
        return m_file->park(flush);
    }
    std::optional<platform::FileStatus> status() override
    {
        if (!handOn())
            return std::nullopt;
        return m_file->status();
    }

private:
    // Writes up to this size gather; larger ones go to the host at once.
    static constexpr std::size_t kGatherBytes = 64 * 1024;

    // A new file is empty: its end is what was written.
    std::uint64_t end() const { return m_gathered.empty() ? m_hostEnd : std::max(m_hostEnd, m_at + m_gathered.size()); }
    platform::FileResult hostSeek(std::uint64_t offset)
    {
        if (m_hostPosition == offset)
            return {};
        m_hostPosition.reset();
        const platform::FileResult moved = m_file->seek(offset);
        if (moved)
            m_hostPosition = offset;
        return moved;
    }
    // The gathered bytes to the host; they stay gathered when the host refuses them.
    platform::FileResult handOn()
    {
        if (m_gathered.empty())
            return {};
        platform::FileResult written = hostSeek(m_at);
        if (written)
            written = m_file->write(m_gathered.data(), m_gathered.size());
        if (!written) {
            m_hostPosition.reset();
            return written;
        }
        m_hostPosition = m_at + m_gathered.size();
        m_hostEnd = std::max(m_hostEnd, *m_hostPosition);
        m_gathered.clear();
        return {};
    }

    std::unique_ptr<OpenFile> m_file;
    std::uint64_t m_position = 0;               // where the next read or write is
    std::optional<std::uint64_t> m_hostPosition = 0; // the host file's position, when known
    std::uint64_t m_hostEnd = 0;                // the host file's size
    std::uint64_t m_at = 0;                     // where the gathered bytes belong
    std::vector<char> m_gathered;
};

Opened<ContainerFile> openAs(std::string_view path, File::Mode mode)
{
    platform::FileValue<File> file = File::open(path, mode);
    if (!file)
        return file.error;
    return std::make_unique<OpenFile>(*std::move(file));
}

} // namespace

Opened<ContainerFile> PlatformFiles::openRead(std::string_view path) { return openAs(path, File::Mode::Read); }

Opened<ContainerFile> PlatformFiles::create(std::string_view path) { return openAs(path, File::Mode::Create); }

Opened<ContainerFile> PlatformFiles::openReadWrite(std::string_view path) { return openAs(path, File::Mode::Update); }

Opened<ReplacementFile> PlatformFiles::replace(std::string_view path)
{
    platform::FileValue<File> file = File::open(path, File::Mode::Replace);
    if (!file)
        return file.error;
    return std::make_unique<GatheringReplacement>(std::make_unique<OpenFile>(*std::move(file)));
}

platform::FileResult PlatformFiles::remove(std::string_view path) { return platform::deleteFile(path); }

FileFacts PlatformFiles::facts(std::string_view path)
{
    if (const platform::FileValue<File> file = File::open(path, File::Mode::Read))
        return factsOf(*file);
    // The time of a file that cannot be opened is not told, as getDosDateTime has it.
    FileFacts facts;
    if (const std::optional<platform::FileStatus> status = platform::fileStatus(path))
        facts.attributes = status->attributes;
    return facts;
}

std::optional<platform::FileStatus> PlatformFiles::status(std::string_view path)
{
    return platform::fileStatus(path);
}

} // namespace halden
