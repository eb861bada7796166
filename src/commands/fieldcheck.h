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

// A value a command writes without quotes ends where the reader of its line ends it: at a double
// quote (which opens a quoted passage), at a line break, and at each of `stops`, what the line's
// grammar ends it with (the comma between arguments, a ")" that closes them, a unit letter after
// a number). Refuses a value holding one, with a message that names the field by `name`, its
// label in the form; the refusal names `field`.
std::optional<Refusal> CheckUnquotedValue(std::string_view value, int field, std::string_view name,
                                          std::string_view stops = ",");

// An amount written directly before its unit letter: when the unit is blank or empty, a last K or
// M of the amount (any case) would be read back as the unit. Refused with a message naming the
// field by `name`; nothing when the amount is empty or passes.
std::optional<Refusal> CheckAmountBeforeUnit(std::string_view amount, std::string_view unit, int field,
                                             std::string_view name);

// A value of a form's drop-down list: empty (nothing selected) or one of `items` as spelled there.
// Such a value is written into the line unquoted, so any other text could end it or add
// arguments to it.
bool IsListedOrEmpty(std::string_view value, std::span<const std::string_view> items);
// IsListedOrEmpty as a refusal without a message naming `field`: the list shows the value it
// does not offer, and the beep and the focus on the list say what to pick.
std::optional<Refusal> CheckListedOrEmpty(std::string_view value, std::span<const std::string_view> items, int field);

// Placeholders of the forms: an empty field shows "(default)" or "(none)" (strings 20001 and
// 20002); a field that holds one anywhere stands for an empty value.
void ShowDefault(std::string& field);
void ShowNone(std::string& field);
void StripDefault(std::string& field);
void StripNone(std::string& field);

} // namespace halden
