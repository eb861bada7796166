// Windows wildcard matching and the folder enumerator built on it.
#include "platform/filefinder.h"

#include "platform/asciicase.h"
#include "platform/paths.h"

#include <vector>

namespace halden::platform {

namespace {

// A mask turned into the tokens Windows matches with: the meaning of '*', '?' and '.' hangs
// on what follows them.
enum class Token : char {
    Literal,  // one character, without regard to case
    Star,     // any run of characters
    DosStar,  // '*' before a dot: any run that does not pass the name's last dot
    DosQm,    // '?': one character other than a dot, or nothing at a dot or the end
    DosDot,   // '.' before '*', '?' or the end: a dot, or nothing at the end of the name
};

struct Element {
    Token token;
    char c;
};

std::vector<Element> compile(std::string_view mask)
{
    std::vector<Element> elements;
    if (mask == "*.*")
        return {{Token::Star, '*'}};
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char next = i + 1 < mask.size() ? mask[i + 1] : '\0';
        char c = mask[i];
        if (c == '*')
            elements.push_back({next == '.' ? Token::DosStar : Token::Star, c});
        else if (c == '?')
            elements.push_back({Token::DosQm, c});
        else if (c == '.' && (next == '*' || next == '?' || next == '\0'))
            elements.push_back({Token::DosDot, c});
        else
            elements.push_back({Token::Literal, toUpperAscii(c)});
    }
    return elements;
}

} // namespace

bool matchesWildcard(std::string_view name, std::string_view mask)
{
    std::vector<Element> pattern = compile(mask);
    const std::size_t n = name.size();
    const std::size_t lastDot = name.rfind('.');
    // can[p][i]: pattern elements from p on match the name from i on. Filled backwards, so
    // every mask runs in time proportional to its length times the name's.
    std::vector<std::vector<char>> can(pattern.size() + 1, std::vector<char>(n + 1, 0));
    can[pattern.size()][n] = 1;
    for (std::size_t p = pattern.size(); p-- > 0;) {
        const Element& e = pattern[p];
        for (std::size_t i = n + 1; i-- > 0;) {
            bool atEnd = i == n;
            bool ok = false;
            switch (e.token) {
            case Token::Literal:
                ok = !atEnd && toUpperAscii(name[i]) == e.c && can[p + 1][i + 1];
                break;
            case Token::Star:
                ok = can[p + 1][i] || (!atEnd && can[p][i + 1]);
                break;
            case Token::DosStar:
                ok = can[p + 1][i] || (!atEnd && i != lastDot && can[p][i + 1]);
                break;
            case Token::DosQm:
                ok = (atEnd || name[i] == '.') ? can[p + 1][i] : can[p + 1][i + 1];
                break;
            case Token::DosDot:
                ok = atEnd ? can[p + 1][i] : name[i] == '.' && can[p + 1][i + 1];
                break;
            }
            can[p][i] = ok;
        }
    }
    return can[0][0];
}

} // namespace halden::platform

using namespace halden::platform;

bool CFileFinder::FindFirst(std::string_view pattern)
{
    Close();
    std::size_t slash = pattern.find_last_of("\\/");
    std::string_view folder = ".";
    std::string_view mask = pattern;
    if (slash != std::string_view::npos) {
        folder = pattern.substr(0, slash + 1);
        mask = pattern.substr(slash + 1);
    } else if (pattern.size() >= 2 && pattern[1] == ':') {
        folder = pattern.substr(0, 2);
        mask = pattern.substr(2);
    }
    auto host = mask.empty() ? std::nullopt : hostPathOf(folder);
    auto entries = host ? readHostFolder(*host) : std::nullopt;
    if (!entries)
        return false;
    for (HostEntry& entry : *entries)
        if (entry.kind != EntryKind::Other && matchesWildcard(entry.windowsName, mask))
            m_matches.push_back(std::move(entry));
    m_open = m_pending = !m_matches.empty();
    return m_open;
}

int CFileFinder::FindNext()
{
    if (!m_open)
        return 0;
    if (m_pending) {
        m_pending = false;
        return 1;
    }
    if (m_next + 1 < m_matches.size()) {
        ++m_next;
        return 1;
    }
    m_open = false; // the search ends; the last entry stays current
    return 0;
}

const HostEntry* CFileFinder::current() const
{
    return m_next < m_matches.size() ? &m_matches[m_next] : nullptr;
}

bool CFileFinder::IsFolder() const
{
    return current() && current()->kind == EntryKind::Folder;
}

bool CFileFinder::IsFile() const
{
    return current() && current()->kind == EntryKind::File;
}

std::string CFileFinder::GetFoundName() const
{
    return current() ? current()->windowsName : std::string();
}

void CFileFinder::Close()
{
    m_matches.clear();
    m_next = 0;
    m_open = m_pending = false;
}
