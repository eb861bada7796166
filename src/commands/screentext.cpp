// The screen text and pop-up message blocks: reading, writing and the checks before one is
// stored.
#include "commands/screentext.h"

#include "strings/stringtable.h"
#include "script/scriptstring.h"
#include "script/vocabulary.h"

namespace halden {

namespace {

constexpr auto npos = std::string_view::npos;

// One row ties a variant to its command type and to the fixed parts of its record. The begin
// keyword carries its trailing blank, so Format can append the first option directly.
struct ScreenVariantRow {
    ScreenTextVariant variant;
    int type;
    std::string_view beginKeyword;
    std::string_view endLine;
    int block; // index into the block keyword tables
};

// The first row is also what rowOf falls back to, so it has to stay the first screen to agree with
// ScreenTextVariantOfType.
constexpr ScreenVariantRow kScreenVariants[] = {
    {ScreenTextVariant::FirstScreen, CommandTypeOf("FirstScreen"), "BEGINFIRSTSCREEN ", "ENDFIRSTSCREEN", 0},
    {ScreenTextVariant::LastScreen, CommandTypeOf("LastScreen"), "BEGINLASTSCREEN ", "ENDLASTSCREEN", 1},
    {ScreenTextVariant::ExitMessage, CommandTypeOf("ExitMessage"), "EXITMESSAGE ", "EXIT", 2},
};
constexpr int kPopBlock = 5;
constexpr std::string_view kPopEndLine = "EndPop";
// checkBody picks an end keyword by index alone. If the keyword table is reordered, this stops the
// build instead of letting a text be tested against another block's end.
static_assert(BlockEndKeywords[0] == "EndFirstScreen" && BlockEndKeywords[1] == "EndLastScreen"
              && BlockEndKeywords[2] == "Exit" && BlockEndKeywords[kPopBlock] == "EndPop");

// The reference points into the constant table, so it stays valid for the whole run.
const ScreenVariantRow& rowOf(ScreenTextVariant variant)
{
    for (const ScreenVariantRow& row : kScreenVariants)
        if (row.variant == variant)
            return row;
    return kScreenVariants[0];
}

// A record's begin line (all of it without a body) and its body.
std::pair<std::string_view, std::string_view> splitRecord(std::string_view record)
{
    // Only a CR ends the begin line; a line feed on its own stays part of it.
    const std::size_t cr = record.find('\r');
    if (cr == npos)
        return {record, {}};
    // Skips CR LF or a lone CR: with the CR at 5 the body starts at 7 or at 6. A CR that is the
    // last character gives an offset equal to the size, for which substr returns an empty body.
    const std::size_t body = cr + 1 < record.size() && record[cr + 1] == '\n' ? cr + 2 : cr + 1;
    return {record.substr(0, cr), record.substr(body)};
}

// A body row that begins with the block's end keyword would end the block there, and the rows
// after it would be read as commands; a row that ends with backslash and n inside an open quote
// would be joined with the next one when the script is read again.
std::optional<Refusal> checkBody(std::string_view body, int block, std::string_view endLine, int control)
{
    // Each pass tests one row. The last row has no CR LF after it and is tested before the loop
    // ends, even when it is empty.
    while (true) {
        const std::size_t pair = body.find("\r\n");
        const std::string_view row = body.substr(0, pair);
        if (Vocabulary::endsBlock(block, row))
            return Refusal {"The line \"" + std::string(row) + "\" of the text begins with " + std::string(endLine)
                                + ", which ends the text in the script; the lines after it would be read as "
                                  "commands. Please change that line.",
                            control};
        const bool continued = row.ends_with("\\n");
        // The backslash and the n are cut off before the quotes are examined. A row such as say
        // "hi\n is refused because its quote is still open, while say "hi"\n passes.
        if (continued && CScriptString(std::string(row.substr(0, row.size() - 2))).IsInsideQuotes())
            return Refusal {"The line \"" + std::string(row) + "\" of the text ends with \\n after an open "
                                "quote, which the script reads as joined to the next line. Please change that line.",
                            control};
        if (pair == npos)
            return std::nullopt;
        body.remove_prefix(pair + 2);
    }
}

std::string option(const CScriptString& line, std::string_view name)
{
    std::string value;
    line.GetOption(name, value);
    return value;
}

// Compares with the character codes directly, so neither the locale nor a negative char value
// matters.
bool beginsWithDigit(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

// The number a text begins with, as the C library reads one (blanks, a sign, digits); 0 without
// digits or beyond an int.
int leadingInteger(std::string_view text)
{
    text = TrimLeftWhiteSpace(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    long long value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the number is.
        // The test is on the magnitude, so -2147483648 gives 0 as well.
        if (value > 0x7FFFFFFFLL)
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

// ---------------------------------------------------------------- screen text

ScreenTextVariant ScreenTextVariantOfType(int type)
{
    for (const ScreenVariantRow& row : kScreenVariants)
        if (row.type == type)
            return row.variant;
    return ScreenTextVariant::FirstScreen;
}

// The two loaded strings are joined with nothing between them, so a row break at the joint has to
// be part of the strings themselves.
ScreenTextBlock ScreenTextBlock::Defaults(ScreenTextVariant variant)
{
    ScreenTextBlock block;
    block.variant = variant;
    if (variant == ScreenTextVariant::FirstScreen)
        block.text = std::string(LoadString(IDS_FIRSTSCREEN_TEXT)) + std::string(LoadString(IDS_FIRSTSCREEN_TEXT2));
    else if (variant == ScreenTextVariant::LastScreen)
        block.text = std::string(LoadString(IDS_LASTSCREEN_TEXT)) + std::string(LoadString(IDS_LASTSCREEN_TEXT2));
    return block;
}

void ScreenTextBlock::Reset()
{
    // The assignment below overwrites the variant too, so it is saved first and put back
    // afterwards.
    const ScreenTextVariant keep = variant;
    *this = ScreenTextBlock();
    variant = keep;
}

// Fills this object from a record and keeps its current variant, since the begin keyword is not
// examined. The placeholders are put in last, after the options have been read.
void ScreenTextBlock::Parse(std::string_view record)
{
    Reset();
    const auto [begin, body] = splitRecord(record);
    const CScriptString line(std::string {begin});
    title = option(line, "title");
    caption = option(line, "caption");
    bitmapFile = option(line, "bmpfile");
    text = body;
    ShowDefault(bitmapFile);
    ShowDefault(caption);
    ShowNone(title);
}

// Works on a copy, so the fields on display keep their placeholders while Format and Validate see
// the values that go into the line.
ScreenTextBlock ScreenTextBlock::Stored() const
{
    ScreenTextBlock stored = *this;
    StripDefault(stored.bitmapFile);
    StripDefault(stored.caption);
    StripNone(stored.title);
    return stored;
}

BlockText ScreenTextBlock::Format() const
{
    const ScreenVariantRow& row = rowOf(variant);
    const ScreenTextBlock s = Stored();
    std::string begin(row.beginKeyword);
    bool first = true;
    // Adds one option and skips an empty one. The flag changes only when something is written, so
    // with no title the line reads BEGINFIRSTSCREEN caption="Hi", bmpfile="a.bmp" without a stray
    // comma.
    const auto add = [&](std::string_view name, const std::string& value) {
        if (value.empty())
            return;
        begin += (first ? "" : ", ") + std::string(name) + "=\"" + value + '"';
        first = false;
    };
    add("title", s.title);
    add("caption", s.caption);
    add("bmpfile", s.bitmapFile);
    return {begin, text, std::string(row.endLine)};
}

std::optional<Refusal> ScreenTextBlock::Validate() const
{
    // A Refusal without a message is the silent kind.
    if (text.empty())
        return Refusal {};
    const ScreenVariantRow& row = rowOf(variant);
    if (auto refusal = checkBody(text, row.block, row.endLine, IDC_SCREEN_TEXT))
        return refusal;
    // The stripped values are checked because they are what Format writes.
    const ScreenTextBlock s = Stored();
    return CheckScriptValues(
        {{s.title, IDC_SCREEN_TITLE}, {s.caption, IDC_SCREEN_CAPTION}, {s.bitmapFile, IDC_SCREEN_BITMAP}});
}

// ---------------------------------------------------------------- pop-up message

void PopMessageBlock::Reset() { *this = PopMessageBlock(); }

void PopMessageBlock::Parse(std::string_view record)
{
    Reset();
    const auto [begin, body] = splitRecord(record);
    const CScriptString line(std::string {begin});
    std::string argument;
    line.GetArg(0, argument, ' ', ',');
    // An argument without leading digits gives the ID 0, not the default 1.
    popId = leadingInteger(argument);

    // With a colon the later arguments count by position. "Arial" then "12" sets both fields; "12"
    // in second place sets the size alone, and the third argument is then ignored.
    if (begin.find(':') != npos) {
        std::string second;
        std::string third;
        line.GetArg(1, second);
        line.GetArg(2, third);
        if (beginsWithDigit(second)) {
            fontSize = second;
        } else if (!second.empty()) {
            fontName = second;
            if (beginsWithDigit(third))
                fontSize = third;
        }
    }
    // Read after the positional arguments, so a named option that holds text wins over them.
    if (std::string name = option(line, "fontname"); !name.empty())
        fontName = std::move(name);
    if (std::string size = option(line, "fontsize"); !size.empty())
        fontSize = std::move(size);
    text = body;
    ShowDefault(fontName);
    ShowDefault(fontSize);
}

PopMessageBlock PopMessageBlock::Stored() const
{
    PopMessageBlock stored = *this;
    StripDefault(stored.fontName);
    StripDefault(stored.fontSize);
    // The size is written without quotes, so blanks around it would end up in the line.
    stored.fontSize = TrimWhiteSpace(stored.fontSize);
    return stored;
}

BlockText PopMessageBlock::Format() const
{
    const PopMessageBlock s = Stored();
    // Pads one digit only: 7 becomes 07, while 12 and 0 are written as they are.
    std::string begin = "POPMESSAGE " + std::string(popId >= 1 && popId <= 9 ? "0" : "") + std::to_string(popId);
    if (!s.fontName.empty())
        begin += ", fontname=\"" + s.fontName + '"';
    if (!s.fontSize.empty())
        begin += ", fontsize=" + s.fontSize;
    return {begin, text, std::string(kPopEndLine)};
}

std::optional<Refusal> PopMessageBlock::Validate() const
{
    if (text.empty())
        return Refusal {};
    // The size check gets this copy, so the object's own field is untouched whatever the check
    // does with its argument.
    PopMessageBlock s = Stored();
    if (auto refusal = CheckIntegerField(s.fontSize, IDC_POP_FONTSIZE, 0, 32767))
        return refusal;
    // The checks stop at the first refusal, so a bad size is reported before a bad row, and a bad
    // row before the font name.
    if (auto refusal = checkBody(text, kPopBlock, kPopEndLine, IDC_POP_TEXT))
        return refusal;
    return CheckScriptValues({{s.fontName, IDC_POP_FONTNAME}});
}

} // namespace halden
