// Small containers of a build kept in memory, in front of its files.
#include "containers/keptcontainers.h"

#include "platform/asciicase.h"

#include <algorithm>
#include <cstring>

namespace halden {

namespace {

// A kept container opened to read: its bytes at one position, and its status as the file's.
class KeptFile : public ContainerFile {
public:
    // Shares ownership of the container, so an open file reads on unchanged after the map has
    // dropped or replaced its entry.
    explicit KeptFile(std::shared_ptr<const KeptContainer> kept) : m_kept(std::move(kept)) {}

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        const std::string& bytes = m_kept->bytes;
        // A seek may leave the position past the end; returning here keeps the subtraction below
        // from wrapping. With 10 bytes kept and the position at 8, a read of 5 copies 2, and the
        // next one returns 0.
        if (m_at >= bytes.size())
            return std::size_t(0);
        const std::size_t n = std::min(size, bytes.size() - m_at);
        std::memcpy(buffer, bytes.data() + m_at, n);
        m_at += n;
        return n;
    }
    platform::FileResult write(const void*, std::size_t) override { return refused(); }
    platform::FileResult seek(std::uint64_t offset) override
    {
        // Where size_t is 32 bits, a plain cast would wrap a huge offset round to a low one and
        // read real bytes there; capped, it stays at the far end.
        m_at = static_cast<std::size_t>(std::min<std::uint64_t>(offset, SIZE_MAX));
        return {};
    }
    platform::FileResult seekEnd() override
    {
        m_at = m_kept->bytes.size();
        return {};
    }
    platform::FileValue<std::uint64_t> tell() override { return std::uint64_t(m_at); }
    platform::FileValue<std::uint64_t> size() override { return std::uint64_t(m_kept->bytes.size()); }
    platform::FileResult truncate(std::uint64_t) override { return refused(); }
    std::optional<platform::FileStatus> openedStatus() override { return m_kept->status; }
    std::optional<platform::FileStatus> status() override { return m_kept->status; }

private:
    // Opened to read, as the file would be.
    static platform::FileResult refused() { return {std::make_error_code(std::errc::bad_file_descriptor)}; }

    std::shared_ptr<const KeptContainer> m_kept;
    std::size_t m_at = 0;
};

} // namespace

void KeptContainers::Keep(std::string_view path, KeptContainer container)
{
    // Taken before the container is moved into the map, because the total still needs it
    // afterwards.
    const std::size_t size = container.bytes.size();
    std::string key = platform::upperAscii(path);
    std::lock_guard lock(m_lock);
    // Dropping comes before the limits are checked: the old entry's bytes make room for the new
    // ones, and a container too large to keep still doesn't leave its predecessor's bytes behind
    // for readers.
    drop(key);
    if (size > kMaxContainerBytes || m_bytes + size > kMaxBytes)
        return;
    m_kept.emplace(std::move(key), std::make_shared<const KeptContainer>(std::move(container)));
    m_bytes += size;
}

std::shared_ptr<const KeptContainer> KeptContainers::find(std::string_view path) const
{
    // Spares making the upper-case key while nothing is kept.
    if (m_kept.empty())
        return nullptr;
    const auto at = m_kept.find(platform::upperAscii(path));
    return at == m_kept.end() ? nullptr : at->second;
}

void KeptContainers::drop(const std::string& key)
{
    if (const auto at = m_kept.find(key); at != m_kept.end()) {
        // The total is lowered first, since erasing ends the life of the entry that knows its
        // size.
        m_bytes -= at->second->bytes.size();
        m_kept.erase(at);
    }
}

void KeptContainers::forget(std::string_view path)
{
    std::lock_guard lock(m_lock);
    if (!m_kept.empty())
        drop(platform::upperAscii(path));
}

Opened<ContainerFile> KeptContainers::openRead(std::string_view path)
{
    {
        // The lock covers only the lookup; the block ends before the files are asked, so a slow
        // open doesn't hold up other threads.
        std::lock_guard lock(m_lock);
        if (std::shared_ptr<const KeptContainer> kept = find(path))
            return std::make_unique<KeptFile>(std::move(kept));
    }
    return m_files.openRead(path);
}

Opened<ContainerFile> KeptContainers::create(std::string_view path)
{
    // Forgotten before the file is touched, and not restored if the call below fails: later reads
    // then simply go to the files.
    forget(path);
    return m_files.create(path);
}

Opened<ContainerFile> KeptContainers::openReadWrite(std::string_view path)
{
    forget(path);
    return m_files.openReadWrite(path);
}

Opened<ReplacementFile> KeptContainers::replace(std::string_view path)
{
    forget(path);
    return m_files.replace(path);
}

platform::FileResult KeptContainers::remove(std::string_view path)
{
    forget(path);
    return m_files.remove(path);
}

std::optional<platform::FileStatus> KeptContainers::status(std::string_view path)
{
    {
        std::lock_guard lock(m_lock);
        if (const std::shared_ptr<const KeptContainer> kept = find(path))
            return kept->status;
    }
    return m_files.status(path);
}

} // namespace halden
