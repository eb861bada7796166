// ANIMATION: lines of the animation editor.
#include "commands/animationcommand.h"

#include "script/scriptstring.h"

#include <vector>

namespace halden {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The names of a text: pieces separated by a line break or by a comma outside double quotes,
// each trimmed and without one pair of enclosing quotes; empty pieces are left out.
std::vector<std::string> namesOf(std::string_view text)
{
    std::vector<std::string> names;
    auto take = [&names](std::string_view piece) {
        CScriptString name = CScriptString(piece).Unquote('"');
        if (!name.empty())
            names.push_back(std::move(name));
    };
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if ((c == ',' && !quoted) || c == '\r' || c == '\n') {
            take(text.substr(start, i - start));
            start = i + 1;
        }
    }
    take(text.substr(start));
    return names;
}

} // namespace

AnimationCommand AnimationCommand::Parse(std::string_view line)
{
    AnimationCommand fields;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return fields;
    // A name holding a comma keeps its quotes in the edit, where a comma separates names, and so
    // does one that begins or ends with white space, which the edit's lines lose unquoted.
    for (const std::string& name : namesOf(line.substr(colon + 1))) {
        const bool keepQuotes = name.find(',') != std::string::npos || TrimWhiteSpace(name).size() != name.size();
        fields.files += (keepQuotes ? '"' + name + '"' : name) + std::string(kCrLf);
    }
    return fields;
}

std::optional<Refusal> AnimationCommand::Validate() const
{
    // Text of nothing but empty names ("", or a lone quote) writes no name at all.
    const std::vector<std::string> names = namesOf(files);
    if (names.empty())
        return Refusal {{}, Files};
    for (const std::string& name : names)
        if (auto refusal = CheckScriptValues({{name, Files}}))
            return refusal;
    return std::nullopt;
}

std::string AnimationCommand::Format() const
{
    std::string line = "ANIMATION: ";
    const std::vector<std::string> names = namesOf(files);
    for (std::size_t i = 0; i < names.size(); ++i)
        line += (i == 0 ? "\"" : ", \"") + names[i] + '"';
    return line;
}

void AppendAnimationFiles(std::string& files, std::span<const std::string> paths)
{
    if (paths.empty())
        return;
    if (!files.empty() && files.back() != '\n')
        files += kCrLf;
    for (const std::string& path : paths)
        files += path + std::string(kCrLf);
}

} // namespace halden
