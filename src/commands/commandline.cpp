// The command-line writer of the editors.
#include "commands/commandline.h"

#include "platform/restrictwarning.h"

namespace halden {

// Builds a command line in one growing string: the constructor puts in the keyword, and Quoted,
// Option and QuotedOption each shape their text and pass it to Item, which places the separators.
CommandLineWriter::CommandLineWriter(std::string_view keyword) : m_line(keyword)
{
    m_line += ": ";
}

CommandLineWriter& CommandLineWriter::Item(std::string_view text)
{
    // The flag marks the first item because the line already holds the keyword and is not empty.
    if (!m_first)
        m_line += ", ";
    m_first = false;
    m_line += text;
    return *this;
}

HALDEN_STRING_RESTRICT_BEGIN
CommandLineWriter& CommandLineWriter::Quoted(std::string_view value)
{
    return Item("\"" + std::string(value) + "\"");
}
HALDEN_STRING_RESTRICT_END

CommandLineWriter& CommandLineWriter::Option(std::string_view name, std::string_view value)
{
    return Item(std::string(name) + "=" + std::string(value));
}

CommandLineWriter& CommandLineWriter::QuotedOption(std::string_view name, std::string_view value)
{
    return Item(std::string(name) + "=\"" + std::string(value) + "\"");
}

} // namespace halden
