// The rows of a record or of a script file's bytes: CR LF between rows, none after the last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halden::testing {

inline std::vector<std::string> RowsOf(std::string_view text)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        rows.emplace_back(text.substr(start, end - start));
    rows.emplace_back(text.substr(start));
    return rows;
}

} // namespace halden::testing
