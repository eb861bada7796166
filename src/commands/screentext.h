// The text blocks without their editors: the first screen, the last screen and the exit
// message (a text shown to the end user), and the pop-up message, a numbered "billboard" shown
// while the files that name its number are copied.
#pragma once

#include "commands/blocktext.h"
#include "commands/fieldcheck.h"
#include "script/commandtables.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

enum class ScreenTextVariant { FirstScreen, LastScreen, ExitMessage };

// The variant of a command type: LastScreen, ExitMessage, any other type FirstScreen.
ScreenTextVariant ScreenTextVariantOfType(CommandType type);

struct ScreenTextBlock {
    ScreenTextVariant variant = ScreenTextVariant::FirstScreen;
    std::string title = "(none)";
    std::string caption = "(default)";
    std::string text;                    // the body, rows separated by CR LF
    std::string bitmapFile = "(default)";

    // The fields a refusal names.
    enum Field : int { NoField = 0, Title, Caption, Text, BitmapFile };

    // The fields as a palette pick shows them: the variant's default text (strings 20007 and
    // 20008 for the first screen, 20009 and 20010 for the last, empty for the exit message).
    static ScreenTextBlock Defaults(ScreenTextVariant variant);

    // The fields from a record's text: the variant from its begin keyword, the options title,
    // caption and bmpfile of its begin line (all of it when it has no body), the text from the
    // rows after it.
    static ScreenTextBlock Parse(std::string_view record);

    // BEGINFIRSTSCREEN, BEGINLASTSCREEN or EXITMESSAGE, a blank and the options that are not
    // empty joined by ", "; the text as body; ENDFIRSTSCREEN, ENDLASTSCREEN or EXIT.
    BlockText Format() const;

    // Silent without text; with a message when a row of the text would end the block, or join
    // the next row when the script is read again (it ends with \n after an odd number of double
    // quotes), or an option holds a double quote or a break.
    std::optional<Refusal> Validate() const;

private:
    // The fields as they are written: a placeholder stands for an empty field.
    ScreenTextBlock Stored() const;
};

struct PopMessageBlock {
    int popId = 1;
    std::string fontName = "(default)";
    std::string fontSize = "(default)";
    std::string text;

    // The fields a refusal names.
    enum Field : int { NoField = 0, FontName, FontSize, Text };

    // The fields from a record's text: the pop ID after the keyword's blank, the font name and
    // size from the options fontname and fontsize or, on a line with a colon, from its later
    // arguments (a size begins with a digit); the text from the rows after it.
    static PopMessageBlock Parse(std::string_view record);

    // POPMESSAGE and the ID (1 to 9 as 01 to 09), fontname and fontsize when not empty; the text
    // as body; EndPop.
    BlockText Format() const;

    // Silent without text; a size outside 0..32767 with the integer message; otherwise as the
    // screen text's checks.
    std::optional<Refusal> Validate() const;

private:
    PopMessageBlock Stored() const;
};

} // namespace halden
