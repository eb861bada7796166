// The shared field checks of the command editors.
#include "commands/fieldcheck.h"

#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <charconv>

namespace halden {

namespace {

// Checks field values before a command line is written, and swaps empty fields with their
// placeholders. CheckInteger, CheckNumber and CheckScriptValue return just a message;
// CheckIntegerField and CheckScriptValues wrap two of them and add the field to focus.
// CheckInteger trims the caller's string even when it refuses, so later code sees the trimmed
// text.
bool isDigits(std::string_view text, bool dotAllowed)
{
    return std::all_of(text.begin(), text.end(),
                       [dotAllowed](char c) { return (c >= '0' && c <= '9') || (dotAllowed && c == '.'); });
}

// A bound as "%4.2f" writes it, independent of the locale.
std::string formatBound(float value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // A finite bound already has four characters or more, as in 3.00, so the padding acts on
    // shorter text such as inf.
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), ' ');
    return text;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace

std::optional<std::string> CheckInteger(std::string& field, int min, int max)
{
    field = trimmed(field);
    // More digits than any int has can only be out of range; fewer are read in 64 bits.
    constexpr std::size_t kMaxDigits = 18;
    // isDigits accepts an empty field, which then counts as 0 and passes if 0 lies in the range.
    // It refuses a sign, so no negative number gets through. Eighteen digits stay below the limit
    // of long long, so the sum cannot overflow.
    if (isDigits(field, false) && field.size() <= kMaxDigits) {
        long long value = 0;
        for (char c : field)
            value = value * 10 + (c - '0');
        if (value >= min && value <= max)
            return std::nullopt;
    }
    return "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".";
}

std::optional<std::string> CheckNumber(const std::string& field, float min, float max)
{
    constexpr std::size_t kMaxLength = 4;
    const std::size_t dots = static_cast<std::size_t>(std::count(field.begin(), field.end(), '.'));
    // 12.5 passes, 100.5 is too long, and a lone dot fails because its length does not exceed its
    // dot count.
    const bool wellFormed = isDigits(field, true) && field.size() <= kMaxLength && dots <= 1
                            && (field.empty() || field.size() > dots);
    if (wellFormed) {
        float value = 0;
        // from_chars reads a dot whatever the locale; an empty field skips it and stays 0.
        if (!field.empty())
            std::from_chars(field.data(), field.data() + field.size(), value);
        if (value >= min && value <= max)
            return std::nullopt;
    }
    return "Please enter a number between " + formatBound(min) + " and " + formatBound(max) + ".";
}

std::optional<std::string> CheckScriptValue(std::string_view value, bool multiLine)
{
    // Noted rather than refused at once, so that a double quote further on still gets its own
    // message first.
    bool breaks = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"')
            return "The text \"" + std::string(value) + "\" holds a double quote, which a script line cannot hold "
                   "inside a value. Please remove it.";
        // The pair is skipped as one; a lone CR or LF is refused even in a multi-line value. The
        // length test keeps a final CR from reading past the end.
        const bool crlf = value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n';
        if (multiLine && crlf) {
            ++i;
            continue;
        }
        if (value[i] == '\r' || value[i] == '\n')
            breaks = true;
    }
    if (breaks)
        return std::string("A line break cannot be stored in this field. Please enter the text on one line.");
    return std::nullopt;
}

std::optional<Refusal> CheckIntegerField(std::string& value, int field, int min, int max)
{
    if (std::optional<std::string> message = CheckInteger(value, min, max))
        return Refusal {std::move(*message), field};
    return std::nullopt;
}

std::optional<Refusal> CheckScriptValues(std::initializer_list<ScriptField> fields)
{
    for (const ScriptField& field : fields)
        if (std::optional<std::string> message = CheckScriptValue(field.value, field.multiLine))
            return Refusal {std::move(*message), field.field};
    return std::nullopt;
}

HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> CheckUnquotedValue(std::string_view value, int field, std::string_view name,
                                          std::string_view stops)
{
    // The earliest match in the value decides the message, whatever the order of the stops: 5,M
    // names the comma.
    const std::size_t at = value.find_first_of(std::string("\"\r\n").append(stops));
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string what;
    switch (value[at]) {
    case ',': what = "a comma"; break;
    case '"': what = "a double quote"; break;
    case '\r':
    case '\n': what = "a line break"; break;
    case ' ': what = "a blank"; break;
    case '\t': what = "a tab"; break;
    case ')': what = "a closing parenthesis"; break;
    // Unit letters among the stops land here: 5M0 is reported as holding the character M.
    default: what = std::string("the character ") + value[at]; break;
    }
    return Refusal {"The " + std::string(name) + " \"" + std::string(value) + "\" holds " + what
                        + ", which would end it in the script line. Please remove it.",
                    field};
}
HALDEN_STRING_RESTRICT_END

HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> CheckAmountBeforeUnit(std::string_view amount, std::string_view unit, int field,
                                             std::string_view name)
{
    // The empty test comes first because back() on an empty view is undefined; the null character
    // then matches neither unit.
    const char last = amount.empty() ? '\0' : platform::toUpperAscii(amount.back());
    if ((last != 'K' && last != 'M') || !trimmed(unit).empty())
        return std::nullopt;
    return Refusal {"The " + std::string(name) + " \"" + std::string(amount) + "\" ends in " + last
                        + ", which would be read as its unit. Please pick the unit from the list.",
                    field};
}
HALDEN_STRING_RESTRICT_END

bool IsListedOrEmpty(std::string_view value, std::span<const std::string_view> items)
{
    // The comparison is by exact case, so a list that accepts k and K must hold both.
    return value.empty() || std::find(items.begin(), items.end(), value) != items.end();
}

std::optional<Refusal> CheckListedOrEmpty(std::string_view value, std::span<const std::string_view> items, int field)
{
    if (IsListedOrEmpty(value, items))
        return std::nullopt;
    return Refusal {{}, field};
}

void ShowDefault(std::string& field)
{
    if (field.empty())
        field = LoadString(IDS_DEFAULT);
}

void ShowNone(std::string& field)
{
    if (field.empty())
        field = LoadString(IDS_NONE);
}

void StripDefault(std::string& field)
{
    // One occurrence clears the whole field. The text comes from the same string-table entry
    // ShowDefault writes, so the two stay a pair if that entry changes.
    if (field.find(LoadString(IDS_DEFAULT)) != std::string::npos)
        field.clear();
}

void StripNone(std::string& field)
{
    if (field.find(LoadString(IDS_NONE)) != std::string::npos)
        field.clear();
}

} // namespace halden
