// The folder enumerator of the program: the entries of one folder whose names match a mask
// with the wildcard rules of Windows, handed out one at a time in the fixed order.
//
// Mask rules (names compared without regard to ASCII case): '*' matches any run of
// characters; '?' matches one character other than a dot, or nothing at a dot or at the end
// of the name; "*.*" matches every name, with or without a dot; a dot before '*', before '?'
// or at the end of the mask also matches the end of a name, so "*." matches the names without
// an extension; a '*' before a dot never runs past the name's last dot.
// Examples: "*.txt" matches "A.TXT" and "a.b.txt", not "a.txt.bak"; "*.*" and "*" match
// "README"; "???.c" matches "ab.c"; "a?c" does not match "a.c".
#pragma once

#include "platform/hostfile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace halden::platform {

// Whether a file name matches a mask by the rules above.
bool matchesWildcard(std::string_view name, std::string_view mask);

} // namespace halden::platform

// Find first, find next: FindFirst lists the folder of a Windows path pattern (folder\mask)
// and keeps its matching entries; FindNext hands them out. "." and ".." are never listed, nor
// entries that are neither a file nor a folder (a link to a folder, which a walk must not
// follow, a pipe, a device) nor names the program cannot write (see readHostFolder).
class CFileFinder {
public:
    // Starts a search; the first match becomes pending. False, with no search open, when the
    // folder cannot be read, the mask is empty or nothing matches. A pattern without a folder
    // searches the current folder.
    bool FindFirst(std::string_view pattern);

    // 0 when no search is open. The first call after FindFirst hands out the pending match
    // (1); later calls advance (1), and at the end close the search (0). As with Windows'
    // find data, the entry stays current from FindFirst (the first match) until the next
    // FindFirst or Close, also after the end.
    int FindNext();

    // The current entry is a folder (never a link to one).
    bool IsFolder() const;

    // The current entry is a regular file (or a link to one).
    bool IsFile() const;

    // The long name (name and extension) of the current entry, the one found last; "" when
    // there is none.
    std::string GetFoundName() const;

    // Ends the search and forgets its entries; FindNext then returns 0.
    void Close();

private:
    const halden::platform::HostEntry* current() const;

    std::vector<halden::platform::HostEntry> m_matches; // the folder's matching entries, in the fixed order
    std::size_t m_next = 0;                             // index of the entry FindNext hands out next
    bool m_open = false;                                // a search is open
    bool m_pending = false;                             // the first match has not been handed out
};
