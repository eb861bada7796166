// The read-only registry of the machine the program runs on, in the shape of the Win32 calls
// the program makes (open, enumerate keys and values, query, close) and with their error codes.
// Linux has none: the keys come from exported .reg files or a Wine prefix (see regfile.h) and
// are never written back. Names are found without regard to case; strings come back in
// Windows-1252, as the 8-bit calls give them, with '?' for characters the code page lacks.
//
// Views, as a 32-bit program sees the registry:
//   HKEY_CLASSES_ROOT   HKEY_CURRENT_USER\Software\Classes laid over
//                       HKEY_LOCAL_MACHINE\Software\Classes (the user's keys and values win)
//   32-bit view         opening a key below HKEY_LOCAL_MACHINE\Software or a Classes key tries
//                       its Wow6432Node counterpart first (Software\Wow6432Node\Vendor before
//                       Software\Vendor); enumeration lists the keys as stored
//   HKEY_CURRENT_CONFIG, HKEY_PERFORMANCE_DATA, HKEY_DYN_DATA, HKEY_USERS: what the files hold
#pragma once

#include "platform/regfile.h"
#include "platform/regtree.h"
#include "platform/winerror.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halden::platform {

using RegKey = std::uint32_t;
inline constexpr RegKey HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr RegKey HKEY_CURRENT_USER = 0x80000001;
inline constexpr RegKey HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr RegKey HKEY_USERS = 0x80000003;
inline constexpr RegKey HKEY_PERFORMANCE_DATA = 0x80000004;
inline constexpr RegKey HKEY_CURRENT_CONFIG = 0x80000005;
inline constexpr RegKey HKEY_DYN_DATA = 0x80000006;

// Result codes are the system's error numbers of winerror.h.

class Registry {
public:
    Registry(); // empty: the seven roots, without keys or values
    virtual ~Registry() = default;
    Registry(Registry&&) = default;
    Registry& operator=(Registry&&) = default;

    // Adds the keys of one exported file (later files override earlier ones). Closes every open
    // key, since the file may delete what they show.
    RegFileStatus load(std::string_view fileBytes);
    RegFileStatus loadFile(const std::string& hostPath);

    // RegOpenKeyEx: the key `subKey` (backslash-separated, "" for `parent` itself) below
    // `parent`, for reading. `result` is set only on success and must be closed.
    long openKey(RegKey parent, std::string_view subKey, RegKey& result);
    // RegEnumKeyEx: the name of subkey `index` in case-blind order. `nameChars` counts the
    // caller's buffer with its NUL: a name of nameChars characters or more is ERROR_MORE_DATA.
    long enumKey(RegKey key, std::uint32_t index, std::string& name, std::size_t nameChars);
    // The names of the key's subkeys in enumeration order, read as enumKey reads them with a
    // buffer of `nameChars` (by default the longest name the system allows, 255 characters, and
    // its NUL): a name that does not fit is passed over and the enumeration goes on. Empty when
    // the key is not open.
    std::vector<std::string> subKeyNames(RegKey key, std::size_t nameChars = 256);
    // RegEnumValue: the name (and type) of value `index`, in stored order; "" is the default.
    // Virtual: a stand-in registry may fail the read of a value.
    virtual long enumValue(RegKey key, std::uint32_t index, std::string& name, std::size_t nameChars,
                           std::uint32_t* type = nullptr);
    // RegQueryValueEx: value `valueName` ("" for the default) into `data`, when its data fit in
    // `dataBytes` bytes (a string with its NUL), else ERROR_MORE_DATA. REG_SZ and REG_EXPAND_SZ
    // come as their text up to the NUL (unexpanded); REG_MULTI_SZ as its strings with their
    // NULs; other types as the stored bytes. A missing value is ERROR_FILE_NOT_FOUND.
    long queryValueEx(RegKey key, std::string_view valueName, std::uint32_t* type, std::string& data,
                      std::size_t dataBytes);
    // RegQueryValue: the default value of `subKey` below `key`; a key without a default value
    // gives ERROR_SUCCESS and an empty text, as the system does.
    long queryValue(RegKey key, std::string_view subKey, std::string& data, std::size_t dataBytes);
    // RegCloseKey. Closing a root key does nothing and succeeds.
    long closeKey(RegKey key);

private:
    // An open key: the stored keys it shows, the first winning (more than one only below the
    // class root), with the merged lists made on first use.
    struct OpenKey {
        std::vector<const RegNode*> layers;
        bool merged = false;
        std::vector<const RegNode*> children;
        std::vector<const RegValue*> values;
    };
    OpenKey* find(RegKey key);
    void merge(OpenKey& key) const;
    const RegNode* child(const RegNode& parent, std::string_view name) const;
    void resetRoots();

    std::unique_ptr<RegTree> m_tree;
    std::map<RegKey, OpenKey> m_open; // the roots, then the keys opened and not yet closed
    std::vector<const RegNode*> m_redirected; // the keys whose children have a 32-bit view
    RegKey m_next = 1;                 // the next handle to give out
};

// The registry of this machine: the .reg files named in the setting `registrySetting`
// (separated by ';'), else `winePrefix`/system.reg and user.reg when `winePrefix` is not
// empty, else an empty registry. Files that cannot be read are left out.
Registry registryOfThisMachine(std::string_view registrySetting, const std::string& winePrefix);
// The same from the host settings (the `Registry` key and the Wine prefix).
Registry registryOfThisMachine();

} // namespace halden::platform
