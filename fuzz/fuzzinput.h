// How the targets cut their input into fields: the pieces between separator bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzzinput {

// The pieces of `text` between the `separator` bytes, in order; one empty piece for empty text.
inline std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// A list field: no entry for empty text, otherwise its pieces.
inline std::vector<std::string> List(std::string_view text, char separator)
{
    return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

} // namespace fuzzinput
