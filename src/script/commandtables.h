// The script language's vocabulary as constant data: the command types with their names, help
// ids, aliases and example records (one row each, in script/commandrows.inc), the palette's
// categories made from them, the block keywords and the Prompts keywords. Everything derived
// from these tables (and every table that changes at run time) is computed by halden::Vocabulary.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

// A command type: one enumerator per row of script/commandrows.inc, then the two kinds of row
// that no table row describes. Code names a type by its enumerator or CommandTypeOf("name");
// what number a type has is nobody's business but this table's.
enum class CommandType : std::int16_t {
#define HALDEN_HEADING(id, text, open) id##Heading,
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...) id,
#define HALDEN_EXAMPLE(id, what, record)
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
    // A line that is empty or whose keyword matches nothing.
    Unrecognised = 100,
    // A row inside a block after its begin row (up to and including the end row).
    BlockBody = 101,
    // No type at all: a row outside the script, a palette row past the end, no editor yet.
    None = -1,
};

// What the build takes from a line of a type into Temp.zpk. The build finds the line by the
// keyword it is written with: the type's alias prefixes, or its name and a colon when it has none.
enum class PackedFiles : std::uint8_t {
    Nothing,
    FirstArgument,        // the first value after the colon: a screen's picture, a sound
    BitmapAndTextOptions, // the values of the options bmpfile and txtfile
    EveryArgument,        // every value after the first blank: an animation's frames
    FileLine,             // a FILE: line: its options popbmp and sound, and its own file
};

// One row of the table: a category heading (help id 0, nothing packed, no aliases) or a command.
struct CommandRow {
    CommandType type;
    std::string_view name;
    bool heading;
    bool openAtStart; // a heading's category is open when the program starts
    int helpId;
    PackedFiles packedFiles;
    std::array<std::string_view, 2> aliases;
};

inline constexpr CommandRow CommandRows[] = {
#define HALDEN_HEADING(id, text, open) {CommandType::id##Heading, text, true, open, 0, PackedFiles::Nothing, {}},
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...) \
    {CommandType::id, name, false, false, help, PackedFiles::packs, {__VA_ARGS__}},
#define HALDEN_EXAMPLE(id, what, record)
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
};

// An example record of a command: what it shows, and the record's rows joined with CR LF (a
// block record's rows include its end row). Its editor loads it and stores it back unchanged.
struct CommandExample {
    CommandType type;
    std::string_view name;
    std::string_view record;
};

// The example records of the rows, in palette order.
inline constexpr CommandExample CommandExamples[] = {
#define HALDEN_HEADING(id, text, open)
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...)
#define HALDEN_EXAMPLE(id, what, record) {CommandType::id, what, record},
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
};

// Rows of the table, headings included: the types 0 .. CommandTypeCount - 1 are its rows.
constexpr int CommandTypeCount = static_cast<int>(std::size(CommandRows));
static_assert(CommandTypeCount < static_cast<int>(CommandType::Unrecognised));

// The row index of a type and the type of a row index; IsRowType tells whether a type has a row
// (no heading or command is Unrecognised, BlockBody or None).
constexpr int RowIndexOf(CommandType type) { return static_cast<int>(type); }
constexpr CommandType TypeOfRow(int index) { return static_cast<CommandType>(index); }
constexpr bool IsRowType(CommandType type)
{
    return RowIndexOf(type) >= 0 && RowIndexOf(type) < CommandTypeCount;
}

constexpr int countHeadings()
{
    int headings = 0;
    for (const CommandRow& row : CommandRows)
        headings += row.heading ? 1 : 0;
    return headings;
}
constexpr int CategoryCount = countHeadings();
constexpr int BlockCount = 6;
constexpr int PromptCount = 36;

// Longest text a name or heading field holds (the fields are 21 characters with the terminator).
constexpr std::size_t TypeNameMaxLength = 20;

// The names of the rows, each at its type's row index: six entries are category headings.
inline constexpr std::array<std::string_view, CommandTypeCount> CommandTypeNames = [] {
    std::array<std::string_view, CommandTypeCount> names {};
    for (int i = 0; i < CommandTypeCount; ++i)
        names[i] = CommandRows[i].name;
    return names;
}();

// The command type named `name` exactly, found while compiling: code names a type by its name
// (CommandTypeOf("BlankLine")) and a misspelt name does not compile.
consteval CommandType CommandTypeOf(std::string_view name)
{
    for (const CommandRow& row : CommandRows)
        if (row.name == name)
            return row.type;
    // Reaching a throw is no constant expression: the compiler stops here.
    throw "no command type has this name";
}

// The row of a type; null for Unrecognised, BlockBody and None.
constexpr const CommandRow* FindCommandRow(CommandType type)
{
    return IsRowType(type) ? &CommandRows[RowIndexOf(type)] : nullptr;
}

namespace halden {

// The help context of a command type, its row's help id (from Title's 3000 on); 0, the
// help contents, for a heading and for anything outside the table.
constexpr int HelpContextOf(CommandType type)
{
    const CommandRow* row = FindCommandRow(type);
    return row ? row->helpId : 0;
}

} // namespace halden

// The commands whose editors write a multi-line text into their row (the script saves its
// line breaks as backslash-n continuations and its reader joins them again).
inline constexpr std::array<CommandType, 3> MultiLineTextTypes = {
    CommandType::Directory, CommandType::Ask, CommandType::Prompts};

// The palette's order: the types of its rows, headings included, as the palette lists them with
// every category open.
inline constexpr std::array<CommandType, CommandTypeCount> PaletteOrder = [] {
    std::array<CommandType, CommandTypeCount> order {};
    for (int i = 0; i < CommandTypeCount; ++i)
        order[i] = CommandRows[i].type;
    return order;
}();

// The headings again, in category order; the palette draws them and the language switch
// replaces them here and in the names alike.
inline constexpr std::array<std::string_view, CategoryCount> CategoryHeadings = [] {
    std::array<std::string_view, CategoryCount> headings {};
    int c = 0;
    for (const CommandRow& row : CommandRows)
        if (row.heading)
            headings[c++] = row.name;
    return headings;
}();

// Palette rows of each category, heading included; a category's commands follow its heading.
inline constexpr std::array<int, CategoryCount> CategoryRowCounts = [] {
    std::array<int, CategoryCount> counts {};
    int c = -1;
    for (const CommandRow& row : CommandRows) {
        c += row.heading ? 1 : 0;
        ++counts[c];
    }
    return counts;
}();
static_assert(CommandRows[0].heading, "the first row heads a category");

// Which categories are open when the program starts.
inline constexpr std::array<bool, CategoryCount> CategoryExpandedAtStart = [] {
    std::array<bool, CategoryCount> open {};
    int c = 0;
    for (const CommandRow& row : CommandRows)
        if (row.heading)
            open[c++] = row.openAtStart;
    return open;
}();

// A line that does not begin with a type name is still recognised by the rows' alias prefixes,
// tried in row order against the start of the whole line.
struct CommandAlias {
    std::string_view prefix;
    CommandType type;
};

constexpr std::size_t countAliases()
{
    std::size_t count = 0;
    for (const CommandRow& row : CommandRows)
        for (const std::string_view& alias : row.aliases)
            count += alias.empty() ? 0 : 1;
    return count;
}

inline constexpr std::array<CommandAlias, countAliases()> CommandAliases = [] {
    std::array<CommandAlias, countAliases()> aliases {};
    std::size_t i = 0;
    for (const CommandRow& row : CommandRows)
        for (const std::string_view& alias : row.aliases)
            if (!alias.empty())
                aliases[i++] = {alias, row.type};
    return aliases;
}();

// No alias begins with another type's alias (ignoring case), so the order in which they are
// tried never decides a line's type.
constexpr bool aliasesExclusive()
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const CommandAlias& a : CommandAliases)
        for (const CommandAlias& b : CommandAliases) {
            if (a.type == b.type || b.prefix.size() < a.prefix.size())
                continue;
            bool begins = true;
            for (std::size_t k = 0; k < a.prefix.size() && begins; ++k)
                begins = upper(a.prefix[k]) == upper(b.prefix[k]);
            if (begins)
                return false;
        }
    return true;
}
static_assert(aliasesExclusive(), "an alias prefix begins another type's alias");

// The six block commands. A row whose type is a block type opens a block, which runs to the
// first later row that begins with the block's end keyword. The block types are found by
// classifying the begin keywords.
inline constexpr std::array<std::string_view, BlockCount> BlockBeginKeywords = {
    "BeginFirstScreen", "BeginLastScreen", "ExitMessage", "BeginGroup", "BeginRegistry", "PopMessage",
};
inline constexpr std::array<std::string_view, BlockCount> BlockEndKeywords = {
    "EndFirstScreen", "EndLastScreen", "Exit", "EndGroup", "EndRegistry", "EndPop",
};

// The keywords of the Prompts command, each with the string-table id of its default text (the
// text itself is the string table's, strings/stringtable.h; the Prompts form gives each keyword
// its controls). A line beginning with a keyword is a Prompts line; the default texts are shown
// and written as they are, never used as a format.
struct PromptKeyword {
    std::string_view keyword;
    int stringId;
};

inline constexpr std::array<PromptKeyword, PromptCount> PromptKeywords = {{
    {"AutoExecPrompt", 38},
    {"BadDrivePrompt", 39},
    {"CancelPrompt", 40},
    {"ConfigPrompt", 41},
    {"CopyFilePrompt", 42},
    {"FileExistPrompt", 44},
    {"FileNotFoundPrompt", 45},
    {"IniFilePrompt", 46},
    {"InsertDiskPrompt", 47},
    {"LocatePrompt", 48},
    {"NoGroupPrompt", 49},
    {"NoSpacePrompt", 50},
    {"OkPrompt", 51},
    {"QuitPrompt", 52},
    {"RebootPrompt", 53},
    {"ReplaceLockFilePrompt", 67},
    {"UninstallBeginPrompt", 54},
    {"UninstallEndPrompt", 55},
    {"UninstallTitlePrompt", 56},
    {"CopyTitlePrompt", 68},
    {"BrowseButtonPrompt", 69},
    {"BrowseCaptionPrompt", 71},
    {"BrowseDirPrompt", 72},
    {"BrowseDrivePrompt", 73},
    {"NoPrompt", 74},
    {"YesPrompt", 75},
    {"NextPrompt", 98},
    {"BackPrompt", 99},
    {"FinishPrompt", 100},
    {"InsertDiskCaption", 1865},
    {"NoAllPrompt", 1872},
    {"ReplaceFileCaption", 1873},
    {"WarningCaption", 1874},
    {"YesAllPrompt", 1875},
    {"RecoverPrompt", 1879},
    {"InstallToPrompt", 1878},
}};
