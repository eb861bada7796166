// The file-operation commands without their forms: SHOWREADME:, RENAME:, ADDTEXT:, DELETE:, COPY:
// and REGSERVER:. Each is one to three quoted arguments, all required (ADDTEXT adds the word
// replace), so one codec over a row per command serves the six editors.
#pragma once

#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

enum class FileOperation { ShowReadme, Rename, AddText, Delete, Copy, Regserver };

// One command of the family: its keyword and how many arguments its line has.
struct FileOperationRow {
    std::string_view keyword;
    int argumentCount;
    bool replaceWord; // ADDTEXT: ", replace" after the arguments
};

inline constexpr std::array<FileOperationRow, 6> FileOperationRows = {{
    {"SHOWREADME", 1, false},
    {"RENAME", 2, false},
    {"ADDTEXT", 3, true}, // text, file name, position
    {"DELETE", 1, false},
    {"COPY", 2, false},
    {"REGSERVER", 1, false},
}};

constexpr const FileOperationRow& RowOf(FileOperation operation)
{
    return FileOperationRows[static_cast<std::size_t>(operation)];
}

template <FileOperation Operation>
struct FileOperationCommand {
    // The arguments in line order: SHOWREADME, DELETE and REGSERVER the file name; RENAME the old
    // and new name; COPY the source and target; ADDTEXT the text, the file name and the position.
    std::array<std::string, 3> m_args;
    bool m_replace = false; // ADDTEXT only

    // The fields a refusal names: the arguments in line order.
    enum Field : int { NoField = 0, Argument1, Argument2, Argument3 };

    static constexpr const FileOperationRow& Row() { return RowOf(Operation); }

    // Every argument is read on its own (an empty or missing one leaves its field empty, never
    // a value of the record shown before); ADDTEXT's fourth argument checks Replace when it is
    // the word replace in any case.
    static FileOperationCommand Parse(std::string_view line);
    // Button 1 is enabled exactly when every argument holds text.
    bool Complete() const;
    // An empty argument is refused without a message; each must fit a quoted value.
    std::optional<Refusal> Validate() const;
    // The keyword, the quoted arguments and, for ADDTEXT, ", replace" when checked.
    std::string Format() const;
};

} // namespace halden
