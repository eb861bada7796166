// The program group and uninstall commands without their forms: WINGROUP: (the group the end
// user picks for the installation's icons, with a suggestion, prompt and caption) and
// UNINSTALL: (an uninstall program, its icon, and whether it removes the program groups).
// Neither has a required field.
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

struct WinGroupCommand {
    std::string groupName = std::string(LoadString(IDS_NONE));
    std::string prompt = std::string(LoadString(IDS_DEFAULT));
    std::string caption = std::string(LoadString(IDS_DEFAULT));

    // The fields a refusal names.
    enum Field : int { NoField = 0, GroupName, Prompt, Caption };

    // The group name is argument 0, prompt= and caption= the options; empty ones show their
    // placeholders.
    static WinGroupCommand Parse(std::string_view line);
    // The placeholders stand for empty values; each value must fit a quoted value.
    std::optional<Refusal> Validate() const;
    // WINGROUP: "name" (two double quotes when empty)[, prompt="..."][, caption="..."].
    std::string Format() const;

private:
    // The fields as they are written: a placeholder stands for an empty field.
    WinGroupCommand Stored() const;
};

struct UninstallCommand {
    // The first argument as loaded ("yes", or another answer a script gave): Modify writes it
    // back unchanged, a new line says yes.
    std::string answer = "yes";
    bool makeIcon = true;
    bool removeGroup = false;

    // The field a refusal names.
    enum Field : int { NoField = 0, Answer };

    // The boxes from the words makeicon and removegroup in any case; the first argument is kept
    // unless it is missing or one of those words.
    static UninstallCommand Parse(std::string_view line);
    // The answer is written unquoted: one holding a comma, a double quote or a line break would
    // read back as another, and is refused with a message.
    std::optional<Refusal> Validate() const { return CheckUnquotedValue(answer, Answer, "uninstall answer"); }
    // UNINSTALL: <answer>[, makeicon][, removegroup].
    std::string Format() const;
};

} // namespace halden
