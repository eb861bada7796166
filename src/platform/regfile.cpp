// Parsing exported registry files: the file is decoded into UTF-16 units, split into lines, and
// each key or value line is applied to the tree as it comes.
#include "platform/regfile.h"

#include "platform/asciicase.h"
#include "platform/codepage.h"

#include <optional>

namespace halden::platform {

namespace {

// Turns the text of a registry export into keys and values of a RegTree. loadRegistryText decodes
// the bytes, picks the dialect from the first line and feeds the remaining lines to a Parser,
// which remembers the key opened last and stores the following values there. The dialect decides
// how escapes are read, how a key line names its root and whether string data given as hex has to
// be widened. Strings are stored as UTF-16LE bytes with their terminating NUL, while key and value
// names go through code page 1252.
enum class Dialect { Regedit4, Regedit5, Wine };

// The most components a key path may have, with the Wine base counted in. A deeper key is not
// created, and its values are skipped.
constexpr std::size_t kMaxDepth = 512;

// A file that starts with the bytes FF FE is UTF-16LE, and the mark is dropped so that the header
// comparison sees plain text. Without the mark the bytes are read as code page 1252.
std::u16string decodeFile(std::string_view bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        return fromUtf16le(bytes.substr(2));
    return decodeCp1252(bytes);
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Strips carriage returns as well as blanks, because lines are split at LF alone and a CR LF file
// leaves a CR on each.
std::u16string_view trimmed(std::u16string_view s)
{
    while (!s.empty() && (isBlank(s.front()) || s.front() == u'\r'))
        s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == u'\r'))
        s.remove_suffix(1);
    return s;
}

// The value of a hex digit in either case, or -1, which callers also use as the test for the end
// of a number.
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool startsWith(std::u16string_view s, std::u16string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Holds the state that carries over from line to line. For a Wine file setWineRoot has to succeed
// before the first keyLine, since it sets the root and base that each key path is built on.
class Parser {
public:
    Parser(Dialect dialect, RegTree& tree) : m_dialect(dialect), m_tree(tree) {}

    // Wine: the root the keys are relative to; false when the line names none we know.
    bool setWineRoot(std::u16string_view line);
    void keyLine(std::u16string_view line);
    void valueLine(std::u16string_view line);

private:
    std::optional<std::u16string> unescape(std::u16string_view s, std::size_t& pos, char16_t end) const;
    static std::vector<std::string> splitPath(std::u16string_view path);

    Dialect m_dialect;
    RegTree& m_tree;
    // Points into the tree, so it is cleared before a key line creates or deletes anything.
    RegNode* m_key = nullptr;             // the key values go to; null in a refused section
    RegRoot m_wineRoot = RegRoot::LocalMachine; // Wine: the root of the file's keys
    std::vector<std::string> m_wineBase;  // Wine: the path below that root
};

// Reads from `pos` up to the unescaped `end` (0: the end of the text), leaving `pos` after it.
std::optional<std::u16string> Parser::unescape(std::u16string_view s, std::size_t& pos, char16_t end) const
{
    std::u16string out;
    while (pos < s.size()) {
        char16_t c = s[pos++];
        if (end != 0 && c == end)
            return out;
        // A backslash that is the last character has nothing to escape and is kept as it is.
        if (c != u'\\' || pos == s.size()) {
            out.push_back(c);
            continue;
        }
        char16_t e = s[pos++];
        switch (e) {
        case u'\\': out.push_back(u'\\'); continue;
        case u'"': out.push_back(u'"'); continue;
        case u'n': out.push_back(u'\n'); continue;
        case u'r': out.push_back(u'\r'); continue;
        default: break;
        }
        // The two Regedit dialects know only the escapes above and \0; the numeric and letter
        // escapes further down are for Wine files.
        if (m_dialect != Dialect::Wine) {
            if (e == u'0') {
                out.push_back(0);
            } else {
                out.push_back(u'\\'); // not an escape of these files: both characters stay
                out.push_back(e);
            }
            continue;
        }
        static constexpr std::u16string_view kLetters = u"abtvfe";
        static constexpr char16_t kUnits[] = {7, 8, 9, 11, 12, 27};
        if (auto k = kLetters.find(e); k != std::u16string_view::npos) {
            out.push_back(kUnits[k]);
        } else if (e >= u'0' && e <= u'7') {
            // Octal, at most three digits: \101 gives 1, then 8, then 65, the letter A.
            unsigned value = e - u'0';
            for (int i = 0; i < 2 && pos < s.size() && s[pos] >= u'0' && s[pos] <= u'7'; ++i)
                value = value * 8 + (s[pos++] - u'0');
            out.push_back(static_cast<char16_t>(value));
        } else if (e == u'x' && pos < s.size() && hexDigit(s[pos]) >= 0) {
            // Hex, at most four digits, so the value fits one UTF-16 unit: \x41 gives 65. An x
            // without a hex digit after it falls to the last branch and stands for itself.
            unsigned value = 0;
            for (int i = 0; i < 4 && pos < s.size() && hexDigit(s[pos]) >= 0; ++i)
                value = value * 16 + static_cast<unsigned>(hexDigit(s[pos++]));
            out.push_back(static_cast<char16_t>(value));
        } else {
            out.push_back(e); // \[ \] and the like: the character itself
        }
    }
    // Only a caller that asked for an end character can get nullopt; with 0 there is always a
    // result.
    if (end != 0)
        return std::nullopt; // unterminated
    return out;
}

std::vector<std::string> Parser::splitPath(std::u16string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t stop = path.find(u'\\', start);
        if (stop == std::u16string_view::npos)
            stop = path.size();
        if (stop > start)
            parts.push_back(encodeCp1252(path.substr(start, stop - start)));
        start = stop + 1;
    }
    return parts;
}

bool Parser::setWineRoot(std::u16string_view line)
{
    std::size_t pos = 0;
    // The path is dereferenced unchecked below, which holds because an end of 0 cannot fail.
    auto path = unescape(line, pos, 0);
    auto parts = splitPath(*path);
    if (parts.size() == 1 && equalsNoCase(parts[0], "Machine")) {
        m_wineRoot = RegRoot::LocalMachine;
    } else if (parts.size() == 2 && equalsNoCase(parts[0], "User") && parts[1] == ".Default") {
        m_wineRoot = RegRoot::Users;
        m_wineBase = {".Default"};
    } else if (parts.size() == 2 && equalsNoCase(parts[0], "User")) {
        // Whatever the second component is, it counts as the current user, so the test for
        // .Default has to come before this one.
        m_wineRoot = RegRoot::CurrentUser;
    } else {
        return false;
    }
    return true;
}

void Parser::keyLine(std::u16string_view line)
{
    // Cleared first, so that after a malformed or refused key line the values that follow are
    // skipped instead of landing in the previous key.
    m_key = nullptr;
    RegRoot root = m_wineRoot;
    std::vector<std::string> path;
    bool remove = false;
    if (m_dialect == Dialect::Wine) {
        std::size_t pos = 1;
        // The first unescaped ']' ends the name, and the rest of the line is ignored.
        auto name = unescape(line, pos, u']');
        if (!name)
            return;
        path = m_wineBase;
        for (std::string& part : splitPath(*name))
            path.push_back(std::move(part));
    } else {
        // Key names are not unescaped in the Regedit dialects, so the last ']' is taken as the end
        // and a name may hold one itself.
        std::size_t close = line.rfind(u']');
        if (close == std::u16string_view::npos)
            return;
        std::u16string_view inside = line.substr(1, close - 1);
        // A minus right after the bracket asks for the key to be deleted. No key is open
        // afterwards.
        remove = !inside.empty() && inside.front() == u'-';
        if (remove)
            inside.remove_prefix(1);
        path = splitPath(inside);
        if (path.empty())
            return;
        std::size_t r = 0;
        // The index found here is cast to RegRoot, so kRegRootNames must keep the order of the
        // enumerators.
        while (r < kRegRootNames.size() && !equalsNoCase(path[0], kRegRootNames[r]))
            ++r;
        if (r == kRegRootNames.size())
            return; // not a root key: the section's values are skipped
        root = static_cast<RegRoot>(r);
        path.erase(path.begin());
    }
    if (path.size() > kMaxDepth)
        return;
    if (remove)
        m_tree.deleteKey(root, path);
    else
        m_key = &m_tree.createKey(root, path);
}

void Parser::valueLine(std::u16string_view line)
{
    if (!m_key)
        return;
    std::size_t pos = 0;
    std::u16string name;
    // The caller passes only lines that begin with '@' or a quote, so the line is not empty. '@'
    // leaves the name empty, which is the key's default value.
    if (line[0] == u'@') {
        pos = 1;
    } else {
        pos = 1;
        auto quoted = unescape(line, pos, u'"');
        if (!quoted)
            return;
        name = std::move(*quoted);
    }
    std::u16string_view rest = trimmed(line.substr(pos));
    if (rest.empty() || rest[0] != u'=')
        return;
    rest = trimmed(rest.substr(1));
    std::string valueName = encodeCp1252(name);

    // An unquoted minus deletes the value; a quoted one is ordinary text.
    if (rest == u"-") {
        RegTree::deleteValue(*m_key, valueName);
        return;
    }
    std::uint32_t type = REG_SZ;
    if (m_dialect == Dialect::Wine) {
        // The prefix only selects the type; the quoted text after it is read by the same branch as
        // a plain string.
        for (auto [prefix, t] : {std::pair{u"str:", REG_SZ}, std::pair{u"str(2):", REG_EXPAND_SZ},
                                 std::pair{u"str(7):", REG_MULTI_SZ}}) {
            if (startsWith(rest, prefix)) {
                rest.remove_prefix(std::char_traits<char16_t>::length(prefix));
                type = t;
            }
        }
    }
    if (!rest.empty() && rest[0] == u'"') {
        std::size_t at = 1;
        auto text = unescape(rest, at, u'"');
        if (!text)
            return;
        text->push_back(0); // the file leaves out the terminating NUL that the value holds
        RegTree::setValue(*m_key, valueName, type, toUtf16le(*text));
        return;
    }
    if (startsWith(rest, u"dword:")) {
        rest = trimmed(rest.substr(6));
        // Eight digits are the most that fit 32 bits; a longer or empty number leaves the value
        // unset.
        if (rest.empty() || rest.size() > 8)
            return;
        std::uint32_t value = 0;
        for (char16_t c : rest) {
            if (hexDigit(c) < 0)
                return;
            value = value << 4 | static_cast<std::uint32_t>(hexDigit(c));
        }
        std::string data;
        // Stored low byte first: dword:00000102 becomes the bytes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
        RegTree::setValue(*m_key, valueName, REG_DWORD, std::move(data));
        return;
    }
    if (!startsWith(rest, u"hex"))
        return;
    rest.remove_prefix(3);
    type = REG_BINARY;
    if (!rest.empty() && rest[0] == u'(') {
        std::size_t close = rest.find(u')');
        // The parentheses must hold one to eight hex digits, so the type cannot overflow: hex(7)
        // gives type 7, and plain hex stays REG_BINARY.
        if (close == std::u16string_view::npos || close == 1 || close > 9)
            return;
        type = 0;
        for (char16_t c : rest.substr(1, close - 1)) {
            if (hexDigit(c) < 0)
                return;
            type = type << 4 | static_cast<std::uint32_t>(hexDigit(c));
        }
        rest.remove_prefix(close + 1);
    }
    if (rest.empty() || rest[0] != u':')
        return;
    rest.remove_prefix(1);
    std::string bytes;
    // Bytes are one or two hex digits between commas; blanks around them are allowed.
    std::size_t i = 0;
    while (true) {
        while (i < rest.size() && isBlank(rest[i]))
            ++i;
        if (i == rest.size())
            break;
        int value = 0, digits = 0;
        // The mask keeps a long run of digits from overflowing the int. It never alters an
        // accepted byte, as more than two digits are refused below.
        for (; i < rest.size() && hexDigit(rest[i]) >= 0; ++i, ++digits)
            value = (value * 16 + hexDigit(rest[i])) & 0xFFF;
        while (i < rest.size() && isBlank(rest[i]))
            ++i;
        // One bad item drops the whole value, since nothing is stored until the list is read
        // through. A comma at the very end is accepted: "0a, ff," gives the bytes 0A FF.
        if (digits == 0 || digits > 2 || (i < rest.size() && rest[i] != u','))
            return;
        bytes.push_back(static_cast<char>(value));
        if (i < rest.size())
            ++i; // the comma
    }
    // In this dialect hex string data is single-byte text, so it is widened to the form the tree
    // holds: 41 00 becomes 41 00 00 00. Other types and dialects keep their bytes.
    if (m_dialect == Dialect::Regedit4 && isStringType(type))
        bytes = toUtf16le(decodeCp1252(bytes));
    RegTree::setValue(*m_key, valueName, type, std::move(bytes));
}

} // namespace

// The tree is untouched unless the header, and for Wine the root line, is recognised. Later lines
// that cannot be read are skipped without an error, so Loaded does not promise that each one was
// applied.
RegFileStatus loadRegistryText(std::string_view fileBytes, RegTree& tree)
{
    std::u16string text = decodeFile(fileBytes);
    // These are views into the decoded text, which has to outlive them.
    std::vector<std::u16string_view> lines;
    std::u16string_view all = text;
    while (!all.empty()) {
        std::size_t end = all.find(u'\n');
        lines.push_back(all.substr(0, end));
        all = end == std::u16string_view::npos ? std::u16string_view() : all.substr(end + 1);
    }
    if (lines.empty())
        return RegFileStatus::NotARegistryFile;

    std::u16string_view header = trimmed(lines[0]);
    Dialect dialect;
    if (header == u"REGEDIT4")
        dialect = Dialect::Regedit4;
    else if (header == u"Windows Registry Editor Version 5.00")
        dialect = Dialect::Regedit5;
    else if (header == u"WINE REGISTRY Version 2")
        dialect = Dialect::Wine;
    else
        return RegFileStatus::NotARegistryFile;

    Parser parser(dialect, tree);
    if (dialect == Dialect::Wine) {
        static constexpr std::u16string_view kRootLine = u";; All keys relative to ";
        std::size_t i = 1;
        // The root line may stand anywhere after the header, but must begin exactly with this
        // text; without it the relative keys have no place in the tree.
        while (i < lines.size() && !startsWith(lines[i], kRootLine))
            ++i;
        if (i == lines.size() || !parser.setWineRoot(trimmed(lines[i].substr(kRootLine.size()))))
            return RegFileStatus::NotARegistryFile;
    }

    std::u16string joined;
    // Lines that start with anything but '[', a quote or '@', such as ';' comments, fall through
    // both branches.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::u16string_view line = trimmed(lines[i]);
        if (line.empty())
            continue;
        if (line[0] == u'[') {
            parser.keyLine(line);
        } else if (line[0] == u'"' || line[0] == u'@') {
            // Hex data continues over lines that end in a backslash.
            joined.assign(line);
            while (!joined.empty() && joined.back() == u'\\' && i + 1 < lines.size()) {
                joined.pop_back();
                joined += trimmed(lines[++i]);
            }
            parser.valueLine(joined);
        }
    }
    return RegFileStatus::Loaded;
}

} // namespace halden::platform
