// The two fixed texts of the scrambled script copy that the installer engine reads: the marker
// word that opens the copy and the key laid over every physical line. The engine holds the same
// values; changing either makes every copy unreadable to it.
#pragma once

#include <string_view>

namespace halden {

inline constexpr std::string_view kScriptCopyMarker = "TARNWELL";
inline constexpr std::string_view kScrambleKey = "h4Ld#n2Q";

} // namespace halden
