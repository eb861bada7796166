// The case-blind names of host folders, listed once and kept: resolving a Windows path asks
// for a name the host does not hold exactly (a name in another case, or one that does not exist
// yet) once per component, and listing the folder each time makes a folder of N files cost N
// per lookup. An index is trusted while the folder has the same identity (device, inode) and
// change times as when it was listed or last changed by this program; the program's own
// creates and deletes keep it up to date, so a build writing many files into one folder never
// lists it again. A change by another process can go unseen when it falls within the same
// clock tick as this program's listing of the folder, or between this program's last look at
// the folder and a change of its own there, as the folder's times cannot tell them apart.
// Nothing outside src/platform calls these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::platform {

// The host name of the entry `windowsName` stands for in `hostFolder` when that name is not
// there exactly: the first entry in the fixed order whose name equals it without regard to case
// (see findHostEntry); nullopt when there is none or the folder cannot be read. With
// `trustIndex`, an index the folder has answers without a look at the folder, for the exact
// name as well: for a folder whose index the build's path cache has checked (pathcache.h).
std::optional<std::string> findIndexedEntry(const std::string& hostFolder, std::string_view windowsName,
                                            bool trustIndex = false);

// Tells the index, and the path cache while one lives, that this program made (or replaced) the
// entry at `hostPath`, or removed it.
void noteHostEntryAdded(const std::string& hostPath);
void noteHostEntryRemoved(const std::string& hostPath);

} // namespace halden::platform
