// The lines that say what the installer paints on its background screen, without their editors:
// the title lines TITLE: and SUBTITLE: (text, font, size, style, colour), SCREENCOLOR: (one
// colour or a fade, by name or by RGB) and TITLECOLOR: / SUBTITLECOLOR:, which no script row
// reaches (the colour of a title line is its own color= option).
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// The colours of a title line; "(default)" leaves the installer's own.
inline constexpr std::array<std::string_view, 9> TitleColorItems = {
    "(default)", "black", "blue", "cyan", "green", "magenta", "red", "white", "yellow",
};

// The colours of the background screen.
inline constexpr std::array<std::string_view, 8> ScreenColorItems = {
    "black", "blue", "cyan", "green", "magenta", "red", "white", "yellow",
};

// The colours of TITLECOLOR: and SUBTITLECOLOR:, in capitals as those lines write them.
inline constexpr std::array<std::string_view, 8> TitleColorWords = {
    "BLACK", "BLUE", "CYAN", "GREEN", "MAGENTA", "RED", "WHITE", "YELLOW",
};

struct TitleCommand {
    bool subtitle = false;               // radio buttons Title / Subtitle
    std::string text = std::string(LoadString(IDS_TITLE_TEXT));
    bool rgbMode = false;                // radio buttons Color / RGB
    std::string colorName = "(default)";
    std::string red = "0";
    std::string green = "0";
    std::string blue = "0";
    std::string fontName = "(default)";
    std::string fontSize = "(default)";
    bool italic = false;
    bool underline = false;
    bool bold = false;

    // The fields a refusal names.
    enum Field : int { NoField = 0, Text, FontName, FontSize, Red, Green, Blue, ColorName };

    // The fields from one title line, the others at their defaults: SUBTITLE when the line begins
    // with it in any case; the font, size, style words and colour only from the options after the
    // title's text, so a word inside the text sets nothing. color=(r,g,b) is by RGB, color=name
    // by name.
    static TitleCommand Parse(std::string_view line);

    // TITLE: "text" or SUBTITLE: "text", then fontname, fontsize (when above 0), italic,
    // underline, bold and color= (a name unquoted, RGB as (r,g,b) without blanks).
    std::string Format() const;

    // Silent without text, by name without a colour or with one none of TitleColorItems (it is
    // written unquoted), by RGB with an empty component; a component outside 0..255 or a size
    // outside 0..32767 with the integer message; a text or font name that would change the line
    // with its message.
    std::optional<Refusal> Validate() const;

private:
    void parseFrom(std::string_view line);
    // The fields as they are written: placeholders stand for empty fields, numbers trimmed.
    TitleCommand Stored() const;
};

struct ScreenColorCommand {
    bool rgbMode = false;                // radio buttons Color name / RGB value
    std::string topColor = "blue";
    std::string bottomColor = "black";
    std::string topRed = "0";
    std::string topGreen = "0";
    std::string topBlue = "255";
    std::string bottomRed = "0";
    std::string bottomGreen = "0";
    std::string bottomBlue = "0";

    // The fields a refusal names.
    enum Field : int { NoField = 0, TopRed, TopGreen, TopBlue, BottomRed, BottomGreen, BottomBlue, TopColor, BottomColor };

    // False when nothing follows the line's colon: such a line sets no field.
    static bool HoldsColors(std::string_view line);
    // The fields from a SCREENCOLOR: line, the defaults when it holds no colours. With a "(" the
    // six RGB values as they stand; otherwise the names before and after the first comma (without
    // a comma the top colour is empty and the whole rest is the bottom colour).
    static ScreenColorCommand Parse(std::string_view line);

    // SCREENCOLOR: top, bottom or SCREENCOLOR: (r,g,b), (r,g,b) with the values trimmed.
    std::string Format() const;

    // Silent by RGB with an empty value, by name when both names are empty or one is none of
    // ScreenColorItems (they are written unquoted); a value outside 0..255 with the integer
    // message, top red first.
    std::optional<Refusal> Validate() const;
};

struct TitleColorCommand {
    bool subtitle = false;               // radio buttons Title / Subtitle
    bool rgbMode = false;                // radio buttons by name / by RGB
    std::string colorName = "CYAN";
    std::string rgbText;

    // The fields a refusal names.
    enum Field : int { NoField = 0, ColorName, RgbText };

    // By RGB (the text after the colon) when the line holds "(", by name (the first argument)
    // otherwise, the other text empty; Subtitle unless the line begins with TITLECOLOR.
    static TitleColorCommand Parse(std::string_view line);

    // TITLECOLOR: or SUBTITLECOLOR: and the name, or the RGB text in parentheses.
    std::string Format() const;

    // Silent: by name without a name or with one none of TitleColorWords (it is written
    // unquoted), by RGB when the text is not three numbers 0..255; with a message when the text
    // would change the line.
    std::optional<Refusal> Validate() const;
};

// At least seven characters holding three runs of digits, each of value 0..255, with any other
// characters before and between them.
bool IsValidRgb(std::string_view text);

} // namespace halden
