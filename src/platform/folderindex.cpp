// Per-folder indexes of the names in capitals, checked against the folder's stat on each use.
#include "platform/folderindex.h"

#include "platform/asciicase.h"
#include "platform/hostfile.h"
#include "platform/pathcache.h"
#include "platform/paths.h"

#include <algorithm>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace halden::platform {

namespace {

struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified {};
    struct timespec changed {};

    bool operator==(const FolderStamp& other) const
    {
        auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return device == other.device && inode == other.inode && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

std::optional<FolderStamp> stampOf(const std::string& hostFolder)
{
    struct stat st {};
    if (::stat(hostFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FolderStamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

struct Named {
    std::string windowsName;
    std::string hostName;
};

struct FolderIndex {
    FolderStamp stamp;
    // The names in capitals, each with its entries in the fixed order (as a rule just one).
    std::unordered_map<std::string, std::vector<Named>> names;

    void add(std::string windowsName, std::string hostName)
    {
        std::vector<Named>& same = names[upperAscii(windowsName)];
        auto at = std::lower_bound(same.begin(), same.end(), windowsName, [](const Named& a, const std::string& b) {
            return comesBefore(a.windowsName, b);
        });
        if (at == same.end() || at->windowsName != windowsName)
            same.insert(at, {std::move(windowsName), std::move(hostName)});
    }

    void remove(const std::string& windowsName)
    {
        auto found = names.find(upperAscii(windowsName));
        if (found == names.end())
            return;
        std::erase_if(found->second, [&](const Named& each) { return each.windowsName == windowsName; });
        if (found->second.empty())
            names.erase(found);
    }
};

std::mutex indexesLock;
std::unordered_map<std::string, FolderIndex> indexes; // by host folder

// The folder and the name in the code page of a host path, for a name the index can hold.
std::optional<std::pair<std::string, std::string>> splitHostPath(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    auto windowsName = windowsNameOf(std::string_view(hostPath).substr(slash + 1));
    if (!windowsName || windowsName->empty())
        return std::nullopt;
    return std::pair(slash == 0 ? std::string("/") : hostPath.substr(0, slash), std::move(*windowsName));
}

// Applies one change of this program's to an index that was current before it; an index the
// folder no longer matches by identity is dropped and listed again when next asked. While a
// path cache lives the folder is not looked at: its stamp is cleared instead, so the index is
// checked against the folder again once nothing trusts it.
template <typename Change>
void noteChange(const std::string& hostPath, Change change)
{
    auto parts = splitHostPath(hostPath);
    if (!parts)
        return;
    if (PathCache* cache = PathCache::current())
        cache->noteChanged(parts->first, parts->second);
    std::lock_guard lock(indexesLock);
    auto found = indexes.find(parts->first);
    if (found == indexes.end())
        return;
    if (PathCache::current()) {
        change(found->second, parts->second, hostPath.substr(hostPath.rfind('/') + 1));
        found->second.stamp = {};
        return;
    }
    auto stamp = stampOf(parts->first);
    if (!stamp || stamp->device != found->second.stamp.device || stamp->inode != found->second.stamp.inode) {
        indexes.erase(found);
        return;
    }
    change(found->second, parts->second, hostPath.substr(hostPath.rfind('/') + 1));
    found->second.stamp = *stamp;
}

// Lists a folder into its index, under indexesLock; indexes.end(), and no index, when it cannot
// be read.
std::unordered_map<std::string, FolderIndex>::iterator listFolder(const std::string& hostFolder,
                                                                  const FolderStamp& stamp)
{
    auto entries = readHostFolder(hostFolder);
    if (!entries) {
        indexes.erase(hostFolder);
        return indexes.end();
    }
    FolderIndex index{stamp, {}};
    for (HostEntry& entry : *entries)
        index.names[upperAscii(entry.windowsName)].push_back({std::move(entry.windowsName), std::move(entry.hostName)});
    return indexes.insert_or_assign(hostFolder, std::move(index)).first;
}

// The entry of exactly that name, else the first of the same name in capitals.
std::optional<std::string> entryOf(const FolderIndex& index, std::string_view windowsName)
{
    auto same = index.names.find(upperAscii(windowsName));
    if (same == index.names.end())
        return std::nullopt;
    for (const Named& each : same->second)
        if (each.windowsName == windowsName)
            return each.hostName;
    return same->second.front().hostName;
}

} // namespace

std::optional<std::string> findIndexedEntry(const std::string& hostFolder, std::string_view windowsName,
                                            bool trustIndex)
{
    if (trustIndex) {
        std::lock_guard lock(indexesLock);
        if (auto found = indexes.find(hostFolder); found != indexes.end())
            return entryOf(found->second, windowsName);
    }
    auto stamp = stampOf(hostFolder);
    std::lock_guard lock(indexesLock);
    if (!stamp) {
        indexes.erase(hostFolder);
        return std::nullopt;
    }
    auto found = indexes.find(hostFolder);
    if (found == indexes.end() || !(found->second.stamp == *stamp))
        found = listFolder(hostFolder, *stamp);
    return found == indexes.end() ? std::nullopt : entryOf(found->second, windowsName);
}

void noteHostEntryAdded(const std::string& hostPath)
{
    noteChange(hostPath, [](FolderIndex& index, std::string windowsName, std::string hostName) {
        index.add(std::move(windowsName), std::move(hostName));
    });
}

void noteHostEntryRemoved(const std::string& hostPath)
{
    noteChange(hostPath, [](FolderIndex& index, const std::string& windowsName, const std::string&) {
        index.remove(windowsName);
    });
}

} // namespace halden::platform
