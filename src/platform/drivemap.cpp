// Drive letters to host folders and back; see drivemap.h.
#include "platform/drivemap.h"

#include "platform/asciicase.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/pathcomponents.h"
#include "platform/restrictwarning.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace halden::platform {

namespace {

// Keeps one host folder per drive letter and translates host paths to Windows paths through that
// table. fromSettings fills the table through setRoot, which reduces each folder to its components
// and joins them again. windowsPathOf splits both the path and the roots in the same way, so they
// are compared by whole components and not by characters.
int letterIndex(char letter)
{
    char upper = toUpperAscii(letter);
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' : -1;
}

// The components of an absolute host path with "." and ".." applied to the text.
std::vector<std::string_view> hostComponents(std::string_view path)
{
    std::vector<std::string_view> parts;
    appendPathComponents(parts, path, [](char c) { return c == '/'; });
    return parts;
}

HALDEN_STRING_RESTRICT_BEGIN
std::string hostPathOfParts(const std::vector<std::string_view>& parts)
{
    std::string path;
    for (auto part : parts)
        path += "/" + std::string(part);
    // The host's root has no components; it must come out as "/", since an empty string marks an
    // unmapped letter.
    return path.empty() ? "/" : path;
}
HALDEN_STRING_RESTRICT_END

} // namespace

HALDEN_STRING_RESTRICT_BEGIN
DriveMap::DriveMap()
{
    m_roots['Z' - 'A'] = "/";
}
HALDEN_STRING_RESTRICT_END

void DriveMap::setRoot(char letter, std::string_view hostFolder)
{
    int index = letterIndex(letter);
    if (index < 0)
        return;
    m_roots[index] = hostFolder.empty() ? std::string() : hostPathOfParts(hostComponents(hostFolder));
}

std::optional<std::string> DriveMap::root(char letter) const
{
    int index = letterIndex(letter);
    if (index < 0 || m_roots[index].empty())
        return std::nullopt;
    return m_roots[index];
}

DriveMap DriveMap::fromSettings(std::string_view drivesSetting, const std::string& winePrefix)
{
    DriveMap map;
    if (!winePrefix.empty()) {
        std::string devices = winePrefix + "/dosdevices";
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            std::string link = devices + "/" + letter + ":";
            char target[PATH_MAX];
            // readlink adds no terminating NUL, so the returned length alone bounds the text. A
            // letter without a link gives -1 and is skipped.
            ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
            if (length <= 0)
                continue;
            std::string folder(target, static_cast<std::size_t>(length));
            // With the prefix /home/u/.wine, a link to ../drive_c is joined to
            // /home/u/.wine/dosdevices/../drive_c, which setRoot reduces to /home/u/.wine/drive_c.
            map.setRoot(letter, folder.front() == '/' ? folder : devices + "/" + folder);
        }
    }
    std::size_t at = 0;
    while (at < drivesSetting.size()) {
        std::size_t end = drivesSetting.find(';', at);
        std::string_view entry = drivesSetting.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? drivesSetting.size() : end + 1;
        // The length is tested before entry[2] is read. "D=" passes with an empty folder and so
        // unmaps D, even if the prefix had set it.
        if (entry.size() >= 2 && letterIndex(entry[0]) >= 0 && entry[1] == '=' &&
            (entry.size() == 2 || entry[2] == '/'))
            map.setRoot(entry[0], entry.substr(2));
    }
    return map;
}

std::optional<std::string> DriveMap::windowsPathOf(std::string_view absoluteHostPath) const
{
    if (absoluteHostPath.empty() || absoluteHostPath.front() != '/')
        return std::nullopt;
    std::vector<std::string_view> parts = hostComponents(absoluteHostPath);
    int best = -1;
    std::size_t bestDepth = 0;
    for (int index = 0; index < 26; ++index) {
        if (m_roots[index].empty())
            continue;
        std::vector<std::string_view> rootParts = hostComponents(m_roots[index]);
        // A later letter must have a strictly deeper root to win, so ties stay with the first. The
        // length test also keeps std::equal from reading past the end of `parts`.
        if (rootParts.size() > parts.size() || (best >= 0 && rootParts.size() <= bestDepth))
            continue;
        // With C at /srv/c and Z at /, the path /srv/c/a.txt fits both; C wins with depth 2
        // against 0, giving C:\a.txt. /srv/cd/a.txt fits only Z.
        if (std::equal(rootParts.begin(), rootParts.end(), parts.begin())) {
            best = index;
            bestDepth = rootParts.size();
        }
    }
    if (best < 0)
        return std::nullopt;
    std::string path = std::string(1, static_cast<char>('A' + best)) + ":";
    for (std::size_t i = bestDepth; i < parts.size(); ++i) {
        // A double quote is let through: where such a path comes in (a file dialog, a dropped
        // file) it is refused by name, as no script line can hold it.
        const char unnamable = unnamableCharacter(parts[i]);
        auto name = utf8ToCp1252(parts[i]);
        if (!name || (unnamable != '\0' && unnamable != '"'))
            return std::nullopt;
        path += "\\" + *name;
    }
    // The path is the drive's root itself: a bare "C:" would mean the current folder on that
    // drive, so the backslash is needed.
    if (bestDepth == parts.size())
        path += "\\";
    return path;
}

} // namespace halden::platform
