// The ASK line without its editor: the question the installer asks the end user, in User entry
// (an entry field with a suggested value) or with Yes and No buttons, and the variable $ASKn$
// that keeps the answer. Parse reads a line into the form's fields, Format writes it back.
#pragma once

#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// The Ask IDs: the variables $ASK1$ ... $ASK9$.
inline constexpr std::array<std::string_view, 9> AskIdItems = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

enum class AskMode { UserEntry, YesNo };

// The form's fields as it shows them: an empty optional field shows its placeholder.
struct AskCommand {
    AskMode mode = AskMode::UserEntry;
    std::string askId = "1";              // "1" ... "9"; empty: the line named none
    std::string caption = "(default)";
    std::string prompt;                   // User entry only
    std::string suggested = "(none)";     // User entry only
    std::string yesPrompt = "(default)";  // Yes/No only
    std::string noPrompt = "(default)";   // Yes/No only
    std::string text = "(none)";          // may hold CR LF
    std::string textFile = "(none)";
    std::string bitmapFile = "(default)";

    // The fields a refusal names.
    enum Field : int { NoField = 0, Suggested, Prompt, Caption, Text, TextFile, BitmapFile, YesPrompt, NoPrompt, AskId };

    // The fields from one ASK line: the mode from the word Yesno among its arguments (any case),
    // the Ask ID from the digit after the keyword (empty after any other character), a non-empty
    // "textbox" option before "text", and only the prompts of the line's own mode.
    static AskCommand Parse(std::string_view line);

    // ASKn: "suggested", prompt="..." (User entry) or ASKn: Yesno (Yes/No), then caption, text,
    // txtfile, bmpfile, YesPrompt and NoPrompt (Yes/No only) when not empty. A field that holds
    // its placeholder is written as absent.
    std::string Format() const;

    // Silent when User entry has no prompt, or when the Ask ID is none of AskIdItems; with a
    // message when a value written into the line holds a double quote or a line break (the text
    // may hold CR LF).
    std::optional<Refusal> Validate() const;

private:
    // The fields as they are written: a placeholder stands for an empty field.
    AskCommand Stored() const;
};

} // namespace halden
