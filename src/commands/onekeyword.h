// The one-keyword commands without their forms: a remark, the backup switch, the reboot kind,
// the default overwrite answer, the dialog font, the total size for the progress bar and the
// insert-disk prompt. Each reads its line into the form's fields (Parse), says what its editor
// refuses (Validate) and writes the line back (Format). "Argument n" is CScriptString::GetArg n
// after the colon: trimmed, unquoted, empty when absent.
#pragma once

#include "commands/fieldcheck.h"
#include "script/scriptstring.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// REM <comment>: a line the installer engine skips.
struct RemCommand {
    std::string m_comment;

    enum Field : int { NoField = 0, Comment };

    // The rest of the line from four characters past the first "rem" in any case: the keyword
    // and the one character after it are skipped ("Rem" alone gives an empty comment).
    static RemCommand Parse(std::string_view line);
    // Refused without a message when the comment is empty.
    std::optional<Refusal> Validate() const;
    std::string Format() const { return "REM " + m_comment; }
};

// BACKUP: YES, whatever the line said before.
struct BackupCommand {
    static BackupCommand Parse(std::string_view) { return {}; }
    std::optional<Refusal> Validate() const { return std::nullopt; }
    std::string Format() const { return "BACKUP: YES"; }
};

// REBOOT: system or windows.
struct RebootCommand {
    enum Kind { System = 0, Windows = 1 };

    int m_kind = System;

    // Argument 0 "system" in any case checks System; anything else, none included, Windows.
    static RebootCommand Parse(std::string_view line);
    std::optional<Refusal> Validate() const { return std::nullopt; }
    std::string Format() const { return m_kind == System ? "REBOOT: system" : "REBOOT: windows"; }
};

// The overwrite answers as the sorted drop-down list shows them.
inline constexpr std::array<std::string_view, 4> OverwriteAnswers = {"ask", "new", "no", "yes"};

// OVERWRITEFILE: <answer>.
struct OverwriteCommand {
    std::string m_value = "new";

    enum Field : int { NoField = 0, Value };

    // Argument 0 (the list shows the first answer it begins).
    static OverwriteCommand Parse(std::string_view line);
    // The answer, written unquoted, is empty or one of OverwriteAnswers; any other is refused
    // without a message.
    std::optional<Refusal> Validate() const;
    std::string Format() const { return "OVERWRITEFILE: " + m_value; }
};

// The fonts the font name box offers, sorted as it shows them.
inline constexpr std::array<std::string_view, 8> DialogFontNames = {
    "Arial", "Bookman", "Courier", "Courier New", "MS Sans Serif", "MS Serif", "System", "Times New Roman",
};

// FONTNAME: "<font>".
struct FontNameCommand {
    std::string m_fontName;

    enum Field : int { NoField = 0, FontName };

    // Argument 0, without its quotes.
    static FontNameCommand Parse(std::string_view line);
    // Refused without a message when empty; with one when the name holds a double quote.
    std::optional<Refusal> Validate() const;
    std::string Format() const { return "FONTNAME: \"" + m_fontName + "\""; }
};

// The units of the progress bar's size, sorted as the drop-down list shows them: none (one
// blank), kilobytes and megabytes.
inline constexpr std::array<std::string_view, 3> ProgressBarUnits = {" ", "K", "M"};

// PROGRESSBAR: <size><unit>.
struct ProgressBarCommand {
    std::string m_size;
    std::string m_unit;

    enum Field : int { NoField = 0, Size, Unit };

    // Argument 0; a last k or m (any case) moves into the unit as K or M, otherwise the unit is
    // the blank.
    static ProgressBarCommand Parse(std::string_view line);
    // Trims the size; refused without a message when nothing is left (a size of blanks would
    // write the unit alone). The size is written unquoted: one holding a comma, a double quote
    // or a line break, or ending in a unit letter without a unit of the list after it, would
    // read back as another size, and is refused with a message. A unit none of
    // ProgressBarUnits is refused without one.
    std::optional<Refusal> Validate();
    // The trimmed size directly followed by the unit; with the blank unit the line ends in one
    // blank.
    std::string Format() const;
};

// INSERTDISK: "<disk>", "<label>": both optional, each showing "(default)" when empty.
struct InsertDiskCommand {
    std::string m_disk = "(default)";
    std::string m_label = "(default)";

    enum Field : int { NoField = 0, Disk, Label };

    // Arguments 0 and 1; an empty one shows the placeholder.
    static InsertDiskCommand Parse(std::string_view line);
    // Without the placeholders: refused with a message when a value holds a double quote, or
    // when a label is given without a disk number (the line has no place for a label alone, so
    // it would be lost).
    std::optional<Refusal> Validate() const;
    // The keyword, then the disk number in quotes when there is one, then ", " and the label in
    // quotes when there is one too; a placeholder stands for no value.
    std::string Format() const;

private:
    // The values as they are written: the placeholders stand for empty values.
    InsertDiskCommand Stored() const;
};

} // namespace halden
