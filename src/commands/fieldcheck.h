// The checks every command editor runs on its fields before it stores a line: the two numeric
// validators, the rule that a value written into a line may not change the line's meaning, and
// the placeholders that stand for an empty field. Each check returns the message to show when it
// refuses, nothing when the field passes; the Qt editor shows the message and puts the focus on
// the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden {

// Why an editor does not store: the message to show (empty: the refusal is silent, only the beep)
// and the control that gets the focus (0: none).
struct Refusal {
    std::string message;
    int control = 0;

    bool operator==(const Refusal&) const = default;
};

// The check's message as a refusal of control `control`; nothing when the check passed.
std::optional<Refusal> RefuseAt(std::optional<std::string> message, int control);

// The field (trimmed in place) is decimal digits whose value lies in min..max, both included;
// an empty field counts as 0. Otherwise "Please enter an integer between <min> and <max>.".
std::optional<std::string> CheckInteger(std::string& field, int min, int max);

// The field is at most four characters of digits with at most one '.', and its value lies in
// min..max. Otherwise "Please enter a number between <min> and <max>.", bounds written as
// "%4.2f" writes them (3.0 gives 3.00). The field is not trimmed.
std::optional<std::string> CheckNumber(const std::string& field, float min, float max);

// The script format has no escape: a double quote inside a value ends its quoted passage, and
// CR or LF end the line, so such a value would inject options or whole commands. Refuses a value
// holding any of them, naming it; `multiLine` lets CR LF through for the texts that the script
// writes as backslash-n continuations (a prompt, an Ask text, a screen's body).
std::optional<std::string> CheckScriptValue(std::string_view value, bool multiLine = false);

// The placeholders a form shows in an empty field: "(default)" where the installer then takes its
// own value, "(none)" where it takes nothing (strings 20001 and 20002).
enum class Placeholder { Default, None };

// An empty field shows the placeholder.
void ShowPlaceholder(std::string& field, Placeholder placeholder);
// The field as stored: empty when it holds the placeholder anywhere, else as it stands.
std::string WithoutPlaceholder(std::string_view field, Placeholder placeholder);

} // namespace halden
