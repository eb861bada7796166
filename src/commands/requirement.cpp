// The requirement commands' lines.
#include "commands/requirement.h"

#include "commands/commandline.h"
#include "platform/asciicase.h"

namespace halden {

void MinDiskSpaceForm::Load(const CScriptString& line)
{
    Reset();
    line.GetArg(0, m_amount);
    line.GetArg(1, m_groupId);
    if (!m_amount.empty()) {
        const char last = platform::toUpperAscii(m_amount.back());
        if (last == 'K' || last == 'M') {
            m_unit = std::string(1, last);
            m_amount.pop_back();
        }
    }
}

std::optional<Refusal> MinDiskSpaceForm::Validate() const
{
    if (m_amount.empty() || m_groupId.size() > kGroupIdMaxLength)
        return Refusal {};
    return std::nullopt;
}

std::string MinDiskSpaceForm::Format() const
{
    CommandLineWriter line("MINDISKSPACE");
    line.Item(m_amount + m_unit);
    if (!m_groupId.empty())
        line.Item(m_groupId);
    return line.Line();
}

MinCpuTypeForm MinCpuTypeForm::Parse(const CScriptString& line)
{
    MinCpuTypeForm form;
    form.Reset();
    line.GetArg(0, form.m_cpu);
    return form;
}

std::string MinCpuTypeForm::Format() const { return CommandLineWriter("MINCPUTYPE").Item(m_cpu).Line(); }

} // namespace halden
