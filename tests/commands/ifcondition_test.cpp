// The IF conditions: every kind's lines read into the form's fields and written back byte for
// byte, the defaults, the refusals with their messages, and the readers' handling of quoted
// arguments and hand-typed lines.
#include "commands/ifcondition.h"

#include "platform/restrictwarning.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace halden {
namespace {

using K = ConditionKind;
using Text = std::string IfCondition::*;
using Mode = int IfCondition::*;

// The editor's Load: the line read over the fields shown; false, nothing changed, for a line of
// no kind.
bool load(IfCondition& condition, std::string_view line)
{
    // The shown condition goes in as the base, so fields that the line says nothing about can keep
    // their values. Parse returns a new object, and the old one is replaced only on success.
    const std::optional<IfCondition> parsed = IfCondition::Parse(line, condition);
    if (parsed)
        condition = *parsed;
    return parsed.has_value();
}

// One case per written form. Fields are named through member pointers, which lets a single loop
// check texts and modes of all kinds.
struct RoundTrip {
    const char* name;
    std::string line;
    K kind;
    // Lists only the fields worth checking for the case. A field that is not listed is not
    // compared, so a wrong value in it shows up only if it alters the written line.
    std::vector<std::pair<Text, std::string>> fields;
    // The modes are int members and so need a list of their own. The default lets cases without a
    // mode leave it out.
    std::vector<std::pair<Mode, int>> modes = {};
};

// Lines as the editor writes them, with the fields the form shows for them.
const std::vector<RoundTrip>& roundTrips()
{
    // Built once and shared by two tests, so a new line is tested for both reading and typing. A
    // line that holds )" inside needs the longer raw string delimiter with ~, because the plain
    // one would end there. Where a unit is blank the line itself ends in a blank, which an editor
    // that strips trailing blanks would destroy.
    static const std::vector<RoundTrip> cases = {
        {"ask", R"(IF $ASK1$= "Y")", K::Ask,
         {{&IfCondition::askVariable, "$ASK1$"}, {&IfCondition::askOperator, "="}, {&IfCondition::askValue, "Y"}}},
        {"ask with an operator in its value", R"(IF $ASK3$<> "a=b<c")", K::Ask,
         {{&IfCondition::askVariable, "$ASK3$"}, {&IfCondition::askOperator, "<>"},
          {&IfCondition::askValue, "a=b<c"}}},
        {"sys", "IF $SYS2$ = /q", K::Sys,
         {{&IfCondition::sysVariable, "$SYS2$"}, {&IfCondition::sysOperator, "="}, {&IfCondition::sysValue, "/q"}}},
        {"cpu", "IF CPU() <= 80286", K::Cpu,
         {{&IfCondition::cpuOperator, "<="}, {&IfCondition::processor, "80286"}}},
        {"disk with a drive", R"(IF DISKSPACE("C") < 100K)", K::DiskSpace,
         {{&IfCondition::drive, "C"}, {&IfCondition::diskOperator, "<"}, {&IfCondition::diskAmount, "100"},
          {&IfCondition::diskUnit, "K"}}},
        {"disk without a drive keeps its parentheses", "IF DISKSPACE() >= 2M", K::DiskSpace,
         {{&IfCondition::drive, ""}, {&IfCondition::diskAmount, "2"}, {&IfCondition::diskUnit, "M"}}},
        {"disk with the blank unit ends in a blank", R"(IF DISKSPACE("D") > 500 )", K::DiskSpace,
         {{&IfCondition::diskAmount, "500"}, {&IfCondition::diskUnit, " "}}},
        {"dos", "IF DOSVER() >= 6.0", K::DosVer,
         {{&IfCondition::dosOperator, ">="}, {&IfCondition::dosVersion, "6.0"}}, {{&IfCondition::dosVerMode, 0}}},
        {"dos range", "IF DOSVER() = range(5.0, 6.22)", K::DosVer,
         {{&IfCondition::dosLowest, "5.0"}, {&IfCondition::dosHighest, "6.22"}}, {{&IfCondition::dosVerMode, 1}}},
        {"file version", R"(IF FILEVER("$WINSYSDIR$\ctl3d.dll") < 2.31.0.0)", K::FileVer,
         {{&IfCondition::fileVerFile, "$WINSYSDIR$\\ctl3d.dll"}, {&IfCondition::fileVerOperator, "<"},
          {&IfCondition::fileVerVersion, "2.31.0.0"}, {&IfCondition::fileVerDate, ""}},
         {{&IfCondition::fileVerChoice, 1}}},
        {"file date", R"(IF FILEVER("app.dll") >= 01/15/97)", K::FileVer,
         {{&IfCondition::fileVerDate, "01/15/97"}, {&IfCondition::fileVerVersion, ""}},
         {{&IfCondition::fileVerChoice, 0}}},
        {"file with parentheses in its name", R"(IF FILEVER("C:\a(1)\x.dll") < 1.0)", K::FileVer,
         {{&IfCondition::fileVerFile, "C:\\a(1)\\x.dll"}, {&IfCondition::fileVerOperator, "<"},
          {&IfCondition::fileVerVersion, "1.0"}}},
        {"file with an equals sign in its name", R"(IF FILEVER("C:\a=b.dll") > 1.0)", K::FileVer,
         {{&IfCondition::fileVerFile, "C:\\a=b.dll"}, {&IfCondition::fileVerOperator, ">"},
          {&IfCondition::fileVerVersion, "1.0"}}},
        {"modem", "IF FINDMODEM()", K::FindModem, {}},
        {"group", "IF GROUP = 01, 05", K::Group, {{&IfCondition::groupList, "01, 05"}}},
        {"isfile in a directory", R"(IF ISFILE("$WINDIR$\setup.ini"))", K::IsFile,
         {{&IfCondition::isFileName, "setup.ini"}, {&IfCondition::isFileDir, "$WINDIR$\\"}}},
        {"isfile without a directory", R"(IF ISFILE("setup.ini"))", K::IsFile,
         {{&IfCondition::isFileName, "setup.ini"}, {&IfCondition::isFileDir, "(default)"}}},
        {"isfile with parentheses", R"(IF ISFILE("$WINDIR$\a(1).txt"))", K::IsFile,
         {{&IfCondition::isFileName, "a(1).txt"}, {&IfCondition::isFileDir, "$WINDIR$\\"}}},
        {"locate everywhere", R"(IF LOCATE("a.dll"))", K::Locate,
         {{&IfCondition::locateFile, "a.dll"}, {&IfCondition::locateWhere, "all"}}},
        {"locate on the network", R"(IF LOCATE("a.dll", network))", K::Locate,
         {{&IfCondition::locateWhere, "network"}}},
        {"locate in a typed path", R"(IF LOCATE("a.dll", C:\Networks\))", K::Locate,
         {{&IfCondition::locateWhere, "C:\\Networks\\"}}},
        {"locate a name with a comma", R"(IF LOCATE("a,b.dll"))", K::Locate,
         {{&IfCondition::locateFile, "a,b.dll"}, {&IfCondition::locateWhere, "all"}}},
        {"memory", "IF MEMORY() > 8M", K::Memory,
         {{&IfCondition::memOperator, ">"}, {&IfCondition::memAmount, "8"}, {&IfCondition::memUnit, "M"}}},
        {"memory with the blank unit", "IF MEMORY() < 640 ", K::Memory,
         {{&IfCondition::memAmount, "640"}, {&IfCondition::memUnit, " "}}},
        {"search a file", R"(IF SEARCH("Version=2", "$WINDIR$\app.ini"))", K::Search,
         {{&IfCondition::searchString, "Version=2"}, {&IfCondition::searchFile, "$WINDIR$\\app.ini"},
          {&IfCondition::searchSkip, "(none)"}, {&IfCondition::searchAfter, "(none)"},
          {&IfCondition::searchBefore, "(none)"}, {&IfCondition::keyPath, ""}},
         {{&IfCondition::searchMode, 0}}},
        {"search with skip, begin and end", R"(IF SEARCH("s", "f.ini", ";", begin="[A]", end="[B]"))", K::Search,
         {{&IfCondition::searchSkip, ";"}, {&IfCondition::searchAfter, "[A]"}, {&IfCondition::searchBefore, "[B]"}}},
        {"search with begin and end but no skip", R"(IF SEARCH("s", "f.ini", begin="[A]", end="[B]"))", K::Search,
         {{&IfCondition::searchSkip, "(none)"}, {&IfCondition::searchAfter, "[A]"},
          {&IfCondition::searchBefore, "[B]"}}},
        {"search a string with a parenthesis", R"(IF SEARCH("x)y", "f.ini"))", K::Search,
         {{&IfCondition::searchString, "x)y"}, {&IfCondition::searchFile, "f.ini"}}},
        {"search a string that looks like an option", R"(IF SEARCH("a, begin=b", "f.ini"))", K::Search,
         {{&IfCondition::searchString, "a, begin=b"}, {&IfCondition::searchAfter, "(none)"}}},
        {"search the registry", R"(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\Software\", "Path", "$ASK1$"))",
         K::Search,
         {{&IfCondition::keyPath, "HKEY_LOCAL_MACHINE\\Software\\"}, {&IfCondition::valueName, "Path"},
          {&IfCondition::recordVariable, "$ASK1$"}, {&IfCondition::searchString, ""},
          {&IfCondition::searchSkip, "(none)"}},
         {{&IfCondition::searchMode, 1}}},
        {"search the registry for a name with parentheses",
         R"~(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Fonts", "Arial (TrueType)", "$ASK1$"))~",
         K::Search,
         {{&IfCondition::keyPath, "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Fonts"},
          {&IfCondition::valueName, "Arial (TrueType)"}, {&IfCondition::recordVariable, "$ASK1$"}}},
        {"search the registry with empty arguments", R"(IF SEARCH(Registry, "", "", ""))", K::Search,
         {{&IfCondition::keyPath, ""}}, {{&IfCondition::searchMode, 1}}},
        {"sound card", "IF SOUNDCARD()", K::SoundCard, {}},
        {"video colors", "IF VIDEO() > 256", K::Video,
         {{&IfCondition::videoColors, "256"}, {&IfCondition::videoH, ""}, {&IfCondition::videoV, ""}}},
        {"video resolution", "IF VIDEO() > 640, 480", K::Video,
         {{&IfCondition::videoColors, ""}, {&IfCondition::videoH, "640"}, {&IfCondition::videoV, "480"}}},
        {"video colors and resolution", "IF VIDEO() < 256, 640, 480", K::Video,
         {{&IfCondition::videoOperator, "<"}, {&IfCondition::videoColors, "256"}, {&IfCondition::videoH, "640"},
          {&IfCondition::videoV, "480"}}},
        {"windows", "IF WINVER() <= 3.1", K::WinVer,
         {{&IfCondition::winOperator, "<="}, {&IfCondition::winVersion, "Win 3.1"}}, {{&IfCondition::winVerMode, 0}}},
        {"windows 95", "IF WINVER() >= 3.95", K::WinVer, {{&IfCondition::winVersion, "Win 95"}}},
        {"windows range", "IF WINVER() = range(3.1, 3.95)", K::WinVer,
         {{&IfCondition::winLowest, "Win 3.1"}, {&IfCondition::winHighest, "Win 95"}}, {{&IfCondition::winVerMode, 1}}},
        {"windows version the form does not list", "IF WINVER() >= 4.10", K::WinVer,
         {{&IfCondition::winVersion, "4.10"}}},
        {"windows range the form does not list", "IF WINVER() = range(4.0, 5.1)", K::WinVer,
         {{&IfCondition::winLowest, "NT 4.0"}, {&IfCondition::winHighest, "5.1"}}},
    };
    return cases;
}

TEST(IfCondition, WrittenFormsReadIntoTheFieldsAndBackByteForByte)
{
    for (const RoundTrip& c : roundTrips()) {
        // Each case starts from the defaults. Parse reads over the fields it is given, so a shared
        // object could hide a field that the line failed to set.
        IfCondition condition;
        // Stops the test if the line is not recognised, because the checks below would then only
        // compare defaults.
        ASSERT_TRUE(load(condition, c.line)) << c.name;
        EXPECT_EQ(condition.kind, c.kind) << c.name;
        for (const auto& [field, value] : c.fields)
            EXPECT_EQ(condition.*field, value) << c.name;
        for (const auto& [mode, value] : c.modes)
            EXPECT_EQ(condition.*mode, value) << c.name;
        // Validate runs before the line is written, as in the editor, and may adjust the fields.
        // The message is added to the output to show which check refused a line that should pass.
        const std::optional<halden::Refusal> refusal = condition.Validate();
        EXPECT_FALSE(refusal) << c.name << ": " << (refusal ? refusal->message : "");
        // Normalized has to come before Format, since Format alone writes the fields as they
        // stand, placeholders included. With "(none)" in skip, begin and end, SEARCH has to come
        // out with two arguments.
        EXPECT_EQ(condition.Normalized().Format(), c.line) << c.name;
    }
}

TEST(IfCondition, EveryWrittenFormIsTypedAsItsOwnKind)
{
    // Typing and keyword are tested on the same lines as reading, so the three ways of recognising
    // a condition cannot drift apart unnoticed.
    Vocabulary vocabulary;
    for (const RoundTrip& c : roundTrips()) {
        const ConditionKindInfo& info = KindInfo(c.kind);
        // The vocabulary names the command type and GetIfKeyword the key within the IF line. Both
        // must agree with the one entry of the kind table.
        EXPECT_EQ(vocabulary.classify(c.line), info.type) << c.name;
        EXPECT_EQ(GetIfKeyword(c.line), info.key) << c.name;
    }
}

TEST(IfCondition, KindTableFollowsThePaletteAndItsTexts)
{
    Vocabulary vocabulary;
    // Starts below the first valid position, so the first kind has to have a position above 0.
    int previous = 0;
    for (const ConditionKindInfo& info : ConditionKinds()) {
        // The name comes from the command type table by way of the type's row index, so an entry
        // with a wrong type gives a name that does not lead back to it below.
        const std::string_view name = CommandTypeNames[RowIndexOf(info.type)];
        // IF CONDITIONS lists the kinds in this order.
        EXPECT_EQ(Vocabulary::categoryOfType(info.type), Vocabulary::categoryOfType(CommandType::IfAsk)) << name;
        // Strictly greater: the kinds must follow the palette's order, and no two may share a
        // position. Gaps between positions are allowed.
        EXPECT_GT(Vocabulary::categoryItemOf(info.type), previous) << name;
        previous = Vocabulary::categoryItemOf(info.type);
        // Goes the other way, from name to type, so the two lookups have to be inverses.
        EXPECT_EQ(vocabulary.findCommandIndex(name), info.type) << name;
        EXPECT_FALSE(LoadString(info.descriptionId).empty()) << name;
        // KindOfType must lead from each type back to the entry it came from. A type used by two
        // kinds would fail for one of them.
        EXPECT_EQ(KindOfType(info.type), info.kind);
    }
    // One text is compared in full, because the loop only proves that each description exists and
    // not that it belongs to its kind.
    EXPECT_EQ(LoadString(KindInfo(K::FileVer).descriptionId),
              "Create an IF condition based on the version number or date of a file on the end-user's system.");
    // Types that are not IF conditions give no kind at all, ELSE included although it belongs to
    // the same block.
    EXPECT_FALSE(KindOfType(CommandTypeOf("Else")));
    EXPECT_FALSE(KindOfType(CommandType::Unrecognised));
}

// Each kind's line from the construction defaults: the defaults and pick-list starts of the form.
TEST(IfCondition, DefaultsOfEveryKind)
{
    // The lines are unfinished on purpose: an empty amount leaves "< K", the unit alone. An absent
    // applyEnabled is a result of its own and differs from false. It is expected for Sys, Cpu,
    // FindModem, SoundCard and WinVer.
    const struct {
        K kind;
        std::string line;
        std::optional<bool> applyEnabled;
    } cases[] = {
        {K::Ask, R"(IF $ASK1$= "")", false},
        {K::Sys, "IF $SYSTEM$ = ", std::nullopt},
        {K::Cpu, "IF CPU() <= 80286", std::nullopt},
        {K::DiskSpace, R"(IF DISKSPACE("C") < K)", false},
        {K::DosVer, "IF DOSVER() <= ", false},
        {K::FileVer, R"(IF FILEVER("") < )", false},
        {K::FindModem, "IF FINDMODEM()", std::nullopt},
        {K::Group, "IF GROUP = ", false},
        {K::IsFile, R"~(IF ISFILE("(default)"))~", false},
        {K::Locate, R"(IF LOCATE(""))", false},
        {K::Memory, "IF MEMORY() < K", false},
        {K::Search, R"~(IF SEARCH("", "", "(none)", begin="(none)", end="(none)"))~", false},
        {K::SoundCard, "IF SOUNDCARD()", std::nullopt},
        {K::Video, "IF VIDEO() < ", false},
        {K::WinVer, "IF WINVER() <= 3.1", std::nullopt},
    };
    for (const auto& c : cases) {
        IfCondition condition;
        // Setting the kind alone is enough, because the object holds the fields of all kinds at
        // once and Format picks those of the current one.
        condition.kind = c.kind;
        // Format is called without Normalized here, which is why "(default)" and "(none)" appear
        // in the lines. This shows what the form starts with and not what would be stored.
        EXPECT_EQ(condition.Format(), c.line) << CommandTypeNames[static_cast<std::size_t>(KindInfo(c.kind).type)];
        EXPECT_EQ(condition.ApplyEnabled(), c.applyEnabled) << CommandTypeNames[static_cast<std::size_t>(KindInfo(c.kind).type)];
    }
    IfCondition range;
    range.kind = K::WinVer;
    // Mode 1 writes the two bounds in place of the operator and the single version. The bounds
    // have defaults of their own, 3.1 and 3.11, so the range is complete from the start.
    range.winVerMode = 1;
    EXPECT_EQ(range.Format(), "IF WINVER() = range(3.1, 3.11)");
}

TEST(IfCondition, ResetKeepsTheSearchAndFileVersionFields)
{
    // Every field set below gets a value other than its default, so a kept field and a reset one
    // can be told apart.
    IfCondition condition;
    condition.kind = K::Search;
    condition.searchMode = 1;
    condition.searchString = "s";
    condition.groupList = "1";
    condition.drive = "D";
    condition.searchSkip = ";";
    condition.keyPath = "HKEY_USERS\\";
    condition.recordVariable = "$ASK2$";
    condition.fileVerFile = "x.dll";
    condition.fileVerOperator = ">";
    condition.fileVerChoice = 1;
    condition.fileVerVersion = "1.0";
    // Reset is not a return to the construction state. The kind, the search mode and the fields
    // checked below as unchanged live on, and code that needs clean fields must start from a new
    // object.
    condition.Reset();
    EXPECT_EQ(condition.kind, K::Search);
    EXPECT_EQ(condition.searchMode, 1);
    // Not all search fields are kept: the string is cleared, while skip, key path and record
    // variable stay.
    EXPECT_EQ(condition.searchString, "");
    EXPECT_EQ(condition.groupList, "");
    // Goes back to its default "C" and not to an empty text, which would mean a condition without
    // a drive.
    EXPECT_EQ(condition.drive, "C");
    EXPECT_EQ(condition.searchSkip, ";");
    EXPECT_EQ(condition.keyPath, "HKEY_USERS\\");
    EXPECT_EQ(condition.recordVariable, "$ASK2$");
    EXPECT_EQ(condition.fileVerFile, "x.dll");
    EXPECT_EQ(condition.fileVerOperator, ">");
    EXPECT_EQ(condition.fileVerChoice, 1);
    EXPECT_EQ(condition.fileVerVersion, "1.0");
}

// Lines typed by hand, which the writer would not produce, and what the form shows for them.
TEST(IfCondition, HandTypedLinesReadAsMeant)
{
    // Each case checks one field, and a name that starts with "..." looks at another field of the
    // line before it. Among the rules shown: a digit inside the quoted drive is not the amount,
    // "network" counts only as the whole argument and not inside a path, and a missing closing
    // quote or parenthesis does not lose the value.
    const struct {
        const char* name;
        std::string line;
        Text field;
        std::string value;
    } cases[] = {
        {"a stripped trailing blank keeps the last digit", "IF MEMORY() < 640", &IfCondition::memAmount, "640"},
        {"... and reads the blank unit", "IF MEMORY() < 640", &IfCondition::memUnit, " "},
        {"a stripped disk line", "IF DISKSPACE() > 1200", &IfCondition::diskAmount, "1200"},
        {"a drive holding a digit is no amount", R"(IF DISKSPACE("$ASK1$") < 100K)", &IfCondition::diskAmount, "100"},
        {"... and stays the drive", R"(IF DISKSPACE("$ASK1$") < 100K)", &IfCondition::drive, "$ASK1$"},
        {"only a capital K is a unit", "IF MEMORY() < 16k", &IfCondition::memUnit, " "},
        {"network in another case", R"(IF LOCATE("a.dll", NetWork))", &IfCondition::locateWhere, "network"},
        {"local in another case", R"(IF LOCATE("a.dll", Local ))", &IfCondition::locateWhere, "local"},
        {"a path that holds network", R"(IF LOCATE("a.dll", C:\Networks\))", &IfCondition::locateWhere,
         "C:\\Networks\\"},
        {"a path that holds local", R"(IF LOCATE("a.dll", D:\local\bin))", &IfCondition::locateWhere, "D:\\local\\bin"},
        {"a range in capitals", "IF DOSVER() = RANGE(5.0, 6.22)", &IfCondition::dosHighest, "6.22"},
        {"a range without its parenthesis", "IF DOSVER() = range(5.0, 6.22", &IfCondition::dosHighest, "6.22"},
        {"a windows range with blanks", "IF WINVER() = range( 3.1 ,3.95 )", &IfCondition::winHighest, "Win 95"},
        {"the keyword in any case", "if winver() >= 3.5", &IfCondition::winVersion, "NT 3.5"},
        {"the sys variable", "IF $SYS3$=x", &IfCondition::sysVariable, "$SYS3$"},
        {"groups without an equals sign", "IF Group 01", &IfCondition::groupList, "01"},
        {"an unclosed quote runs to the end", R"(IF $ASK2$ = "yes)", &IfCondition::askValue, "yes"},
        {"greater-or-equal written backwards", "IF CPU() => 80386", &IfCondition::cpuOperator, "=>"},
        {"a short ask variable ends at its operator", R"(IF $ASK1= "Y")", &IfCondition::askVariable, "$ASK1"},
        {"a windows version that is no number", "IF WINVER() = x,y", &IfCondition::winVersion, "Win 3.1"},
    };
    for (const auto& c : cases) {
        IfCondition condition;
        // Such lines must be accepted and not merely tolerated: a false here would mean that the
        // editor cannot open them.
        ASSERT_TRUE(load(condition, c.line)) << c.name;
        EXPECT_EQ(condition.*c.field, c.value) << c.name;
    }
    IfCondition stripped;
    load(stripped, "IF MEMORY() < 640");
    // The line lost its trailing blank, which stands for the blank unit. Reading restores the
    // unit, so writing puts the blank back, and the stored line differs from the typed one by that
    // one character.
    EXPECT_EQ(stripped.Format(), "IF MEMORY() < 640 ");
}

TEST(IfCondition, UnknownKeysLeaveTheFieldsAlone)
{
    // The samples miss the pattern in different ways: an unknown key, IF without a key, other
    // commands, an empty line, a key joined to IF without a blank, and an IF that does not stand
    // at the start.
    for (const char* line : {"IF FOO() = 1", "IF", "ELSE", "ENDIF", "", "IFGROUP = 1", "REM IF"}) {
        IfCondition condition;
        // Values that differ from the defaults, so that a failed load that resets the object would
        // be noticed.
        condition.kind = K::Video;
        condition.videoColors = "256";
        // The result must be false and the object untouched. The caller relies on both to go on
        // showing the old condition.
        EXPECT_FALSE(load(condition, line)) << line;
        EXPECT_EQ(condition.kind, K::Video) << line;
        EXPECT_EQ(condition.videoColors, "256") << line;
    }
}

TEST(IfCondition, ASearchLineOfTheOtherFormReplacesTheFirst)
{
    IfCondition condition;
    // Fills the registry fields first, so that the second load has something to clear.
    ASSERT_TRUE(load(condition, R"(IF SEARCH(Registry, "HKEY_USERS\", "v", "$ASK1$"))"));
    // Loads over the same object. The two forms of SEARCH have separate fields, and a line of one
    // form has to empty those of the other, or the old key would still stand in the form.
    ASSERT_TRUE(load(condition, R"(IF SEARCH("s", "f.ini"))"));
    EXPECT_EQ(condition.searchMode, 0);
    EXPECT_EQ(condition.keyPath, "");
    ASSERT_FALSE(condition.Validate());
    EXPECT_EQ(condition.Normalized().Format(), R"(IF SEARCH("s", "f.ini"))");

    // Switching the mode by hand clears the file form too: the string loaded above disappears, and
    // skip holds its placeholder "(none)", not an empty text.
    condition.SetSearchMode(1);
    EXPECT_EQ(condition.searchString, "");
    EXPECT_EQ(condition.searchSkip, "(none)");
}

TEST(IfCondition, WindowsVersionNamesAndNumbers)
{
    // Blanks around the name are ignored. The number is the one used in scripts, so Win 95 is
    // written as 3.95.
    EXPECT_EQ(WinVersionNumber(" Win 95 "), "3.95");
    EXPECT_EQ(WinVersionNumber("NT 3.51"), "3.51");
    EXPECT_EQ(WinVersionNumber("win 95"), "3.1"); // case matters: not a listed name
    // An empty or unknown name falls back to 3.1, the first version, instead of failing.
    EXPECT_EQ(WinVersionNumber(""), "3.1");
    // A number that is not in the list passes through as it is, so a newer version in a script is
    // not changed by loading and storing it.
    EXPECT_EQ(WinVersionNumber("4.10"), "4.10");
    EXPECT_EQ(WinVersionName(" 3.11"), "Win 3.11");
    EXPECT_EQ(WinVersionName("4.0"), "NT 4.0");
    EXPECT_EQ(WinVersionName("4.10"), "4.10");
    EXPECT_EQ(WinVersionName(""), "Win 3.1");
    // Text that is neither a listed version nor a number takes the same fallback in this
    // direction.
    EXPECT_EQ(WinVersionName("4.x"), "Win 3.1");
    EXPECT_EQ(WinVersionNumber("Win 98"), "3.1");
    // For every listed version, number to name to number must give the start value. Two entries
    // with the same name or number would break this.
    for (const WinVersion& v : WinVersions)
        EXPECT_EQ(WinVersionNumber(WinVersionName(v.number)), v.number);
}

// A test case, not the program's own type. Inside this namespace the name hides halden::Refusal,
// which has to be written in full from here on.
struct Refusal {
    const char* name;
    K kind;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work on
    // the condition they are given.
    void (*setUp)(IfCondition&);
    std::optional<std::string> message; // nothing: passes; "": refused without a message
    // Stays 0 for silent refusals and also for some with a message, such as the disk and memory
    // amounts, which name no field.
    int controlId = 0;
    std::string line = {};              // the line written after passing, when given
};

HALDEN_STRING_RESTRICT_BEGIN
TEST(IfCondition, ChecksOfButtonOne)
{
    // The three range messages are shared by many cases. They are also given for text that is no
    // number, so "12a" and 40000 lead to the same words.
    const std::string integer99 = "Please enter an integer between 0 and 99.";
    const std::string integer32767 = "Please enter an integer between 0 and 32767.";
    const std::string dosNumber = "Please enter a number between 3.00 and 9.90.";
    // The cases sit on both sides of each rule. For DOS versions 9.9 passes as the upper bound,
    // while 10.0 and 2.1 are refused. In a group list empty pieces are dropped, so ",,7," becomes
    // 07, but a list with nothing left is refused silently. Numbers are rewritten as well: "007"
    // comes out as 07.
    const Refusal cases[] = {
        {"groups become two digits", K::Group, [](IfCondition& c) { c.groupList = "1,5, 12"; }, std::nullopt, 0,
         "IF GROUP = 01, 05, 12"},
        {"empty groups are left out", K::Group, [](IfCondition& c) { c.groupList = ",,7,"; }, std::nullopt, 0,
         "IF GROUP = 07"},
        {"a group keeps two digits", K::Group, [](IfCondition& c) { c.groupList = "007"; }, std::nullopt, 0,
         "IF GROUP = 07"},
        {"a group above 99", K::Group, [](IfCondition& c) { c.groupList = "1,100"; }, integer99, IfCondition::GroupList},
        {"a group that is no number", K::Group, [](IfCondition& c) { c.groupList = "1, x"; }, integer99,
         IfCondition::GroupList},
        {"commas only", K::Group, [](IfCondition& c) { c.groupList = ",,"; }, "", 0},
        {"blank pieces only", K::Group, [](IfCondition& c) { c.groupList = " , "; }, "", 0},
        {"no group list", K::Group, [](IfCondition&) {}, "", 0},
        {"ask without a value", K::Ask, [](IfCondition&) {}, "", 0},
        {"ask value with a quote", K::Ask, [](IfCondition& c) { c.askValue = "a\"b"; },
         "The text \"a\"b\" holds a double quote, which a script line cannot hold inside a value. Please remove it.",
         IfCondition::AskValue},
        {"sys without a value", K::Sys, [](IfCondition&) {}, "", 0},
        {"cpu without a processor", K::Cpu, [](IfCondition& c) { c.processor.clear(); }, "", 0},
        {"disk amount too large", K::DiskSpace, [](IfCondition& c) { c.diskAmount = "40000"; }, integer32767, 0},
        {"disk amount trimmed", K::DiskSpace, [](IfCondition& c) { c.diskAmount = " 20 "; }, std::nullopt, 0,
         R"(IF DISKSPACE("C") < 20K)"},
        {"memory amount with a letter", K::Memory, [](IfCondition& c) { c.memAmount = "12a"; }, integer32767, 0},
        {"memory without an amount", K::Memory, [](IfCondition&) {}, "", 0},
        {"dos 6.22", K::DosVer, [](IfCondition& c) { c.dosVersion = "6.22"; }, std::nullopt, 0,
         "IF DOSVER() <= 6.22"},
        {"dos 9.9 at its bound", K::DosVer, [](IfCondition& c) { c.dosVersion = "9.9"; }, std::nullopt, 0},
        {"dos 10.0", K::DosVer, [](IfCondition& c) { c.dosVersion = "10.0"; }, dosNumber, 0},
        {"dos 2.1", K::DosVer, [](IfCondition& c) { c.dosVersion = "2.1"; }, dosNumber, 0},
        {"dos 6.2a", K::DosVer, [](IfCondition& c) { c.dosVersion = "6.2a"; }, dosNumber, 0},
        {"dos range with a low bound too low", K::DosVer,
         [](IfCondition& c) {
             c.dosVerMode = 1;
             // Both bounds are given, so this is about the value: 2.0 lies below 3.00 and gets the
             // message.
             c.dosLowest = "2.0";
             c.dosHighest = "6.0";
         },
         dosNumber, 0},
        {"dos range without its highest", K::DosVer,
         [](IfCondition& c) {
             c.dosVerMode = 1;
             // The upper bound is still empty, and a missing value is refused without a message,
             // unlike a wrong one.
             c.dosLowest = "5.0";
         },
         "", 0},
        {"windows range", K::WinVer,
         [](IfCondition& c) {
             c.winVerMode = 1;
             // Only the upper bound is set. The lower one keeps its default, Win 3.1, which is
             // written as the number 3.1.
             c.winHighest = "NT 4.0";
         },
         std::nullopt, 0, "IF WINVER() = range(3.1, 4.0)"},
        {"file version without its version", K::FileVer,
         [](IfCondition& c) {
             c.fileVerFile = "x.dll";
             c.fileVerChoice = 1;
             // Choice 1 asks for the version, so the date that is filled in does not count and the
             // version is still missing.
             c.fileVerDate = "01/01/98";
         },
         "", 0},
        {"isfile gets its backslash", K::IsFile,
         [](IfCondition& c) {
             c.isFileName = "setup.ini";
             // Typed without a final backslash. One is put between directory and name, since the
             // two are joined into a single quoted path.
             c.isFileDir = "$WINDIR$";
         },
         std::nullopt, 0, R"(IF ISFILE("$WINDIR$\setup.ini"))"},
        {"isfile in the default directory", K::IsFile, [](IfCondition& c) { c.isFileName = "setup.ini"; },
         std::nullopt, 0, R"(IF ISFILE("setup.ini"))"},
        {"locate with a typed where", K::Locate,
         [](IfCondition& c) {
             c.locateFile = "a.dll";
             // A typed path is written without quotes, directly before the closing parenthesis.
             c.locateWhere = "C:\\Tools\\";
         },
         std::nullopt, 0, R"(IF LOCATE("a.dll", C:\Tools\))"},
        {"locate without a where", K::Locate,
         [](IfCondition& c) {
             c.locateFile = "a.dll";
             // Emptied explicitly. An empty place is refused, while the value "all" is the one
             // that leaves out the second argument.
             c.locateWhere.clear();
         },
         "", 0},
        {"video colors too many", K::Video, [](IfCondition& c) { c.videoColors = "70000"; }, integer32767,
         IfCondition::VideoColors},
        {"video resolution not a number", K::Video,
         [](IfCondition& c) {
             // Colors are empty and V is valid, so the refusal must point at H.
             c.videoH = "x";
             c.videoV = "480";
         },
         integer32767, IfCondition::VideoH},
        {"video H alone", K::Video, [](IfCondition& c) { c.videoH = "640"; }, "", 0},
        {"video colors and H alone write the colors", K::Video,
         [](IfCondition& c) {
             c.videoColors = "256";
             // H without V is no resolution. With colors present the line is still valid, and the
             // lone H is left out without a word. By itself, as in the case before, it is refused.
             c.videoH = "640";
         },
         std::nullopt, 0, "IF VIDEO() < 256"},
        {"search without a file", K::Search, [](IfCondition& c) { c.searchString = "s"; }, "", 0},
        {"search drops a lone begin", K::Search,
         [](IfCondition& c) {
             c.searchString = "s";
             c.searchFile = "f";
             // Begin and end are written only as a pair, so a begin without an end is dropped and
             // not refused.
             c.searchAfter = "[A]";
         },
         std::nullopt, 0, R"(IF SEARCH("s", "f"))"},
        {"search the registry with nothing given", K::Search, [](IfCondition& c) { c.SetSearchMode(1); },
         std::nullopt, 0, R"(IF SEARCH(Registry, "", "", ""))"},
        {"a registry key with a quote", K::Search,
         [](IfCondition& c) {
             c.SetSearchMode(1);
             // The mode is set first, because switching it can clear fields. The key is checked
             // for quotes although the registry form may otherwise be entirely empty.
             c.keyPath = "HKEY_USERS\\\"x";
         },
         "The text \"HKEY_USERS\\\"x\" holds a double quote, which a script line cannot hold inside a value. "
         "Please remove it.",
         IfCondition::KeyPath},
    };
    for (const Refusal& c : cases) {
        IfCondition condition;
        condition.kind = c.kind;
        c.setUp(condition);
        // A copy from before the check, since Validate may change the condition and the group case
        // needs the list as it was typed.
        const IfCondition before = condition;
        // The full name is needed because the case type above hides the program's type.
        const std::optional<halden::Refusal> refusal = condition.Validate();
        // Compares presence with presence and stops on a difference, so that neither optional is
        // read while empty in the branch below.
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.message) << c.name;
            EXPECT_EQ(refusal->field, c.controlId) << c.name;
            if (c.kind == K::Group) {
                // A refused list must not be half rewritten. For "1,100" the 1 is fine, but it may
                // not turn into 01 when the 100 fails.
                EXPECT_EQ(condition.groupList, before.groupList) << c.name << ": the list stays as typed";
            }
        } else if (!c.line.empty()) {
            // Reached only for accepted cases that name a line. Without one, as for DOS 9.9,
            // passing is all that is tested.
            EXPECT_EQ(condition.Normalized().Format(), c.line) << c.name;
        }
    }
}
HALDEN_STRING_RESTRICT_END

HALDEN_STRING_RESTRICT_BEGIN
TEST(IfCondition, ButtonOneFollowsTheRequiredTexts)
{
    // These cases test whether the required texts are filled in, not whether their values are
    // right. That second question belongs to Validate, and the two do not agree everywhere.
    const struct {
        const char* name;
        K kind;
        void (*setUp)(IfCondition&);
        bool enabled;
    } cases[] = {
        {"video colors alone", K::Video, [](IfCondition& c) { c.videoColors = "256"; }, true},
        {"video H and V", K::Video,
         [](IfCondition& c) {
             c.videoH = "640";
             c.videoV = "480";
         },
         true},
        {"video colors and H", K::Video,
         [](IfCondition& c) {
             c.videoColors = "256";
             // The button stays off for colors with a lone H, although Validate accepts the same
             // fields and writes the colors alone.
             c.videoH = "640";
         },
         false},
        {"dos range needs both bounds", K::DosVer,
         [](IfCondition& c) {
             c.dosVerMode = 1;
             // A range counts as filled in only with both texts, and the upper one is empty here.
             c.dosLowest = "5.0";
         },
         false},
        {"dos version", K::DosVer, [](IfCondition& c) { c.dosVersion = "6"; }, true},
        {"file date chosen, version given", K::FileVer,
         [](IfCondition& c) {
             c.fileVerFile = "x.dll";
             // The choice is still at its default, the date, so a version in the other field does
             // not help.
             c.fileVerVersion = "1.0";
         },
         false},
        {"file version chosen and given", K::FileVer,
         [](IfCondition& c) {
             c.fileVerFile = "x.dll";
             // The same fields as in the case before, but now the choice points at the version,
             // and that is enough.
             c.fileVerChoice = 1;
             c.fileVerVersion = "1.0";
         },
         true},
        {"registry search needs all three", K::Search,
         [](IfCondition& c) {
             c.searchMode = 1;
             c.keyPath = "HKEY_USERS";
             // The record variable is missing. Key, value name and variable are all required here,
             // whereas Validate lets an empty registry search pass.
             c.valueName = "v";
         },
         false},
        {"file search", K::Search,
         [](IfCondition& c) {
             c.searchString = "s";
             // String and file suffice. Skip, begin and end are optional and hold their
             // placeholders.
             c.searchFile = "f";
         },
         true},
    };
    for (const auto& c : cases) {
        IfCondition condition;
        condition.kind = c.kind;
        c.setUp(condition);
        // The expected value is wrapped in an optional, so an empty result fails even where false
        // is expected.
        EXPECT_EQ(condition.ApplyEnabled(), std::optional<bool>(c.enabled)) << c.name;
    }
}
HALDEN_STRING_RESTRICT_END

} // namespace
} // namespace halden
