// Collecting files: a FILE: line whose destination ends in a pattern with * or ? stands for every
// matching file of its From folder. Before anything is compressed the build replaces each such
// line by one FILE: line per match, with the match as its source and an archive name of its own,
// and, for patterns that take everything, by one folder line per subfolder.
#include "builder/buildpipeline.h"

#include "platform/asciicase.h"
#include "containers/zpkformat.h"
#include "platform/filefinder.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/shortname.h"
#include "strings/stringtable.h"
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

// The archive name a FILE: line's first value gives its container, split into its base name and
// extension in upper case; false for a line without one.
bool archiveNameOf(std::string_view line, std::string& base, std::string& ext)
{
    std::string arg;
    if (!CScriptString(platform::upperAscii(line)).GetArg(0, arg))
        return false;
    const CScriptString nameExt = GetFileNameExt(arg);
    base = nameExt.GetFileName();
    ext = nameExt.GetFileExt();
    return true;
}

// A matching file (or a folder the walk would enter) whose name the build cannot carry is left
// out, with a warning that says why.
void leaveOut(std::string_view what, const std::string& path, const std::string& why)
{
    platform::MessageBox("The " + std::string(what) + " \"" + path + "\" is left out of the build: its name " + why +
                             ".",
                         "Warning", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// Why a host name has no Windows form (see platform::windowsNameOf).
std::string whyUnnamed(std::string_view hostName)
{
    static constexpr std::pair<char, std::string_view> kCharacters[] = {
        {'\\', "a backslash"},     {':', "a colon"},           {'*', "an asterisk"},
        {'?', "a question mark"},   {'"', "a double quote"},    {'<', "a less-than sign"},
        {'>', "a greater-than sign"}, {'|', "a vertical bar"},
    };
    const char unnamable = platform::unnamableCharacter(hostName);
    if (unnamable == '\0')
        return "holds a character outside the script's code page or bytes that are no text";
    std::string_view character = "a control character";
    for (const auto& [c, name] : kCharacters)
        if (c == unnamable)
            character = name;
    return "holds " + std::string(character) + ", which no Windows file name can carry";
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

    // The archive names of every FILE: line of the script that names one file, source= lines
    // included: their containers lie in Temp beside the matches'.
    ArchiveNames names;
    for (const std::string& line : lines) {
        const std::string_view text = trimmedLeft(line);
        std::string base;
        std::string ext;
        if (platform::startsWithNoCase(text, "FILE:") && !isWildcardFileLine(text) && archiveNameOf(text, base, ext))
            names.Take(base, ext, true);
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
            } else if (!ExpandLine(from, text, result, names)) {
                return false;
            }
        }
        if ((i + 1) % 100 == 0)
            PumpMessages();
    }
    return true;
}

bool BuildPipeline::ExpandLine(const std::string& from, const std::string& line, std::vector<std::string>& result,
                               ArchiveNames& names)
{
    const std::string pattern = GetWildcardPattern(line);
    std::vector<WildcardMatch> matches;
    CollectMatches(from, from, line, pattern, matches, result);
    const CScriptString words(line);
    const bool shortNames = words.HasWord("nozolpak") && !words.HasWord("nobind");
    for (const WildcardMatch& match : matches) {
        if (m_cancelPressed)
            break;
        MakeMatchLine(match, line, pattern, from, result, shortNames, names);
        m_host.SetStatus(StatusLine::First, match.path);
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
                                   const std::string& pattern, std::vector<WildcardMatch>& matches,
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

    // One listing of the folder serves its matches, their short names and its subfolders.
    std::vector<platform::HostEntry> unnamed;
    const auto entries = platform::listFolderShortNames(SourcePath(folder), &unnamed);
    if (!entries) {
        // A source folder that is not there, or cannot be read, is a source file missing.
        if (!AskFileNotFound(folder))
            Cancel();
        return;
    }
    if (pattern.empty())
        return;
    // A name no Windows path can carry is not listed: opened as a source, it would end the
    // whole build as a file not found.
    for (const platform::HostEntry& entry : unnamed) {
        if (entry.kind == platform::EntryKind::File && platform::matchesWildcard(entry.windowsName, pattern))
            leaveOut("file", folder + entry.windowsName, whyUnnamed(entry.hostName));
        else if (entry.kind == platform::EntryKind::Folder && recurse)
            leaveOut("folder", folder + entry.windowsName, whyUnnamed(entry.hostName));
    }
    for (const platform::ShortNamedEntry& entry : *entries) {
        if (entry.kind != platform::EntryKind::File || !platform::matchesWildcard(entry.name, pattern))
            continue;
        // A container's record has room for 127 characters of the name.
        if (entry.name.size() > kZpkStoredPathMax)
            leaveOut("file", folder + entry.name, "is too long: a container holds names of up to " +
                                                      std::to_string(kZpkStoredPathMax) + " characters");
        else
            matches.push_back({folder + entry.name, entry.shortName});
    }
    if (!recurse)
        return;
    for (const platform::ShortNamedEntry& entry : *entries) {
        if (m_cancelPressed)
            return;
        if (entry.kind == platform::EntryKind::Folder)
            CollectMatches(folder + entry.name + "\\", from, line, pattern, matches, result);
    }
}

void BuildPipeline::MakeMatchLine(const WildcardMatch& match, std::string line, const std::string& pattern,
                                  const std::string& from, std::vector<std::string>& result, bool shortNames,
                                  ArchiveNames& names)
{
    const std::size_t option = platform::findNoCase(line, "From=");
    const std::size_t value = line.find(from, option);
    if (value != std::string::npos)
        line.replace(value, from.size(), match.path);

    // Installed under its 8.3 name while that name is free (the count of its base goes on from
    // where it was); otherwise, and for every other match, an archive name no other line has.
    std::string stored = match.shortName;
    const CScriptString nameExt(platform::upperAscii(match.shortName));
    if (!shortNames || !names.Take(nameExt.GetFileName(), nameExt.GetFileExt(), false)) {
        const std::string base = platform::upperAscii(CScriptString(match.shortName).GetFileName());
        const std::string ext = names.TakeNext(base);
        if (ext.empty()) {
            // A folder line in its place would drop the file and let the build complete.
            GiveUp({AllArchiveNamesTaken(base), match.path, -1, {}}, ProgramTitle(),
                   platform::MB_OK | platform::MB_ICONEXCLAMATION);
            Cancel();
            return;
        }
        stored = base + ext;
    }
    const std::string relative = (CScriptString(match.path).GetFileDir() + stored).substr(from.size());

    const std::size_t at = line.find(pattern);
    if (at != std::string::npos)
        line.replace(at, pattern.size(), relative);
    result.push_back(std::move(line));
}

} // namespace halden
