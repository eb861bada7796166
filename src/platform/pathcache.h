// The names a build resolves, kept while it runs. Mapping a Windows path looks every component
// up in its host folder (an lstat of the exact name, else the folder's index), and a build maps
// each source and container path dozens of times: while a PathCache lives, every mapping of the
// process goes through it, and each component found is looked up on the host once. A folder
// whose index it has looked in once (for a name not there exactly) is not looked at again: the
// index answers for it, also for names that are not there yet, such as a build's outputs.
// Only names are kept, never a file's status: every call still reads what it reports from the
// host, so a file that changes or disappears meanwhile is seen as it is. The program's own
// creates and removes (filesystem.h) keep the cache current; an entry that another process
// makes in a folder so indexed, or a name it gives anew, in another case, to an entry already
// found, goes unseen until the cache ends. Lookups are safe from several threads at once; the
// cache must outlive every thread that maps paths while it is current. Nothing outside
// src/platform calls its lookups: its owner makes it, reads its counter and destroys it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace halden::platform {

class PathCache {
public:
    // Becomes the cache every mapping of the process goes through, until it is destroyed; the
    // one that was current before it (if any) is current again afterwards.
    PathCache();
    ~PathCache();
    PathCache(const PathCache&) = delete;
    PathCache& operator=(const PathCache&) = delete;

    // The component lookups it passed on to the host so far, found or not (a lookup that a
    // trusted folder index answered is not one).
    std::uint64_t hostLookups() const { return m_hostLookups.load(std::memory_order_relaxed); }

    // The cache mappings go through now; nullptr when none lives.
    static PathCache* current();

    // The host name of `windowsName` in `hostFolder`: the one found before, else what `lookUp`
    // finds there (kept when it finds one). Safe from several threads at once.
    using LookUp =
        std::function<std::optional<std::string>(const std::string& hostFolder, std::string_view windowsName)>;
    std::optional<std::string> entry(const std::string& hostFolder, std::string_view windowsName, const LookUp& lookUp);

    // This program made (or replaced) the entry `windowsName` in `hostFolder`, or removed it:
    // the names that may now stand for another entry are forgotten.
    void noteChanged(const std::string& hostFolder, std::string_view windowsName);

    // The folder's index (folderindex.h) was checked against the folder while this cache lives:
    // from then on it holds every name there, as the program's own changes keep it, and answers
    // without a look at the folder.
    void noteIndexChecked(const std::string& hostFolder);
    bool trustsIndexOf(const std::string& hostFolder) const;

    // Whole folders: the host folder that a full Windows folder path, spelled exactly so, was
    // mapped to through the entries above, which a mapping then need not look up one by one.
    // A change of this program's in a folder on the way forgets it.
    std::optional<std::string> folder(std::string_view windowsFolder) const;
    // The number of changes so far: a folder mapped since `changes` is kept only when there
    // was none meanwhile.
    std::uint64_t changes() const;
    void noteFolder(std::string_view windowsFolder, const std::string& hostFolder, std::uint64_t changes);

private:
    struct Found {
        std::string windowsName; // as the path spelled it
        std::string hostName;
    };

    mutable std::shared_mutex m_lock;
    // By host folder, '/' and the Windows name in capitals: every spelling of that name found.
    std::unordered_map<std::string, std::vector<Found>> m_found;
    std::unordered_set<std::string> m_checkedIndexes; // host folders
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Windows folder path -> host folder.
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> m_folders;
    std::uint64_t m_changes = 0;              // noteChanged calls so far, under m_lock
    std::atomic<std::uint64_t> m_hostLookups{0};
    PathCache* m_previous = nullptr;          // the cache that was current before this one
};

} // namespace halden::platform
