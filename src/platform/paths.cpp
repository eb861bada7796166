// Windows paths to host paths and back, with the component-by-component matching that makes
// the host's case-sensitive names behave like a Windows volume.
#include "platform/paths.h"

#include "platform/asciicase.h"
#include "platform/codepage.h"
#include "platform/folderindex.h"
#include "platform/hostfile.h"
#include "platform/hostsettings.h"
#include "platform/pathcache.h"
#include "platform/pathcomponents.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace halden::platform {

WindowsPathParts splitWindowsPath(std::string_view path)
{
    std::size_t nameStart = path.find_last_of("\\/");
    if (nameStart != std::string_view::npos)
        ++nameStart;
    else
        nameStart = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    const std::string_view file = path.substr(nameStart);
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return {path.substr(0, nameStart), file.substr(0, dot), file.substr(dot)};
}

std::string fileNameExt(std::string_view path)
{
    const WindowsPathParts parts = splitWindowsPath(path);
    return std::string(parts.name) + std::string(parts.ext);
}

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool hasDrive(std::string_view path) { return path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':'; }

bool pathExists(const std::string& hostPath)
{
    struct stat st {};
    return ::lstat(hostPath.c_str(), &st) == 0;
}

bool isFolder(const std::string& hostPath)
{
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What a lookup took of the entry it found by its exact name: the host's status of it, links
// followed, where it asked for that.
struct SeenStatus {
    struct stat& status;
    bool& told;
};

// The host name of `name` in `folder` (see findHostEntry), as the host or a folder index the
// build's path cache trusts tells it; nullopt when there is none. With `seen`, an entry found
// by its exact name is looked at by its status (links followed), kept in `seen`, and only a
// name whose status cannot be had is looked at as an entry of its own (a dangling link).
std::optional<std::string> lookUpEntry(const std::string& folder, std::string_view name, const SeenStatus* seen)
{
    PathCache* cache = PathCache::current();
    if (cache && cache->trustsIndexOf(folder))
        return findIndexedEntry(folder, name, true);
    std::string exact = cp1252ToUtf8(name);
    const std::string path = joinHostPath(folder, exact);
    if (seen && ::stat(path.c_str(), &seen->status) == 0) {
        seen->told = true;
        return exact;
    }
    if (pathExists(path))
        return exact;
    std::optional<std::string> indexed = findIndexedEntry(folder, name);
    // Only a folder has an index to trust: a path below a file names nothing, cache or not.
    if (cache && isFolder(folder))
        cache->noteIndexChecked(folder);
    return indexed;
}

// The same through the build's path cache while one lives.
std::optional<std::string> findEntry(const std::string& folder, std::string_view name,
                                     const SeenStatus* seen = nullptr)
{
    const auto lookUp = [seen](const std::string& inFolder, std::string_view windowsName) {
        return lookUpEntry(inFolder, windowsName, seen);
    };
    if (PathCache* cache = PathCache::current())
        return cache->entry(folder, name, lookUp);
    return lookUp(folder, name);
}

// Maps a Windows path to a host path; with `forCreate` the last component may be missing.
// `seen` receives the status of the last component where its lookup took it (see lookUpEntry).
std::optional<std::string> mapPath(std::string_view windowsPath, bool forCreate, const SeenStatus* seen = nullptr)
{
    auto full = fullWindowsPath(windowsPath);
    if (!full)
        return std::nullopt;
    auto host = hostSettings().drives().root((*full)[0]);
    if (!host)
        return std::nullopt;
    std::vector<std::string_view> parts;
    std::string_view rest = std::string_view(*full).substr(3);
    while (!rest.empty()) {
        std::size_t slash = rest.find('\\');
        parts.push_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (parts.empty())
        return isFolder(*host) ? host : std::nullopt;
    // The folder of the last component, when the cache has mapped it before, is not walked again.
    PathCache* const cache = PathCache::current();
    std::size_t first = 0;
    std::string_view folder;
    std::uint64_t changes = 0;
    if (cache && parts.size() > 1) {
        folder = std::string_view(*full).substr(0, static_cast<std::size_t>(parts.back().data() - full->data()) - 1);
        if (std::optional<std::string> known = cache->folder(folder)) {
            host = std::move(known);
            first = parts.size() - 1;
        } else {
            changes = cache->changes();
        }
    }
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (parts[i].find_first_of("*?") != std::string_view::npos)
            return std::nullopt;
        const bool last = i + 1 == parts.size();
        auto name = findEntry(*host, parts[i], last ? seen : nullptr);
        // A folder whose index the build's cache trusts has been listed: it is not looked at again.
        const auto listed = [&] {
            const PathCache* cache = PathCache::current();
            return cache && cache->trustsIndexOf(*host);
        };
        if (!name && forCreate && last && (listed() || isFolder(*host)))
            name = cp1252ToUtf8(parts[i]);
        if (!name)
            return std::nullopt;
        host = joinHostPath(*host, *name);
        if (cache && first == 0 && i + 2 == parts.size())
            cache->noteFolder(folder, *host, changes);
    }
    return host;
}

std::string workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

std::string withBackslash(std::string path)
{
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path;
}

// A folder setting in Windows form: a host path when it starts with '/', else a Windows path.
std::optional<std::string> settingAsWindowsPath(HostKey key)
{
    const std::string& value = hostSettings().value(key);
    if (value.empty())
        return std::nullopt;
    return value.front() == '/' ? windowsPathOf(value) : fullWindowsPath(value);
}

std::string wineWindowsFolder()
{
    const std::string& prefix = hostSettings().winePrefix();
    return !prefix.empty() && isFolder(prefix + "/drive_c/windows") ? prefix + "/drive_c/windows" : std::string();
}

// A path fullWindowsPath gives back as it is: a drive and a backslash, then names joined by
// single backslashes, none of them "." or "..", and no backslash at the end. Most paths of a
// build are so written: they need no taking apart.
bool isFullAsWritten(std::string_view path)
{
    if (path.size() < 4 || !hasDrive(path) || path[2] != '\\')
        return false;
    for (std::size_t at = 3; at <= path.size();) {
        const std::size_t end = std::min(path.find_first_of("\\/", at), path.size());
        const std::string_view name = path.substr(at, end - at);
        if (name.empty() || name == "." || name == ".." || (end < path.size() && path[end] == '/'))
            return false;
        at = end + 1;
    }
    return true;
}

// fullWindowsPath with `current` giving the folder a relative path counts from ("" for none),
// asked only when the path needs it.
template <class Current>
std::optional<std::string> fullPathFrom(std::string_view path, const Current& current)
{
    if (path.empty())
        return std::nullopt;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]))
        return std::nullopt; // a server path
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        if (c < 0x20 || c == '<' || c == '>' || c == '|' || c == '"' || (c == ':' && !(i == 1 && hasDrive(path))))
            return std::nullopt;
    }
    if (isFullAsWritten(path))
        return std::string(path);
    std::string start; // an absolute Windows path the rest counts from
    std::string_view rest = path;
    if (hasDrive(path)) {
        rest = path.substr(2);
        if (rest.empty() || !isSeparator(rest.front())) {
            const std::string folder(current());
            start = !folder.empty() && equalsNoCase(folder.substr(0, 1), path.substr(0, 1))
                        ? folder
                        : std::string(path.substr(0, 2)) + "\\";
        } else {
            start = std::string(path.substr(0, 2)) + "\\";
        }
    } else {
        start = current();
        if (start.empty())
            return std::nullopt;
        if (isSeparator(rest.front()))
            start = start.substr(0, 3);
    }

    std::vector<std::string> parts;
    appendPathComponents(parts, std::string_view(start).substr(3), isSeparator);
    appendPathComponents(parts, rest, isSeparator);
    std::string full = start.substr(0, 2);
    for (const std::string& part : parts)
        full += "\\" + part;
    return parts.empty() ? full + "\\" : full;
}

} // namespace

std::optional<std::string> fullWindowsPath(std::string_view path)
{
    return fullPathFrom(path, [] { return currentFolder(); });
}

std::optional<std::string> fullWindowsPath(std::string_view path, std::string_view currentFolder)
{
    return fullPathFrom(path, [currentFolder] { return currentFolder; });
}

std::optional<std::string> hostPathOf(std::string_view windowsPath)
{
    return mapPath(windowsPath, false);
}

std::optional<std::string> hostPathOf(std::string_view windowsPath, struct ::stat& status, bool& statusTold)
{
    statusTold = false;
    const SeenStatus seen{status, statusTold};
    std::optional<std::string> host = mapPath(windowsPath, false, &seen);
    if (!host)
        statusTold = false;
    return host;
}

std::optional<std::string> hostPathForCreate(std::string_view windowsPath)
{
    return mapPath(windowsPath, true);
}

std::optional<std::string> windowsPathOf(std::string_view hostPath)
{
    if (hostPath.empty())
        return std::nullopt;
    std::string absolute(hostPath);
    if (absolute.front() != '/') {
        std::string cwd = workingFolder();
        if (cwd.empty())
            return std::nullopt;
        absolute = joinHostPath(cwd, absolute);
    }
    return hostSettings().drives().windowsPathOf(absolute);
}

char unnamableCharacter(std::string_view hostName)
{
    for (char c : hostName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("\\:*?\"<>|").find(c) != std::string_view::npos)
            return c;
    }
    return '\0';
}

std::optional<std::string> windowsNameOf(std::string_view hostName)
{
    if (unnamableCharacter(hostName) != '\0')
        return std::nullopt;
    return utf8ToCp1252(hostName);
}

std::string currentFolder()
{
    std::string cwd = workingFolder();
    return cwd.empty() ? std::string() : hostSettings().drives().windowsPathOf(cwd).value_or(std::string());
}

std::string temporaryFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string host = tmp && *tmp == '/' ? tmp : "/tmp";
    return withBackslash(windowsPathOf(host).value_or(std::string()));
}

std::string programFolder()
{
    if (auto setting = settingAsWindowsPath(HostKey::ProgramDir))
        return withBackslash(*setting);
    char buffer[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    std::string exe(buffer, static_cast<std::size_t>(length));
    return withBackslash(windowsPathOf(exe.substr(0, exe.rfind('/') + 1)).value_or(std::string()));
}

std::string windowsFolder()
{
    if (auto setting = settingAsWindowsPath(HostKey::WindowsDir))
        return *setting;
    return wineWindowsFolder().empty() ? "C:\\WINDOWS" : "C:\\windows";
}

std::string systemFolder()
{
    if (auto setting = settingAsWindowsPath(HostKey::SystemDir))
        return *setting;
    std::string wine = wineWindowsFolder();
    if (wine.empty())
        return "C:\\WINDOWS\\SYSTEM";
    return isFolder(wine + "/syswow64") ? "C:\\windows\\syswow64" : "C:\\windows\\system32";
}

} // namespace halden::platform
