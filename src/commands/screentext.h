// The text blocks without their editors: the first screen, the last screen and the exit
// message (a text shown to the end user), and the pop-up message, a numbered "billboard" shown
// while the files that name its number are copied. A block is a begin line, body rows and an end
// line; an editor gets the begin line and the body rows joined with CR LF, without the end line.
#pragma once

#include "commands/fieldcheck.h"
#include "script/commandtables.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

constexpr int IDC_SCREEN_BITMAP = 1002;
constexpr int IDC_SCREEN_TEXT = 1114;
constexpr int IDC_SCREEN_CAPTION = 1284;
constexpr int IDC_SCREEN_TITLE = 1299;
constexpr int IDC_POP_FONTNAME = 1073;
constexpr int IDC_POP_FONTSIZE = 1097;
constexpr int IDC_POP_ID = 1141;
constexpr int IDC_POP_TEXT = 1142;

// A block as the document stores it: the body's rows separated by CR LF.
struct BlockText {
    std::string begin;
    std::string body;
    std::string end;

    bool operator==(const BlockText&) const = default;
};

enum class ScreenTextVariant { FirstScreen, LastScreen, ExitMessage };

// The variant of a command type: LastScreen, ExitMessage, any other type FirstScreen.
ScreenTextVariant ScreenTextVariantOfType(CommandType type);

struct ScreenTextBlock {
    ScreenTextVariant variant = ScreenTextVariant::FirstScreen;
    std::string title = "(none)";
    std::string caption = "(default)";
    std::string text;                    // the body, rows separated by CR LF
    std::string bitmapFile = "(default)";

    // The fields as a palette pick shows them: the variant's default text (strings 20007 and
    // 20008 for the first screen, 20009 and 20010 for the last, empty for the exit message).
    static ScreenTextBlock Defaults(ScreenTextVariant variant);

    // Every field but the variant back to its default, the text empty.
    void Reset();

    // The fields from a record's text (after Reset): the options title, caption and bmpfile of
    // its begin line (all of it when it has no body), the text from the rows after it.
    void Parse(std::string_view record);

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

    // Every field back to its default.
    void Reset();

    // The fields from a record's text (after Reset): the pop ID after the keyword's blank, the
    // font name and size from the options fontname and fontsize or, on a line with a colon, from
    // its later arguments (a size begins with a digit); the text from the rows after it.
    void Parse(std::string_view record);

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
