// Arguments and options of command lines.
#include "commands/commandtext.h"

namespace halden {

// Reads through CScriptString into a local string that starts empty, and writes options with their
// separator in front, so the line must already hold its first argument.
std::string ArgOf(const CScriptString& line, int index)
{
    std::string value;
    line.GetArg(index, value);
    return value;
}

std::string OptionOf(const CScriptString& line, std::string_view name)
{
    std::string value;
    line.GetOption(name, value);
    return value;
}

void AppendOption(std::string& line, std::string_view name, std::string_view value)
{
    if (!value.empty())
        line.append(", ").append(name).append("=").append(value);
}

void AppendQuotedOption(std::string& line, std::string_view name, std::string_view value)
{
    // Nothing is escaped, so a quote in the value would end it early.
    if (!value.empty())
        line.append(", ").append(name).append("=\"").append(value).append("\"");
}

} // namespace halden
