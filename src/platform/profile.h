// A private profile file (.ini) read and written with the rules of Windows' private-profile
// calls: the program's own settings file and other programs' files that the generators read.
//
// Layout: lines ending in LF or CR LF. "[name]" opens a section; "key=value" lines follow it;
// a line starting with ';' is a comment; a key line without '=' is a key with an empty value.
// Section names, keys and values are trimmed of blanks and tabs; sections and keys match
// without regard to (ASCII) case, and the first section and the first key of a name win. A
// value enclosed in a pair of double or single quotes is read without them. Bytes are never
// transcoded.
//
// Example: "[setup]\r\n BuildDir = C:\out \r\n" reads Setup/builddir as "C:\out".
#pragma once

#include <string>
#include <string_view>

namespace halden::platform {

class ProfileFile {
public:
    // The profile file at a host path. Each call reads the file afresh, so changes by other
    // programs are seen; a missing or unreadable file reads as empty.
    explicit ProfileFile(std::string hostPath);

    // The program's own profile: $HALDEN_PROFILE, else $XDG_CONFIG_HOME/halden/halden.ini,
    // else ~/.config/halden/halden.ini. Its folder is made when a write needs it.
    static ProfileFile program();

    // Another program's profile named by a Windows path (C:\WINDOWS\vb.ini). A path that maps
    // to nothing gives a profile that reads as empty and refuses writes.
    static ProfileFile atWindowsPath(std::string_view windowsPath);

    // The value of section/key, or `defaultValue` when the section or the key is missing.
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue = {}) const;

    // The value as a number: an optional sign and the leading decimal digits (0 when there are
    // none, clamped to the range of int); `defaultValue` when the key is missing or empty.
    int getInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Sets section/key to value: an existing key's line is rewritten in place, keeping the
    // key's spelling; a new key goes after the last line of the section; a new section is
    // appended at the end. Every other byte of the file stays as it was. The file is replaced
    // through a temporary file and a rename, so a failed write leaves the old file whole.
    // Refused (false, nothing written): an empty section or key, a CR or LF in any of the three
    // (it would add lines to the file), a key with '=' or starting with '[' or ';', a section
    // with ']'. False also when the file exists but cannot be read, or cannot be written.
    bool writeString(std::string_view section, std::string_view key, std::string_view value) const;

    // The host path ("" for a Windows path that maps to nothing).
    const std::string& hostPath() const { return m_hostPath; }

private:
    std::string m_hostPath;
    bool m_makeFolder = false; // the program's profile: make its folder on the first write
};

} // namespace halden::platform
