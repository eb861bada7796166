// The system code page of scripts, Windows-1252, as a 256-entry table of our own.
// Script rows are bytes in this code page; the GUI converts at the widget boundary with these
// calls. The five bytes the code page leaves unassigned map to U+0081, U+008D, U+008F, U+0090
// and U+009D, so every byte survives a round trip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::platform {

// The UTF-16 code unit of one byte (every byte has one).
char16_t cp1252ToUnicode(unsigned char byte);

// The byte of one UTF-16 code unit, or -1 when the code page has no such character.
int unicodeToCp1252(char16_t unit);

// Whole texts: bytes to UTF-16 and back. A character the code page lacks (a surrogate pair
// included) becomes '?'.
std::u16string decodeCp1252(std::string_view bytes);
std::string encodeCp1252(std::u16string_view text);

// The same bytes as UTF-8, the encoding of host file names and of the terminal (every byte has one).
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 text as bytes of the code page; nullopt when the text is not well-formed UTF-8 or holds a
// character the code page lacks, so a host name that cannot be written in a script is never
// silently changed into another name.
std::optional<std::string> utf8ToCp1252(std::string_view text);

} // namespace halden::platform
