// The program group and uninstall commands' lines.
#include "commands/groupuninstall.h"

#include "commands/linewriter.h"
#include "platform/asciicase.h"
#include "script/scriptstring.h"

namespace halden {

// Converts the program group and uninstall commands between script lines and editor fields. For
// the group command, Parse passes the values through ShowNone and ShowDefault for display, and
// Stored reverses this on a copy before Validate or Format uses them. The uninstall command has no
// such step: its answer and two words are read and written directly.
WinGroupCommand WinGroupCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    WinGroupCommand command;
    line.GetArg(0, command.groupName);
    line.GetOption("prompt", command.prompt);
    line.GetOption("caption", command.caption);
    ShowNone(command.groupName);
    ShowDefault(command.prompt);
    ShowDefault(command.caption);
    return command;
}

WinGroupCommand WinGroupCommand::Stored() const
{
    WinGroupCommand stored = *this;
    StripNone(stored.groupName);
    StripDefault(stored.prompt);
    StripDefault(stored.caption);
    return stored;
}

std::optional<Refusal> WinGroupCommand::Validate() const
{
    const WinGroupCommand s = Stored();
    // Checks the stripped values, the same ones Format writes, rather than the displayed ones.
    return CheckScriptValues({{s.groupName, GroupName}, {s.prompt, Prompt}, {s.caption, Caption}});
}

std::string WinGroupCommand::Format() const
{
    const WinGroupCommand s = Stored();
    LineWriter line("WINGROUP");
    line.Quoted(s.groupName);
    // Tested after stripping, so a field that Stored emptied leaves its option out. The group name
    // is written in either case.
    if (!s.prompt.empty())
        line.QuotedOption("prompt", s.prompt);
    if (!s.caption.empty())
        line.QuotedOption("caption", s.caption);
    return line.Line();
}

UninstallCommand UninstallCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    UninstallCommand command;
    command.makeIcon = line.HasWord("makeicon");
    command.removeGroup = line.HasWord("removegroup");
    std::string first;
    // The answer is optional on the line: when the first argument is already makeicon or
    // removegroup, in any case, the answer keeps its default.
    if (line.GetArg(0, first) && !platform::equalsNoCase(first, "makeicon")
        && !platform::equalsNoCase(first, "removegroup"))
        command.answer = first;
    return command;
}

std::string UninstallCommand::Format() const
{
    LineWriter line("UNINSTALL");
    // The answer goes first because Parse looks for it only at argument 0.
    line.Item(answer);
    if (makeIcon)
        line.Item("makeicon");
    if (removeGroup)
        line.Item("removegroup");
    return line.Line();
}

} // namespace halden
