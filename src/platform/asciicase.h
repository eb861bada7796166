// The one case map of the program: ASCII letters only, never the C locale, so a comparison
// "without regard to case" gives the same answer on every machine and for every code page byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halden::platform {

constexpr char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);

bool equalsNoCase(std::string_view a, std::string_view b);

// Position of the first occurrence of `needle` in `hay` at or after `from`, both compared in upper
// case; npos when absent. An empty needle is found at `from` (when from <= size).
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);

inline bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

} // namespace halden::platform
