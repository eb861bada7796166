// The directory commands: DEFAULTDIR: (the main installation folder the end user is asked for)
// and DIR2: to DIR9: (further folders), read into the directory editor's fields, checked and
// written back.
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

// Controls of the directory form.
inline constexpr int IDC_DIR_DEFAULT = 1065;
inline constexpr int IDC_DIR_OTHER = 1067;
inline constexpr int IDC_DIR_NUMBER = 1246;
inline constexpr int IDC_DIR_SUGGESTED = 1068;
inline constexpr int IDC_DIR_NO_ASK_DRIVE = 1070;
inline constexpr int IDC_DIR_NO_ASK_DIR = 1071;
inline constexpr int IDC_DIR_CAPTION = 1284;
inline constexpr int IDC_DIR_PROMPT = 1069;
inline constexpr int IDC_DIR_TEXT = 1283;
inline constexpr int IDC_DIR_BITMAP = 1002;
inline constexpr int IDC_DIR_BROWSE = 1016;
inline constexpr int IDC_DIR_MIN_DISK = 1081;
inline constexpr int IDC_DIR_DISK_UNIT = 1620;
inline constexpr int IDC_DIR_FOLDER_PROMPT = 1682;

// The directory editor's fields without placeholders; the defaults are those of its Reset.
struct DirCommand {
    bool isDefaultDir = true; // DEFAULTDIR:, else DIR and the number
    std::string dirNumber = "2";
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
};

// The fields of a DEFAULTDIR: or DIRn: line. The first argument is the suggested folder unless it
// is an option; mindisk= gives the number and its unit (K or M after the number, else none).
DirCommand ParseDirLine(std::string_view line);

// Validate: refused without a message when the text is empty; a value the line cannot hold is
// refused with its message.
std::optional<Refusal> ValidateDir(const DirCommand& fields);

std::string FormatDirLine(const DirCommand& fields);

} // namespace halden
