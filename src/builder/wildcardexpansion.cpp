// Collecting files: a FILE: line whose destination ends in a pattern with * or ? stands for every
// matching file of its From folder. Before anything is compressed the build replaces each such
// line by one FILE: line per match, with the match as its source and an archive name of its own,
// and, for patterns that take everything, by one folder line per subfolder.
#include "builder/buildpipeline.h"

#include "platform/asciicase.h"
#include "platform/filefinder.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

// Lines are looked at without their leading blanks.
std::string_view trimmedLeft(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// A FILE: line naming many files: its first *, or else its first ?, stands where a destination
// can hold it (after FILE: and the opening quote), and it has a From option.
bool isWildcardFileLine(std::string_view line)
{
    std::size_t wildcard = line.find('*');
    if (wildcard == std::string_view::npos)
        wildcard = line.find('?');
    if (wildcard == std::string_view::npos || wildcard < 7)
        return false;
    const std::size_t from = platform::findNoCase(line, "From=");
    return platform::findNoCase(line, "FILE:") != std::string_view::npos && from != std::string_view::npos &&
           from >= 1;
}

// A pattern takes the subfolders when it takes every name: "*.*", or a pattern whose only dot
// ends it (*. takes the names without an extension, as folders mostly are).
bool takesSubfolders(std::string_view pattern)
{
    if (pattern.starts_with("*.*"))
        return true;
    const std::size_t dot = pattern.find('.');
    return dot != std::string_view::npos && dot + 1 == pattern.size();
}

} // namespace

bool BuildPipeline::ExpandWildcards(std::vector<std::string>& result, const std::vector<std::string>& lines)
{
    bool any = false;
    for (const std::string& line : lines) {
        const std::string_view text = trimmedLeft(line);
        if (!text.starts_with("REM") && isWildcardFileLine(text)) {
            any = true;
            break;
        }
    }
    if (!any)
        return false;

    // The rows the archive names count on: every FILE: line of the script that names one file,
    // and then every line the expansion makes.
    std::vector<std::string> named;
    for (const std::string& line : lines) {
        const std::string_view text = trimmedLeft(line);
        if (!platform::startsWithNoCase(text, "REM") && !isWildcardFileLine(text))
            named.emplace_back(text);
    }

    result.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text(trimmedLeft(lines[i]));
        if (platform::startsWithNoCase(text, "REM")) {
            // dropped: the expanded copy goes to the engine without remarks
        } else if (!isWildcardFileLine(text)) {
            result.push_back(text);
        } else {
            std::string from;
            CScriptString(text).GetOption("From", from);
            if (from.empty()) {
                // No source folder: the line stays as it is, and collecting asks about it as
                // about any FILE: line without a source (an empty folder would be the
                // program's current folder).
                result.push_back(text);
            } else if (!ExpandLine(from, text, result, named)) {
                return false;
            }
        }
        if ((i + 1) % 100 == 0)
            PumpMessages();
    }
    return true;
}

bool BuildPipeline::ExpandLine(const std::string& from, const std::string& line, std::vector<std::string>& result,
                               std::vector<std::string>& named)
{
    const std::string pattern = GetWildcardPattern(line);
    std::vector<std::string> matches;
    CollectMatches(from, from, line, pattern, matches, result);
    const CScriptString words(line);
    const bool shortNames = words.HasWord("nozolpak") && !words.HasWord("nobind");
    for (const std::string& match : matches) {
        if (m_cancelPressed)
            break;
        MakeMatchLine(match, line, pattern, from, result, shortNames, named);
        m_host.SetStatus(StatusLine::First, match);
        PumpMessages();
    }
    return !m_cancelPressed;
}

std::string BuildPipeline::GetWildcardPattern(std::string_view line)
{
    std::size_t wildcard = line.find('*');
    if (wildcard == std::string_view::npos)
        wildcard = line.find('?');
    if (wildcard == std::string_view::npos)
        return {};
    const std::size_t before = line.find_last_of("\\\"", wildcard);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = line.find_first_of("\\\"", wildcard);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

void BuildPipeline::CollectMatches(const std::string& folder, const std::string& from, const std::string& line,
                                   const std::string& pattern, std::vector<std::string>& matches,
                                   std::vector<std::string>& result)
{
    const bool recurse = takesSubfolders(pattern);
    if (recurse && folder.size() > from.size()) {
        // The subfolder itself, as a folder line: the destination up to the pattern and the
        // subfolder's path below the source folder.
        const std::size_t at = line.find(pattern);
        const std::string head = at == std::string::npos || at == 0 ? std::string("FILE: \"") : line.substr(0, at);
        result.push_back(head + folder.substr(from.size()) + "\"");
    }

    CFileFinder finder;
    if (finder.FindFirst(folder + pattern)) {
        while (finder.FindNext()) {
            if (finder.IsFile())
                matches.push_back(folder + finder.GetFoundName());
        }
    }
    if (!recurse)
        return;
    if (finder.FindFirst(folder + "*.*")) {
        while (finder.FindNext()) {
            if (finder.IsFolder())
                CollectMatches(folder + finder.GetFoundName() + "\\", from, line, pattern, matches, result);
        }
    }
}

void BuildPipeline::MakeMatchLine(const std::string& match, std::string line, const std::string& pattern,
                                  const std::string& from, std::vector<std::string>& result, bool shortNames,
                                  std::vector<std::string>& named)
{
    const std::size_t option = platform::findNoCase(line, "From=");
    const std::size_t value = line.find(from, option);
    if (value != std::string::npos)
        line.replace(value, from.size(), match);

    const CScriptString shortName = GetFileNameExt(CScriptString(match).GetShortPath());
    std::string stored;
    if (shortNames) {
        stored = shortName;
    } else {
        // Archive names never repeat one that another line of the script has.
        stored = CScriptString(platform::upperAscii(shortName.GetFileName())).NextArchiveName(named);
    }
    const std::string relative = (CScriptString(match).GetFileDir() + stored).substr(from.size());

    const std::size_t at = line.find(pattern);
    if (at != std::string::npos)
        line.replace(at, pattern.size(), relative);
    named.push_back(line);
    result.push_back(std::move(line));
}

} // namespace halden
