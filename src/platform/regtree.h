// The keys and values of the read-only registry, as loaded from exported files: a tree per root
// key, names kept in their case and found without regard to it. Filled by the file reader,
// read through the Registry calls, never written back anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace halden::platform {

// The predefined root keys, in the order of the key pickers' table.
enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine, Users, PerformanceData, CurrentConfig, DynData };
inline constexpr std::array<std::string_view, 7> kRegRootNames = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};

// Value types the files name (hex(N) may carry any other number).
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;

// The stored form of strings, UTF-16LE, and back (a last odd byte is dropped).
std::string toUtf16le(std::u16string_view text);
std::u16string fromUtf16le(std::string_view bytes);

inline bool isStringType(std::uint32_t type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

struct RegValue {
    std::string name;     // Windows-1252; "" is the default value
    std::uint32_t type;   // REG_SZ ...
    std::string data;     // the stored bytes; string types in UTF-16LE with their NULs, as NT keeps them
};

struct RegNode {
    std::string name;  // Windows-1252, case kept
    std::string upper; // the name in upper case: the order of enumeration
    std::vector<std::unique_ptr<RegNode>> children; // sorted by `upper`
    std::vector<RegValue> values;                   // in the order they were first set
    // The values' names in upper case and where each stands in `values`, so a key of many
    // values is filled and read without a scan per name; kept by RegTree::setValue/deleteValue.
    std::unordered_map<std::string, std::size_t> valueAt;

    const RegNode* child(std::string_view name) const;
    const RegValue* value(std::string_view name) const;
};

class RegTree {
public:
    const RegNode& root(RegRoot root) const { return m_roots[static_cast<std::size_t>(root)]; }

    // The key at `path` below `root`, created with its parents when missing. Keys of the class
    // root are stored in HKEY_LOCAL_MACHINE\Software\Classes, as importing them on Windows does.
    RegNode& createKey(RegRoot root, const std::vector<std::string>& path);
    // Removes the key and everything below it; nothing happens when it does not exist.
    void deleteKey(RegRoot root, const std::vector<std::string>& path);

    static void setValue(RegNode& key, std::string_view name, std::uint32_t type, std::string data);
    static void deleteValue(RegNode& key, std::string_view name);

private:
    std::array<RegNode, 7> m_roots; // the class root's entry stays empty: it is a view
};

} // namespace halden::platform
