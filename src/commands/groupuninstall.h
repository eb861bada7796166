// The program group and uninstall commands without their forms: WINGROUP: (the group the end
// user picks for the installation's icons, with a suggestion, prompt and caption) and
// UNINSTALL: (an uninstall program, its icon, and whether it removes the program groups).
// Neither has a required field.
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <optional>
#include <string>

namespace halden {

struct WinGroupForm {
    static constexpr int kGroupNameId = 1073;
    static constexpr int kPromptId = 1069;
    static constexpr int kCaptionId = 1284;

    std::string m_groupName = std::string(LoadString(IDS_NONE));
    std::string m_prompt = std::string(LoadString(IDS_DEFAULT));
    std::string m_caption = std::string(LoadString(IDS_DEFAULT));

    // The group name is argument 0, prompt= and caption= the options; empty ones show their
    // placeholders.
    static WinGroupForm Parse(const CScriptString& line);
    // The placeholders stand for empty values; each value must fit a quoted value.
    std::optional<Refusal> Validate();
    // WINGROUP: "name" (two double quotes when empty)[, prompt="..."][, caption="..."].
    std::string Format() const;
};

struct UninstallForm {
    static constexpr int kMakeIconId = 1592;
    static constexpr int kRemoveGroupId = 1593;

    // The first argument as loaded ("yes", or another answer a script gave): Modify writes it
    // back unchanged, a new line says yes.
    std::string m_answer = "yes";
    bool m_makeIcon = true;
    bool m_removeGroup = false;

    // The boxes from the words makeicon and removegroup in any case; the first argument is kept
    // unless it is missing or one of those words.
    static UninstallForm Parse(const CScriptString& line);
    // The form's Reset: a new line says yes; the boxes keep what they show.
    void Reset() { m_answer = "yes"; }
    // UNINSTALL: <answer>[, makeicon][, removegroup].
    std::string Format() const;
};

} // namespace halden
