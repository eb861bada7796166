// A command's line as the editors write it: the keyword, a colon and a blank, then the items
// separated by a comma and a blank, none after the last. Values go in as they stand: the script
// has no escape, so the editors refuse a value that would change the line (fieldcheck.h).
#pragma once

#include <string>
#include <string_view>

namespace halden {

class LineWriter {
public:
    // The line "<keyword>: " without items yet.
    explicit LineWriter(std::string_view keyword);

    // An item as it stands (a word, an unquoted value).
    LineWriter& Item(std::string_view text);
    // A value between double quotes.
    LineWriter& Quoted(std::string_view value);
    // name=value, the value unquoted.
    LineWriter& Option(std::string_view name, std::string_view value);
    // name="value".
    LineWriter& QuotedOption(std::string_view name, std::string_view value);

    const std::string& Line() const { return m_line; }

private:
    std::string m_line;
    bool m_first = true;
};

} // namespace halden
