// The group block of the group editor.
#include "commands/groupcommand.h"

#include "commands/commandtext.h"
#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/scriptstring.h"

#include <algorithm>

namespace halden {

namespace {

// Turns a group block's text into editor fields and back. Parse takes the options from the begin
// line, then consumes the body from the front through one shrinking view: the prompt first, then
// item after item, each with its text lines. Validate checks the IDs on copies, and Format builds
// begin line, body and end line from the unchanged fields, padding the IDs itself. Both skip items
// without a name, though Validate insists on a name for the first.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEndGroup = "ENDGROUP";
constexpr auto npos = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Without a CR LF, find gives npos and substr returns the whole text, so a last line needs no
// special case.
std::string_view firstLine(std::string_view text) { return text.substr(0, text.find(kCrLf)); }

std::string_view withoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text still to read starts with an item line: one to three digits (blanks around them
// allowed), "[", one character and "]".
bool isItemLine(std::string_view text)
{
    const std::string_view line = firstLine(text);
    const std::size_t bracket = line.find('[');
    if (bracket == npos)
        return false;
    const std::string_view id = withoutBlanks(line.substr(0, bracket));
    // For "01 [x] Full" the bracket is at 3, the ID is "01" and the "]" is expected at 5. The
    // length test must come before that index is read. The mark itself may be any character.
    return !id.empty() && id.size() <= 3 && std::all_of(id.begin(), id.end(), isDigit) && bracket + 2 < line.size()
           && line[bracket + 2] == ']';
}

// A prefix test that respects case: text after ENDGROUP on the same line does not matter.
bool isEndGroupLine(std::string_view text) { return withoutBlanks(firstLine(text)).starts_with(kEndGroup); }

bool isBlankLine(std::string_view text) { return withoutBlanks(firstLine(text)).empty(); }

// Moves the lines that follow (each with its CR LF) into `into` as long as the next one is blank
// or is neither an item line nor the end line.
void takeTextLines(std::string_view& body, std::string& into)
{
    // Stops with the item or end line still at the front of the view, for the caller to examine. A
    // last line without CR LF is never moved.
    while (isBlankLine(body) || (!isItemLine(body) && !isEndGroupLine(body))) {
        const std::size_t end = body.find(kCrLf);
        if (end == npos)
            return;
        into += body.substr(0, end + kCrLf.size());
        body.remove_prefix(end + kCrLf.size());
    }
}

HALDEN_STRING_RESTRICT_BEGIN
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
HALDEN_STRING_RESTRICT_END

// An ID as it is written: trimmed, one digit padded to two.
HALDEN_STRING_RESTRICT_BEGIN
std::string writtenId(std::string_view id)
{
    // "5" becomes "05", while an empty ID stays empty and longer ones keep their length.
    std::string written(TrimWhiteSpace(id));
    if (written.size() == 1)
        written.insert(0, "0");
    return written;
}
HALDEN_STRING_RESTRICT_END

void appendLines(std::string& body, const std::string& lines)
{
    if (lines.empty())
        return;
    body += lines;
    // Text whose last line lacks its line end gets one, so the next item line starts on a row of
    // its own.
    if (lines.back() != '\n')
        body += kCrLf;
}

} // namespace

HALDEN_STRING_RESTRICT_BEGIN
std::array<GroupItem, kGroupItemCount> GroupCommand::DefaultItems()
{
    std::array<GroupItem, kGroupItemCount> items;
    for (int k = 1; k <= kGroupItemCount; ++k)
        items[k - 1].id = twoDigits(k);
    return items;
}
HALDEN_STRING_RESTRICT_END

GroupCommand GroupCommand::Parse(std::string_view text)
{
    GroupCommand fields;
    const CScriptString begin(firstLine(text));
    std::string arg;
    fields.exclusive = begin.GetArg(0, arg, ' ') && platform::equalsNoCase(arg, "EXCLUSIVE");
    // EXCLUSIVE, when present, takes argument 0 and moves the ID to argument 1. A digit anywhere
    // on the line passes the first test, for example one in the caption, so the argument itself
    // must also start with a digit.
    if (begin.find_first_of("0123456789") != npos && begin.GetArg(fields.exclusive ? 1 : 0, arg, ' ')
        && isDigit(arg.front())) {
        fields.subgroupId = arg;
        fields.isSubgroup = true;
    }
    begin.GetOption("caption", fields.caption);
    begin.GetOption("bmpfile", fields.bmpFile);

    // The record's text ends before its end row; reading stops at the end line put after it.
    const std::size_t afterBegin = text.find(kCrLf);
    std::string bodyText(afterBegin == npos ? std::string_view() : text.substr(afterBegin + kCrLf.size()));
    if (afterBegin != npos)
        bodyText += kCrLf;
    // The end line stops takeTextLines and the item loop at the end of the record. It also means
    // that every item line is followed by a CR LF.
    bodyText += kEndGroup;
    // The view points into bodyText, which must not change from here on.
    std::string_view body = bodyText;
    if (afterBegin == npos)
        return fields;

    takeTextLines(body, fields.prompt);
    // Items beyond those read keep their default ID and an empty name.
    for (GroupItem& item : fields.items) {
        if (!isItemLine(body))
            break;
        // An item line: ID, "[", the mark, "]", then the name after the first blank.
        const std::size_t open = body.find('[');
        item.id = withoutBlanks(body.substr(0, open));
        item.selected = body[open + 1] == 'x';
        // Drops everything through "]": "01 [x] Full" leaves " Full", whose first blank is at 0,
        // so the name is "Full".
        body.remove_prefix(open + 3);
        const std::string_view line = firstLine(body);
        const std::size_t blank = line.find(' ');
        if (blank == npos || blank + 1 == line.size())
            break;
        item.name = line.substr(blank + 1);
        // Adding the CR LF length cannot run past the end, because the appended end line always
        // comes after an item line.
        body.remove_prefix(line.size() + kCrLf.size());
        takeTextLines(body, item.text);
    }
    return fields;
}

std::optional<Refusal> GroupCommand::Validate() const
{
    if (isSubgroup) {
        std::string id = subgroupId.empty() ? "00" : subgroupId;
        if (auto refusal = CheckIntegerField(id, SubgroupId, 0, 99))
            return refusal;
    }
    if (items[0].name.empty())
        return Refusal {};
    for (int k = 1; k <= kGroupItemCount; ++k) {
        const GroupItem& item = items[k - 1];
        if (item.name.empty())
            continue;
        if (withoutBlanks(item.id).empty())
            return Refusal {};
        std::string id = item.id;
        // FirstItemId is 4, so a refusal for item 3 names field 6.
        if (auto refusal = CheckIntegerField(id, ItemIdField(k), 0, 99))
            return refusal;
    }
    return CheckScriptValues({{caption, Caption}, {bmpFile, BmpFile}});
}

BlockText GroupCommand::Format() const
{
    BlockText block;
    block.begin = "BEGINGROUP ";
    if (exclusive)
        block.begin += "EXCLUSIVE";
    const std::string subgroup = writtenId(subgroupId.empty() ? "00" : subgroupId);
    // The begin text already ends in a blank, so the comma is needed only after EXCLUSIVE:
    // "BEGINGROUP EXCLUSIVE, 05" or "BEGINGROUP 05".
    if (isSubgroup && subgroup.size() > 1)
        block.begin += (exclusive ? ", " : "") + subgroup;
    AppendQuotedOption(block.begin, "caption", caption);
    AppendQuotedOption(block.begin, "bmpfile", bmpFile);

    appendLines(block.body, prompt);
    bool selectionWritten = false;
    for (const GroupItem& item : items) {
        if (item.name.empty())
            continue;
        // With items 1 and 3 selected in an exclusive group, only item 1 gets its x. Unnamed items
        // were skipped above, so they cannot use up the one selection.
        const bool selected = item.selected && !(exclusive && selectionWritten);
        selectionWritten = selectionWritten || selected;
        block.body += writtenId(item.id) + " [" + (selected ? "x" : " ") + "] " + item.name + std::string(kCrLf);
        appendLines(block.body, item.text);
    }
    // The last row goes out without its CR LF; Parse puts one back before the end line it appends.
    if (block.body.ends_with(kCrLf))
        block.body.resize(block.body.size() - kCrLf.size());
    block.end = kEndGroup;
    return block;
}

} // namespace halden
