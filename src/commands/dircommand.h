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

    // The fields a refusal names.
    enum Field : int {
        NoField = 0, SuggestedDir, MinDiskSpace, DiskSpaceUnit, Prompt, Caption, Text, BmpFile, FolderPrompt
    };

    // The fields of a DEFAULTDIR: or DIRn: line. The first argument is the suggested folder
    // unless it is an option; mindisk= gives the number and its unit (K or M after the number,
    // else none).
    static DirCommand Parse(std::string_view line);

    // Refused without a message when the text is empty; a value the line cannot hold is
    // refused with its message.
    std::optional<Refusal> Validate() const;

    std::string Format() const;
};

} // namespace halden
