// The Zolpak queue and the output name rules.
#include "containers/zolpakqueue.h"

#include "platform/asciicase.h"
#include "platform/filefinder.h"
#include "platform/filesystem.h"
#include "platform/paths.h"

#include <algorithm>

namespace halden {

namespace {

// Counted in bytes, for the source and the destination alike: 127 is accepted, 128 refused.
constexpr std::size_t kFieldMax = 127;

// The queue's order: destination with case, then source without.
bool Before(const QueueEntry& a, const QueueEntry& b)
{
    if (a.destination != b.destination)
        return a.destination < b.destination;
    return platform::upperAscii(a.source) < platform::upperAscii(b.source);
}

// Sources that differ only in case are one file, unless the host holds two files under them.
bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    // A file whose identity cannot be had counts as the same, so two spellings of a missing file
    // are queued once. Only two identities that are both known and differ keep the entries apart.
    const std::optional<platform::FileIdentity> first = platform::fileIdentity(a);
    const std::optional<platform::FileIdentity> second = platform::fileIdentity(b);
    return !first || !second || *first == *second;
}

bool ValidNameChar(char c)
{
    // Compared as unsigned, so bytes from 0x80 up pass instead of counting as negative and falling
    // below 0x20.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7F && std::string_view(" *:\\?|<>.,;\"/").find(c) == std::string_view::npos;
}

} // namespace

bool ZolpakQueue::AddToQueue(std::string_view source, std::string_view destination)
{
    if (source.size() > kFieldMax || destination.size() > kFieldMax)
        return false;
    // The source stays as picked: upper-cased, it could name another file of the folder.
    QueueEntry entry{std::string(source), std::string(destination)};
    // The range holds the entries with this destination and a source equal but for case. There can
    // be several where the host tells such names apart, so each is checked. Inserting at the end
    // of the range keeps the vector sorted, which this binary search relies on.
    const auto [first, last] = std::equal_range(m_entries.begin(), m_entries.end(), entry, Before);
    if (std::any_of(first, last, [&entry](const QueueEntry& queued) { return SameFile(queued.source, entry.source); }))
        return false;
    m_entries.insert(last, std::move(entry));
    return true;
}

void ZolpakQueue::AddFolderTree(std::string_view parent, std::string_view name)
{
    std::string base(parent);
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    std::vector<std::string> folders{std::string(name)};
    CFileFinder finder;
    // The list grows while it is walked, hence the index: push_back may move the elements and
    // would invalidate iterators. APP with a sub-folder BIN gives APP, then APP\BIN, and files of
    // the latter get the destination APP\BIN.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (!finder.FindFirst(base + folders[i] + "\\*.*"))
            continue;
        while (finder.FindNext())
            if (finder.IsFolder() && finder.GetFoundName().front() != '.')
                folders.push_back(folders[i] + "\\" + finder.GetFoundName());
    }
    for (const std::string& folder : folders) {
        if (!finder.FindFirst(base + folder + "\\*.*"))
            continue;
        while (finder.FindNext())
            if (finder.IsFile())
                AddToQueue(base + folder + "\\" + finder.GetFoundName(), folder);
    }
}

void ZolpakQueue::RemoveEntries(std::vector<std::size_t> indices)
{
    // Sorted and without repeats, the indices are erased from the highest down, so those still to
    // come stay right. {3, 1, 3} erases 3, then 1; a repeated 3 would take the entry that moved
    // into its place.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it < m_entries.size())
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*it));
}

void ZolpakQueue::SetDestination(const std::vector<std::size_t>& indices, std::string_view folder)
{
    if (!folder.empty() && folder.front() == '\\')
        folder.remove_prefix(1);
    // Cut to the limit before anything is removed, because AddToQueue refuses a longer destination
    // and the entries, already taken out, would be lost.
    folder = folder.substr(0, std::min(folder.size(), kFieldMax));
    // The sources are copied first, since the indices mean nothing once entries are removed or put
    // back elsewhere. An index given twice yields its source twice, and AddToQueue refuses the
    // second.
    std::vector<std::string> sources;
    for (std::size_t index : indices)
        if (index < m_entries.size())
            sources.push_back(m_entries[index].source);
    RemoveEntries(indices);
    for (const std::string& source : sources)
        AddToQueue(source, folder);
}

std::string ZolpakQueue::ListLine(const QueueEntry& entry)
{
    std::string line = platform::upperAscii(platform::fileNameExt(entry.source));
    if (!entry.destination.empty()) {
        line += "\t[" + platform::lowerAscii(entry.destination) + "]";
    }
    return line;
}

std::optional<std::string> ZolpakQueue::FirstMissingSource() const
{
    // The search follows the queue's sorted order, not the order in which files were picked.
    for (const QueueEntry& entry : m_entries)
        if (!platform::canOpenForReading(entry.source))
            return entry.source;
    return std::nullopt;
}

bool IsValidOutputName(std::string_view path)
{
    if (path.size() >= 2 && path[1] == ':') {
        // Clearing bit 0x20 folds a lower-case letter to upper case: 'c' (0x63) becomes 'C'
        // (0x43).
        const char drive = static_cast<char>(path[0] & ~0x20);
        if (drive < 'A' || drive > 'Z')
            return false;
        path.remove_prefix(2);
    }
    const std::size_t slash = path.find_last_of('\\');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Split at the first dot, so any further dot falls into the extension and is refused there:
    // A.B.C has the extension B.C, short enough but holding a dot. A name ending in its only dot
    // passes with an empty extension.
    const std::size_t dot = name.find('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (stem.empty() || stem.size() > 8 || ext.size() > 3)
        return false;
    return std::all_of(stem.begin(), stem.end(), ValidNameChar) && std::all_of(ext.begin(), ext.end(), ValidNameChar);
}

std::string NormalizeOutputName(std::string_view text, std::string_view folder)
{
    // A folder without a file name names no output.
    if (text.empty() || text.back() == '\\' || text.back() == '/')
        return {};
    // When no full path can be formed, the text goes back as typed, without the .ZPK extension.
    const std::optional<std::string> full = platform::fullWindowsPath(text, folder);
    if (!full)
        return std::string(text);
    const platform::WindowsPathParts parts = platform::splitWindowsPath(*full);
    if (parts.name.empty())
        return {};
    return std::string(parts.dir) + platform::upperAscii(parts.name) + ".ZPK";
}

} // namespace halden
