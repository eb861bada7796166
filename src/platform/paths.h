// Windows-form paths inside the program, host paths only here. A Windows path (C:\App\x.exe,
// also with '/' for '\') is made full by its text, its drive is mapped through the drive map
// of the host settings, and each component is matched without regard to case as Windows does:
// the exact name first, otherwise the first entry of the folder in the fixed order whose name
// equals it without regard to case. A path that maps to nothing is a missing file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace halden::platform {

// A Windows path in its parts, by its text alone; each part is a view of the path.
struct WindowsPathParts {
    std::string_view dir;  // drive and folder, with the folder's trailing separator
    std::string_view name; // without extension
    std::string_view ext;  // with its dot
};
WindowsPathParts splitWindowsPath(std::string_view path);

// The name and extension of a path (C:\A\x.txt gives x.txt).
std::string fileNameExt(std::string_view path);

// The full form of a Windows path, by its text alone: '/' becomes '\', repeated separators
// collapse, "." and ".." are applied (".." stops at the root), and a path without a drive
// counts from the current folder ("\x" from its drive's root, "C:x" from the current folder
// when that is on C:, else from C:\). The result is "X:\a\b", "X:\" for a root, without a
// trailing backslash otherwise. Wildcards are kept. nullopt for an empty path, a server path
// (\\server\share), a ':' anywhere but after the drive letter, a control character or one of
// < > | ".
std::optional<std::string> fullWindowsPath(std::string_view path);
// The same with `currentFolder` (a full Windows folder, or "" for none) as the folder that a
// path without a drive counts from, for a window that lists a folder of its own.
std::optional<std::string> fullWindowsPath(std::string_view path, std::string_view currentFolder);

// The host path of the existing file or folder that a Windows path names; nullopt when the
// path is malformed, its drive is not mapped, a component holds a wildcard or any component is
// missing.
std::optional<std::string> hostPathOf(std::string_view windowsPath);
// The same, and the host's status of what it names (links followed) in `status` with
// `statusTold` set, where the mapping took that status on its way: a name looked up on the
// host for the first time is looked at once, for the mapping and the caller both. Otherwise
// `statusTold` is false and the caller asks the host itself.
std::optional<std::string> hostPathOf(std::string_view windowsPath, struct ::stat& status, bool& statusTold);

// The host path at which to create or truncate what a Windows path names: its folder must
// exist (as for hostPathOf); the last component reuses an existing entry whose name differs
// only in case, else it is the name as written. nullopt as for hostPathOf otherwise.
std::optional<std::string> hostPathForCreate(std::string_view windowsPath);

// The Windows form of a host path (relative to the working folder when not absolute), for
// paths from file dialogs, the command line and the program's own location. nullopt when the
// path lies on no mapped drive or a component has no Windows form (see DriveMap).
std::optional<std::string> windowsPathOf(std::string_view hostPath);

// The first character of a host name that no Windows path can carry in a name: a backslash
// (it reads as a separator), one of : * ? " < > | or a control character; '\0' when there is
// none (a host name never holds NUL). These are ASCII, so the name's bytes are looked at as
// they are.
char unnamableCharacter(std::string_view hostName);

// The Windows form of a host name (its characters in the code page); nullopt when it has none:
// it is not UTF-8 text, holds a character the code page lacks or an unnamable character. The
// one rule by which every listing and every host path the program takes in names an entry.
std::optional<std::string> windowsNameOf(std::string_view hostName);

// The current folder in Windows form (X:\dir, X:\ at a root); "" when it lies on no drive.
std::string currentFolder();

// The folder for temporary files ($TMPDIR, else /tmp) in Windows form with a trailing
// backslash, as Windows gives it; "" when it lies on no drive.
std::string temporaryFolder();

// The program folder with a trailing backslash: the setting ProgramDir (a Windows path, or a
// host path starting with '/'), else the folder of the running executable; "" when it lies on
// no drive.
std::string programFolder();

// The Windows folder and the system folder, without a trailing backslash: the settings
// WindowsDir and SystemDir (Windows or host form as for ProgramDir); else, with a Wine prefix
// that holds drive_c\windows, C:\windows and C:\windows\system32 (C:\windows\syswow64 on a
// 64-bit prefix); else C:\WINDOWS and C:\WINDOWS\SYSTEM.
std::string windowsFolder();
std::string systemFolder();

} // namespace halden::platform
