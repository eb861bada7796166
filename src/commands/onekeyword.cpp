// The one-keyword commands: reading, checks and writing.
#include "commands/onekeyword.h"

#include "platform/asciicase.h"

namespace halden {

void RemForm::Load(const CScriptString& line)
{
    Reset();
    const int at = line.FindNoCase("rem");
    constexpr std::size_t kSkipped = 4; // the keyword and one character after it
    if (at >= 0 && static_cast<std::size_t>(at) + kSkipped < line.size())
        m_comment = line.substr(static_cast<std::size_t>(at) + kSkipped);
}

std::optional<Refusal> RemForm::Validate() const
{
    if (m_comment.empty())
        return Refusal {{}, kCommentId};
    return std::nullopt;
}

void RebootForm::Load(const CScriptString& line)
{
    std::string kind;
    line.GetArg(0, kind);
    m_kind = platform::equalsNoCase(kind, "system") ? System : Windows;
}

void OverwriteForm::Load(const CScriptString& line)
{
    Reset();
    line.GetArg(0, m_value);
}

void FontNameForm::Load(const CScriptString& line) { line.GetArg(0, m_fontName); }

std::optional<Refusal> FontNameForm::Validate() const
{
    if (m_fontName.empty())
        return Refusal {{}, kFontNameId};
    return CheckScriptValues({{m_fontName, kFontNameId}});
}

void ProgressBarForm::Load(const CScriptString& line)
{
    Reset();
    line.GetArg(0, m_size);
    m_unit = " ";
    if (m_size.empty())
        return;
    const char last = m_size.back();
    if (last == 'k' || last == 'K')
        m_unit = "K";
    else if (last == 'm' || last == 'M')
        m_unit = "M";
    if (m_unit != " ")
        m_size.pop_back();
}

std::optional<Refusal> ProgressBarForm::Validate()
{
    m_size = std::string(TrimWhiteSpace(m_size));
    if (m_size.empty())
        return Refusal {{}, kSizeId};
    return std::nullopt;
}

std::string ProgressBarForm::Format() const
{
    return "PROGRESSBAR: " + std::string(TrimWhiteSpace(m_size)) + m_unit;
}

void InsertDiskForm::Load(const CScriptString& line)
{
    Reset();
    line.GetArg(0, m_disk);
    line.GetArg(1, m_label);
    ShowDefault(m_disk);
    ShowDefault(m_label);
}

std::optional<Refusal> InsertDiskForm::Validate()
{
    StripDefault(m_disk);
    StripDefault(m_label);
    if (std::optional<Refusal> refused = CheckScriptValues({{m_disk, kDiskId}, {m_label, kLabelId}}))
        return refused;
    if (m_disk.empty() && !m_label.empty())
        return Refusal {"A disk label is written only with a disk number. Please enter the disk number.", kDiskId};
    return std::nullopt;
}

std::string InsertDiskForm::Format() const
{
    std::string line = "INSERTDISK: ";
    if (m_disk.empty())
        return line;
    line += "\"" + m_disk + "\"";
    if (!m_label.empty())
        line += ", \"" + m_label + "\"";
    return line;
}

} // namespace halden
