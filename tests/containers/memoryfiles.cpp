// In-memory files with failures on demand.
#include "memoryfiles.h"

#include "platform/asciicase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace halden::test {

namespace {

// An open file is a position over an entry it does not own. Handles on the same path therefore
// share bytes and limits, and each keeps its own position. A handle must not be used once its
// entry has been erased.
class MemoryFile : public ContainerFile {
public:
    MemoryFile(MemoryFiles::Entry& entry, bool writable) : m_entry(entry), m_writable(writable) {}

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        const std::string& b = m_entry.bytes;
        // A position at or past the end reads nothing without an error, and the check also keeps
        // the unsigned subtraction from wrapping. With 10 bytes and the position at 5, a request
        // for 64 yields 5.
        const std::size_t n = m_pos >= b.size() ? 0 : std::min<std::size_t>(size, b.size() - m_pos);
        // The read fails whole when its last byte lies beyond failReadAt. With failReadAt 8 and
        // position 5, reading 3 bytes passes but reading 5 fails, leaving buffer and position
        // untouched.
        if (n > 0 && m_pos + n > m_entry.failReadAt)
            return {std::make_error_code(std::errc::io_error)};
        std::memcpy(buffer, b.data() + m_pos, n);
        m_pos += n;
        return {n};
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        if (!m_writable)
            return notWritable();
        // Checked before anything changes, so a full disk never leaves a partial write. At
        // position 8 with a limit of 10, writing 4 bytes fails and stores none of them.
        if (m_pos + size > m_entry.writeLimit)
            return {std::make_error_code(std::errc::no_space_on_device)};
        std::string& b = m_entry.bytes;
        // A write after a seek past the end fills the gap with zeros: "abc", seek to 5, write "xy"
        // gives 7 bytes with zeros at 3 and 4. A write inside the file keeps the tail behind it.
        if (b.size() < m_pos + size)
            b.resize(m_pos + size, '\0');
        std::memcpy(b.data() + m_pos, data, size);
        m_pos += size;
        return {};
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        m_pos = offset;
        return {};
    }
    platform::FileResult seekEnd() override
    {
        m_pos = m_entry.bytes.size();
        return {};
    }
    platform::FileValue<std::uint64_t> tell() override { return {m_pos}; }
    platform::FileValue<std::uint64_t> size() override { return {m_entry.bytes.size()}; }
    platform::FileResult truncate(std::uint64_t size) override
    {
        if (!m_writable)
            return notWritable();
        // Only shrinks: asking for 100 on a 10-byte file leaves 10. The position stays where it
        // was.
        m_entry.bytes.resize(std::min<std::uint64_t>(size, m_entry.bytes.size()));
        return {};
    }

private:
    // A file opened to read, as the system refuses its writes.
    static platform::FileResult notWritable() { return {std::make_error_code(std::errc::bad_file_descriptor)}; }

    MemoryFiles::Entry& m_entry;
    bool m_writable;
    std::uint64_t m_pos = 0;
};

} // namespace

// A new file of its own that takes its target's place in `files` at commit.
class PendingFile : public ReplacementFile {
public:
    PendingFile(MemoryFiles& files, std::string path, std::uint64_t writeLimit)
        : m_files(files), m_path(std::move(path)), m_file(m_entry, true)
    {
        m_entry.writeLimit = writeLimit;
        // Registered from the start so that pending() and limitPending() can reach the bytes
        // before commit, while m_files still holds the old target.
        m_files.m_pending[MemoryFiles::key(m_path)] = &m_entry;
    }
    // m_pending holds a raw pointer into this object, so it has to go with it, whether or not
    // commit was called.
    ~PendingFile() override { m_files.m_pending.erase(MemoryFiles::key(m_path)); }
    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override { return m_file.read(buffer, size); }
    platform::FileResult write(const void* data, std::size_t size) override { return m_file.write(data, size); }
    platform::FileResult seek(std::uint64_t offset) override { return m_file.seek(offset); }
    platform::FileResult seekEnd() override { return m_file.seekEnd(); }
    platform::FileValue<std::uint64_t> tell() override { return m_file.tell(); }
    platform::FileValue<std::uint64_t> size() override { return m_file.size(); }
    platform::FileResult truncate(std::uint64_t size) override { return m_file.truncate(size); }
    platform::FileResult commit(platform::Flush) override
    {
        // Only here does the target change; a replacement destroyed without commit leaves it as it
        // was. The bytes are moved out, so this file no longer holds them afterwards.
        m_files.put(m_path, std::move(m_entry.bytes));
        return {};
    }

private:
    MemoryFiles& m_files;
    std::string m_path;
    // m_file refers to this member, so it is declared first and outlives m_file.
    MemoryFiles::Entry m_entry;
    MemoryFile m_file;
};

namespace {

std::error_code refused(std::errc reason = std::errc::permission_denied) { return std::make_error_code(reason); }

} // namespace

// Entries, refusals and pending replacements are all looked up by this key, so spellings differing
// only in ASCII case name one file.
std::string MemoryFiles::key(std::string_view path) { return platform::upperAscii(path); }

MemoryFiles::Entry& MemoryFiles::put(const std::string& path, std::string bytes, FileFacts facts)
{
    Entry& e = m_files[key(path)];
    // Starts from a fresh entry, so limits set on an earlier file at this path do not carry over.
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
    // EXPECT records the failure but lets the function go on, hence the static empty string to
    // return a reference to.
    EXPECT_NE(it, m_files.end()) << path << " is missing";
    return it == m_files.end() ? none : it->second.bytes;
}

// Makes an empty entry when the path is unknown, after which the file exists.
MemoryFiles::Entry& MemoryFiles::entry(const std::string& path) { return m_files[key(path)]; }

const std::string& MemoryFiles::pending(const std::string& path) const
{
    static const std::string none;
    const auto it = m_pending.find(key(path));
    EXPECT_NE(it, m_pending.end()) << path << " has no replacement open";
    return it == m_pending.end() ? none : it->second->bytes;
}

void MemoryFiles::limitPending(const std::string& path, std::uint64_t limit)
{
    const auto it = m_pending.find(key(path));
    // ASSERT returns from this function on failure, so the end iterator is never dereferenced.
    ASSERT_NE(it, m_pending.end()) << path << " has no replacement open";
    it->second->writeLimit = limit;
}

void MemoryFiles::refuse(const std::string& path) { m_refused.insert(key(path)); }

Opened<ContainerFile> MemoryFiles::openRead(std::string_view path)
{
    const auto it = m_files.find(key(path));
    // Missing is tested before refused, so a refused path with no file reports that it does not
    // exist.
    if (it == m_files.end())
        return refused(std::errc::no_such_file_or_directory);
    if (m_refused.count(key(path)))
        return refused();
    return std::make_unique<MemoryFile>(it->second, false);
}

Opened<ContainerFile> MemoryFiles::create(std::string_view path)
{
    if (m_refused.count(key(path)))
        return refused();
    Entry& e = m_files[key(path)];
    // An existing file is emptied at once, unlike replace(), which leaves it until commit.
    e = Entry{};
    e.writeLimit = m_createLimit;
    return std::make_unique<MemoryFile>(e, true);
}

Opened<ContainerFile> MemoryFiles::openReadWrite(std::string_view path)
{
    const auto it = m_files.find(key(path));
    if (it == m_files.end())
        return refused(std::errc::no_such_file_or_directory);
    if (m_refused.count(key(path)))
        return refused();
    return std::make_unique<MemoryFile>(it->second, true);
}

Opened<ReplacementFile> MemoryFiles::replace(std::string_view path)
{
    if (m_refused.count(key(path)))
        return refused();
    return std::make_unique<PendingFile>(*this, std::string(path), m_createLimit);
}

platform::FileResult MemoryFiles::remove(std::string_view path)
{
    if (m_files.erase(key(path)) != 0)
        return {};
    return {std::make_error_code(std::errc::no_such_file_or_directory)};
}

FileFacts MemoryFiles::facts(std::string_view path)
{
    const auto it = m_files.find(key(path));
    // A missing file gives default facts rather than an error; status() tells the two apart.
    return it == m_files.end() ? FileFacts{} : it->second.facts;
}

std::optional<platform::FileStatus> MemoryFiles::status(std::string_view path)
{
    const auto it = m_files.find(key(path));
    if (it == m_files.end())
        return std::nullopt;
    platform::FileStatus status;
    status.size = it->second.bytes.size();
    status.attributes = it->second.facts.attributes;
    return status;
}

} // namespace halden::test
