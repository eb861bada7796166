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
#include "res/stringtable.h"

#include <algorithm>
#include <new>

namespace platform = halden::platform;

namespace {

constexpr auto npos = std::string_view::npos;

// A path in its parts; each part is a view of the path.
struct PathParts {
    std::string_view dir;  // drive and folder, with the folder's trailing separator
    std::string_view name; // without extension
    std::string_view ext;  // with its dot
};

PathParts splitPath(std::string_view path)
{
    std::size_t nameStart = path.find_last_of("\\/");
    if (nameStart != npos)
        ++nameStart;
    else
        nameStart = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    const std::string_view file = path.substr(nameStart);
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return {path.substr(0, nameStart), file.substr(0, dot), file.substr(dot)};
}

// The program's title, the caption of the framework's own message boxes.
std::string programTitle()
{
    const std::string_view strings = halden::LoadString(IDR_MAINFRAME);
    return std::string(strings.substr(0, strings.find('\n')));
}

} // namespace

CScriptString CScriptString::GetFileDir() const { return CScriptString(splitPath(*this).dir); }

CScriptString CScriptString::GetFileName() const { return CScriptString(splitPath(*this).name); }

CScriptString CScriptString::GetFileExt() const { return CScriptString(splitPath(*this).ext); }

CScriptString GetFileNameExt(std::string_view path)
{
    const PathParts parts = splitPath(path);
    return CScriptString(std::string(parts.name) + std::string(parts.ext));
}

CScriptString CScriptString::PrefixedBy(std::string_view prefix) const
{
    return CScriptString(std::string(prefix) + *this);
}

void CScriptString::SetToTempPath() { assign(platform::temporaryFolder()); }

CScriptString CScriptString::AbbreviatePath(int maxLength) const
{
    if (maxLength < 20 || size() < 2 || (*this)[1] != ':' || size() < static_cast<std::size_t>(maxLength))
        return *this;
    const std::size_t room = static_cast<std::size_t>(maxLength) - 6;
    std::string_view head = *this;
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

std::uint32_t CScriptString::GetFileLen() const
{
    auto file = platform::File::open(*this, platform::File::Mode::Read);
    auto status = file ? file->status() : std::nullopt;
    return status ? static_cast<std::uint32_t>(status->size) : 0;
}

bool CScriptString::CanOpen() const { return platform::canOpenForReading(*this); }

CScriptString CScriptString::GetLongName() const
{
    CFileFinder finder;
    return finder.FindFirst(*this) ? CScriptString(finder.GetFoundName()) : CScriptString();
}

CScriptString CScriptString::GetShortPath() const
{
    return CScriptString(platform::getShortPath(*this).value_or(std::string()));
}

bool CScriptString::GetFileVersion(std::uint32_t& mostSignificant, std::uint32_t& leastSignificant) const
{
    const auto host = platform::hostPathOf(*this);
    if (!host)
        return false;
    platform::FixedFileInfo info;
    try {
        if (platform::readFixedFileInfoOfFile(*host, info) != platform::VersionStatus::Found)
            return false;
    } catch (const std::bad_alloc&) {
        platform::MessageBox("Insufficient memory.", programTitle(), platform::MB_ICONEXCLAMATION);
        return false;
    }
    if (info.fileType == 0)
        return false;
    mostSignificant = info.fileVersionMS;
    leastSignificant = info.fileVersionLS;
    return true;
}

int CScriptString::GetDosDateTime(std::uint16_t& date, std::uint16_t& time) const
{
    platform::DosDateTime dos;
    const int error = platform::getDosDateTime(*this, dos);
    date = dos.date;
    time = dos.time;
    return error;
}

int CScriptString::CompareFileTimes(std::string_view other) const
{
    const auto mine = platform::fileStatus(*this);
    const auto theirs = platform::fileStatus(other);
    if (!mine || !theirs || mine->modified == theirs->modified)
        return 0;
    return mine->modified < theirs->modified ? -1 : 1;
}

std::string& CScriptString::GetTypeLibPath(std::string& path, bool win32) const
{
    path.clear();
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

bool CScriptString::DeleteFolderFiles(std::span<const std::string> keep) const
{
    const CScriptString folder = GetFileDir();
    CFileFinder finder;
    if (!finder.FindFirst(*this))
        return true;
    while (finder.FindNext()) {
        const std::string path = folder + finder.GetFoundName();
        if (!finder.IsFile() || std::any_of(keep.begin(), keep.end(), [&](const std::string& k) {
                return platform::sameFile(path, k);
            }))
            continue;
        if (!platform::deleteFile(path))
            return false;
    }
    return true;
}

bool CopyFileKeepTime(std::string_view source, std::string_view target)
{
    return platform::copyFileKeepTime(source, target);
}
