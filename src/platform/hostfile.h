// Whole-file reads, atomic replacement and folder listings on host paths: the few calls under
// every Windows-path operation of this layer and under the profile file (whose own path is a
// host path). Nothing outside src/platform calls these.
#pragma once

#include "platform/filesystem.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace halden::platform {

// Opens a host file to read (links followed) without waiting for the writer of a pipe, and
// reads the status of what it opened into `st`: its descriptor, or -1 with errno set. What it
// opened may be a folder, a pipe or a device; the caller looks at `st`.
int openHostToRead(const std::string& hostPath, struct stat& st);

// The bytes of a regular file (links followed); nullopt when it is missing, a folder or
// unreadable.
std::optional<std::string> readHostFile(const std::string& hostPath);

// A new file written beside its target under a temporary name that takes the target's place
// only when it is complete: the one way this program replaces a file, so a failed write never
// destroys the old one. The new file keeps the permission bits of the old one (a new file gets
// 0666 less the umask).
class HostReplacement {
public:
    HostReplacement() = default;
    HostReplacement(const HostReplacement&) = delete;
    HostReplacement& operator=(const HostReplacement&) = delete;
    // Removes the new file unless it was committed (its descriptor must be closed by then).
    ~HostReplacement();

    // Creates the new file for reading and writing; its descriptor goes to `fd`, owned by the
    // caller. A link at hostPath is followed (the file it names is replaced). 0 or an errno
    // value: EISDIR for a folder, EACCES for a target the owner may not write, as a read-only
    // file is refused on Windows.
    int begin(const std::string& hostPath, int& fd);
    // The same for a target whose own entry the caller has looked at and found fit: nothing is
    // refused here. The new file replaces `target` itself (a link there goes, and what it names
    // is never written) and gets the permission bits `keptMode` of the file it replaces (none
    // for a new name or a link).
    int begin(const std::string& target, int& fd, std::optional<unsigned> keptMode);
    // Flushes the new file to disk (for Flush::ToDisk), closes `fd` and renames the file over the
    // target. 0 or an errno value; on failure the new file is removed and the target is
    // untouched. `fd` is closed in every case.
    int commit(int fd, Flush flush);
    // The first half of commit: flushes (for Flush::ToDisk) and closes `fd`, and keeps the new
    // file beside the target for commitParked, which only renames it. 0 or an errno value; the
    // new file is removed on failure. `fd` is closed in every case.
    int park(int fd, Flush flush);
    int commitParked();
    // The file replaced.
    const std::string& target() const { return m_target; }

private:
    // Creates the new file beside m_target, with `keptMode` as its permission bits when given.
    int createBeside(int& fd, std::optional<unsigned> keptMode);

    std::string m_target;
    std::string m_tmpPath; // empty once committed or removed
};

// Replaces the file at hostPath as a whole through a HostReplacement, links followed: `write`
// fills the new file (it gets the open descriptor and returns false on failure). 0 or an errno
// value; on failure the old file is untouched.
int replaceHostFile(const std::string& hostPath, const std::function<bool(int fd)>& write);

// The same with the bytes at hand: the one atomic write of the program (scripts, the profile).
int writeHostFileAtomic(const std::string& hostPath, std::string_view bytes);

// Removes from a host folder every new file of a HostReplacement whose process has ended: what
// a program killed while it replaced a file left there. Those of a living process (this one
// among them) stay; so does everything else. The paths removed; none from a folder that cannot
// be read.
std::vector<std::string> removeOrphanedHostTemporaries(const std::string& hostFolder);

// A name inside a host folder ("/" + name for the root).
std::string joinHostPath(const std::string& folder, std::string_view name);

// Writes every byte to a descriptor, resuming after short writes; false on error.
bool writeAll(int fd, std::string_view bytes);

// What a folder entry is. A link counts as what it names, except that a link to a folder is
// `Other`, so a walk never follows one into a loop; pipes, devices and dangling links are
// `Other` too.
enum class EntryKind { File, Folder, Other };

struct HostEntry {
    std::string hostName;    // the name on the host (UTF-8 as a rule)
    std::string windowsName; // the same name in the code page
    EntryKind kind;
};

// The entries of a host folder without "." and "..", sorted in the program's fixed order
// (`comesBefore`). A name that has no Windows form (windowsNameOf, paths.h) is left out: the program
// cannot name it. nullopt when the folder cannot be read. With `unnamed`, the entries left out
// so are put there, each with a form of its name to show in place of its Windows name (a
// character the code page lacks, a backslash and a control character become '?'), in that
// order.
std::optional<std::vector<HostEntry>> readHostFolder(const std::string& hostFolder,
                                                     std::vector<HostEntry>* unnamed = nullptr);

// The entry a Windows name stands for in a listing: the entry of exactly that name, else the
// first whose name equals it without regard to case; nullptr when there is none.
const HostEntry* findHostEntry(const std::vector<HostEntry>& entries, std::string_view windowsName);

// The fixed order of folder entries: the names in upper case, byte by byte, ties broken by the
// names as they are (the order a Windows volume lists names in, made deterministic).
bool comesBefore(std::string_view a, std::string_view b);

} // namespace halden::platform
