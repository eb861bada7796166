// The one-keyword commands: reading, checks and writing.
#include "commands/onekeyword.h"

#include "platform/asciicase.h"
#include "platform/restrictwarning.h"

namespace halden {

namespace {

// Argument `index` of the line.
std::string argument(std::string_view line, int index)
{
    std::string value;
    // The result of GetArg is dropped, so callers cannot tell a missing argument from an empty
    // one.
    CScriptString(std::string(line)).GetArg(index, value);
    return value;
}

} // namespace

RemCommand RemCommand::Parse(std::string_view text)
{
    RemCommand form;
    const CScriptString line {std::string(text)};
    const int at = line.FindNoCase("rem");
    constexpr std::size_t kSkipped = 4; // the keyword and one character after it
    // The sign is tested before the cast, because -1 plus 4 would wrap round to 3 and pass for a
    // position. The length test keeps substr within the text: "REM hello" gives "hello", while
    // "REM", with 4 beyond its length of 3, leaves the comment empty.
    if (at >= 0 && static_cast<std::size_t>(at) + kSkipped < line.size())
        form.m_comment = line.substr(static_cast<std::size_t>(at) + kSkipped);
    return form;
}

std::optional<Refusal> RemCommand::Validate() const
{
    if (m_comment.empty())
        return Refusal {{}, Comment};
    return std::nullopt;
}

RebootCommand RebootCommand::Parse(std::string_view line)
{
    RebootCommand form;
    // A line without an argument loads as Windows, although a newly constructed command starts as
    // System.
    form.m_kind = platform::equalsNoCase(argument(line, 0), "system") ? System : Windows;
    return form;
}

OverwriteCommand OverwriteCommand::Parse(std::string_view line)
{
    OverwriteCommand form;
    CScriptString(std::string(line)).GetArg(0, form.m_value);
    return form;
}

std::optional<Refusal> OverwriteCommand::Validate() const
{
    return CheckListedOrEmpty(m_value, OverwriteAnswers, Value);
}

FontNameCommand FontNameCommand::Parse(std::string_view line)
{
    FontNameCommand form;
    form.m_fontName = argument(line, 0);
    return form;
}

std::optional<Refusal> FontNameCommand::Validate() const
{
    if (m_fontName.empty())
        return Refusal {{}, FontName};
    return CheckScriptValues({{m_fontName, FontName}});
}

HALDEN_STRING_RESTRICT_BEGIN
ProgressBarCommand ProgressBarCommand::Parse(std::string_view line)
{
    ProgressBarCommand form;
    form.m_size = argument(line, 0);
    // Set before the early return, so that even an empty size leaves a unit of the list. The
    // return also keeps back() from being called on an empty string.
    form.m_unit = " ";
    if (form.m_size.empty())
        return form;
    const char last = form.m_size.back();
    if (last == 'k' || last == 'K')
        form.m_unit = "K";
    else if (last == 'm' || last == 'M')
        form.m_unit = "M";
    // The letter is cut off only when it became the unit: "500k" gives "500" and "K", "500" stays
    // whole. "10 M" leaves "10 " with its blank, which Validate and Format trim.
    if (form.m_unit != " ")
        form.m_size.pop_back();
    return form;
}
HALDEN_STRING_RESTRICT_END

std::optional<Refusal> ProgressBarCommand::Validate()
{
    // The trimmed size is written back into the field, which is why this Validate is not const.
    m_size = std::string(TrimWhiteSpace(m_size));
    if (m_size.empty())
        return Refusal {{}, Size};
    if (auto refusal = CheckUnquotedValue(m_size, Size, "total size"))
        return refusal;
    if (auto refusal = CheckListedOrEmpty(m_unit, ProgressBarUnits, Unit))
        return refusal;
    // With the blank unit, a size of "5K" would be written as "5K " and load again as 5 with the
    // unit K.
    return CheckAmountBeforeUnit(m_size, m_unit, Size, "total size");
}

std::string ProgressBarCommand::Format() const
{
    return "PROGRESSBAR: " + std::string(TrimWhiteSpace(m_size)) + m_unit;
}

InsertDiskCommand InsertDiskCommand::Parse(std::string_view line)
{
    InsertDiskCommand form;
    form.m_disk = argument(line, 0);
    form.m_label = argument(line, 1);
    ShowDefault(form.m_disk);
    ShowDefault(form.m_label);
    return form;
}

InsertDiskCommand InsertDiskCommand::Stored() const
{
    // Works on a copy, so the fields keep the placeholders that the form shows.
    InsertDiskCommand stored = *this;
    StripDefault(stored.m_disk);
    StripDefault(stored.m_label);
    return stored;
}

std::optional<Refusal> InsertDiskCommand::Validate() const
{
    const InsertDiskCommand s = Stored();
    if (std::optional<Refusal> refused = CheckScriptValues({{s.m_disk, Disk}, {s.m_label, Label}}))
        return refused;
    if (s.m_disk.empty() && !s.m_label.empty())
        return Refusal {"A disk label is written only with a disk number. Please enter the disk number.", Disk};
    return std::nullopt;
}

std::string InsertDiskCommand::Format() const
{
    const InsertDiskCommand s = Stored();
    std::string line = "INSERTDISK: ";
    // Without a disk number the line is the keyword, colon and blank alone, which Parse reads back
    // as two placeholders.
    if (s.m_disk.empty())
        return line;
    line += "\"" + s.m_disk + "\"";
    if (!s.m_label.empty())
        line += ", \"" + s.m_label + "\"";
    return line;
}

} // namespace halden
