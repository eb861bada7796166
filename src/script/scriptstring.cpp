// Script-line parsing (arguments, options, words, quotes) and the archive names of FILE lines.
// The edges here (which separator ends a value, when quotes come off, when an empty argument is
// missing) are what every caller relies on; see the header for each contract.
#include "script/scriptstring.h"

#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/archivenames.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

using halden::platform::findNoCase;
using halden::platform::toLowerAscii;
using halden::platform::toUpperAscii;

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr auto npos = std::string_view::npos;

bool isQuoted(std::string_view text)
{
    std::size_t quotes = 0;
    for (char c : text)
        quotes += c == '"';
    return quotes % 2 == 1;
}

std::string_view unquote(std::string_view text, char quote)
{
    text = TrimWhiteSpace(text);
    if (!text.empty() && text.front() == quote && text.back() == quote)
        return text.size() == 1 ? std::string_view() : text.substr(1, text.size() - 2);
    return text;
}

bool isLetter(char c) { return toUpperAscii(c) != toLowerAscii(c); }

// The text from the start of `rest` up to its first `sep` at or after `from`; when that text is
// quoted the separator lay inside the quotes, and the text runs through the next double quote
// after it. The whole of `rest` when no separator follows. False when the quote is never closed.
bool cutAtSeparator(std::string_view rest, std::size_t from, char sep, std::string_view& text)
{
    const std::size_t s = rest.find(sep, from);
    if (s == npos) {
        text = rest;
        return true;
    }
    text = rest.substr(0, s);
    if (!isQuoted(text))
        return true;
    const std::size_t q = rest.find('"', s + 1);
    if (q == npos)
        return false;
    text = rest.substr(0, q + 1);
    return true;
}

// Reads an option's leading digits in 64 bits, so a value beyond int is reported, never wrapped.
bool readOptionNumber(const CScriptString& line, std::string_view name, char sep, bool withUnit,
                      int& value, bool* outOfRange)
{
    if (outOfRange)
        *outOfRange = false;
    std::string text;
    if (!line.GetOption(name, text, sep))
        return false;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && n <= INT_MAX; ++i)
        n = n * 10 + (text[i] - '0');
    if (withUnit && n <= INT_MAX) {
        if (text.find_first_of("Mm") != npos)
            n *= 1048576;
        else if (text.find_first_of("Kk") != npos)
            n *= 1024;
    }
    if (n > INT_MAX) {
        if (outOfRange)
            *outOfRange = true;
        return false;
    }
    value = static_cast<int>(n);
    return true;
}

constexpr int kCountDigits = 36;

bool isCountDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// An archive extension in its counting form: a dot and three characters of 0-9 and A-Z. Letters
// count in upper case; a missing or other character counts as 0, so a short or odd extension
// neither reads past its end nor counts into punctuation such as a second dot.
std::string normalizedArchiveExt(std::string_view ext)
{
    if (!ext.empty() && ext.front() == '.')
        ext.remove_prefix(1);
    std::string out = ".000";
    for (std::size_t i = 0; i < 3 && i < ext.size(); ++i) {
        const char c = toUpperAscii(ext[i]);
        if (isCountDigit(c))
            out[i + 1] = c;
    }
    return out;
}

char nextCountDigit(char c) { return c == '9' ? 'A' : static_cast<char>(c + 1); }

} // namespace

std::string_view TrimLeftWhiteSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == npos ? std::string_view() : text.substr(first);
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    text = TrimLeftWhiteSpace(text);
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

HALDEN_STRING_RESTRICT_BEGIN
std::string DoubleQuoted(std::string_view text) { return '"' + std::string(text) + '"'; }
HALDEN_STRING_RESTRICT_END

bool CScriptString::GetArg(int index, std::string& out, char start, char sep) const
{
    out.clear();
    if (index < 0)
        return false;
    const std::string_view line = TrimLeftWhiteSpace(*this);
    const std::size_t colon = line.find(start);
    if (colon == npos)
        return false;
    std::string_view work = TrimLeftWhiteSpace(line.substr(colon + 1));
    if (work.empty())
        return false;

    for (int skipped = 0; skipped < index; ++skipped) {
        std::size_t s = work.find(sep);
        if (s == npos)
            return false;
        const bool quoted = isQuoted(work.substr(0, s));
        work.remove_prefix(s + 1);
        if (quoted) {
            // The separator lay inside the quotes: go past the closing quote, then the next one.
            const std::size_t q = work.find('"');
            if (q == npos)
                return false;
            work.remove_prefix(q + 1);
            s = work.find(sep);
            if (s == npos)
                return false;
            work.remove_prefix(s + 1);
        }
    }

    std::string_view arg;
    if (!cutAtSeparator(work, 0, sep, arg))
        return false;
    out = unquote(arg, '"');
    return !out.empty();
}

int CScriptString::FindOption(std::string_view name) const
{
    const std::string key = std::string(name) + '=';
    const std::string_view line = *this;
    // An occurrence right after a letter is the tail of a longer name, and one after an odd
    // number of double quotes lies inside a quoted value (prompt="your caption=here"): look
    // further on. A quote that never closes quotes nothing (cfg=a"b.cfg builddir=o).
    const std::size_t lastQuote = line.rfind('"');
    std::size_t quotes = 0;
    std::size_t counted = 0;
    for (std::size_t at = findNoCase(line, key); at != npos; at = findNoCase(line, key, at + 1)) {
        quotes += static_cast<std::size_t>(std::count(line.begin() + counted, line.begin() + at, '"'));
        counted = at;
        const bool quoted = quotes % 2 == 1 && lastQuote != npos && lastQuote > at;
        if ((at == 0 || !isLetter(line[at - 1])) && !quoted)
            return static_cast<int>(at + key.size());
    }
    return -1;
}

bool CScriptString::GetOption(std::string_view name, std::string& out, char sep) const
{
    out.clear();
    const int value = FindOption(name);
    if (value < 0)
        return false;
    const std::size_t at = static_cast<std::size_t>(value) - name.size() - 1;
    const std::string_view rest = std::string_view(*this).substr(at);
    std::string_view text;
    if (!cutAtSeparator(rest, name.size() + 1, sep, text))
        return false;
    out = unquote(text.substr(name.size() + 1), '"');
    return true;
}

bool CScriptString::GetOptionInt(std::string_view name, int& value, char sep, bool* outOfRange) const
{
    return readOptionNumber(*this, name, sep, false, value, outOfRange);
}

bool CScriptString::GetOptionSize(std::string_view name, int& value, char sep, bool* outOfRange) const
{
    return readOptionNumber(*this, name, sep, true, value, outOfRange);
}

bool CScriptString::HasWord(std::string_view word, char start) const
{
    if (FindNoCase(word) < 0)
        return false;
    std::string arg;
    for (int i = 0; GetArg(i, arg, start, ','); ++i)
        if (halden::platform::equalsNoCase(arg, word))
            return true;
    return false;
}

bool CScriptString::HasArgument(std::string_view word, int first) const
{
    if (FindNoCase(word) < 0)
        return false;
    // A line has at most one argument more than it has separators.
    const int last = CountChar(',');
    std::string arg;
    for (int i = std::max(first, 0); i <= last; ++i)
        if (GetArg(i, arg) && halden::platform::equalsNoCase(arg, word))
            return true;
    return false;
}

bool CScriptString::IsInsideQuotes() const { return isQuoted(*this); }

void CScriptString::StripQuotes(std::string& text) { text = unquote(text, '"'); }

CScriptString CScriptString::Unquote(char quote) const { return CScriptString(unquote(*this, quote)); }

int CScriptString::FindNoCase(std::string_view text) const
{
    const std::size_t at = findNoCase(*this, text);
    return at == npos ? -1 : static_cast<int>(at);
}

int CScriptString::CountLeadingTabs() const
{
    const std::size_t first = find_first_not_of('\t');
    return static_cast<int>(first == npos ? size() : first);
}

CScriptString CScriptString::StripLeadingTabs() const { return CScriptString(substr(CountLeadingTabs())); }

int CScriptString::CountChar(char c) const
{
    int count = 0;
    for (char d : *this)
        count += d == c;
    return count;
}

CScriptString CScriptString::NextArchiveName(std::span<const std::string> rows, ArchiveCount count) const
{
    return halden::ArchiveNames(rows).Next(*this, count);
}

std::string NextFreeArchiveExt(std::optional<std::string_view> after, const std::set<std::string, std::less<>>& taken,
                               ArchiveCount count)
{
    if (!after)
        return taken.contains(".000") ? NextFreeArchiveExt(".000", taken, count) : std::string(".000");
    // One above `after`, which for well-formed extensions is the next count. Odd extensions
    // count from their counting form, which may land on a name that is taken, and a count that
    // ran out starts again from 00: step on to the first free one.
    std::string ext = normalizedArchiveExt(*after);
    for (int tries = 0; tries < kCountDigits * kCountDigits; ++tries) {
        if (!IncrementArchiveExt(ext, count)) {
            ext = std::string(".00") + ext[3];
            count = ArchiveCount::Alphanumeric;
        }
        if (!taken.contains(ext))
            return ext;
    }
    return {};
}

bool IncrementArchiveExt(std::string& ext, ArchiveCount count)
{
    std::string next = normalizedArchiveExt(ext);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const bool decimal = count == ArchiveCount::DecimalFirst && digit(next[1]) && digit(next[2])
                         && next.compare(1, 2, "99") != 0;
    if (decimal) {
        if (next[2] != '9') {
            ++next[2];
        } else {
            next[2] = '0';
            ++next[1];
        }
    } else if (next[2] != 'Z') {
        next[2] = nextCountDigit(next[2]);
    } else {
        if (next[1] == 'Z')
            return false;
        next[2] = '0';
        next[1] = nextCountDigit(next[1]);
    }
    ext = next;
    return true;
}
