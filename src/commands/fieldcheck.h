// The checks every command editor runs on its fields before it stores a line: the two numeric
// validators and the rule that a value written into a line may not change the line's meaning.
// Each returns the message to show when it refuses, nothing when the field passes; the Qt editor
// shows the message and puts the focus on the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden {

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

} // namespace halden
