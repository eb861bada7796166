// The names found in host folders, by folder and name in capitals, while a build runs.
#include "platform/pathcache.h"

#include "platform/asciicase.h"

#include <algorithm>
#include <mutex>

namespace halden::platform {

namespace {

// The cache mappings go through; the one PathCache that lives as a rule (one build at a time).
std::atomic<PathCache*> currentCache{nullptr};

std::string keyOf(std::string_view hostFolder, std::string_view windowsName)
{
    std::string key(hostFolder);
    key += '/';
    key += upperAscii(windowsName);
    return key;
}

} // namespace

PathCache::PathCache() : m_previous(currentCache.exchange(this)) {}

PathCache::~PathCache()
{
    PathCache* self = this;
    currentCache.compare_exchange_strong(self, m_previous);
}

PathCache* PathCache::current() { return currentCache.load(); }

std::optional<std::string> PathCache::entry(const std::string& hostFolder, std::string_view windowsName,
                                            const LookUp& lookUp)
{
    const std::string key = keyOf(hostFolder, windowsName);
    std::uint64_t changes = 0;
    {
        const std::shared_lock lock(m_lock);
        if (const auto found = m_found.find(key); found != m_found.end())
            for (const Found& each : found->second)
                if (each.windowsName == windowsName)
                    return each.hostName;
        changes = m_changes;
        // A trusted index answers without the host.
        if (!m_checkedIndexes.contains(hostFolder))
            m_hostLookups.fetch_add(1, std::memory_order_relaxed);
    }
    std::optional<std::string> hostName = lookUp(hostFolder, windowsName);
    if (!hostName)
        return hostName;
    const std::unique_lock lock(m_lock);
    // A change of this program's while the host was asked may have made the answer stale: it
    // is used once, not kept.
    if (changes == m_changes) {
        std::vector<Found>& spellings = m_found[key];
        if (std::none_of(spellings.begin(), spellings.end(),
                         [&](const Found& each) { return each.windowsName == windowsName; }))
            spellings.push_back({std::string(windowsName), *hostName});
    }
    return hostName;
}

void PathCache::noteChanged(const std::string& hostFolder, std::string_view windowsName)
{
    const std::unique_lock lock(m_lock);
    ++m_changes;
    // Every spelling of the name may now stand for the entry made, or for another one.
    m_found.erase(keyOf(hostFolder, windowsName));
    // So may every folder mapped through it.
    const std::string inside = hostFolder.ends_with('/') ? hostFolder : hostFolder + '/';
    std::erase_if(m_folders, [&](const auto& each) { return each.second.starts_with(inside); });
}

std::optional<std::string> PathCache::folder(std::string_view windowsFolder) const
{
    const std::shared_lock lock(m_lock);
    const auto found = m_folders.find(windowsFolder);
    return found == m_folders.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::uint64_t PathCache::changes() const
{
    const std::shared_lock lock(m_lock);
    return m_changes;
}

void PathCache::noteFolder(std::string_view windowsFolder, const std::string& hostFolder, std::uint64_t changes)
{
    const std::unique_lock lock(m_lock);
    if (changes == m_changes)
        m_folders.try_emplace(std::string(windowsFolder), hostFolder);
}

void PathCache::noteIndexChecked(const std::string& hostFolder)
{
    const std::unique_lock lock(m_lock);
    m_checkedIndexes.insert(hostFolder);
}

bool PathCache::trustsIndexOf(const std::string& hostFolder) const
{
    const std::shared_lock lock(m_lock);
    return m_checkedIndexes.contains(hostFolder);
}

} // namespace halden::platform
