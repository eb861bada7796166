// The title and colour lines: reading, writing and the checks before one is stored.
#include "commands/titlecolor.h"

#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/scriptstring.h"

#include <algorithm>
#include <array>

namespace halden {

namespace {

constexpr auto npos = std::string_view::npos;

// The options after a line's first argument, from the comma that ends it (a comma inside the
// argument's quotes does not); empty when the line has no colon or no second argument.
std::string_view afterFirstArgument(std::string_view line)
{
    std::size_t at = line.find(':');
    if (at == npos)
        return {};
    // Each double quote flips the state, so for TITLE: "A, B", bold the result is ", bold",
    // starting at the comma.
    bool quoted = false;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else if (line[at] == ',' && !quoted)
            return line.substr(at);
    }
    return {};
}

// The value of the leading digits of a text, 0 without any; values beyond an int count as one
// above the largest, which no range here admits.
long long leadingNumber(std::string_view text)
{
    long long value = 0;
    // Once the value has passed the limit, further digits leave it unchanged, so it cannot
    // overflow. Blanks and signs are not skipped: " 12" gives 0, which is why callers pass trimmed
    // text.
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value > 0xFFFFFFFFLL ? value : value * 10 + (text[i] - '0');
    return value;
}

// Takes the value as a copy, so the replacement below never reaches the command's field. Both
// callers refuse an empty component themselves before they call this.
HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> checkComponent(std::string value, int field)
{
    // Blanks alone are no number: trimmed away, they would leave the component empty in the line.
    if (!value.empty() && TrimWhiteSpace(value).empty())
        value = "?";
    return CheckIntegerField(value, field, 0, 255);
}
HALDEN_STRING_RESTRICT_END

std::string trimmed(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

} // namespace

// ---------------------------------------------------------------- title

TitleCommand TitleCommand::Parse(std::string_view line)
{
    TitleCommand title;
    title.parseFrom(line);
    return title;
}

void TitleCommand::parseFrom(std::string_view line)
{
    // The prefix alone decides, in any letter case; a line that begins otherwise counts as a
    // title.
    subtitle = platform::startsWithNoCase(TrimLeftWhiteSpace(line), "SUBTITLE");
    CScriptString(std::string {line}).GetArg(0, text);

    // The options are searched only behind the first argument, so a title text that contains bold
    // or color= does not set them.
    const CScriptString options(std::string {afterFirstArgument(line)});
    options.GetOption("fontname", fontName);
    options.GetOption("fontsize", fontSize);
    if (fontName.empty())
        fontName = "(default)";
    if (fontSize.empty())
        fontSize = "(default)";
    italic = options.HasWord("italic", ',');
    underline = options.HasWord("underline", ',');
    bold = options.HasWord("bold", ',');

    const int color = options.FindNoCase("color=");
    if (color < 0)
        return;
    // 6 is the length of "color=". What follows decides the mode: an opening bracket means three
    // numbers, anything else a colour name.
    const std::string_view value = TrimLeftWhiteSpace(std::string_view(options).substr(color + 6));
    rgbMode = !value.empty() && value.front() == '(';
    if (!rgbMode) {
        // The name ends at a blank, a comma or a closing bracket, or with the line when none of
        // them follows.
        colorName = value.substr(0, value.find_first_of(" ,)"));
        return;
    }
    std::string_view rest = value.substr(1);
    rest = rest.substr(0, rest.find(')'));
    // Each pass takes the piece up to the next comma. "(255, 128,0)" gives 255, 128 and 0;
    // "(10,20)" leaves blue empty instead of keeping its initial value.
    for (std::string* component : {&red, &green, &blue}) {
        const std::size_t comma = rest.find(',');
        *component = trimmed(rest.substr(0, comma));
        // Without a comma the rest is used up completely. Adding 1 to npos would wrap to 0, and
        // the next component would get the same piece again.
        rest.remove_prefix(comma == npos ? rest.size() : comma + 1);
    }
}

// The copy Format writes from and Validate checks: placeholders removed, numbers trimmed. The
// title text is left as typed, blanks included.
TitleCommand TitleCommand::Stored() const
{
    TitleCommand stored = *this;
    StripDefault(stored.fontSize);
    StripDefault(stored.fontName);
    StripDefault(stored.colorName);
    stored.fontSize = trimmed(stored.fontSize);
    for (std::string* component : {&stored.red, &stored.green, &stored.blue})
        *component = trimmed(*component);
    return stored;
}

std::string TitleCommand::Format() const
{
    const TitleCommand s = Stored();
    std::string line = std::string(subtitle ? "SUBTITLE:" : "TITLE:") + " \"" + text + '"';
    if (!s.fontName.empty())
        line += ", fontname=\"" + s.fontName + '"';
    // A stripped placeholder is empty and counts as 0, so neither it nor a size of 0 is written.
    if (leadingNumber(s.fontSize) > 0)
        line += ", fontsize=" + s.fontSize;
    if (italic)
        line += ", italic";
    if (underline)
        line += ", underline";
    if (bold)
        line += ", bold";
    // Only the colour of the current mode is written. A default colour name is empty by now and
    // leaves the option out.
    if (rgbMode)
        line += ", color=(" + s.red + ',' + s.green + ',' + s.blue + ')';
    else if (!s.colorName.empty())
        line += ", color=" + s.colorName;
    return line;
}

HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> TitleCommand::Validate() const
{
    // The name is tested as displayed, so "(default)" passes here. It becomes empty in Stored,
    // which the list check below accepts.
    if (text.empty() || (!rgbMode && colorName.empty()))
        return Refusal {};
    if (rgbMode) {
        // All three are tested for being empty before any range check, so a missing component is
        // refused silently even when another is out of range.
        if (red.empty() || green.empty() || blue.empty())
            return Refusal {};
        for (auto [value, field] : {std::pair {&red, Red}, {&green, Green}, {&blue, Blue}})
            if (auto refusal = checkComponent(*value, field))
                return refusal;
    }
    TitleCommand s = Stored();
    if (!rgbMode)
        if (auto refusal = CheckListedOrEmpty(s.colorName, TitleColorItems, ColorName))
            return refusal;
    if (auto refusal = CheckIntegerField(s.fontSize, FontSize, 0, 32767))
        return refusal;
    return CheckScriptValues({{text, Text}, {s.fontName, FontName}});
}
HALDEN_STRING_RESTRICT_END

// ---------------------------------------------------------------- screen colour

bool ScreenColorCommand::HoldsColors(std::string_view line)
{
    const std::size_t colon = line.find(':');
    // One character after the colon is enough, even a blank: "SCREENCOLOR:" holds no colours,
    // "SCREENCOLOR: " does.
    return colon != npos && colon + 1 != line.size();
}

ScreenColorCommand ScreenColorCommand::Parse(std::string_view line)
{
    ScreenColorCommand color;
    // A line without colours leaves the command with its initial values.
    if (!HoldsColors(line))
        return color;
    std::string_view rest = TrimLeftWhiteSpace(line.substr(line.find(':') + 1));
    // A bracket anywhere after the colon selects the RGB form for both colours; a name and a
    // triple are not mixed.
    color.rgbMode = rest.find('(') != npos;
    if (!color.rgbMode) {
        const std::size_t comma = rest.find(',');
        // A single name is the bottom colour and leaves the top empty. Format then writes
        // "SCREENCOLOR: , Blue", which reads back the same way.
        color.topColor = comma == npos ? std::string() : trimmed(rest.substr(0, comma));
        color.bottomColor = trimmed(comma == npos ? rest : rest.substr(comma + 1));
        return color;
    }
    // Cut step by step: after a "(" red up to ",", green up to ",", blue up to ")"; a missing
    // piece is empty.
    const auto cut = [&rest](char stop) {
        const std::size_t at = rest.find(stop);
        std::string piece(rest.substr(0, at));
        // The stop character is dropped along with the piece. When it is missing, the piece is the
        // whole rest and later cuts return empty text.
        rest.remove_prefix(at == npos ? rest.size() : at + 1);
        return piece;
    };
    const std::array<std::array<std::string*, 3>, 2> colours = {{
        {&color.topRed, &color.topGreen, &color.topBlue},
        {&color.bottomRed, &color.bottomGreen, &color.bottomBlue},
    }};
    for (const auto& rgb : colours) {
        // Skips to the next bracket. After "(1,2,3), (4,5,6)" has given its first triple the rest
        // is ", (4,5,6)". Without a second bracket the bottom components all become empty.
        const std::size_t open = rest.find('(');
        rest.remove_prefix(open == npos ? rest.size() : open + 1);
        *rgb[0] = cut(',');
        *rgb[1] = cut(',');
        *rgb[2] = cut(')');
    }
    return color;
}

std::string ScreenColorCommand::Format() const
{
    if (!rgbMode)
        return "SCREENCOLOR: " + topColor + ", " + bottomColor;
    // Parse keeps the blanks around the components, so they are trimmed here.
    return "SCREENCOLOR: (" + trimmed(topRed) + ',' + trimmed(topGreen) + ',' + trimmed(topBlue) + "), ("
           + trimmed(bottomRed) + ',' + trimmed(bottomGreen) + ',' + trimmed(bottomBlue) + ')';
}

HALDEN_STRING_RESTRICT_BEGIN
std::optional<Refusal> ScreenColorCommand::Validate() const
{
    if (!rgbMode) {
        // One empty name is allowed, two are not.
        if (topColor.empty() && bottomColor.empty())
            return Refusal {};
        if (auto refusal = CheckListedOrEmpty(topColor, ScreenColorItems, TopColor))
            return refusal;
        return CheckListedOrEmpty(bottomColor, ScreenColorItems, BottomColor);
    }
    // The order of this table decides which component is named when several are wrong.
    const std::pair<const std::string*, int> values[] = {
        {&topRed, TopRed},       {&topGreen, TopGreen},       {&topBlue, TopBlue},
        {&bottomRed, BottomRed}, {&bottomGreen, BottomGreen}, {&bottomBlue, BottomBlue},
    };
    // A separate pass ahead of the range checks, so an empty component is refused silently before
    // any message about another one.
    for (const auto& [value, field] : values)
        if (value->empty())
            return Refusal {};
    for (const auto& [value, field] : values)
        if (auto refusal = checkComponent(*value, field))
            return refusal;
    return std::nullopt;
}
HALDEN_STRING_RESTRICT_END

// ---------------------------------------------------------------- title colour

TitleColorCommand TitleColorCommand::Parse(std::string_view line)
{
    TitleColorCommand color;
    // Emptied so that the RGB form, which does not read a name, leaves none behind.
    color.colorName.clear();
    color.rgbMode = line.find('(') != npos;
    if (color.rgbMode) {
        const std::size_t colon = line.find(':');
        // The brackets stay in the text; Format adds only those that are missing.
        color.rgbText = colon == npos ? std::string() : std::string(TrimLeftWhiteSpace(line.substr(colon + 1)));
    } else {
        CScriptString(std::string {line}).GetArg(0, color.colorName);
    }
    // Any line that does not begin with TITLECOLOR counts as the subtitle form.
    color.subtitle = !platform::startsWithNoCase(TrimLeftWhiteSpace(line), "TITLECOLOR");
    return color;
}

std::string TitleColorCommand::Format() const
{
    std::string line = subtitle ? "SUBTITLECOLOR: " : "TITLECOLOR: ";
    if (!rgbMode)
        return line + colorName;
    // Each bracket is added only when absent: "255,0,0" and "(255,0,0" both become "(255,0,0)".
    // Parse needs the opening one to recognise the RGB form.
    if (rgbText.find('(') == npos)
        line += '(';
    line += rgbText;
    if (rgbText.find(')') == npos)
        line += ')';
    return line;
}

std::optional<Refusal> TitleColorCommand::Validate() const
{
    // The RGB text is refused silently when its numbers are bad, unlike the components of the
    // other two commands, which get a message.
    if (rgbMode ? !IsValidRgb(rgbText) : colorName.empty())
        return Refusal {};
    return rgbMode ? CheckScriptValues({{rgbText, RgbText}}) : CheckListedOrEmpty(colorName, TitleColorWords, ColorName);
}

// Looks for three runs of digits, each at most 255, whatever stands between them; text after the
// third run is not examined. "(255,0,300)" fails on the last one.
bool IsValidRgb(std::string_view text)
{
    // The shortest bracketed triple, "(0,0,0)", has 7 characters.
    if (text.size() < 7)
        return false;
    for (int component = 0; component < 3; ++component) {
        const std::size_t first = text.find_first_of("0123456789");
        if (first == npos)
            return false;
        text.remove_prefix(first);
        // A run that reaches the end of the text gives npos, which min turns into the length so
        // that remove_prefix stays within the text.
        const std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
        if (leadingNumber(text.substr(0, end)) > 255)
            return false;
        text.remove_prefix(end);
    }
    return true;
}

} // namespace halden
