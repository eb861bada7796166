// The IF conditions' table, reader, checks and writer.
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
constexpr std::string_view kOperatorChars = "><=";
constexpr char dq = '"';

using K = ConditionKind;
using V = VariableButtonUse;
constexpr std::array<ConditionKindInfo, ConditionKindCount> kKinds = {{
    {K::Ask, CommandTypeOf("If $ASKn$"), "$ask", 20101, V::Hidden},
    {K::Sys, CommandTypeOf("If $SYSn$"), "$sys", 20102, V::Hidden},
    {K::Cpu, CommandTypeOf("If CPU()"), "cpu(", 20103, V::Hidden},
    {K::DiskSpace, CommandTypeOf("If DiskSpace()"), "disk", 20104, V::InPlace},
    {K::DosVer, CommandTypeOf("If DOSVer()"), "dosv", 20105, V::Hidden},
    {K::FileVer, CommandTypeOf("If FileVer()"), "file", 20115, V::InPlace},
    {K::FindModem, CommandTypeOf("If FindModem()"), "find", 20106, V::Away},
    {K::Group, CommandTypeOf("If Group"), "grou", 20107, V::Hidden},
    {K::IsFile, CommandTypeOf("If IsFile()"), "isfi", 20108, V::InPlace},
    {K::Locate, CommandTypeOf("If Locate()"), "loca", 20109, V::InPlace},
    {K::Memory, CommandTypeOf("If Memory()"), "memo", 20110, V::Hidden},
    {K::Search, CommandTypeOf("If Search()"), "sear", 20111, V::InPlace},
    {K::SoundCard, CommandTypeOf("If SoundCard()"), "soun", 20112, V::Away},
    {K::Video, CommandTypeOf("If Video()"), "vide", 20113, V::Hidden},
    {K::WinVer, CommandTypeOf("If WinVer()"), "winv", 20114, V::Hidden},
}};

constexpr bool inKindOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i)
            return false;
    return true;
}
static_assert(inKindOrder(), "the kind table is indexed by ConditionKind");

std::string trimmed(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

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
    const std::size_t at = findNoCase(line, "if");
    if (at == npos || at + 3 > line.size())
        return {};
    return TrimLeftWhiteSpace(line.substr(at + 3));
}

// The arguments of the call that opens `text`: from its first "(" to the ")" that closes it
// outside double quotes, split at the commas outside quotes (raw, blanks and quotes kept). A
// call without arguments has one empty piece. Without a "(" there are no pieces and the rest is
// the whole text; an unclosed call runs to the end.
struct Arguments {
    std::vector<std::string_view> pieces;
    std::string_view inner; // everything between the parentheses
    std::string_view rest;  // what follows the closing ")"
};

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
            args.pieces.push_back(text.substr(start, i - start));
            args.inner = text.substr(open + 1, i - open - 1);
            args.rest = text.substr(i + 1);
            return args;
        }
    }
    args.pieces.push_back(text.substr(start));
    args.inner = text.substr(open + 1);
    return args;
}

// The text of the arguments from piece `index` on, to the closing ")".
std::string_view argumentsFrom(const Arguments& args, std::size_t index)
{
    const char* from = args.pieces[index].data();
    return {from, static_cast<std::size_t>(args.inner.data() + args.inner.size() - from)};
}

std::string piece(const Arguments& args, std::size_t index)
{
    return index < args.pieces.size() ? unquoted(args.pieces[index]) : std::string();
}

// The operator: the first of ">", "<", "=" with the next character when that is "=" or ">".
std::string readOperator(std::string_view text)
{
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
    rest.remove_prefix(std::min(rest.find_first_not_of(kOperatorChars), rest.size()));
    if (const std::size_t open = rest.find(dq); open != npos) {
        rest.remove_prefix(open + 1);
        rest = rest.substr(0, rest.find(dq));
    }
    return trimmed(rest);
}

// Disk and memory: the run of digits after the operator, the unit the K or M right after them,
// otherwise one blank.
void readAmount(std::string_view text, std::string& amount, std::string& unit)
{
    std::size_t i = text.find_first_of(kOperatorChars);
    i = i == npos ? 0 : text.find_first_not_of(kOperatorChars, i);
    i = std::min(text.find_first_not_of(" \t", std::min(i, text.size())), text.size());
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    amount = text.substr(start, i - start);
    unit = i < text.size() && (text[i] == 'K' || text[i] == 'M') ? std::string(1, text[i]) : " ";
}

// The bounds of "range(lowest, highest)" in `text`; false when it holds no range.
bool readRange(std::string_view text, std::string& lowest, std::string& highest)
{
    const std::size_t at = findNoCase(text, "range");
    if (at == npos)
        return false;
    const Arguments bounds = readArguments(text.substr(at));
    lowest = piece(bounds, 0);
    highest = bounds.pieces.size() > 1 ? trimmed(argumentsFrom(bounds, 1)) : std::string();
    return true;
}

bool isOption(std::string_view raw, std::string_view name)
{
    const std::string_view text = TrimLeftWhiteSpace(raw);
    const std::size_t eq = text.find('=');
    return !text.empty() && text.front() != dq && eq != npos && equalsNoCase(TrimWhiteSpace(text.substr(0, eq)), name);
}

std::string optionValue(std::string_view raw) { return unquoted(raw.substr(raw.find('=') + 1)); }

std::string_view noneText() { return LoadString(IDS_NONE); }
std::string_view defaultText() { return LoadString(IDS_DEFAULT); }

void showNone(std::string& field)
{
    if (field.empty())
        field = noneText();
}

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
    for (const WinVersion& v : WinVersions)
        if (v.*from == text)
            return std::string(v.*to);
    const bool number = !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
    return std::string(number ? text : WinVersions[0].*to);
}

using F = IfCondition::Field;

// A refusal without a message: the beep only.
std::optional<Refusal> silent() { return Refusal{}; }

// A pick list's field: its value, the list and the field a refusal names.
struct Picked {
    const std::string& value;
    std::span<const std::string_view> items;
    F field;
};

// The first of `picked` whose value is none of its list's items, as a refusal without a message.
std::optional<Refusal> firstUnlisted(std::initializer_list<Picked> picked)
{
    for (const Picked& pick : picked)
        if (auto refusal = CheckListedOrEmpty(pick.value, pick.items, pick.field))
            return refusal;
    return std::nullopt;
}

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
    std::string result;
    std::string_view rest = groupList;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string group(rest.substr(0, comma));
        rest = comma == npos ? std::string_view() : rest.substr(comma + 1);
        if (TrimWhiteSpace(group).empty())
            continue;
        if (auto refusal = refuse(CheckInteger(group, 0, 99), F::GroupList))
            return refusal;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", std::stoi(group));
        if (!result.empty())
            result += ", ";
        result += digits;
    }
    if (result.empty())
        return silent();
    groupList = result;
    return std::nullopt;
}

} // namespace

std::span<const ConditionKindInfo, ConditionKindCount> ConditionKinds() { return kKinds; }

const ConditionKindInfo& KindInfo(ConditionKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::optional<ConditionKind> KindOfType(CommandType type)
{
    for (const ConditionKindInfo& info : kKinds)
        if (info.type == type)
            return info.kind;
    return std::nullopt;
}

std::string GetIfKeyword(std::string_view line) { return lowerAscii(conditionText(line).substr(0, 4)); }

std::optional<ConditionKind> KindOfLine(std::string_view line)
{
    const std::string key = GetIfKeyword(line);
    for (const ConditionKindInfo& info : kKinds)
        if (info.key == key)
            return info.kind;
    return std::nullopt;
}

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

std::optional<IfCondition> IfCondition::Parse(std::string_view line, IfCondition shown)
{
    const std::optional<ConditionKind> lineKind = KindOfLine(line);
    if (!lineKind)
        return std::nullopt;
    shown.Reset();
    shown.fill(*lineKind, line);
    return shown;
}

std::optional<IfCondition> IfCondition::Parse(std::string_view line) { return Parse(line, IfCondition {}); }

void IfCondition::fill(ConditionKind lineKind, std::string_view line)
{
    kind = lineKind;
    const std::string_view condition = TrimWhiteSpace(conditionText(line));
    const Arguments args = readArguments(condition);

    switch (kind) {
    case K::Group:
        // After the keyword, so that a list written without "=" (IF Group 01) reads as its groups.
        groupList = readOperand(condition.substr(std::min<std::size_t>(condition.size(), 5)));
        break;
    case K::Ask:
        // Six characters from the first "$", never into the operator that follows.
        if (const std::size_t dollar = condition.find('$'); dollar != npos) {
            const std::string_view variable = condition.substr(dollar, 6);
            askVariable = variable.substr(0, variable.find_first_of(kOperatorChars));
        }
        askOperator = readOperator(condition);
        askValue = readOperand(condition);
        break;
    case K::Sys:
        sysVariable = trimmed(condition.substr(0, condition.find_first_of(kOperatorChars)));
        sysOperator = readOperator(condition);
        sysValue = readOperand(condition);
        break;
    case K::Cpu:
        cpuOperator = readOperator(args.rest);
        processor = readOperand(args.rest);
        break;
    case K::DiskSpace:
        drive = piece(args, 0);
        diskOperator = readOperator(args.rest);
        readAmount(args.rest, diskAmount, diskUnit);
        break;
    case K::WinVer:
        if (readRange(args.rest, winLowest, winHighest)) {
            winVerMode = 1;
            winLowest = WinVersionName(winLowest);
            winHighest = WinVersionName(winHighest);
        } else {
            winVerMode = 0;
            winOperator = readOperator(args.rest);
            winVersion = WinVersionName(readOperand(args.rest));
        }
        break;
    case K::DosVer:
        if (readRange(args.rest, dosLowest, dosHighest)) {
            dosVerMode = 1;
        } else {
            dosVerMode = 0;
            dosOperator = readOperator(args.rest);
            dosVersion = readOperand(args.rest);
        }
        break;
    case K::FileVer: {
        fileVerOperator = readOperator(args.rest);
        fileVerFile = piece(args, 0);
        const std::string v = readOperand(args.rest);
        const bool isDate = v.find('/') != std::string::npos;
        fileVerChoice = isDate ? 0 : 1;
        fileVerDate = isDate ? v : std::string();
        fileVerVersion = isDate ? std::string() : v;
        break;
    }
    case K::IsFile: {
        const std::string s = piece(args, 0);
        const std::size_t slash = s.rfind('\\');
        isFileName = slash == std::string::npos ? s : s.substr(slash + 1);
        isFileDir = slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
        if (isFileDir.empty())
            isFileDir = defaultText();
        break;
    }
    case K::Locate:
        locateFile = piece(args, 0);
        if (args.pieces.size() > 1) {
            locateWhere = trimmed(argumentsFrom(args, 1));
            for (std::string_view word : {"network", "local"})
                if (equalsNoCase(locateWhere, word))
                    locateWhere = word;
        }
        break;
    case K::Memory:
        memOperator = readOperator(args.rest);
        readAmount(args.rest, memAmount, memUnit);
        break;
    case K::Search:
        if (!args.pieces.empty() && equalsNoCase(TrimWhiteSpace(args.pieces[0]), "Registry")) {
            keyPath = piece(args, 1);
            valueName = piece(args, 2);
            recordVariable = piece(args, 3);
            SetSearchMode(1);
        } else {
            // The positional arguments are string, file and skip; begin= and end= are options
            // wherever they stand, so a line with them but no skip has an empty skip.
            std::vector<std::string> positional;
            searchAfter.clear();
            searchBefore.clear();
            for (std::string_view raw : args.pieces) {
                if (isOption(raw, "begin"))
                    searchAfter = optionValue(raw);
                else if (isOption(raw, "end"))
                    searchBefore = optionValue(raw);
                else
                    positional.push_back(unquoted(raw));
            }
            positional.resize(std::max<std::size_t>(positional.size(), 3));
            searchString = positional[0];
            searchFile = positional[1];
            searchSkip = positional[2];
            SetSearchMode(0);
            showNone(searchSkip);
            showNone(searchAfter);
            showNone(searchBefore);
        }
        break;
    case K::Video: {
        std::string v = readOperand(args.rest);
        videoOperator = readOperator(args.rest);
        const std::size_t last = v.rfind(',');
        if (last == std::string::npos) {
            videoColors = v;
            break;
        }
        videoV = trimmed(std::string_view(v).substr(last + 1));
        v.resize(last);
        const std::size_t first = v.find(',', 1);
        videoH = trimmed(first == std::string::npos ? std::string_view(v) : std::string_view(v).substr(first + 1));
        if (first != std::string::npos)
            videoColors = trimmed(std::string_view(v).substr(0, v.rfind(',')));
        break;
    }
    case K::FindModem:
    case K::SoundCard:
        break;
    }
}

void IfCondition::SetSearchMode(int mode)
{
    searchMode = mode;
    if (mode == 1) {
        for (std::string* field : {&searchString, &searchFile, &searchSkip, &searchAfter, &searchBefore})
            field->clear();
        for (std::string* field : {&searchSkip, &searchAfter, &searchBefore})
            *field = noneText();
    } else {
        for (std::string* field : {&keyPath, &valueName, &recordVariable})
            field->clear();
    }
}

std::optional<bool> IfCondition::ApplyEnabled() const
{
    switch (kind) {
    case K::Ask:
        return !askValue.empty();
    case K::DiskSpace:
        return !diskAmount.empty();
    case K::Group:
        return !groupList.empty();
    case K::IsFile:
        return !isFileName.empty();
    case K::Locate:
        return !locateFile.empty();
    case K::Memory:
        return !memAmount.empty();
    case K::DosVer:
        return dosVerMode == 0 ? !dosVersion.empty() : !dosLowest.empty() && !dosHighest.empty();
    case K::FileVer:
        return !fileVerFile.empty() && !(fileVerChoice == 0 ? fileVerDate : fileVerVersion).empty();
    case K::Search:
        return searchMode == 0 ? !searchString.empty() && !searchFile.empty()
                               : !keyPath.empty() && !valueName.empty() && !recordVariable.empty();
    case K::Video:
        return (!videoColors.empty() && videoH.empty() && videoV.empty()) || (!videoH.empty() && !videoV.empty());
    case K::Sys:
    case K::Cpu:
    case K::FindModem:
    case K::SoundCard:
    case K::WinVer:
        break;
    }
    return std::nullopt;
}

std::optional<Refusal> IfCondition::Validate() const
{
    IfCondition stored = *this;
    return stored.normalize();
}

IfCondition IfCondition::Normalized() const
{
    IfCondition stored = *this;
    stored.normalize();
    return stored;
}

std::optional<Refusal> IfCondition::normalize()
{
    switch (kind) {
    case K::Group:
        if (groupList.empty())
            return silent();
        return rewriteGroups(groupList);
    case K::Ask:
        if (anyEmpty({&askVariable, &askOperator, &askValue}))
            return silent();
        if (auto refusal = firstUnlisted({{askVariable, AskVariables, F::AskVariable},
                                          {askOperator, IfOperators, F::AskOperator}}))
            return refusal;
        return CheckScriptValues({{askValue, F::AskValue}});
    case K::Cpu:
        if (processor.empty())
            return silent();
        return firstUnlisted({{cpuOperator, IfOperators, F::CpuOperator}, {processor, Processors, F::Processor}});
    case K::DiskSpace:
        if (diskAmount.empty())
            return silent();
        if (auto refusal = firstUnlisted({{diskOperator, IfOperators, F::DiskOperator},
                                          {diskUnit, SizeUnits, F::DiskUnit}}))
            return refusal;
        if (auto refusal = refuse(CheckInteger(diskAmount, 0, 32767), 0))
            return refusal;
        return CheckScriptValues({{drive, F::Drive}});
    case K::WinVer:
        if (winVerMode == 0 ? anyEmpty({&winOperator, &winVersion}) : anyEmpty({&winLowest, &winHighest}))
            return silent();
        return winVerMode == 0 ? firstUnlisted({{winOperator, IfOperators, F::WinOperator}}) : std::nullopt;
    case K::FileVer:
        if (fileVerFile.empty() || (fileVerChoice == 0 ? fileVerDate : fileVerVersion).empty())
            return silent();
        if (auto refusal = firstUnlisted({{fileVerOperator, IfOperators, F::FileVerOperator}}))
            return refusal;
        if (fileVerChoice == 0)
            return CheckScriptValues({{fileVerFile, F::FileVerFile}, {fileVerDate, F::FileVerDate}});
        return CheckScriptValues({{fileVerFile, F::FileVerFile}, {fileVerVersion, F::FileVerVersion}});
    case K::DosVer:
        if (dosVerMode == 0) {
            if (anyEmpty({&dosOperator, &dosVersion}))
                return silent();
            if (auto refusal = firstUnlisted({{dosOperator, DosOperators, F::DosOperator}}))
                return refusal;
            return refuse(CheckNumber(dosVersion, 3.0f, 9.9f), 0);
        }
        if (anyEmpty({&dosLowest, &dosHighest}))
            return silent();
        if (auto refusal = refuse(CheckNumber(dosLowest, 3.0f, 9.9f), 0))
            return refusal;
        return refuse(CheckNumber(dosHighest, 3.0f, 9.9f), 0);
    case K::IsFile:
        if (isFileName.empty())
            return silent();
        stripPlaceholder(isFileDir, defaultText());
        if (!isFileDir.empty() && isFileDir.back() != '\\')
            isFileDir += '\\';
        return CheckScriptValues({{isFileName, F::IsFileName}, {isFileDir, F::IsFileDir}});
    case K::Locate:
        if (anyEmpty({&locateFile, &locateWhere}))
            return silent();
        if (auto refusal = CheckUnquotedValue(locateWhere, F::LocateWhere, "place to look", ")"))
            return refusal;
        return CheckScriptValues({{locateFile, F::LocateFile}});
    case K::Memory:
        if (anyEmpty({&memOperator, &memAmount}))
            return silent();
        if (auto refusal = firstUnlisted({{memOperator, LessOrGreater, F::MemOperator}}))
            return refusal;
        if (auto refusal = refuse(CheckInteger(memAmount, 0, 32767), 0))
            return refusal;
        // The unit is always written, and a line is read with one unit character.
        if (memUnit.empty())
            return Refusal {{}, F::MemUnit};
        return firstUnlisted({{memUnit, SizeUnits, F::MemUnit}});
    case K::Sys:
        if (anyEmpty({&sysVariable, &sysOperator, &sysValue}))
            return silent();
        if (auto refusal = firstUnlisted({{sysVariable, SysVariables, F::SysVariable},
                                          {sysOperator, IfOperators, F::SysOperator}}))
            return refusal;
        return CheckScriptValues({{sysValue, F::SysValue}});
    case K::Video:
        if (videoOperator.empty() || (videoColors.empty() && (videoH.empty() || videoV.empty())))
            return silent();
        if (auto refusal = firstUnlisted({{videoOperator, LessOrGreater, F::VideoOperator}}))
            return refusal;
        for (auto [value, field] : {std::pair{&videoColors, F::VideoColors}, std::pair{&videoH, F::VideoH},
                                    std::pair{&videoV, F::VideoV}})
            if (auto refusal = refuse(CheckInteger(*value, 0, 32767), field))
                return refusal;
        return std::nullopt;
    case K::Search:
        if (searchMode == 1)
            return CheckScriptValues({{keyPath, F::KeyPath},
                                      {valueName, F::ValueName},
                                      {recordVariable, F::RecordVariable}});
        if (anyEmpty({&searchString, &searchFile}))
            return silent();
        for (std::string* field : {&searchSkip, &searchBefore, &searchAfter})
            stripPlaceholder(*field, noneText());
        return CheckScriptValues({{searchString, F::SearchString},
                                  {searchFile, F::SearchFile},
                                  {searchSkip, F::SearchSkip},
                                  {searchAfter, F::SearchAfter},
                                  {searchBefore, F::SearchBefore}});
    case K::FindModem:
    case K::SoundCard:
        break;
    }
    return std::nullopt;
}

std::string IfCondition::Format() const
{
    switch (kind) {
    case K::Ask:
        return "IF " + askVariable + askOperator + " " + DoubleQuoted(askValue);
    case K::Sys:
        return "IF " + sysVariable + " " + sysOperator + " " + sysValue;
    case K::Cpu:
        return "IF CPU() " + cpuOperator + " " + processor;
    case K::DiskSpace:
        return "IF DISKSPACE(" + (drive.empty() ? std::string() : DoubleQuoted(drive)) + ") " + diskOperator + " "
               + diskAmount + diskUnit;
    case K::DosVer:
        if (dosVerMode == 1)
            return "IF DOSVER() = range(" + dosLowest + ", " + dosHighest + ")";
        return "IF DOSVER() " + dosOperator + " " + dosVersion;
    case K::FileVer:
        return "IF FILEVER(" + DoubleQuoted(fileVerFile) + ") " + fileVerOperator + " "
               + (fileVerChoice == 0 ? fileVerDate : fileVerVersion);
    case K::FindModem:
        return "IF FINDMODEM()";
    case K::Group:
        return "IF GROUP = " + groupList;
    case K::IsFile:
        return "IF ISFILE(" + DoubleQuoted(isFileDir + isFileName) + ")";
    case K::Locate:
        if (locateWhere == "all")
            return "IF LOCATE(" + DoubleQuoted(locateFile) + ")";
        return "IF LOCATE(" + DoubleQuoted(locateFile) + ", " + locateWhere + ")";
    case K::Memory:
        return "IF MEMORY() " + memOperator + " " + memAmount + memUnit;
    case K::Search: {
        if (searchMode == 1)
            return "IF SEARCH(Registry, " + DoubleQuoted(keyPath) + ", " + DoubleQuoted(valueName) + ", "
                   + DoubleQuoted(recordVariable) + ")";
        std::string line = "IF SEARCH(" + DoubleQuoted(searchString) + ", " + DoubleQuoted(searchFile);
        if (!searchSkip.empty())
            line += ", " + DoubleQuoted(searchSkip);
        if (!searchAfter.empty() && !searchBefore.empty())
            line += ", begin=" + DoubleQuoted(searchAfter) + ", end=" + DoubleQuoted(searchBefore);
        return line + ")";
    }
    case K::SoundCard:
        return "IF SOUNDCARD()";
    case K::Video: {
        std::string line = "IF VIDEO() " + videoOperator + " " + videoColors;
        if (!videoH.empty() && !videoV.empty())
            line += (videoColors.empty() ? "" : ", ") + videoH + ", " + videoV;
        return line;
    }
    case K::WinVer:
        if (winVerMode == 1)
            return "IF WINVER() = range(" + WinVersionNumber(winLowest) + ", " + WinVersionNumber(winHighest) + ")";
        return "IF WINVER() " + winOperator + " " + WinVersionNumber(winVersion);
    }
    return {};
}

} // namespace halden
