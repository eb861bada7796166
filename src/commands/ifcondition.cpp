// The IF conditions' table: each kind's reader, checks and writer, and the calls that pick
// them by kind.
#include "commands/ifcondition.h"

#include "commands/fieldcheck.h"
#include "platform/asciicase.h"
#include "script/scriptstring.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace halden {

namespace {

using platform::equalsNoCase;
using platform::findNoCase;
using platform::lowerAscii;

constexpr auto npos = std::string_view::npos;
// A set for find_first_of and find_first_not_of, so the order of the characters carries no
// meaning.
constexpr std::string_view kOperatorChars = "><=";
constexpr char dq = '"';

std::string trimmed(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

// StripQuotes edits a std::string in place, so the view is copied first and the line being read
// stays untouched.
std::string unquoted(std::string_view text)
{
    std::string out(text);
    CScriptString::StripQuotes(out);
    return out;
}

// The condition after the keyword: the line after its first "if" and the one character after
// it, trimmed on the left.
std::string_view conditionText(std::string_view line)
{
    // The search ignores case and takes the first "if" wherever it stands, so text before the
    // keyword is skipped.
    const std::size_t at = findNoCase(line, "if");
    // Two letters plus one separator make three. A bare "IF" has size 2, and substr(3) on it would
    // throw, so it yields an empty condition; "IF " has size 3 and passes with an empty rest.
    if (at == npos || at + 3 > line.size())
        return {};
    return TrimLeftWhiteSpace(line.substr(at + 3));
}

// The arguments of the call that opens `text`: from its first "(" to the ")" that closes it
// outside double quotes, split at the commas outside quotes (raw, blanks and quotes kept). A
// call without arguments has one empty piece. Without a "(" there are no pieces and the rest is
// the whole text; an unclosed call runs to the end.
struct Arguments {
    // The pieces, like the two views below, point into the text given to readArguments, and that
    // text must outlive them. argumentsFrom also relies on pieces and inner sharing one buffer.
    std::vector<std::string_view> pieces;
    std::string_view inner; // everything between the parentheses
    std::string_view rest;  // what follows the closing ")"
};

// For LOCATE("a,b", local) x the pieces are "a,b" with its quotes and local with its leading
// blank, and rest is the final x with its blank. Nested parentheses are not counted: the first
// unquoted ")" ends the call.
Arguments readArguments(std::string_view text)
{
    Arguments args;
    const std::size_t open = text.find('(');
    if (open == npos) {
        args.rest = text;
        return args;
    }
    bool quoted = false;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == dq) {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            args.pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (!quoted && c == ')') {
            // Pushed even when nothing stands before the ")", which is how CPU() comes to have one
            // empty piece.
            args.pieces.push_back(text.substr(start, i - start));
            args.inner = text.substr(open + 1, i - open - 1);
            args.rest = text.substr(i + 1);
            return args;
        }
    }
    // Reached when no unquoted ")" was found: the last piece takes the remaining text and rest
    // stays empty, so an operator after an unclosed call is not seen as one.
    args.pieces.push_back(text.substr(start));
    args.inner = text.substr(open + 1);
    return args;
}

// The text of the arguments from piece `index` on, to the closing ")".
std::string_view argumentsFrom(const Arguments& args, std::size_t index)
{
    // The index must be below pieces.size(), as it is not checked here. The length is the distance
    // from the start of that piece to the end of inner, so the commas between later pieces stay in
    // the result.
    const char* from = args.pieces[index].data();
    return {from, static_cast<std::size_t>(args.inner.data() + args.inner.size() - from)};
}

// An index past the last piece gives an empty string, so readers can ask for optional arguments
// without counting them first.
std::string piece(const Arguments& args, std::size_t index)
{
    return index < args.pieces.size() ? unquoted(args.pieces[index]) : std::string();
}

// The operator: the first of ">", "<", "=" with the next character when that is "=" or ">".
std::string readOperator(std::string_view text)
{
    // ">= 4" gives ">=", "<> 4" gives "<>" and "= 4" gives "=". The two characters must touch: ">
    // = 4" gives ">". Text without an operator gives an empty string.
    const std::size_t at = text.find_first_of(kOperatorChars);
    if (at == npos)
        return {};
    const bool pair = at + 1 < text.size() && (text[at + 1] == '=' || text[at + 1] == '>');
    return std::string(text.substr(at, pair ? 2 : 1));
}

// The operand: what follows the operator characters; a quoted operand without its quotes (to
// the end when the closing one is missing); trimmed.
std::string readOperand(std::string_view text)
{
    const std::size_t at = text.find_first_of(kOperatorChars);
    std::string_view rest = at == npos ? text : text.substr(at);
    // The clamp matters when only operator characters are left: find_first_not_of then returns
    // npos, and removing more than the view holds is undefined behaviour.
    rest.remove_prefix(std::min(rest.find_first_not_of(kOperatorChars), rest.size()));
    if (const std::size_t open = rest.find(dq); open != npos) {
        rest.remove_prefix(open + 1);
        // With no closing quote the find returns npos and substr keeps everything to the end. With
        // one, the text behind it is dropped: = "a b" x gives a b.
        rest = rest.substr(0, rest.find(dq));
    }
    // Trimming comes last, so blanks just inside the quotes are removed as well.
    return trimmed(rest);
}

// Disk and memory: the run of digits after the operator, the unit the K or M right after them,
// otherwise one blank.
void readAmount(std::string_view text, std::string& amount, std::string& unit)
{
    // For " >= 500K" the index moves to ">", then past "=", then past the blank to "5"; the digits
    // give 500 and the character after them gives K. Without an operator the scan starts at the
    // front of the text.
    std::size_t i = text.find_first_of(kOperatorChars);
    i = i == npos ? 0 : text.find_first_not_of(kOperatorChars, i);
    // The inner min covers an npos from the step before, the outer one an npos from this search,
    // so start is at most text.size() and substr cannot throw.
    i = std::min(text.find_first_not_of(" \t", std::min(i, text.size())), text.size());
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    amount = text.substr(start, i - start);
    // The unit must touch the digits and be a capital: both "500 K" and "500k" give the blank
    // unit. The blank is a value of its own, distinct from an empty unit.
    unit = i < text.size() && (text[i] == 'K' || text[i] == 'M') ? std::string(1, text[i]) : " ";
}

// The bounds of "range(lowest, highest)" in `text`; false when it holds no range.
bool readRange(std::string_view text, std::string& lowest, std::string& highest)
{
    // "= range(3.3, 6.2)" gives 3.3 and 6.2. When the word is absent both outputs keep their old
    // values, so a caller can go on to read a plain comparison.
    const std::size_t at = findNoCase(text, "range");
    if (at == npos)
        return false;
    const Arguments bounds = readArguments(text.substr(at));
    lowest = piece(bounds, 0);
    // The size test guards argumentsFrom, which indexes without a check. Everything after the
    // first comma becomes the upper bound, further commas included, so surplus text stays visible
    // in the field.
    highest = bounds.pieces.size() > 1 ? trimmed(argumentsFrom(bounds, 1)) : std::string();
    return true;
}

// A piece that opens with a double quote is a plain value even if it holds "=": "begin=x" in
// quotes is text to search for, while begin="x" is the option. The name may be in any case and
// have blanks around it.
bool isOption(std::string_view raw, std::string_view name)
{
    const std::string_view text = TrimLeftWhiteSpace(raw);
    const std::size_t eq = text.find('=');
    return !text.empty() && text.front() != dq && eq != npos && equalsNoCase(TrimWhiteSpace(text.substr(0, eq)), name);
}

// Meant for a piece isOption has accepted. The cut is at the first "=", so later ones remain part
// of the value.
std::string optionValue(std::string_view raw) { return unquoted(raw.substr(raw.find('=') + 1)); }

std::string_view noneText() { return LoadString(IDS_NONE); }
std::string_view defaultText() { return LoadString(IDS_DEFAULT); }

void showNone(std::string& field)
{
    if (field.empty())
        field = noneText();
}

// A field that contains the placeholder anywhere is emptied whole, not just one that equals it.
void stripPlaceholder(std::string& field, std::string_view placeholder)
{
    if (field.find(placeholder) != std::string::npos)
        field.clear();
}

// The `to` side of the version whose `from` side is the trimmed text. A version number the
// table lacks (digits and dots) stands for itself; any other text for the first version.
std::string translateVersion(std::string_view text, std::string_view WinVersion::*from,
                             std::string_view WinVersion::*to)
{
    text = TrimWhiteSpace(text);
    // The first row whose source side equals the trimmed text exactly wins; the member pointers
    // let one loop serve both directions.
    for (const WinVersion& v : WinVersions)
        if (v.*from == text)
            return std::string(v.*to);
    // The empty text does not count as a number, so it too is translated to the first version. A
    // number such as 7.5 comes back as 7.5 if no row holds it.
    const bool number = !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
    return std::string(number ? text : WinVersions[0].*to);
}

using F = IfCondition::Field;

// A refusal without a message: the beep only.
std::optional<Refusal> silent() { return Refusal{}; }

// A pick list's field: its value, the list and the field a refusal names.
struct Picked {
    // A reference, not a copy: a Picked is good only while the condition it was built from lives,
    // which holds for the temporaries made inside the checks.
    const std::string& value;
    std::span<const std::string_view> items;
    F field;
};

// The first of `picked` whose value is none of its list's items, as a refusal without a message.
std::optional<Refusal> firstUnlisted(std::initializer_list<Picked> picked)
{
    // The order of the list decides which field is named when several values are wrong.
    for (const Picked& pick : picked)
        if (auto refusal = CheckListedOrEmpty(pick.value, pick.items, pick.field))
            return refusal;
    return std::nullopt;
}

// Joins a number check's message, where no message means the value passed, with the field to name.
// The field is an int because some callers pass a plain 0 instead of a field.
std::optional<Refusal> refuse(const std::optional<std::string>& message, int field)
{
    if (!message)
        return std::nullopt;
    return Refusal{*message, field};
}

bool anyEmpty(std::initializer_list<const std::string*> fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const std::string* f) { return f->empty(); });
}

// The group list as groups of two digits joined by ", ", empty pieces left out; the list is
// kept as typed when a piece fails or when no group remains.
std::optional<Refusal> rewriteGroups(std::string& groupList)
{
    // "1, ,5" becomes "01, 05". The new list is built apart because rest is a view into groupList,
    // which must not change before the loop ends.
    std::string result;
    std::string_view rest = groupList;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string group(rest.substr(0, comma));
        // When no comma is left, npos + 1 would wrap to 0 and start the list again, so the rest is
        // set to empty to end the loop.
        rest = comma == npos ? std::string_view() : rest.substr(comma + 1);
        if (TrimWhiteSpace(group).empty())
            continue;
        // Must come before std::stoi, which throws on text that is not a number. The limit of 99
        // also keeps the result at two digits.
        if (auto refusal = refuse(CheckInteger(group, 0, 99), F::GroupList))
            return refusal;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", std::stoi(group));
        if (!result.empty())
            result += ", ";
        result += digits;
    }
    // A list of nothing but commas and blanks ends here; an entirely empty one is already turned
    // away by checkGroup.
    if (result.empty())
        return silent();
    groupList = result;
    return std::nullopt;
}

} // namespace

// An IF line taken apart: the condition after the keyword, trimmed, and the arguments of the
// call that opens it.
struct IfLine {
    // Both members view the line given to IfCondition::Parse and serve just for the one call of a
    // reader, which must copy what it keeps.
    std::string_view condition;
    Arguments args;
};

namespace {

// Each kind's reading, button 1 state, checks and writing, in palette order. A reader fills the
// fields of its kind's line over the fields as they stand; a check is Validate's for its kind and
// rewrites the fields as Normalized describes; a writer gives the line from the fields.

// The checks of a variable compared with a value ($ASKn$, $SYSn$): all three given, the
// variable and the operator of their lists.
std::optional<Refusal> checkComparison(const Picked& variable, const Picked& comparison, const std::string& value,
                                       F valueField)
{
    // Missing values are tested before wrong ones, so an incomplete comparison is refused without
    // a message even if another of its fields is not in its list.
    if (variable.value.empty() || comparison.value.empty() || value.empty())
        return silent();
    if (auto refusal = firstUnlisted({variable, comparison}))
        return refusal;
    return CheckScriptValues({{value, valueField}});
}

void readAsk(IfCondition& c, const IfLine& line)
{
    // Six characters from the first "$", never into the operator that follows.
    if (const std::size_t dollar = line.condition.find('$'); dollar != npos) {
        // $ASK1$= gives $ASK1$; a shorter $ASK= is cut at the operator and gives $ASK. If the
        // piece has no operator character, the find returns npos and all six characters stay.
        const std::string_view variable = line.condition.substr(dollar, 6);
        c.askVariable = variable.substr(0, variable.find_first_of(kOperatorChars));
    }
    c.askOperator = readOperator(line.condition);
    c.askValue = readOperand(line.condition);
}
// Looser than checkAsk: the variable and the operator may still be missing here and are refused
// later.
bool enabledAsk(const IfCondition& c) { return !c.askValue.empty(); }
std::optional<Refusal> checkAsk(IfCondition& c)
{
    return checkComparison({c.askVariable, AskVariables, F::AskVariable}, {c.askOperator, IfOperators, F::AskOperator},
                           c.askValue, F::AskValue);
}
// The operator follows the variable without a blank, as in IF $ASK1$= "yes". readAsk copes because
// it takes six characters at most and stops at an operator.
std::string writeAsk(const IfCondition& c) { return "IF " + c.askVariable + c.askOperator + " " + DoubleQuoted(c.askValue); }

void readSys(IfCondition& c, const IfLine& line)
{
    // The name is everything before the first operator character, of whatever length. Without an
    // operator the whole condition becomes the variable.
    c.sysVariable = trimmed(line.condition.substr(0, line.condition.find_first_of(kOperatorChars)));
    c.sysOperator = readOperator(line.condition);
    c.sysValue = readOperand(line.condition);
}
std::optional<Refusal> checkSys(IfCondition& c)
{
    return checkComparison({c.sysVariable, SysVariables, F::SysVariable}, {c.sysOperator, IfOperators, F::SysOperator},
                           c.sysValue, F::SysValue);
}
// The value is written bare, unlike that of writeAsk; readOperand takes it back as everything
// after the operator.
std::string writeSys(const IfCondition& c) { return "IF " + c.sysVariable + " " + c.sysOperator + " " + c.sysValue; }

void readCpu(IfCondition& c, const IfLine& line)
{
    // Reading starts behind the closing ")", so nothing between the parentheses can be taken for
    // the operator.
    c.cpuOperator = readOperator(line.args.rest);
    c.processor = readOperand(line.args.rest);
}
std::optional<Refusal> checkCpu(IfCondition& c)
{
    if (c.processor.empty())
        return silent();
    return firstUnlisted({{c.cpuOperator, IfOperators, F::CpuOperator}, {c.processor, Processors, F::Processor}});
}
std::string writeCpu(const IfCondition& c) { return "IF CPU() " + c.cpuOperator + " " + c.processor; }

// The operator and the amount are each found from the same text after the ")". The drive comes
// from the first argument, which is empty for DISKSPACE().
void readDiskSpace(IfCondition& c, const IfLine& line)
{
    c.drive = piece(line.args, 0);
    c.diskOperator = readOperator(line.args.rest);
    readAmount(line.args.rest, c.diskAmount, c.diskUnit);
}
bool enabledDiskSpace(const IfCondition& c) { return !c.diskAmount.empty(); }
std::optional<Refusal> checkDiskSpace(IfCondition& c)
{
    if (c.diskAmount.empty())
        return silent();
    if (auto refusal = firstUnlisted({{c.diskOperator, IfOperators, F::DiskOperator},
                                      {c.diskUnit, SizeUnits, F::DiskUnit}}))
        return refusal;
    // The amount must be a whole number from 0 to 32767, whichever unit goes with it. This refusal
    // carries a message but passes 0 in place of a field.
    if (auto refusal = refuse(CheckInteger(c.diskAmount, 0, 32767), 0))
        return refusal;
    return CheckScriptValues({{c.drive, F::Drive}});
}
std::string writeDiskSpace(const IfCondition& c)
{
    // An empty drive is written as DISKSPACE() rather than as a pair of quotes, and reads back
    // empty. The unit follows the digits directly, since readAmount looks for it only there: IF
    // DISKSPACE("C:") > 500K.
    return "IF DISKSPACE(" + (c.drive.empty() ? std::string() : DoubleQuoted(c.drive)) + ") " + c.diskOperator + " "
           + c.diskAmount + c.diskUnit;
}

void readDosVer(IfCondition& c, const IfLine& line)
{
    // The range is tried first: in DOSVER() = range(3.3, 6.2) a plain reading would take "=" as
    // the operator and the range text as the version. The fields of the form not found keep what
    // Reset left.
    if (readRange(line.args.rest, c.dosLowest, c.dosHighest)) {
        c.dosVerMode = 1;
    } else {
        c.dosVerMode = 0;
        c.dosOperator = readOperator(line.args.rest);
        c.dosVersion = readOperand(line.args.rest);
    }
}
bool enabledDosVer(const IfCondition& c)
{
    // The mode decides which pair counts: a version typed for the plain comparison does not enable
    // the range, nor the other way round. The operator is not looked at here.
    return c.dosVerMode == 0 ? !c.dosVersion.empty() : !c.dosLowest.empty() && !c.dosHighest.empty();
}
std::optional<Refusal> checkDosVer(IfCondition& c)
{
    // Only the fields of the current mode are checked, so leftovers in the other mode's fields
    // cannot block the command.
    if (c.dosVerMode == 0) {
        if (anyEmpty({&c.dosOperator, &c.dosVersion}))
            return silent();
        if (auto refusal = firstUnlisted({{c.dosOperator, DosOperators, F::DosOperator}}))
            return refusal;
        return refuse(CheckNumber(c.dosVersion, 3.0f, 9.9f), 0);
    }
    if (anyEmpty({&c.dosLowest, &c.dosHighest}))
        return silent();
    if (auto refusal = refuse(CheckNumber(c.dosLowest, 3.0f, 9.9f), 0))
        return refusal;
    return refuse(CheckNumber(c.dosHighest, 3.0f, 9.9f), 0);
}
std::string writeDosVer(const IfCondition& c)
{
    if (c.dosVerMode == 1)
        return "IF DOSVER() = range(" + c.dosLowest + ", " + c.dosHighest + ")";
    return "IF DOSVER() " + c.dosOperator + " " + c.dosVersion;
}

void readFileVer(IfCondition& c, const IfLine& line)
{
    c.fileVerOperator = readOperator(line.args.rest);
    c.fileVerFile = piece(line.args, 0);
    const std::string v = readOperand(line.args.rest);
    // A slash in the operand marks a date and selects choice 0; anything else, the empty text
    // included, is a version. The field not chosen is emptied, because Reset carries both over
    // from the condition shown before.
    const bool isDate = v.find('/') != std::string::npos;
    c.fileVerChoice = isDate ? 0 : 1;
    c.fileVerDate = isDate ? v : std::string();
    c.fileVerVersion = isDate ? std::string() : v;
}
// The date or the version, as the radio chooses.
const std::string& fileVerValue(const IfCondition& c) { return c.fileVerChoice == 0 ? c.fileVerDate : c.fileVerVersion; }
bool enabledFileVer(const IfCondition& c) { return !c.fileVerFile.empty() && !fileVerValue(c).empty(); }
std::optional<Refusal> checkFileVer(IfCondition& c)
{
    if (c.fileVerFile.empty() || fileVerValue(c).empty())
        return silent();
    if (auto refusal = firstUnlisted({{c.fileVerOperator, IfOperators, F::FileVerOperator}}))
        return refusal;
    // Only the value that writeFileVer will write is checked, next to the file name; the other may
    // hold anything.
    if (c.fileVerChoice == 0)
        return CheckScriptValues({{c.fileVerFile, F::FileVerFile}, {c.fileVerDate, F::FileVerDate}});
    return CheckScriptValues({{c.fileVerFile, F::FileVerFile}, {c.fileVerVersion, F::FileVerVersion}});
}
std::string writeFileVer(const IfCondition& c)
{
    return "IF FILEVER(" + DoubleQuoted(c.fileVerFile) + ") " + c.fileVerOperator + " " + fileVerValue(c);
}

// FindModem and SoundCard have no fields: nothing to read or check.
void readNothing(IfCondition&, const IfLine&) {}
std::string writeFindModem(const IfCondition&) { return "IF FINDMODEM()"; }

// Parse gets here on the four letters "grou", so the condition can be shorter than the five
// letters cut off. The clamp keeps substr from throwing then, and the list comes out empty.
void readGroup(IfCondition& c, const IfLine& line)
{
    // After the keyword, so that a list written without "=" (IF Group 01) reads as its groups.
    c.groupList = readOperand(line.condition.substr(std::min<std::size_t>(line.condition.size(), 5)));
}
bool enabledGroup(const IfCondition& c) { return !c.groupList.empty(); }
std::optional<Refusal> checkGroup(IfCondition& c)
{
    if (c.groupList.empty())
        return silent();
    // The list is rewritten in the condition passed in: Validate throws that copy away, Normalized
    // returns it.
    return rewriteGroups(c.groupList);
}
std::string writeGroup(const IfCondition& c) { return "IF GROUP = " + c.groupList; }

void readIsFile(IfCondition& c, const IfLine& line)
{
    const std::string s = piece(line.args, 0);
    const std::size_t slash = s.rfind('\\');
    c.isFileName = slash == std::string::npos ? s : s.substr(slash + 1);
    c.isFileDir = slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
    if (c.isFileDir.empty())
        c.isFileDir = defaultText();
}
bool enabledIsFile(const IfCondition& c) { return !c.isFileName.empty(); }
std::optional<Refusal> checkIsFile(IfCondition& c)
{
    if (c.isFileName.empty())
        return silent();
    // The placeholder must go before the backslash is added: an emptied directory gets none, and
    // the file name is then written alone.
    stripPlaceholder(c.isFileDir, defaultText());
    if (!c.isFileDir.empty() && c.isFileDir.back() != '\\')
        c.isFileDir += '\\';
    return CheckScriptValues({{c.isFileName, F::IsFileName}, {c.isFileDir, F::IsFileDir}});
}
// Directory and name are joined as they stand, so the closing backslash and the removal of the
// placeholder must already have been done by checkIsFile.
std::string writeIsFile(const IfCondition& c) { return "IF ISFILE(" + DoubleQuoted(c.isFileDir + c.isFileName) + ")"; }

void readLocate(IfCondition& c, const IfLine& line)
{
    c.locateFile = piece(line.args, 0);
    // With one argument locateWhere keeps the value Reset gave it.
    if (line.args.pieces.size() > 1) {
        // All the text after the first comma is taken as one value, so several places separated by
        // commas stay together.
        c.locateWhere = trimmed(argumentsFrom(line.args, 1));
        // The two known words are put in lower case, however the line spelled them; other text
        // keeps its spelling.
        for (std::string_view word : {"network", "local"})
            if (equalsNoCase(c.locateWhere, word))
                c.locateWhere = word;
    }
}
bool enabledLocate(const IfCondition& c) { return !c.locateFile.empty(); }
std::optional<Refusal> checkLocate(IfCondition& c)
{
    if (anyEmpty({&c.locateFile, &c.locateWhere}))
        return silent();
    // The place is written without quotes, where a ")" inside it would end the call too early when
    // the line is read again.
    if (auto refusal = CheckUnquotedValue(c.locateWhere, F::LocateWhere, "place to look", ")"))
        return refusal;
    return CheckScriptValues({{c.locateFile, F::LocateFile}});
}
std::string writeLocate(const IfCondition& c)
{
    // The word "all" is expressed by leaving the second argument out. The comparison is exact, so
    // another spelling of it is written as an argument.
    if (c.locateWhere == "all")
        return "IF LOCATE(" + DoubleQuoted(c.locateFile) + ")";
    return "IF LOCATE(" + DoubleQuoted(c.locateFile) + ", " + c.locateWhere + ")";
}

void readMemory(IfCondition& c, const IfLine& line)
{
    // As for disk space, the operator and the amount are read from the text after the ")"; an
    // amount without K or M gets the one-blank unit.
    c.memOperator = readOperator(line.args.rest);
    readAmount(line.args.rest, c.memAmount, c.memUnit);
}
bool enabledMemory(const IfCondition& c) { return !c.memAmount.empty(); }
std::optional<Refusal> checkMemory(IfCondition& c)
{
    if (anyEmpty({&c.memOperator, &c.memAmount}))
        return silent();
    if (auto refusal = firstUnlisted({{c.memOperator, LessOrGreater, F::MemOperator}}))
        return refusal;
    if (auto refusal = refuse(CheckInteger(c.memAmount, 0, 32767), 0))
        return refusal;
    // The unit is always written, and a line is read with one unit character.
    if (c.memUnit.empty())
        return Refusal {{}, F::MemUnit};
    return firstUnlisted({{c.memUnit, SizeUnits, F::MemUnit}});
}
std::string writeMemory(const IfCondition& c) { return "IF MEMORY() " + c.memOperator + " " + c.memAmount + c.memUnit; }

void readSearch(IfCondition& c, const IfLine& line)
{
    const Arguments& args = line.args;
    // The raw piece is compared, quotes included, so a file search for the quoted text "Registry"
    // is not mistaken for the registry form. writeSearch keeps the two apart by quoting the search
    // string and leaving the keyword bare.
    if (!args.pieces.empty() && equalsNoCase(TrimWhiteSpace(args.pieces[0]), "Registry")) {
        c.keyPath = piece(args, 1);
        c.valueName = piece(args, 2);
        c.recordVariable = piece(args, 3);
        // Called after the registry fields are filled: mode 1 clears the file search's fields and
        // leaves these alone.
        c.SetSearchMode(1);
        return;
    }
    // The positional arguments are string, file and skip; begin= and end= are options wherever
    // they stand, so a line with them but no skip has an empty skip.
    std::vector<std::string> positional;
    // Reset keeps these two from the condition shown before, so without the clearing a line that
    // lacks begin= or end= would take over old values.
    c.searchAfter.clear();
    c.searchBefore.clear();
    for (std::string_view raw : args.pieces) {
        if (isOption(raw, "begin"))
            c.searchAfter = optionValue(raw);
        else if (isOption(raw, "end"))
            c.searchBefore = optionValue(raw);
        else
            positional.push_back(unquoted(raw));
    }
    // Makes the three indexes below valid when arguments are missing, with empty strings in their
    // place. Positional arguments past the third are ignored.
    positional.resize(std::max<std::size_t>(positional.size(), 3));
    c.searchString = positional[0];
    c.searchFile = positional[1];
    c.searchSkip = positional[2];
    // Mode 0 clears only the registry fields, so the string, file and options just read survive.
    // The placeholders are filled in afterwards for the options that came out empty.
    c.SetSearchMode(0);
    showNone(c.searchSkip);
    showNone(c.searchAfter);
    showNone(c.searchBefore);
}
bool enabledSearch(const IfCondition& c)
{
    return c.searchMode == 0 ? !c.searchString.empty() && !c.searchFile.empty()
                             : !c.keyPath.empty() && !c.valueName.empty() && !c.recordVariable.empty();
}
std::optional<Refusal> checkSearch(IfCondition& c)
{
    if (c.searchMode == 1)
        return CheckScriptValues({{c.keyPath, F::KeyPath},
                                  {c.valueName, F::ValueName},
                                  {c.recordVariable, F::RecordVariable}});
    if (anyEmpty({&c.searchString, &c.searchFile}))
        return silent();
    // Placeholders become empty before the values are checked, and writeSearch leaves empty
    // options out. Without this step the placeholder text would end up in the script.
    for (std::string* field : {&c.searchSkip, &c.searchBefore, &c.searchAfter})
        stripPlaceholder(*field, noneText());
    return CheckScriptValues({{c.searchString, F::SearchString},
                              {c.searchFile, F::SearchFile},
                              {c.searchSkip, F::SearchSkip},
                              {c.searchAfter, F::SearchAfter},
                              {c.searchBefore, F::SearchBefore}});
}
std::string writeSearch(const IfCondition& c)
{
    if (c.searchMode == 1)
        return "IF SEARCH(Registry, " + DoubleQuoted(c.keyPath) + ", " + DoubleQuoted(c.valueName) + ", "
               + DoubleQuoted(c.recordVariable) + ")";
    std::string line = "IF SEARCH(" + DoubleQuoted(c.searchString) + ", " + DoubleQuoted(c.searchFile);
    // An empty skip is dropped with its comma, so begin= may follow the file directly. The reader
    // still sorts them, as it knows options by name and not by position.
    if (!c.searchSkip.empty())
        line += ", " + DoubleQuoted(c.searchSkip);
    // The two limits are written as a pair or not at all; one given alone does not reach the line.
    if (!c.searchAfter.empty() && !c.searchBefore.empty())
        line += ", begin=" + DoubleQuoted(c.searchAfter) + ", end=" + DoubleQuoted(c.searchBefore);
    return line + ")";
}

std::string writeSoundCard(const IfCondition&) { return "IF SOUNDCARD()"; }

void readVideo(IfCondition& c, const IfLine& line)
{
    std::string v = readOperand(line.args.rest);
    c.videoOperator = readOperator(line.args.rest);
    // The values are taken from the right. For 256, 640, 480 the last comma gives videoV 480, and
    // the remaining 256, 640 gives videoH 640 and videoColors 256. For 640, 480 the remainder has
    // no comma, so videoH is 640 and videoColors keeps its reset value.
    const std::size_t last = v.rfind(',');
    if (last == std::string::npos) {
        c.videoColors = v;
        return;
    }
    c.videoV = trimmed(std::string_view(v).substr(last + 1));
    // Cuts off the value just stored, so it must follow the assignment to videoV. From here on,
    // last no longer points into the string.
    v.resize(last);
    const std::size_t first = v.find(',', 1);
    c.videoH = trimmed(first == std::string::npos ? std::string_view(v) : std::string_view(v).substr(first + 1));
    if (first != std::string::npos)
        c.videoColors = trimmed(std::string_view(v).substr(0, v.rfind(',')));
}
bool enabledVideo(const IfCondition& c)
{
    // Enabled with colors alone or with both sizes, colors or not; one size without the other is
    // not enough.
    return (!c.videoColors.empty() && c.videoH.empty() && c.videoV.empty()) || (!c.videoH.empty() && !c.videoV.empty());
}
std::optional<Refusal> checkVideo(IfCondition& c)
{
    if (c.videoOperator.empty() || (c.videoColors.empty() && (c.videoH.empty() || c.videoV.empty())))
        return silent();
    if (auto refusal = firstUnlisted({{c.videoOperator, LessOrGreater, F::VideoOperator}}))
        return refusal;
    for (auto [value, field] : {std::pair{&c.videoColors, F::VideoColors}, std::pair{&c.videoH, F::VideoH},
                                std::pair{&c.videoV, F::VideoV}})
        if (auto refusal = refuse(CheckInteger(*value, 0, 32767), field))
            return refusal;
    return std::nullopt;
}
std::string writeVideo(const IfCondition& c)
{
    std::string line = "IF VIDEO() " + c.videoOperator + " " + c.videoColors;
    // The sizes are written only together, and the comma before them only after colors: 256, 640
    // and 480 with ">" give IF VIDEO() > 256, 640, 480, without colors IF VIDEO() > 640, 480.
    if (!c.videoH.empty() && !c.videoV.empty())
        line += (c.videoColors.empty() ? "" : ", ") + c.videoH + ", " + c.videoV;
    return line;
}

void readWinVer(IfCondition& c, const IfLine& line)
{
    // The script holds version numbers and the fields hold names, so each value read is
    // translated. As WinVersionName turns an empty or unknown text into the first version, a bound
    // missing from the line becomes that version.
    if (readRange(line.args.rest, c.winLowest, c.winHighest)) {
        c.winVerMode = 1;
        c.winLowest = WinVersionName(c.winLowest);
        c.winHighest = WinVersionName(c.winHighest);
    } else {
        c.winVerMode = 0;
        c.winOperator = readOperator(line.args.rest);
        c.winVersion = WinVersionName(readOperand(line.args.rest));
    }
}
std::optional<Refusal> checkWinVer(IfCondition& c)
{
    if (c.winVerMode == 0 ? anyEmpty({&c.winOperator, &c.winVersion}) : anyEmpty({&c.winLowest, &c.winHighest}))
        return silent();
    // Only the operator is held against a list. The version is not, because a number the table
    // lacks is kept and written back unchanged.
    return c.winVerMode == 0 ? firstUnlisted({{c.winOperator, IfOperators, F::WinOperator}}) : std::nullopt;
}
std::string writeWinVer(const IfCondition& c)
{
    if (c.winVerMode == 1)
        return "IF WINVER() = range(" + WinVersionNumber(c.winLowest) + ", " + WinVersionNumber(c.winHighest) + ")";
    return "IF WINVER() " + c.winOperator + " " + WinVersionNumber(c.winVersion);
}

using K = ConditionKind;
using V = VariableButtonUse;
// The rows must stand in the order of ConditionKind, since KindInfo uses the kind as an index.
// Each key must be four characters in lower case, or KindOfLine cannot match it. The enabling and
// checking functions may be null, the reader and writer not; the member pointer names the mode
// field of DosVer, Search and WinVer.
constexpr std::array<ConditionKindInfo, ConditionKindCount> kKinds = {{
    {K::Ask, CommandTypeOf("If $ASKn$"), "$ask", 20101, V::Hidden, nullptr, readAsk, enabledAsk, checkAsk, writeAsk},
    {K::Sys, CommandTypeOf("If $SYSn$"), "$sys", 20102, V::Hidden, nullptr, readSys, nullptr, checkSys, writeSys},
    {K::Cpu, CommandTypeOf("If CPU()"), "cpu(", 20103, V::Hidden, nullptr, readCpu, nullptr, checkCpu, writeCpu},
    {K::DiskSpace, CommandTypeOf("If DiskSpace()"), "disk", 20104, V::InPlace, nullptr, readDiskSpace,
     enabledDiskSpace, checkDiskSpace, writeDiskSpace},
    {K::DosVer, CommandTypeOf("If DOSVer()"), "dosv", 20105, V::Hidden, &IfCondition::dosVerMode, readDosVer,
     enabledDosVer, checkDosVer, writeDosVer},
    {K::FileVer, CommandTypeOf("If FileVer()"), "file", 20115, V::InPlace, nullptr, readFileVer, enabledFileVer,
     checkFileVer, writeFileVer},
    {K::FindModem, CommandTypeOf("If FindModem()"), "find", 20106, V::Away, nullptr, readNothing, nullptr, nullptr,
     writeFindModem},
    {K::Group, CommandTypeOf("If Group"), "grou", 20107, V::Hidden, nullptr, readGroup, enabledGroup, checkGroup,
     writeGroup},
    {K::IsFile, CommandTypeOf("If IsFile()"), "isfi", 20108, V::InPlace, nullptr, readIsFile, enabledIsFile,
     checkIsFile, writeIsFile},
    {K::Locate, CommandTypeOf("If Locate()"), "loca", 20109, V::InPlace, nullptr, readLocate, enabledLocate,
     checkLocate, writeLocate},
    {K::Memory, CommandTypeOf("If Memory()"), "memo", 20110, V::Hidden, nullptr, readMemory, enabledMemory,
     checkMemory, writeMemory},
    {K::Search, CommandTypeOf("If Search()"), "sear", 20111, V::InPlace, &IfCondition::searchMode, readSearch,
     enabledSearch, checkSearch, writeSearch},
    {K::SoundCard, CommandTypeOf("If SoundCard()"), "soun", 20112, V::Away, nullptr, readNothing, nullptr, nullptr,
     writeSoundCard},
    {K::Video, CommandTypeOf("If Video()"), "vide", 20113, V::Hidden, nullptr, readVideo, enabledVideo, checkVideo,
     writeVideo},
    {K::WinVer, CommandTypeOf("If WinVer()"), "winv", 20114, V::Hidden, &IfCondition::winVerMode, readWinVer, nullptr,
     checkWinVer, writeWinVer},
}};

// Evaluated at compile time: a row that is misplaced or lacks its reader or writer stops the build
// instead of making KindInfo return the wrong kind.
constexpr bool inKindOrderAndWhole()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i || !kKinds[i].read || !kKinds[i].write)
            return false;
    return true;
}
static_assert(inKindOrderAndWhole(), "the kind table is indexed by ConditionKind, and every kind reads and writes");

} // namespace

std::span<const ConditionKindInfo, ConditionKindCount> ConditionKinds() { return kKinds; }

// There is no range check, so the value must be one of the enumerators, not a number cast from
// elsewhere.
const ConditionKindInfo& KindInfo(ConditionKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::optional<ConditionKind> KindOfType(CommandType type)
{
    for (const ConditionKindInfo& info : kKinds)
        if (info.type == type)
            return info.kind;
    return std::nullopt;
}

// "IF DiskSpace(" gives "disk" and "If CPU()" gives "cpu(". A shorter condition gives fewer
// characters, and those match no key in the table.
std::string GetIfKeyword(std::string_view line) { return lowerAscii(conditionText(line).substr(0, 4)); }

std::optional<ConditionKind> KindOfLine(std::string_view line)
{
    const std::string key = GetIfKeyword(line);
    for (const ConditionKindInfo& info : kKinds)
        if (info.key == key)
            return info.kind;
    return std::nullopt;
}

// Together with WinVersionName this carries a number outside the table through reading and writing
// unchanged, since both return such a number as it is.
std::string WinVersionNumber(std::string_view name)
{
    return translateVersion(name, &WinVersion::name, &WinVersion::number);
}

std::string WinVersionName(std::string_view number)
{
    return translateVersion(number, &WinVersion::number, &WinVersion::name);
}

void IfCondition::Reset()
{
    // Starts from a fresh condition and carries over what must survive: the kind, the modes, the
    // search options, the registry fields and the file version fields. A new field falls back to
    // its default unless it gets a line here.
    IfCondition defaults;
    defaults.kind = kind;
    defaults.winVerMode = winVerMode;
    defaults.dosVerMode = dosVerMode;
    defaults.searchMode = searchMode;
    defaults.searchSkip = std::move(searchSkip);
    defaults.searchAfter = std::move(searchAfter);
    defaults.searchBefore = std::move(searchBefore);
    defaults.keyPath = std::move(keyPath);
    defaults.valueName = std::move(valueName);
    defaults.recordVariable = std::move(recordVariable);
    defaults.fileVerFile = std::move(fileVerFile);
    defaults.fileVerOperator = std::move(fileVerOperator);
    defaults.fileVerChoice = fileVerChoice;
    defaults.fileVerDate = std::move(fileVerDate);
    defaults.fileVerVersion = std::move(fileVerVersion);
    *this = std::move(defaults);
}

// The shown condition is taken by value, so the caller's own stays as it was. Whatever Reset keeps
// and the reader does not set shows through in the result.
std::optional<IfCondition> IfCondition::Parse(std::string_view line, IfCondition shown)
{
    const std::optional<ConditionKind> lineKind = KindOfLine(line);
    if (!lineKind)
        return std::nullopt;
    // Reset has to run before the reader, whose values it would otherwise wipe. It keeps the old
    // kind, which the next line replaces.
    shown.Reset();
    shown.kind = *lineKind;
    const std::string_view condition = TrimWhiteSpace(conditionText(line));
    // The reader gets views into the caller's line and copies them into the fields, so the result
    // does not depend on the line afterwards.
    KindInfo(shown.kind).read(shown, IfLine{condition, readArguments(condition)});
    return shown;
}

std::optional<IfCondition> IfCondition::Parse(std::string_view line) { return Parse(line, IfCondition {}); }

void IfCondition::SetSearchMode(int mode)
{
    searchMode = mode;
    if (mode == 1) {
        // All five file search fields are emptied, then the three optional ones get the
        // placeholder; the string and the file stay empty.
        for (std::string* field : {&searchString, &searchFile, &searchSkip, &searchAfter, &searchBefore})
            field->clear();
        for (std::string* field : {&searchSkip, &searchAfter, &searchBefore})
            *field = noneText();
    } else {
        // Any mode other than 1 comes here. The file search fields are left alone, which
        // readSearch relies on after filling them.
        for (std::string* field : {&keyPath, &valueName, &recordVariable})
            field->clear();
    }
}

std::optional<bool> IfCondition::ApplyEnabled() const
{
    // No value means that this kind does not decide the button's state, which differs from false,
    // where it asks for the button to be disabled.
    const auto enabled = KindInfo(kind).applyEnabled;
    return enabled ? std::optional<bool>(enabled(*this)) : std::nullopt;
}

std::optional<Refusal> IfCondition::Validate() const
{
    // The checks rewrite fields as they go, so they work on a copy and this condition keeps what
    // the user typed, placeholders included.
    IfCondition stored = *this;
    const auto check = KindInfo(kind).check;
    return check ? check(stored) : std::nullopt;
}

IfCondition IfCondition::Normalized() const
{
    IfCondition stored = *this;
    // The refusal is ignored on purpose of the rewriting alone: after a refused check the result
    // holds just the changes made up to that point. Call Validate to learn whether the values are
    // acceptable.
    if (const auto check = KindInfo(kind).check)
        check(stored);
    return stored;
}

// Writes the fields exactly as they stand, placeholders too, so the condition should come from
// Normalized when it may still hold any.
std::string IfCondition::Format() const { return KindInfo(kind).write(*this); }

} // namespace halden
