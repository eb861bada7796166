// How the editors write a command line: the keyword, a colon and a blank, then the items
// separated by a comma and a blank, none after the last. Values go in as they stand: the script
// has no escape, so the editors refuse a value that would change the line (fieldcheck.h).
#pragma once

#include <string>
#include <string_view>

namespace halden {

class CommandLineWriter {
public:
    // The line "<keyword>: " without items yet.
    explicit CommandLineWriter(std::string_view keyword);

    // An item as it stands (a word, an unquoted value).
    CommandLineWriter& Item(std::string_view text);
    // A value between double quotes.
    CommandLineWriter& Quoted(std::string_view value);
    // name=value, the value unquoted.
    CommandLineWriter& Option(std::string_view name, std::string_view value);
    // name="value".
    CommandLineWriter& QuotedOption(std::string_view name, std::string_view value);

    const std::string& Line() const { return m_line; }

private:
    std::string m_line;
    bool m_first = true;
};

} // namespace halden
