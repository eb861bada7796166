// The directory commands: DEFAULTDIR: (the main installation folder the end user is asked for)
// and DIR2: to DIR9: (further folders), read into the directory editor's fields, checked and
// written back.
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// The numbers of the further folders, DIR2: to DIR9:, as the number's drop-down list offers them.
inline constexpr std::array<std::string_view, 8> DirNumbers = {"2", "3", "4", "5", "6", "7", "8", "9"};
// The units of the minimum disk space a line can carry, as the reader finds them after the number.
inline constexpr std::array<std::string_view, 4> DirDiskSpaceUnits = {"K", "M", "k", "m"};

// The directory editor's fields without placeholders; the defaults are those of its Reset.
struct DirCommand {
    bool isDefaultDir = true; // DEFAULTDIR:, else DIR and the number
    std::string dirNumber = "2"; // one of DirNumbers; empty for a DIR: line without one
    std::string suggestedDir = std::string(LoadString(IDS_DEFAULT_DIR));
    bool noAskDrive = false;
    bool noAskDir = false;
    std::string caption {};
    std::string prompt {};
    std::string text = std::string(LoadString(IDS_DEFAULT_DIR_TEXT)); // lines separated by CR LF
    std::string bmpFile {};
    std::string minDiskSpace {};
    std::string diskSpaceUnit = "K"; // "K", "M" or empty
    std::string folderPrompt {};

    // The fields a refusal names.
    enum Field : int {
        NoField = 0, SuggestedDir, MinDiskSpace, DiskSpaceUnit, Prompt, Caption, Text, BmpFile, FolderPrompt, DirNumber
    };

    // The fields of a DEFAULTDIR: or DIRn: line. The first argument is the suggested folder
    // unless it is an option; mindisk= gives the number and its unit (K or M after the number,
    // else none). The directory number is the line's fourth character; DIR: gives none.
    static DirCommand Parse(std::string_view line);

    // Refused without a message when the text is empty, or when the directory number is none of
    // DirNumbers or the unit (trimmed) none of DirDiskSpaceUnits: both are written unquoted. A
    // minimum disk space holding a unit letter, a comma, a double quote or a line break would
    // read back as another, and is refused with a message, as is any other value the line cannot
    // hold.
    std::optional<Refusal> Validate() const;

    std::string Format() const;
};

} // namespace halden
