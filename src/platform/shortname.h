// 8.3 short names. This host keeps none, so they are made the same way every time: a name
// that is a valid 8.3 name is its own short name, case kept; any other becomes the first six
// valid characters of its base in upper case, "~N" and the first three valid characters of
// its extension (after the last dot; leading dots are dropped first). N is the smallest number
// from 1 that no earlier entry of the folder, in the fixed order, has taken and that no valid
// 8.3 name of the folder spells (without regard to case); from ~10 on the base gives up
// characters so the name keeps eight. Valid characters are letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~; others (blanks, dots, + , ; = [ ], bytes above 0x7F) are
// dropped.
// Example: "LongFile1.txt", "LongFile2.txt" and "Long File.text" in one folder give
// LONGFI~1.TXT, LONGFI~2.TXT and LONGFI~1.TEX.
#pragma once

#include "platform/hostfile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden::platform {

// A name of one to eight valid characters, optionally a dot and one to three more.
bool isValidShortName(std::string_view name);

// The short names of a folder's entries, given all their names in the fixed order
// (readHostFolder's): element i is the short name of names[i].
std::vector<std::string> shortNamesOf(const std::vector<std::string>& sortedNames);

// A folder entry with its 8.3 name, as a walk over a folder needs it.
struct ShortNamedEntry {
    std::string name;      // the long name, in the code page
    std::string shortName; // its short name in the folder
    EntryKind kind;
};

// The entries of the folder a Windows path names (a trailing backslash allowed), in the fixed
// order, with their short names: one listing for the whole folder. Entries that are neither a
// file nor a folder (a link to a folder, a pipe, a device) are left out. nullopt when the folder
// cannot be read. With `unnamed`, the entries the program cannot name go there (readHostFolder).
std::optional<std::vector<ShortNamedEntry>> listFolderShortNames(std::string_view windowsFolder,
                                                                 std::vector<HostEntry>* unnamed = nullptr);

// The short form of the whole path of an existing file or folder: the drive as written, each
// component's short name in its folder. nullopt when the path names nothing.
std::optional<std::string> getShortPath(std::string_view windowsPath);

} // namespace halden::platform
