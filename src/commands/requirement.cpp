// The requirement commands' lines.
#include "commands/requirement.h"

#include "commands/linewriter.h"
#include "platform/asciicase.h"

namespace halden {

MinDiskSpaceCommand MinDiskSpaceCommand::Parse(std::string_view text)
{
    MinDiskSpaceCommand form;
    const CScriptString line {std::string(text)};
    line.GetArg(0, form.m_amount);
    line.GetArg(1, form.m_groupId);
    // back() and pop_back() need a character to work on, hence the test. One letter is taken at
    // most: "20m" becomes amount 20 and unit M, while "20kk" leaves 20k and K. The unit is stored
    // in upper case, as DiskSpaceUnits spells it.
    if (!form.m_amount.empty()) {
        const char last = platform::toUpperAscii(form.m_amount.back());
        if (last == 'K' || last == 'M') {
            form.m_unit = std::string(1, last);
            form.m_amount.pop_back();
        }
    }
    return form;
}

std::optional<Refusal> MinDiskSpaceCommand::Validate() const
{
    if (m_amount.empty() || m_groupId.size() > kGroupIdMaxLength)
        return Refusal {};
    if (auto refusal = CheckListedOrEmpty(m_unit, DiskSpaceUnits, Unit))
        return refusal;
    if (auto refusal = CheckUnquotedValue(m_amount, Amount, "disk space"))
        return refusal;
    if (auto refusal = CheckUnquotedValue(m_groupId, GroupId, "group ID"))
        return refusal;
    // An amount of "20K" without a unit would be written as 20K and come back from Parse as 20
    // with unit K.
    return CheckAmountBeforeUnit(m_amount, m_unit, Amount, "disk space");
}

std::string MinDiskSpaceCommand::Format() const
{
    LineWriter line("MINDISKSPACE");
    // Amount and unit form one item, so that no separator comes between them and Parse finds the
    // letter at the end of argument 0.
    line.Item(m_amount + m_unit);
    if (!m_groupId.empty())
        line.Item(m_groupId);
    return line.Line();
}

MinCpuTypeCommand MinCpuTypeCommand::Parse(std::string_view line)
{
    MinCpuTypeCommand form;
    // Argument 0 replaces the member's default of 80286, even when the line has none.
    CScriptString(std::string(line)).GetArg(0, form.m_cpu);
    return form;
}

std::string MinCpuTypeCommand::Format() const { return LineWriter("MINCPUTYPE").Item(m_cpu).Line(); }

} // namespace halden
