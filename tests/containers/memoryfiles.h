// Files in memory for the container tests, named by Windows paths without regard to case, that
// can refuse to open, fail a read at a chosen offset or fail writes beyond a chosen size (a
// full disk), so every failure path of the writer, splitter and binder can be driven.
#pragma once

#include "containers/containerfiles.h"

#include <map>
#include <set>
#include <string>

namespace halden::test {

class MemoryFiles : public ContainerFiles {
public:
    struct Entry {
        std::string bytes;
        FileFacts facts;
        std::uint64_t failReadAt = UINT64_MAX; // a read that reaches this offset fails
        std::uint64_t writeLimit = UINT64_MAX; // a write past this size fails (and writes nothing)
    };

    // Adds or replaces a file.
    Entry& put(const std::string& path, std::string bytes, FileFacts facts = {});
    bool exists(const std::string& path) const;
    // The bytes of a file; fails the test when it is missing.
    const std::string& bytes(const std::string& path) const;
    Entry& entry(const std::string& path);
    // Files matching this path cannot be opened or created.
    void refuse(const std::string& path);
    // The bytes of the replacement of `path` not committed yet; fails the test when none is open.
    const std::string& pending(const std::string& path) const;
    // Limits the writes of that replacement (a disk that fills while it is written).
    void limitPending(const std::string& path, std::uint64_t limit);
    // Applied to every file created from now on.
    void setCreateWriteLimit(std::uint64_t limit) { m_createLimit = limit; }

    Opened<ContainerFile> openRead(std::string_view path) override;
    Opened<ContainerFile> create(std::string_view path) override;
    Opened<ContainerFile> openReadWrite(std::string_view path) override;
    // A new file of its own until commit; refused and limited as create is.
    Opened<ReplacementFile> replace(std::string_view path) override;
    platform::FileResult remove(std::string_view path) override;
    FileFacts facts(std::string_view path) override;
    // Its size and attributes; no time.
    std::optional<platform::FileStatus> status(std::string_view path) override;

private:
    static std::string key(std::string_view path);
    friend class PendingFile;
    std::map<std::string, Entry> m_files;
    std::map<std::string, Entry*> m_pending; // replacements open, by key
    std::set<std::string> m_refused;
    std::uint64_t m_createLimit = UINT64_MAX;
};

} // namespace halden::test
