// Private-profile reading and writing over the whole file's bytes; see profile.h for the layout.
#include "platform/profile.h"

#include "platform/asciicase.h"
#include "platform/hostfile.h"
#include "platform/paths.h"
#include "platform/restrictwarning.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace halden::platform {

namespace {

std::string_view trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct Line {
    std::size_t begin; // first byte
    std::size_t end;   // one past the text, before CR LF or LF
    std::size_t next;  // start of the next line
};

// What ends the file's last line when it lacks its line feed, so that text appended after it
// starts a line of its own: a lone CR at the end would otherwise join the new line to the last.
std::string_view lineBreakToEnd(std::string_view bytes)
{
    if (bytes.empty() || bytes.back() == '\n')
        return {};
    return bytes.back() == '\r' ? "\n" : "\r\n";
}

std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t lf = bytes.find('\n', at);
        std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        if (end > at && bytes[end - 1] == '\r')
            --end;
        lines.push_back({at, end, next});
        at = next;
    }
    return lines;
}

// Where a section and a key stand in the file: indexes into the lines.
struct Location {
    std::optional<std::size_t> section;  // the section's header line
    std::size_t lastLine = 0;            // the section's last non-blank line
    std::optional<std::size_t> key;      // the key's line
    std::string_view value;              // the key's value, trimmed and unquoted
};

std::optional<std::string_view> sectionName(std::string_view text)
{
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    text.remove_prefix(1);
    auto close = text.rfind(']');
    return trim(close == std::string_view::npos ? text : text.substr(0, close));
}

Location locate(std::string_view bytes, const std::vector<Line>& lines, std::string_view section,
                std::string_view key)
{
    // Names are compared trimmed on both sides, as the file's own names are read.
    section = trim(section);
    key = trim(key);
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = trim(bytes.substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (auto name = sectionName(text)) {
            if (where.section)
                break; // the first section of the name ends here
            if (equalsNoCase(*name, section)) {
                where.section = i;
                where.lastLine = i;
            }
            continue;
        }
        if (!where.section || text.empty())
            continue;
        where.lastLine = i;
        if (text.front() == ';' || where.key)
            continue;
        auto eq = text.find('=');
        if (!equalsNoCase(trim(text.substr(0, eq)), key))
            continue;
        where.key = i;
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : trim(text.substr(eq + 1));
        if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        where.value = value;
    }
    return where;
}

bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Makes the folders of a host path that are missing (the program profile's ~/.config/halden).
void makeParentFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
}

} // namespace

ProfileFile::ProfileFile(std::string hostPath)
    : m_hostPath(std::move(hostPath))
{
}

ProfileFile ProfileFile::program()
{
    std::string path;
    if (const char* explicitPath = std::getenv("HALDEN_PROFILE"); explicitPath && *explicitPath)
        path = explicitPath;
    else if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        path = std::string(config) + "/halden/halden.ini";
    else
        path = std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.config/halden/halden.ini";
    ProfileFile profile(std::move(path));
    profile.m_makeFolder = true;
    return profile;
}

ProfileFile ProfileFile::atWindowsPath(std::string_view windowsPath)
{
    return ProfileFile(hostPathForCreate(windowsPath).value_or(std::string()));
}

std::string ProfileFile::getString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const
{
    auto bytes = m_hostPath.empty() ? std::nullopt : readHostFile(m_hostPath);
    if (!bytes)
        return std::string(defaultValue);
    Location where = locate(*bytes, splitLines(*bytes), section, key);
    return where.key ? std::string(where.value) : std::string(defaultValue);
}

int ProfileFile::getInt(std::string_view section, std::string_view key, int defaultValue) const
{
    std::string text = getString(section, key);
    if (text.empty())
        return defaultValue;
    std::size_t at = 0;
    bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++at;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL + INT_MAX);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

HALDEN_STRING_RESTRICT_BEGIN
bool ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value) const
{
    if (m_hostPath.empty() || trim(section).empty() || trim(key).empty())
        return false;
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return false;
    if (key.find('=') != std::string_view::npos || trim(key).front() == '[' || trim(key).front() == ';' ||
        section.find(']') != std::string_view::npos)
        return false;

    auto existing = readHostFile(m_hostPath);
    struct stat st {};
    if (!existing && ::stat(m_hostPath.c_str(), &st) == 0)
        return false; // there but unreadable: writing would lose what it holds
    std::string bytes = existing.value_or(std::string());
    std::vector<Line> lines = splitLines(bytes);
    Location where = locate(bytes, lines, section, key);
    if (where.key) {
        const Line& line = lines[*where.key];
        std::string_view text(bytes.data() + line.begin, line.end - line.begin);
        std::string_view written = text.substr(0, text.find('='));
        while (!written.empty() && (written.back() == ' ' || written.back() == '\t'))
            written.remove_suffix(1);
        bytes.replace(line.begin, line.end - line.begin, std::string(written) + "=" + std::string(value));
    } else if (where.section) {
        const Line& last = lines[where.lastLine];
        std::string insert = std::string(key) + "=" + std::string(value) + "\r\n";
        if (last.next == bytes.size())
            insert.insert(0, lineBreakToEnd(bytes));
        bytes.insert(last.next, insert);
    } else {
        bytes += lineBreakToEnd(bytes);
        bytes += "[" + std::string(section) + "]\r\n" + std::string(key) + "=" + std::string(value) + "\r\n";
    }
    // The same bytes are not written again: each replacement is a flush to the disk, and the
    // program sets most of its keys to what they hold already.
    if (existing && bytes == *existing)
        return true;
    if (m_makeFolder)
        makeParentFolders(m_hostPath);
    return writeHostFileAtomic(m_hostPath, bytes) == 0;
}
HALDEN_STRING_RESTRICT_END

} // namespace halden::platform
