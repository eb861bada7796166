// The queue of the Zolpak tool: files picked by hand, each with the folder it is stored under,
// kept sorted by destination (case counts) and then by source (case does not), without
// repeats; the rules of its output name; and the list line each entry shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

struct QueueEntry {
    std::string source;      // Windows form, as picked
    std::string destination; // a folder without leading backslash, or empty
    bool operator==(const QueueEntry&) const = default;
};

class ZolpakQueue {
public:
    // Queues `source` under `destination` in its sorted place; false when an equal entry is
    // queued already (the same destination, and a source that differs at most in case and names
    // the same host file), or a field holds more than 127 characters.
    bool AddToQueue(std::string_view source, std::string_view destination);
    // Queues the files of the folder `parent` + `name` and of every folder below it (breadth
    // first, skipping sub-folders whose names begin with "."), each under its folder relative
    // to `parent`. Links to folders are not followed and only regular files are taken, so a
    // link loop, a pipe or a device never enters the queue.
    void AddFolderTree(std::string_view parent, std::string_view name);
    // Removes the entries at `indices` (any order).
    void RemoveEntries(std::vector<std::size_t> indices);
    // Gives the entries at `indices` the destination `folder` (one leading backslash dropped)
    // and puts them back in their sorted places, merging those that become equal.
    void SetDestination(const std::vector<std::size_t>& indices, std::string_view folder);

    const std::vector<QueueEntry>& Entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }

    // The contents line of an entry: name and extension upper-cased, then a tab and the
    // destination in brackets, lower-cased, when it has one.
    static std::string ListLine(const QueueEntry& entry);
    // The first queued source that is no longer a regular file that can be opened.
    std::optional<std::string> FirstMissingSource() const;

private:
    std::vector<QueueEntry> m_entries;
};

// The output field's rule: an optional drive letter, any folders, and a file name of at most
// 8 characters with at most 3 after one dot, printable, none of " *:\?|<>.,;\"/".
bool IsValidOutputName(std::string_view path);
// The output field completed: empty stays empty; a text without a file name becomes empty;
// otherwise the full path, counted from `folder` (the listed one) when it has no drive, with
// the name upper-cased and the extension .ZPK (a typed one is dropped).
std::string NormalizeOutputName(std::string_view text, std::string_view folder);

} // namespace halden
