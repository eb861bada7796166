// The writer of a command's line, as the editors store it.
#include "commands/linewriter.h"

#include "platform/restrictwarning.h"

namespace halden {

// Builds a line by appending to one string. The quoting and option methods shape their text and
// pass it to Item, the one place that sets separators; returning the writer lets calls be chained.
LineWriter::LineWriter(std::string_view keyword) : m_line(keyword)
{
    m_line += ": ";
}

LineWriter& LineWriter::Item(std::string_view text)
{
    // The keyword's own blank already precedes the first item. An empty text still counts as an
    // item, so the next one gets its comma.
    if (!m_first)
        m_line += ", ";
    m_first = false;
    m_line += text;
    return *this;
}

HALDEN_STRING_RESTRICT_BEGIN
LineWriter& LineWriter::Quoted(std::string_view value)
{
    return Item("\"" + std::string(value) + "\"");
}
HALDEN_STRING_RESTRICT_END

LineWriter& LineWriter::Option(std::string_view name, std::string_view value)
{
    return Item(std::string(name) + "=" + std::string(value));
}

LineWriter& LineWriter::QuotedOption(std::string_view name, std::string_view value)
{
    return Item(std::string(name) + "=\"" + std::string(value) + "\"");
}

} // namespace halden
