// The system-file commands' lines.
#include "commands/systemfile.h"

#include "commands/linewriter.h"
#include "platform/asciicase.h"

namespace halden {

namespace {

// These upper limits are applied by the Validate methods only; Format writes any number above 0.
constexpr int kMaxShareLocks = 1000;
constexpr int kMaxShareFiles = 20000;
constexpr int kMaxConfigNumber = 32767;

// The field, trimmed, is a decimal number above 0. A field that fails this is written as
// nothing, so an empty or blank share value never becomes a bare /F: or /L:.
bool isAboveZero(std::string_view field)
{
    // Judged character by character without converting, so a long number cannot overflow. "007"
    // passes; "0", "-5", "1a" and blanks fail.
    const std::string_view text = TrimWhiteSpace(field);
    bool digits = !text.empty();
    bool nonZero = false;
    for (char c : text) {
        digits = digits && c >= '0' && c <= '9';
        nonZero = nonZero || (c >= '1' && c <= '9');
    }
    return digits && nonZero;
}

// The share value: the text after its first colon; "n /L:m" (an L after the first character)
// splits at the first blank and the next colon, otherwise the text is /F: or /L: by the letter
// before the colon.
void splitShare(std::string_view value, std::string& files, std::string& locks)
{
    const std::size_t colon = value.find(':');
    // Without a colon both outputs keep what the caller put there.
    if (colon == std::string_view::npos)
        return;
    const std::string_view text = value.substr(colon + 1);
    // For "/F:20 /L:5" the text is "20 /L:5". The L is found, the blank at 2 ends the files "20",
    // and the next colon at 5 starts the locks "5". The search is case-sensitive.
    if (text.find('L', 1) != std::string_view::npos) {
        const std::size_t blank = text.find(' ');
        files = TrimWhiteSpace(text.substr(0, blank));
        const std::size_t next = text.find(':', blank == std::string_view::npos ? 0 : blank);
        locks = next == std::string_view::npos ? std::string() : std::string(TrimWhiteSpace(text.substr(next + 1)));
    } else if (colon > 0 && value[colon - 1] == 'F') {
        files = TrimWhiteSpace(text);
    } else {
        locks = TrimWhiteSpace(text);
    }
}

} // namespace

AutoexecCommand AutoexecCommand::Parse(std::string_view text)
{
    const CScriptString line {std::string(text)};
    AutoexecCommand form;
    form.m_ask = line.HasWord("ask");
    line.GetOption("addpath", form.m_addPath);
    line.GetOption("add", form.m_addText);
    // The order of these tests sets the precedence: the lone word wins over a path, and a path
    // over a line. The texts of the losing options stay in their fields.
    if (line.HasWord("addpath"))
        form.m_pathMode = kAddDefaultPath;
    else if (!form.m_addPath.empty())
        form.m_pathMode = kAddOtherPath;
    else if (!form.m_addText.empty())
        form.m_pathMode = kAddNewLine;
    form.m_share = line.HasWord("share");
    std::string share;
    if (line.GetOption("share", share)) {
        form.m_share = true;
        // A value that names one number leaves the other at its initial "0", so "/F:20" gives 20
        // files and 0 locks.
        splitShare(share, form.m_shareFiles, form.m_shareLocks);
    }
    return form;
}

std::optional<Refusal> AutoexecCommand::Validate() const
{
    if ((m_pathMode == kAddOtherPath && m_addPath.empty()) || (m_pathMode == kAddNewLine && m_addText.empty()))
        return Refusal {};
    // The share numbers are looked at only while the share box is checked, so a bad number left in
    // an unchecked group does not block the command.
    if (m_share) {
        if (TrimWhiteSpace(m_shareLocks).empty())
            return Refusal {};
        // Copies go to the integer check, because this method is const and must leave the fields
        // as typed.
        std::string locks = m_shareLocks;
        std::string files = m_shareFiles;
        if (std::optional<Refusal> refusal = CheckIntegerField(locks, ShareLocks, 0, kMaxShareLocks))
            return refusal;
        if (std::optional<Refusal> refusal = CheckIntegerField(files, ShareFiles, 0, kMaxShareFiles))
            return refusal;
    }
    // Only the text of the current mode is checked, since Format writes no other.
    if (m_pathMode == kAddOtherPath)
        return CheckScriptValues({{m_addPath, AddPath}});
    if (m_pathMode == kAddNewLine)
        return CheckScriptValues({{m_addText, AddText}});
    return std::nullopt;
}

std::string AutoexecCommand::Format() const
{
    LineWriter line("AUTOEXEC");
    if (m_pathMode == kAddOtherPath)
        line.QuotedOption("addpath", m_addPath);
    else if (m_pathMode == kAddNewLine)
        line.QuotedOption("add", m_addText);
    else
        line.Item("addpath");
    if (m_ask)
        line.Item("ask");
    if (m_share) {
        std::string value;
        if (isAboveZero(m_shareFiles))
            value = "/F:" + std::string(TrimWhiteSpace(m_shareFiles));
        // The blank goes in only after a files value, and it is where splitShare cuts when the
        // line is read again. Files 20 and locks 5 give "/F:20 /L:5"; files 0 gives "/L:5".
        if (isAboveZero(m_shareLocks))
            value += (value.empty() ? "/L:" : " /L:") + std::string(TrimWhiteSpace(m_shareLocks));
        if (value.empty())
            line.Item("share");
        else
            line.QuotedOption("share", value);
    }
    return line.Line();
}

ConfigCommand ConfigCommand::Parse(std::string_view text)
{
    const CScriptString line {std::string(text)};
    ConfigCommand form;
    std::string number;
    // The number is taken over only when the option is found, so an absent one leaves the field at
    // "0".
    if (line.GetOption("buffermin", number))
        form.m_bufferMin = number;
    if (line.GetOption("filemin", number))
        form.m_fileMin = number;
    // The field starts out holding the placeholder. It is emptied first, so that what it shows
    // comes from the line or from ShowNone.
    form.m_addLine.clear();
    line.GetOption("add", form.m_addLine);
    ShowNone(form.m_addLine);
    form.m_ask = line.HasWord("ask");
    return form;
}

bool ConfigCommand::Complete() const
{
    // Only tells whether there is something to write, not whether it is valid: 40000 counts here
    // and is left to the range check in Validate.
    return (!m_addLine.empty() && m_addLine != LoadString(IDS_NONE)) || isAboveZero(m_bufferMin)
           || isAboveZero(m_fileMin);
}

std::optional<Refusal> ConfigCommand::Validate() const
{
    std::string bufferMin = m_bufferMin;
    std::string fileMin = m_fileMin;
    if (std::optional<Refusal> refusal = CheckIntegerField(bufferMin, BufferMin, 0, kMaxConfigNumber))
        return refusal;
    if (std::optional<Refusal> refusal = CheckIntegerField(fileMin, FileMin, 0, kMaxConfigNumber))
        return refusal;
    std::string addLine = m_addLine;
    StripNone(addLine);
    // Comes after the range checks, so a number outside the range gets its message even when
    // nothing else is filled in.
    if (!isAboveZero(bufferMin) && !isAboveZero(fileMin) && addLine.empty())
        return Refusal {};
    return CheckScriptValues({{addLine, AddLine}});
}

std::string ConfigCommand::Format() const
{
    LineWriter line("CONFIG");
    if (isAboveZero(m_bufferMin))
        line.Option("buffermin", TrimWhiteSpace(m_bufferMin));
    if (isAboveZero(m_fileMin))
        line.Option("filemin", TrimWhiteSpace(m_fileMin));
    // The placeholder is removed from a copy, so it is never written as a line of the file.
    std::string text = m_addLine;
    StripNone(text);
    if (!text.empty())
        line.QuotedOption("add", text);
    if (m_ask)
        line.Item("ask");
    return line.Line();
}

IniFileCommand IniFileCommand::Parse(std::string_view text)
{
    const CScriptString line {std::string(text)};
    IniFileCommand form;
    line.GetArg(0, form.m_section);
    line.GetArg(1, form.m_entry);
    line.GetArg(2, form.m_value);
    line.GetArg(3, form.m_iniFile);
    std::string word;
    // The two words may stand in either order, and each flag keeps what an earlier pass found. A
    // line with ask alone has it as argument 4.
    for (int index = 4; index <= 5; ++index) {
        line.GetArg(index, word);
        form.m_add = form.m_add || platform::equalsNoCase(word, "add");
        form.m_ask = form.m_ask || platform::equalsNoCase(word, "ask");
    }
    return form;
}

// The value may be empty; the other three texts may not.
bool IniFileCommand::Complete() const { return !m_iniFile.empty() && !m_section.empty() && !m_entry.empty(); }

std::optional<Refusal> IniFileCommand::Validate() const
{
    if (!Complete())
        return Refusal {};
    return CheckScriptValues(
        {{m_section, Section}, {m_entry, Entry}, {m_value, Value}, {m_iniFile, IniFile}});
}

std::string IniFileCommand::Format() const
{
    LineWriter line("INIFILE");
    // All four texts are passed on, an empty value too, because Parse finds the file name by its
    // position.
    line.Quoted(m_section).Quoted(m_entry).Quoted(m_value).Quoted(m_iniFile);
    if (m_add)
        line.Item("add");
    if (m_ask)
        line.Item("ask");
    return line.Line();
}

} // namespace halden
