// In-memory files with failures on demand.
#include "memoryfiles.h"

#include "platform/asciicase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace halden::test {

namespace {

class MemoryFile : public ContainerFile {
public:
    MemoryFile(MemoryFiles::Entry& entry, bool writable) : m_entry(entry), m_writable(writable) {}

    std::optional<std::size_t> read(void* buffer, std::size_t size) override
    {
        const std::string& b = m_entry.bytes;
        const std::size_t n = m_pos >= b.size() ? 0 : std::min<std::size_t>(size, b.size() - m_pos);
        if (n > 0 && m_pos + n > m_entry.failReadAt)
            return std::nullopt;
        std::memcpy(buffer, b.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    bool write(const void* data, std::size_t size) override
    {
        if (!m_writable || m_pos + size > m_entry.writeLimit)
            return false;
        std::string& b = m_entry.bytes;
        if (b.size() < m_pos + size)
            b.resize(m_pos + size, '\0');
        std::memcpy(b.data() + m_pos, data, size);
        m_pos += size;
        return true;
    }
    bool seek(std::uint64_t offset) override
    {
        m_pos = offset;
        return true;
    }
    bool seekEnd() override
    {
        m_pos = m_entry.bytes.size();
        return true;
    }
    std::optional<std::uint64_t> tell() override { return m_pos; }
    std::optional<std::uint64_t> size() override { return m_entry.bytes.size(); }
    bool truncate(std::uint64_t size) override
    {
        if (!m_writable)
            return false;
        m_entry.bytes.resize(std::min<std::uint64_t>(size, m_entry.bytes.size()));
        return true;
    }

private:
    MemoryFiles::Entry& m_entry;
    bool m_writable;
    std::uint64_t m_pos = 0;
};

} // namespace

std::string MemoryFiles::key(std::string_view path) { return platform::upperAscii(path); }

MemoryFiles::Entry& MemoryFiles::put(const std::string& path, std::string bytes, FileFacts facts)
{
    Entry& e = m_files[key(path)];
    e = Entry{};
    e.bytes = std::move(bytes);
    e.facts = facts;
    return e;
}

bool MemoryFiles::exists(const std::string& path) const { return m_files.count(key(path)) != 0; }

const std::string& MemoryFiles::bytes(const std::string& path) const
{
    static const std::string none;
    const auto it = m_files.find(key(path));
    EXPECT_NE(it, m_files.end()) << path << " is missing";
    return it == m_files.end() ? none : it->second.bytes;
}

MemoryFiles::Entry& MemoryFiles::entry(const std::string& path) { return m_files[key(path)]; }

void MemoryFiles::refuse(const std::string& path) { m_refused.insert(key(path)); }

std::unique_ptr<ContainerFile> MemoryFiles::openRead(std::string_view path)
{
    const auto it = m_files.find(key(path));
    if (it == m_files.end() || m_refused.count(key(path)))
        return nullptr;
    return std::make_unique<MemoryFile>(it->second, false);
}

std::unique_ptr<ContainerFile> MemoryFiles::create(std::string_view path)
{
    if (m_refused.count(key(path)))
        return nullptr;
    Entry& e = m_files[key(path)];
    e = Entry{};
    e.writeLimit = m_createLimit;
    return std::make_unique<MemoryFile>(e, true);
}

std::unique_ptr<ContainerFile> MemoryFiles::openReadWrite(std::string_view path)
{
    const auto it = m_files.find(key(path));
    if (it == m_files.end() || m_refused.count(key(path)))
        return nullptr;
    return std::make_unique<MemoryFile>(it->second, true);
}

bool MemoryFiles::remove(std::string_view path) { return m_files.erase(key(path)) != 0; }

FileFacts MemoryFiles::facts(std::string_view path)
{
    const auto it = m_files.find(key(path));
    return it == m_files.end() ? FileFacts{} : it->second.facts;
}

} // namespace halden::test
