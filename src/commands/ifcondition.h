// The IF conditions: the fifteen kinds of IF line as one table, a row each with its type name,
// key and description and its line's reader, checks and writer (the help context is HelpContextOf
// the type, the form's group of controls forms/ifforms.h), and the fields of the IF form with
// their defaults and pick lists. CIfView is this struct with a window.
//
// Written forms (dq is a double quote, [..] only when the condition holds):
//   $ASKn$      IF $ASK1$= "Y"                     variable + operator + " " + dq value dq
//   $SYSn$      IF $SYS2$ = /q                     value unquoted
//   CPU()       IF CPU() <= 80286
//   DiskSpace() IF DISKSPACE("C") < 100K           IF DISKSPACE() < 100K without a drive; the unit
//                                                  (K, M or one blank) follows the amount directly
//   DOSVer()    IF DOSVER() >= 6.0                 IF DOSVER() = range(5.0, 6.22)
//   FileVer()   IF FILEVER("x.dll") < 4.0.0.1      the date (mm/dd/yy) or the version
//   FindModem() IF FINDMODEM()
//   Group       IF GROUP = 01, 05                  each group two digits
//   IsFile()    IF ISFILE("$WINDIR$\setup.ini")    directory and file name joined
//   Locate()    IF LOCATE("a.dll")                 IF LOCATE("a.dll", network): where unquoted,
//                                                  left out when it is "all"
//   Memory()    IF MEMORY() > 8M                   the unit always written
//   Search()    IF SEARCH("s", "f"[, "skip"][, begin="a", end="b"])   begin and end only together
//               IF SEARCH(Registry, "key", "value name", "$ASK1$")    all three always written
//   SoundCard() IF SOUNDCARD()
//   Video()     IF VIDEO() > 256 | > 640, 480 | > 256, 640, 480
//   WinVer()    IF WINVER() <= 3.1                 IF WINVER() = range(3.1, 3.95); numbers, where the
//                                                  form shows names (WinVersionName)
//
// Reading: a line is known by its key (GetIfKeyword). A function's arguments run to the ")" that
// closes them outside double quotes and are split at the commas outside quotes, so a quoted
// argument holding ")", "," or "=" is read whole; the operator and operand are read after that ")".
#pragma once

#include "commands/fieldcheck.h"
#include "script/commandtables.h"
#include "strings/stringtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// The kinds in palette order, as the IF types stand in the palette.
enum class ConditionKind : std::uint8_t {
    Ask, Sys, Cpu, DiskSpace, DosVer, FileVer, FindModem, Group,
    IsFile, Locate, Memory, Search, SoundCard, Video, WinVer,
};
inline constexpr std::size_t ConditionKindCount = 15;

// What the System Variable button does while a kind is shown.
enum class VariableButtonUse : std::uint8_t {
    Hidden,  // the kind takes no variables
    InPlace, // stays where the form has it, enabled
    Away,    // the kinds without fields: moved out of sight with the group and disabled
};

struct IfCondition;
struct IfLine; // an IF line taken apart, as the readers get it

// A kind, described in one place: what it is, and how its line is read, checked and written.
struct ConditionKindInfo {
    ConditionKind kind;
    CommandType type;          // its command type
    std::string_view key;      // GetIfKeyword of its lines
    int descriptionId;         // string table: the text of the description static
    VariableButtonUse variableButton;
    // The field of the radio pair that chooses between the kind's two forms; nullptr for a kind
    // of one form.
    int IfCondition::*formMode;
    // Reads a line of the kind into the fields, over the fields as they stand.
    void (*read)(IfCondition& fields, const IfLine& line);
    // ApplyEnabled's answer; nullptr for the kinds without required fields.
    bool (*applyEnabled)(const IfCondition& fields);
    // Validate's checks, rewriting the fields as Normalized describes; nullptr for the kinds
    // without fields.
    std::optional<Refusal> (*check)(IfCondition& fields);
    // The line from the fields as they stand.
    std::string (*write)(const IfCondition& fields);
};

// The fifteen kinds, in palette order.
std::span<const ConditionKindInfo, ConditionKindCount> ConditionKinds();
const ConditionKindInfo& KindInfo(ConditionKind kind);
// The kind of a command type; nothing for any other type.
std::optional<ConditionKind> KindOfType(CommandType type);

// The line's key: the line in lower case after its first "if" and the one character after it,
// trimmed on the left, its first four characters.
std::string GetIfKeyword(std::string_view line);
// The kind whose key the line has; nothing when it is none of the fifteen.
std::optional<ConditionKind> KindOfLine(std::string_view line);

// The Windows versions the form offers, by name, with the number the line holds.
struct WinVersion {
    std::string_view name;
    std::string_view number;
};
inline constexpr std::array<WinVersion, 6> WinVersions = {{
    {"Win 3.1", "3.1"}, {"Win 3.11", "3.11"}, {"NT 3.5", "3.5"},
    {"NT 3.51", "3.51"}, {"Win 95", "3.95"}, {"NT 4.0", "4.0"},
}};
// Both compare the trimmed text exactly. A version number the table lacks (digits and dots) is
// its own name, and such a name is written as the number it is, so a loaded line never changes a
// version the form did not offer; any other text is "Win 3.1", written as "3.1".
std::string WinVersionNumber(std::string_view name);
std::string WinVersionName(std::string_view number);

// Pick lists of the form's combo boxes, in the order the boxes show them (sorted boxes sorted).
inline constexpr std::array<std::string_view, 6> IfOperators = {"=", ">", "<", ">=", "<=", "<>"};
inline constexpr std::array<std::string_view, 9> AskVariables = {
    "$ASK1$", "$ASK2$", "$ASK3$", "$ASK4$", "$ASK5$", "$ASK6$", "$ASK7$", "$ASK8$", "$ASK9$"};
inline constexpr std::array<std::string_view, 3> SysVariables = {"$SYSTEM$", "$SYS2$", "$SYS3$"};
inline constexpr std::array<std::string_view, 4> Processors = {"80286", "80386", "80486", "80586"};
inline constexpr std::array<std::string_view, 3> SizeUnits = {" ", "K", "M"};        // sorted
inline constexpr std::array<std::string_view, 3> DosOperators = {"<=", "<>", ">="};  // sorted
inline constexpr std::array<std::string_view, 2> LessOrGreater = {"<", ">"};         // sorted
inline constexpr std::array<std::string_view, 4> LocateWheres = {"$WINDIR$", "all", "local", "network"}; // sorted

// The IF form without its window: the kind shown and every kind's fields. Texts are Windows-1252
// bytes, as the script holds them.
struct IfCondition {
    ConditionKind kind = ConditionKind::Ask;

    std::string groupList;
    std::string askVariable = "$ASK1$";
    std::string askOperator = "=";
    std::string askValue;
    std::string sysVariable = "$SYSTEM$";
    std::string sysOperator = "=";
    std::string sysValue;
    std::string processor = "80286";
    std::string cpuOperator = "<=";
    std::string drive = "C";
    std::string diskOperator = "<";
    std::string diskAmount;
    std::string diskUnit = "K";
    std::string winOperator = "<=";
    std::string winVersion = "Win 3.1";
    std::string winLowest = "Win 3.1";
    std::string winHighest = "Win 3.11";
    std::string dosOperator = "<=";
    std::string dosVersion;
    std::string dosLowest;
    std::string dosHighest;
    std::string fileVerFile;
    std::string fileVerOperator = "<";
    int fileVerChoice = 0; // the checked radio of 1848 / 1850: 0 the date, 1 the version
    std::string fileVerDate;
    std::string fileVerVersion;
    std::string isFileName;
    std::string isFileDir = std::string(LoadString(IDS_DEFAULT));
    std::string locateFile;
    std::string locateWhere = "all";
    std::string memOperator = "<";
    std::string memAmount;
    std::string memUnit = "K";
    std::string videoOperator = "<";
    std::string videoColors;
    std::string videoH;
    std::string videoV;
    std::string searchString;
    std::string searchFile;
    std::string searchSkip = std::string(LoadString(IDS_NONE));
    std::string searchAfter = std::string(LoadString(IDS_NONE));
    std::string searchBefore = std::string(LoadString(IDS_NONE));
    std::string keyPath;
    std::string valueName;
    std::string recordVariable;

    // The checked radio of the pairs that choose a form (radio indexes, as the form exchanges
    // them): 0 the "is" form, 1 the range form; Search 0 a file, 1 the registry.
    int winVerMode = 0;
    int dosVerMode = 0;
    int searchMode = 0;

    // The fields a refusal names.
    enum Field : int {
        NoField = 0, GroupList, AskValue, SysValue, Drive, FileVerFile, FileVerDate, FileVerVersion,
        IsFileName, IsFileDir, LocateFile, LocateWhere, MemUnit, VideoColors, VideoH, VideoV,
        SearchString, SearchFile, SearchSkip, SearchAfter, SearchBefore, KeyPath, ValueName, RecordVariable,
        AskVariable, AskOperator, SysVariable, SysOperator, CpuOperator, Processor, DiskOperator, DiskUnit,
        DosOperator, FileVerOperator, MemOperator, VideoOperator, WinOperator,
    };

    // The construction defaults again, except for skip, after, before, the key path, value
    // name and record variable and the five FileVer fields, which keep their values; the kind
    // and the form modes stay.
    void Reset();

    // Reads an IF line into the fields the form shows now, `shown`: nothing when its key is none
    // of the fifteen (the editor then says "CFG file error!"); otherwise `shown` Reset, with the
    // kind of the line, its fields and the form mode it uses. Missing skip, after and before show
    // "(none)", a missing IsFile directory "(default)".
    static std::optional<IfCondition> Parse(std::string_view line, IfCondition shown);
    // The same over the construction defaults.
    static std::optional<IfCondition> Parse(std::string_view line);

    // Search's radio pair: the registry form empties the file form's fields (skip, after and
    // before become "(none)"), the file form empties the key path, value name and record variable.
    void SetSearchMode(int mode);

    // Whether button 1 may be pressed, for the kinds with required fields, judged from the texts
    // the controls show (the caller fills a copy from them); nothing for the other kinds, whose
    // button 1 stays as it is.
    std::optional<bool> ApplyEnabled() const;

    // The checks of button 1 for the current kind, in order; the first failure is returned. The
    // checks read the fields as Normalized gives them. A variable, operator, processor or unit
    // of a pick list is written unquoted: one that is none of its list's items is refused
    // without a message, as is a memory unit none of SizeUnits; a place to look holding ")"
    // with a message.
    std::optional<Refusal> Validate() const;

    // The fields as they are stored once Validate passed: integers trimmed, the group list as
    // two-digit groups, the IsFile directory without "(default)" and with a closing backslash,
    // Search's "(none)" emptied.
    IfCondition Normalized() const;

    // The line of the current kind, from the fields as they stand.
    std::string Format() const;
};

} // namespace halden
