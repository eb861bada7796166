// The file-operation commands without their forms: SHOWREADME:, RENAME:, ADDTEXT:, DELETE:, COPY:
// and REGSERVER:. Each is one to three quoted arguments, all required (ADDTEXT adds the word
// replace), so one form struct and a row per command serve the six editors.
#pragma once

#include "commands/fieldcheck.h"
#include "script/scriptstring.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

enum class FileOperation { ShowReadme, Rename, AddText, Delete, Copy, Regserver };

// One command of the family: its keyword and the edits of its arguments in line order.
struct FileOperationRow {
    std::string_view keyword;
    int argumentCount;
    std::array<int, 3> controls; // edit of argument 0, 1, 2
    bool replaceWord;            // ADDTEXT: ", replace" after the arguments, check box 1035
};

inline constexpr int kReplaceId = 1035;

inline constexpr std::array<FileOperationRow, 6> FileOperationRows = {{
    {"SHOWREADME", 1, {1002, 0, 0}, false},
    {"RENAME", 2, {1086, 1087, 0}, false},
    {"ADDTEXT", 3, {1030, 1002, 1033}, true}, // text, file name, position
    {"DELETE", 1, {1072, 0, 0}, false},
    {"COPY", 2, {1921, 1922, 0}, false},
    {"REGSERVER", 1, {1288, 0, 0}, false},
}};

constexpr const FileOperationRow& RowOf(FileOperation operation)
{
    return FileOperationRows[static_cast<std::size_t>(operation)];
}

struct FileOperationForm {
    // The arguments in line order: SHOWREADME, DELETE and REGSERVER the file name; RENAME the old
    // and new name; COPY the source and target; ADDTEXT the text, the file name and the position.
    std::array<std::string, 3> m_args;
    bool m_replace = false; // ADDTEXT only

    // Every argument is read on its own (an empty or missing one leaves its field empty, never
    // a value of the record shown before); ADDTEXT's fourth argument checks Replace when it is
    // the word replace in any case.
    static FileOperationForm Parse(FileOperation operation, const CScriptString& line);
    // Button 1 is enabled exactly when every argument holds text.
    bool Complete(FileOperation operation) const;
    // An empty argument is refused without a message; each must fit a quoted value.
    std::optional<Refusal> Validate(FileOperation operation) const;
    // The keyword, the quoted arguments and, for ADDTEXT, ", replace" when checked.
    std::string Format(FileOperation operation) const;
};

} // namespace halden
