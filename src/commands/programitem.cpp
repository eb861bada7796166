// WINITEM: and SHORTCUT: lines of the program item and shortcut editors.
#include "commands/programitem.h"

#include "commands/commandtext.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

// Both commands are read by position first and by option name after that, and written back in a
// fixed order. A WINITEM passes through Stored on its way to the value checks and to Format, so
// both see the same reduced values. A SHORTCUT has no such step: its fields are checked and
// written as they stand.
constexpr std::string_view kEnterData = "Please enter data in:\n"
                                        "  Program Group\n"
                                        "  Item name\n"
                                        "  Command line";

} // namespace

WinitemCommand WinitemCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    WinitemCommand fields;
    fields.group = ArgOf(line, 0);
    fields.commandLine = ArgOf(line, 1);
    fields.itemName = ArgOf(line, 2);
    fields.workDir = OptionOf(line, "dir");
    fields.iconFile = OptionOf(line, "icon");
    // Assigned only when the line has the option; otherwise the field keeps its initial value.
    if (line.FindOption("iconindex") >= 0)
        fields.iconIndex = OptionOf(line, "iconindex");
    fields.parameters = OptionOf(line, "para");
    // Replace is tested first and wins when a line holds both words; a line with neither adds the
    // item.
    fields.mode = line.HasArgument("replace", 3)  ? ItemMode::Replace
                  : line.HasArgument("remove", 3) ? ItemMode::Remove
                                                   : ItemMode::Add;
    fields.allUsers = line.HasArgument("allusers", 3);
    return fields;
}

WinitemCommand WinitemCommand::Stored() const
{
    WinitemCommand stored = *this;
    // A removal keeps only the group, the item name and the flags; whatever else the form still
    // holds stays out of the line.
    if (mode == ItemMode::Remove) {
        stored.commandLine.clear();
        stored.parameters.clear();
        stored.workDir.clear();
        stored.iconFile.clear();
        stored.iconIndex.clear();
    } else {
        // Trimmed before the comparison, so " 1 " counts as 1 too and is stored as empty.
        stored.iconIndex = TrimWhiteSpace(iconIndex);
        if (stored.iconIndex == "1")
            stored.iconIndex.clear();
    }
    return stored;
}

std::optional<Refusal> WinitemCommand::Validate() const
{
    if (group.empty())
        return Refusal {};
    // Stored empties these fields for a removal, so a leftover icon index such as "abc" does not
    // block it.
    if (mode != ItemMode::Remove) {
        // Both or neither: a group alone passes, a command line without an item name does not.
        if (commandLine.empty() != itemName.empty())
            return Refusal {std::string(kEnterData), NoField};
        std::string index = iconIndex;
        if (auto refusal = CheckIntegerField(index, IconIndex, 0, 32767))
            return refusal;
        // After the check above, an empty command line means the item name is empty too. This
        // refuses a group-only line that still carries parameters, a directory or an icon.
        const bool extras = !parameters.empty() || !workDir.empty() || !iconFile.empty();
        if (extras && commandLine.empty())
            return Refusal {std::string(kEnterData), NoField};
    }
    const WinitemCommand s = Stored();
    // The icon index is not in this list: it has passed the integer check, or a removal has
    // emptied it.
    return CheckScriptValues({{s.group, Group},
                              {s.commandLine, CommandLine},
                              {s.itemName, ItemName},
                              {s.workDir, WorkDir},
                              {s.iconFile, IconFile},
                              {s.parameters, Parameters}});
}

std::string WinitemCommand::Format() const
{
    const WinitemCommand s = Stored();
    // The three values are written even when empty, because Parse finds them by position. A
    // removal gives "Tools", "", "App", remove, which keeps the item name at argument 2.
    std::string line = "WINITEM: \"" + s.group + "\", \"" + s.commandLine + "\", \"" + s.itemName + '"';
    AppendQuotedOption(line, "dir", s.workDir);
    AppendQuotedOption(line, "icon", s.iconFile);
    AppendOption(line, "iconindex", s.iconIndex);
    AppendQuotedOption(line, "para", s.parameters);
    if (mode == ItemMode::Replace)
        line += ", replace";
    else if (mode == ItemMode::Remove)
        line += ", remove";
    if (allUsers)
        line += ", allusers";
    return line;
}

ShortcutCommand ShortcutCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    ShortcutCommand fields;
    fields.commandLine = ArgOf(line, 0);
    fields.shortcutName = ArgOf(line, 1);
    fields.parameters = OptionOf(line, "para");
    fields.startDir = OptionOf(line, "dir");
    fields.iconFile = OptionOf(line, "icon");
    fields.iconIndex = OptionOf(line, "iconindex");
    fields.allUsers = line.HasArgument("allusers", 2);
    // The first state of this list that is found wins, wherever it stands in the line. The search
    // needs the comma and single blank that Format writes before the word.
    for (std::string_view state : {"minimized", "maximized", "normal"})
        if (fields.window.empty() && line.find(", " + std::string(state)) != std::string::npos)
            fields.window = state;
    return fields;
}

std::optional<Refusal> ShortcutCommand::Validate() const
{
    if (commandLine.empty() || shortcutName.empty())
        return Refusal {};
    // The window state is written without quotes, so it must be empty or a word of the list.
    if (auto refusal = CheckListedOrEmpty(window, ShortcutWindowStates, Window))
        return refusal;
    return CheckScriptValues({{commandLine, CommandLine},
                              {shortcutName, ShortcutName},
                              {parameters, Parameters},
                              {startDir, StartDir},
                              {iconFile, IconFile},
                              {iconIndex, IconIndex}});
}

std::string ShortcutCommand::Format() const
{
    std::string line = "SHORTCUT: \"" + commandLine + "\", \"" + shortcutName + '"';
    AppendQuotedOption(line, "para", parameters);
    AppendQuotedOption(line, "dir", startDir);
    AppendQuotedOption(line, "icon", iconFile);
    AppendQuotedOption(line, "iconindex", iconIndex);
    // An empty state adds no word, and such a line loads with an empty state again.
    if (!window.empty())
        line += ", " + window;
    if (allUsers)
        line += ", allusers";
    return line;
}

} // namespace halden
