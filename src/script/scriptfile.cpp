// CScriptString's script-file operations (declared in scriptstring.h): the byte format of a
// script and of its scrambled copy, and the two text readers. Files are reached only through
// the platform layer, which writes by a temporary file and a rename.
#include "script/scriptstring.h"

#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "script/scriptcopykey.h"
#include "script/vocabulary.h"

#include <algorithm>

using halden::kScrambleKey;

namespace {

constexpr std::string_view kContinuation = "\\n";

std::string scrambled(std::string_view line)
{
    std::string out(line);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '\r' || c == '\n')
            continue;
        const char mixed = static_cast<char>(c ^ kScrambleKey[i % kScrambleKey.size()]);
        if (mixed != '\r' && mixed != '\n' && mixed != '\0')
            out[i] = mixed;
    }
    return out;
}

// The bytes of a script file, or of the scrambled copy.
std::string scriptFileBytes(std::span<const std::string> rows, bool scramble)
{
    std::string bytes;
    if (scramble)
        bytes = scrambled(halden::kScriptCopyMarker) + "\r\n";
    bool firstLine = true; // the marker line does not count
    for (const std::string& row : rows) {
        std::string_view rest = row;
        for (;;) {
            const std::size_t pair = rest.find("\r\n");
            std::string part(rest.substr(0, pair));
            if (pair != std::string_view::npos)
                part += kContinuation;
            if (!firstLine)
                bytes += "\r\n";
            firstLine = false;
            bytes += scramble ? scrambled(part) : part;
            if (pair == std::string_view::npos)
                break;
            rest.remove_prefix(pair + 2);
        }
    }
    return bytes;
}

// The file's bytes; nullopt after the reader's message when it cannot be read.
std::optional<std::string> readOrComplain(const CScriptString& path)
{
    auto bytes = halden::platform::readFile(path);
    if (!bytes)
        halden::platform::MessageBox("Can not open file " + path, "Warning", halden::platform::MB_ICONERROR);
    return bytes;
}

} // namespace

halden::platform::FileResult CScriptString::WriteScriptFile(std::span<const std::string> rows, bool scramble) const
{
    return halden::platform::writeFileAtomic(*this, scriptFileBytes(rows, scramble));
}

CScriptString CScriptString::ScrambleLine() const { return CScriptString(scrambled(*this)); }

bool CScriptString::ReadLines(std::vector<std::string>& rows) const
{
    rows.clear();
    const auto bytes = readOrComplain(*this);
    if (!bytes)
        return false;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (lf != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        rows.emplace_back(line);
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    }
    return true;
}

bool CScriptString::ReadTextLines(std::vector<std::string>& texts) const
{
    texts.clear();
    const auto bytes = readOrComplain(*this);
    if (!bytes)
        return false;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        texts.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const bool pair = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        rest.remove_prefix(end + (pair ? 2 : 1));
    }
    JoinContinuedLines(texts);
    return true;
}

namespace {

// Joins every line for which `continues(text so far, more lines follow)` holds with the next,
// the mark becoming CR LF.
template <typename Continues>
void joinLines(std::vector<std::string>& lines, Continues continues)
{
    std::vector<std::string> joined;
    joined.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text = std::move(lines[i]);
        while (text.ends_with(kContinuation) && continues(text, i + 1 < lines.size())) {
            text.resize(text.size() - kContinuation.size());
            text += "\r\n";
            if (i + 1 < lines.size())
                text += lines[++i];
        }
        joined.push_back(std::move(text));
    }
    lines = std::move(joined);
}

} // namespace

void JoinContinuedLines(std::vector<std::string>& lines)
{
    joinLines(lines, [](const std::string&, bool) { return true; });
}

std::string ContinuedRowMessage(std::string_view row)
{
    return "The line \"" + std::string(row) + "\" ends with \\n after an open quote, which the script reads as "
           "joined to the next line. Please change that line.";
}

bool ContinuesOnNextRow(std::string_view row, halden::Vocabulary& vocabulary)
{
    if (!row.ends_with(kContinuation))
        return false;
    // A command that Rem turned into a remark keeps its text, so it is read as it was written.
    std::string_view command = row;
    if (halden::platform::startsWithNoCase(command, "REM "))
        command.remove_prefix(4);
    const CommandType type = vocabulary.classify(command);
    return std::find(MultiLineTextTypes.begin(), MultiLineTextTypes.end(), type) != MultiLineTextTypes.end()
           && CScriptString(std::string(row.substr(0, row.size() - kContinuation.size()))).IsInsideQuotes();
}

void JoinScriptRows(std::vector<std::string>& rows, halden::Vocabulary& vocabulary)
{
    // An empty last line cannot be written back (a script's last row ends without a line break),
    // so a row joined with it would lose its last line break on the next save: it stays apart.
    const bool emptyLast = !rows.empty() && rows.back().empty();
    if (emptyLast)
        rows.pop_back();
    joinLines(rows, [&vocabulary](const std::string& text, bool more) {
        return more && ContinuesOnNextRow(text, vocabulary);
    });
    if (emptyLast)
        rows.emplace_back();
}
