// WINITEM: and SHORTCUT: lines of the program item and shortcut editors.
#include "commands/programitem.h"

#include "commands/commandtext.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

constexpr std::string_view kEnterData = "Please enter data in:\n"
                                        "  Program Group\n"
                                        "  Item name\n"
                                        "  Command line";

} // namespace

WinitemCommand ParseWinitemLine(std::string_view text)
{
    const CScriptString line(text);
    WinitemCommand fields;
    fields.group = ArgOf(line, 0);
    fields.commandLine = ArgOf(line, 1);
    fields.itemName = ArgOf(line, 2);
    fields.workDir = OptionOf(line, "dir");
    fields.iconFile = OptionOf(line, "icon");
    if (line.FindOption("iconindex") >= 0)
        fields.iconIndex = OptionOf(line, "iconindex");
    fields.parameters = OptionOf(line, "para");
    fields.mode = line.HasArgument("replace", 3)  ? ItemMode::Replace
                  : line.HasArgument("remove", 3) ? ItemMode::Remove
                                                   : ItemMode::Add;
    fields.allUsers = line.HasArgument("allusers", 3);
    return fields;
}

std::optional<Refusal> ValidateWinitem(WinitemCommand& fields)
{
    if (fields.group.empty())
        return Refusal {};
    if (fields.mode == ItemMode::Remove) {
        fields.commandLine.clear();
        fields.parameters.clear();
        fields.workDir.clear();
        fields.iconFile.clear();
        fields.iconIndex.clear();
    } else {
        if (fields.commandLine.empty() != fields.itemName.empty())
            return Refusal {std::string(kEnterData), 0};
        if (auto refusal = CheckIntegerField(fields.iconIndex, IDC_WINITEM_ICON_INDEX, 0, 32767))
            return refusal;
        const bool extras = !fields.parameters.empty() || !fields.workDir.empty() || !fields.iconFile.empty();
        if (extras && fields.commandLine.empty())
            return Refusal {std::string(kEnterData), 0};
        if (fields.iconIndex == "1")
            fields.iconIndex.clear();
    }
    return CheckScriptValues({{fields.group, IDC_WINITEM_GROUP},
                              {fields.commandLine, IDC_WINITEM_COMMAND_LINE},
                              {fields.itemName, IDC_WINITEM_ITEM_NAME},
                              {fields.workDir, IDC_WINITEM_WORK_DIR},
                              {fields.iconFile, IDC_WINITEM_ICON_FILE},
                              {fields.parameters, IDC_WINITEM_PARAMETERS}});
}

std::string FormatWinitemLine(const WinitemCommand& fields)
{
    std::string line = "WINITEM: \"" + fields.group + "\", \"" + fields.commandLine + "\", \"" + fields.itemName + '"';
    AppendQuotedOption(line, "dir", fields.workDir);
    AppendQuotedOption(line, "icon", fields.iconFile);
    AppendOption(line, "iconindex", fields.iconIndex);
    AppendQuotedOption(line, "para", fields.parameters);
    if (fields.mode == ItemMode::Replace)
        line += ", replace";
    else if (fields.mode == ItemMode::Remove)
        line += ", remove";
    if (fields.allUsers)
        line += ", allusers";
    return line;
}

ShortcutCommand ParseShortcutLine(std::string_view text)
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
    for (std::string_view state : {"minimized", "maximized", "normal"})
        if (fields.window.empty() && line.find(", " + std::string(state)) != std::string::npos)
            fields.window = state;
    return fields;
}

std::optional<Refusal> ValidateShortcut(const ShortcutCommand& fields)
{
    if (fields.commandLine.empty() || fields.shortcutName.empty())
        return Refusal {};
    return CheckScriptValues({{fields.commandLine, IDC_SHORTCUT_COMMAND_LINE},
                              {fields.shortcutName, IDC_SHORTCUT_NAME},
                              {fields.parameters, IDC_SHORTCUT_PARAMETERS},
                              {fields.startDir, IDC_SHORTCUT_START_DIR},
                              {fields.iconFile, IDC_SHORTCUT_ICON_FILE},
                              {fields.iconIndex, IDC_SHORTCUT_ICON_INDEX}});
}

std::string FormatShortcutLine(const ShortcutCommand& fields)
{
    std::string line = "SHORTCUT: \"" + fields.commandLine + "\", \"" + fields.shortcutName + '"';
    AppendQuotedOption(line, "para", fields.parameters);
    AppendQuotedOption(line, "dir", fields.startDir);
    AppendQuotedOption(line, "icon", fields.iconFile);
    AppendQuotedOption(line, "iconindex", fields.iconIndex);
    if (!fields.window.empty())
        line += ", " + fields.window;
    if (fields.allUsers)
        line += ", allusers";
    return line;
}

} // namespace halden
