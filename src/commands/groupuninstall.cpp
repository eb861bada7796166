// The program group and uninstall commands' lines.
#include "commands/groupuninstall.h"

#include "commands/commandline.h"
#include "platform/asciicase.h"

namespace halden {

WinGroupForm WinGroupForm::Parse(const CScriptString& line)
{
    WinGroupForm form;
    line.GetArg(0, form.m_groupName);
    line.GetOption("prompt", form.m_prompt);
    line.GetOption("caption", form.m_caption);
    ShowNone(form.m_groupName);
    ShowDefault(form.m_prompt);
    ShowDefault(form.m_caption);
    return form;
}

std::optional<Refusal> WinGroupForm::Validate()
{
    StripNone(m_groupName);
    StripDefault(m_prompt);
    StripDefault(m_caption);
    return CheckScriptValues({{m_groupName, kGroupNameId}, {m_prompt, kPromptId}, {m_caption, kCaptionId}});
}

std::string WinGroupForm::Format() const
{
    std::string name = m_groupName, prompt = m_prompt, caption = m_caption;
    StripNone(name);
    StripDefault(prompt);
    StripDefault(caption);
    CommandLineWriter line("WINGROUP");
    line.Quoted(name);
    if (!prompt.empty())
        line.QuotedOption("prompt", prompt);
    if (!caption.empty())
        line.QuotedOption("caption", caption);
    return line.Line();
}

UninstallForm UninstallForm::Parse(const CScriptString& line)
{
    UninstallForm form;
    form.m_makeIcon = line.HasWord("makeicon");
    form.m_removeGroup = line.HasWord("removegroup");
    std::string first;
    if (line.GetArg(0, first) && !platform::equalsNoCase(first, "makeicon")
        && !platform::equalsNoCase(first, "removegroup"))
        form.m_answer = first;
    return form;
}

std::string UninstallForm::Format() const
{
    CommandLineWriter line("UNINSTALL");
    line.Item(m_answer);
    if (m_makeIcon)
        line.Item("makeicon");
    if (m_removeGroup)
        line.Item("removegroup");
    return line.Line();
}

} // namespace halden
