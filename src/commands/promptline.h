// The Prompts lines without their editor: one text of the installer engine replaced by the
// script author's, written as the prompt's keyword, a colon, a blank and the text in double
// quotes (CancelPrompt: "Abort"). The keywords are PromptKeywords (script/commandtables.h),
// each with the string-table id of its default text.
#pragma once

#include "commands/fieldcheck.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

// The line of prompt `keyword` (without its colon) with `text`. A lone LF in the text becomes
// CR LF, so that a multi-line text (RecoverPrompt's default) is saved as continued lines and
// read back as the same single row.
std::string FormatPrompt(std::string_view keyword, std::string_view text);

// Refused with a message naming `field`, when the text holds a double quote; line breaks are
// allowed.
std::optional<Refusal> CheckPromptText(std::string_view text, int field);

// Add mode's fields: prompt i of PromptKeywords is field PromptField(i) (0 names none).
constexpr int PromptField(std::size_t prompt) { return static_cast<int>(prompt) + 1; }

// In Add mode `checked` and `texts` are indexed as PromptKeywords is. The first checked prompt
// whose text is refused, the refusal naming that prompt's field.
std::optional<Refusal> CheckPromptAdd(std::span<const bool> checked, std::span<const std::string> texts);

// One line of Add mode per checked prompt, in the order of PromptKeywords.
std::vector<std::string> PromptAddLines(std::span<const bool> checked, std::span<const std::string> texts);

// The Modify layout: one loaded line.
struct PromptLine {
    std::string keyword; // as the line spells it, with its colon
    std::string text;

    // The fields a refusal names.
    enum Field : int { NoField = 0, Text, Keyword };

    // The line trimmed on the left; the keyword is the line up to and including its first
    // colon and the text argument 0 after it. A line without a colon keeps the keyword it
    // begins with, in the line's own spelling, and gets the colon; its text is the argument
    // after the keyword.
    static PromptLine Parse(std::string_view line);

    // The keyword, a blank and the text in double quotes.
    std::string Format() const;

    // Refused without a message when the text is empty, with one when it holds a double quote,
    // or when the keyword does (a row with a stray quote before its colon): the keyword is
    // written as it stands, so its quote would be left open.
    std::optional<Refusal> Validate() const;
};

} // namespace halden
