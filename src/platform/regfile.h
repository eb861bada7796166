// Reader of exported registry files into the read-only registry tree. Three formats:
//
//   REGEDIT4                                   8-bit text in Windows-1252
//   Windows Registry Editor Version 5.00       UTF-16LE after the byte order mark FF FE
//   WINE REGISTRY Version 2                    a Wine prefix's system.reg / user.reg (ASCII)
//
// The first line names the format. Then, line by line (CR LF or LF):
//   [HKEY_LOCAL_MACHINE\Software\Vendor]       a key, created with its parents; [-...] deletes it.
//                                               In Wine files the key is relative to the root named
//                                               by ";; All keys relative to \\Machine" (HKLM),
//                                               "\\User\\.Default" (HKU\.Default) or "\\User\\<sid>"
//                                               (HKCU), is escaped like a string (so every backslash
//                                               is doubled) and is followed by a time stamp
//   @=...  "name"=...                          the default value, a named value; then the data:
//     "text"                                   REG_SZ; Wine also str:"..", str(2):".." REG_EXPAND_SZ,
//                                               str(7):".." REG_MULTI_SZ
//     dword:0000002a                           REG_DWORD, 1-8 hex digits
//     hex:01,ff  hex(N):..                     REG_BINARY, or type N (hex digits); lines ending in a
//                                               backslash continue on the next
//     -                                        deletes the value
//   ; ...  # ...                               comments; Wine's #time, #class, #arch, #link lines
// Escapes in strings: \\ \" in exports (also \n \r \0, as other writers put them); Wine adds
// \a \b \t \v \f \e, octal \ooo and \xHHHH (one UTF-16 unit).
// The bytes of hex(1), hex(2) and hex(7) are UTF-16LE in version 5 and Wine files and 8-bit in
// REGEDIT4 files; all strings are kept in UTF-16LE, as NT keeps them.
// A line that cannot be read is skipped, as the system's import does; a key deeper than 512
// levels (the system's own limit) is refused with its values.
#pragma once

#include "platform/regtree.h"

#include <string_view>

namespace halden::platform {

enum class RegFileStatus {
    Loaded,           // the file's keys and values are in the tree
    CannotRead,       // the host file could not be read (Registry::loadFile)
    NotARegistryFile, // no known first line, or a Wine file without its root line: tree unchanged
};

RegFileStatus loadRegistryText(std::string_view fileBytes, RegTree& tree);

} // namespace halden::platform
