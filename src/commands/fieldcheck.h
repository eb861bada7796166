// The checks every command editor runs on its fields before it stores a line: the two numeric
// validators and the rule that a value written into a line may not change the line's meaning.
// Each returns the message to show when it refuses, nothing when the field passes; the Qt editor
// shows the message and puts the focus on the control that shows the field.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// What a command's Validate refuses with: the message to show (empty: only the beep) and the
// field refused, one of the command's own Field values (0: none). The editor focuses the control
// that shows that field, its text selected.
struct Refusal {
    std::string message;
    int field = 0;
    bool operator==(const Refusal&) const = default;
};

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

// CheckInteger of `value` as a refusal naming `field`.
std::optional<Refusal> CheckIntegerField(std::string& value, int field, int min, int max);

// A value a command writes into a line, the field it came from and whether it may hold line
// breaks (see CheckScriptValue).
struct ScriptField {
    std::string_view value;
    int field = 0;
    bool multiLine = false;
};

// The first of `fields`, in the order given, that CheckScriptValue refuses, as a refusal
// naming its field.
std::optional<Refusal> CheckScriptValues(std::initializer_list<ScriptField> fields);

// A value of a form's drop-down list: empty (nothing selected) or one of `items` as spelled there.
// Such a value is written into the line unquoted, so any other text could end it or add
// arguments to it.
bool IsListedOrEmpty(std::string_view value, std::span<const std::string_view> items);

// Placeholders of the forms: an empty field shows "(default)" or "(none)" (strings 20001 and
// 20002); a field that holds one anywhere stands for an empty value.
void ShowDefault(std::string& field);
void ShowNone(std::string& field);
void StripDefault(std::string& field);
void StripNone(std::string& field);

} // namespace halden
