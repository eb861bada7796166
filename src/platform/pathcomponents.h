// The components of a path by its text, with "." and ".." applied, for the Windows paths and the
// host paths alike.
#pragma once

#include <cstddef>
#include <string_view>

namespace halden::platform {

// Appends the components of `text` (split at every character `isSeparator` takes) to `parts`:
// ".." drops the last one (never past the start), "." and empty components are skipped.
template <class Parts, class IsSeparator>
void appendPathComponents(Parts& parts, std::string_view text, IsSeparator isSeparator)
{
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view part = text.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        at = end + 1;
    }
}

} // namespace halden::platform
