// One row of the run-time file tables of Collect VB Files: where a file is looked for, which
// list of the collector it goes to and on which condition. The rows of each table stand in the
// order the collector looks the files up, which is the order they are written in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace halden {

// The collector list a file goes to. Group1 ... Group10 are the runtime groups and equal their
// numbers; the others are the special lists written after them.
enum class RuntimeList : std::uint8_t {
    Group1 = 1, Group2, Group3, Group4, Group5, Group6, Group7, Group8, Group9, Group10,
    DataAccess,           // data access system files
    RegisteredDataAccess, // data access files whose place comes from the registry
    VbReference,          // files of the Visual Basic folder the application needs
};

// What a row's name is relative to.
enum class RuntimeBase : std::uint8_t {
    Search,    // a bare name: as given, then in the system and Windows folders
    VbFolder,  // the application directory of the dialog, joined without a separator
    BdeFolder, // the same directory, as the base of the BDE files
};

// The known controls (entries 1-33 of kKnownControls) a row depends on: the row applies when
// the project named any control from `first` to `last`. 0, 0 means the row always applies.
struct ControlRange {
    std::uint8_t first = 0;
    std::uint8_t last = 0;
};

inline constexpr ControlRange kAlways{};
constexpr ControlRange uses(std::uint8_t entry) { return {entry, entry}; }

struct RuntimeFile {
    ControlRange when;
    RuntimeList list;
    RuntimeBase base;
    std::string_view name;        // file name, or path below the base folder
    std::string_view registryKey = {}; // HKEY_LOCAL_MACHINE key whose "Path" value names the file;
                                       // empty: the file is looked for on disk
};

// The table of application type 0-4 of Collect VB Files (Visual Basic 5, Visual Basic 4 for
// Win32, Visual Basic 4 for Win16, BDE for Win32, BDE for Win16); empty for any other type.
std::span<const RuntimeFile> runtimeFilesFor(int appType);

} // namespace halden
