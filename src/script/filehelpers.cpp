// CScriptString's path and file operations (declared in scriptstring.h): the parts of a path as
// the C runtime splits them, and thin rules over the platform layer's file calls whose edges
// (what counts as missing, which time is compared, what failure returns) callers rely on.
#include "script/scriptstring.h"

#include "platform/dostime.h"
#include "platform/filefinder.h"
#include "platform/filesystem.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/shortname.h"
#include "platform/versioninfo.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

namespace platform = halden::platform;

namespace {

constexpr auto npos = std::string_view::npos;

} // namespace

CScriptString CScriptString::GetFileDir() const { return CScriptString(platform::splitWindowsPath(*this).dir); }

// By the C runtime's split the name comes without its extension, which GetFileExt returns with its
// dot: "main.txt" gives "main" and ".txt".
CScriptString CScriptString::GetFileName() const { return CScriptString(platform::splitWindowsPath(*this).name); }

CScriptString CScriptString::GetFileExt() const { return CScriptString(platform::splitWindowsPath(*this).ext); }

CScriptString GetFileNameExt(std::string_view path)
{
    return CScriptString(platform::fileNameExt(path));
}

// Completes a relative path with a folder: "C:\work" and "a.txt" give "C:\work\a.txt". An empty
// folder or path, or a path with a drive, gives the path back unchanged.
CScriptString PathFromFolder(std::string_view folder, std::string_view path)
{
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    if (folder.empty() || path.empty() || hasDrive)
        return CScriptString(path);
    // A path that starts at the root takes only the folder's first two characters, its drive:
    // "C:\work" and "\a.txt" give "C:\a.txt".
    if (path.front() == '\\' || path.front() == '/')
        return CScriptString(std::string(folder.substr(0, 2)) + std::string(path));
    std::string full(folder);
    if (full.back() != '\\')
        full += '\\';
    return CScriptString(full + std::string(path));
}

CScriptString CScriptString::PrefixedBy(std::string_view prefix) const
{
    return CScriptString(std::string(prefix) + *this);
}

void CScriptString::SetToTempPath() { assign(platform::temporaryFolder()); }

// Shortens a drive path to its root, three dots and as many whole trailing parts as fit. Other
// paths, and limits under 20, give the text back whole, so the result can then exceed maxLength.
CScriptString CScriptString::AbbreviatePath(int maxLength) const
{
    if (maxLength < 20 || size() < 2 || (*this)[1] != ':' || size() < static_cast<std::size_t>(maxLength))
        return *this;
    // The root and the dots take 6 characters. With maxLength 20, 14 are left:
    // "C:\projects\alpha\readme.txt" keeps "\readme.txt" (11), as "\alpha\readme.txt" needs 17,
    // and becomes "C:\...\readme.txt".
    const std::size_t room = static_cast<std::size_t>(maxLength) - 6;
    std::string_view head = *this;
    // Starts past the end, so a last name too long for the room leaves just the root and the dots.
    std::size_t tailStart = head.size();
    for (;;) {
        const std::size_t slash = head.rfind('\\');
        if (slash == npos || size() - slash > room)
            break;
        tailStart = slash;
        head = head.substr(0, slash);
    }
    return CScriptString(substr(0, 3) + "..." + substr(tailStart));
}

bool CScriptString::Exists() const { return !empty() && platform::fileStatus(*this).has_value(); }

// 0 stands for a file that cannot be opened as well as for an empty one.
std::uint32_t CScriptString::GetFileLen() const
{
    const auto file = platform::File::open(*this, platform::File::Mode::Read);
    return file ? static_cast<std::uint32_t>(file->openedStatus()->size) : 0;
}

bool CScriptString::CanOpen() const { return static_cast<bool>(platform::canOpenForReading(*this)); }

CScriptString CScriptString::GetLongName() const
{
    CFileFinder finder;
    return finder.FindFirst(*this) ? CScriptString(finder.GetFoundName()) : CScriptString();
}

CScriptString CScriptString::GetShortPath() const
{
    return CScriptString(platform::getShortPath(*this).value_or(std::string()));
}

// Both outputs keep their old values when the result is false.
bool CScriptString::GetFileVersion(std::uint32_t& mostSignificant, std::uint32_t& leastSignificant) const
{
    const std::optional<platform::FileVersion> version = platform::fileVersionOf(*this, halden::ProgramTitle());
    if (!version)
        return false;
    mostSignificant = version->mostSignificant;
    leastSignificant = version->leastSignificant;
    return true;
}

// Both outputs are written even when the returned error code reports a failure, so test the code
// before using them.
int CScriptString::GetDosDateTime(std::uint16_t& date, std::uint16_t& time) const
{
    platform::DosDateTime dos;
    const int error = platform::getDosDateTime(*this, dos);
    date = dos.date;
    time = dos.time;
    return error;
}

// Negative when this file is the older one. 0 also covers a missing file on either side, so it
// does not prove equal times.
int CScriptString::CompareFileTimes(std::string_view other) const
{
    const auto mine = platform::fileStatus(*this);
    const auto theirs = platform::fileStatus(other);
    if (!mine || !theirs || mine->modified == theirs->modified)
        return 0;
    return mine->modified < theirs->modified ? -1 : 1;
}

// Looks up a type library by the part of this text from "{" up to ";": "x{A}#2.0#0;y" reads the
// key "TypeLib\{A}\2.0\0\win32". The path is cleared first, so it stays empty on any failure and
// must not be this same string.
std::string& CScriptString::GetTypeLibPath(std::string& path, bool win32) const
{
    path.clear();
    // Without a "{" the start is clamped to the size, because substr throws for a position beyond
    // the end.
    std::string library = substr(std::min(find('{'), size()));
    library = library.substr(0, library.find(';'));
    std::replace(library.begin(), library.end(), '#', '\\');

    platform::Registry& registry = platform::machineRegistry();
    platform::RegKey key = 0;
    const std::string subKey = "TypeLib\\" + library + (win32 ? "\\win32" : "\\win16");
    if (registry.openKey(platform::HKEY_CLASSES_ROOT, subKey, key) != platform::ERROR_SUCCESS)
        return path;
    std::string value;
    if (registry.queryValue(key, "", value, std::string::npos) == platform::ERROR_SUCCESS)
        path = value;
    registry.closeKey(key);
    return path;
}

// Deletes the files this pattern matches, except those in keep. The first failed deletion ends the
// run with false and leaves the remaining files; no match at all counts as success.
bool CScriptString::DeleteFolderFiles(std::span<const std::string> keep) const
{
    const CScriptString folder = GetFileDir();
    CFileFinder finder;
    if (!finder.FindFirst(*this))
        return true;
    // A file kept under the very name it is found by needs no look; the others are looked at
    // once each, however many files the folder holds, and only once a file of the folder may be
    // one of them (a build's folder holds few but the ones it placed by those names).
    const std::unordered_set<std::string_view> keptNames(keep.begin(), keep.end());
    std::optional<std::set<platform::FileIdentity>> kept;
    while (finder.FindNext()) {
        const std::string path = folder + finder.GetFoundName();
        if (!finder.IsFile() || keptNames.contains(path))
            continue;
        if (!kept) {
            kept.emplace();
            // Names in keep that yield no identity, such as files not there, are passed over.
            for (const std::string& k : keep)
                if (auto identity = platform::fileIdentity(k))
                    kept->insert(*identity);
        }
        // Catches a kept file found under another spelling of its path, which the exact name
        // comparison above misses.
        if (auto identity = platform::fileIdentity(path); identity && kept->count(*identity))
            continue;
        if (!platform::deleteFile(path))
            return false;
    }
    return true;
}

halden::platform::FileResult CopyFileKeepTime(std::string_view source, std::string_view target)
{
    return platform::copyFileKeepTime(source, target);
}
