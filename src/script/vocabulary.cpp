// The running vocabulary: translated headings, the palette's open categories, the block types
// and the line classifier.
#include "script/vocabulary.h"

#include "script/scriptstring.h"

#include "platform/asciicase.h"

using halden::platform::equalsNoCase;
using halden::platform::startsWithNoCase;

namespace halden {

namespace {

// Sorts script lines into command types and maps those types to the rows of a palette whose
// categories open and close. The constructor copies the fixed command tables into members and
// indexes them by first byte, so that classify scans a few candidates instead of whole tables.
// classify also writes a memo that the next call reads first. Opening or closing a category
// recomputes the heading rows, on which both palette lookups depend. Block lookups need
// fillBlockCommandTypes to have run.
std::uint8_t firstByte(std::string_view text)
{
    // front() needs a non-empty text. The cast keeps bytes above 127 within 0..255, where a signed
    // char would give a negative index.
    return static_cast<std::uint8_t>(halden::platform::toUpperAscii(text.front()));
}

// Row index of the first entry of each category: the heading.
constexpr std::array<int, CategoryCount> categoryBases()
{
    std::array<int, CategoryCount> bases {};
    int type = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        // Stored before the count is added: row counts of 4, 3 and 5 would give bases 0, 4 and 7.
        bases[c] = type;
        type += CategoryRowCounts[c];
    }
    return bases;
}
constexpr std::array<int, CategoryCount> CategoryBases = categoryBases();

} // namespace

Vocabulary::Vocabulary()
{
    for (int t = 0; t < CommandTypeCount; ++t) {
        const std::string_view name = CommandTypeNames[t];
        m_names[t] = std::string(name);
        // Taken from the built-in names, so a replaced heading cannot change the IF depth rule.
        m_ifKinds[t] = name.starts_with("If ") ? IfKind::If
            : name == "Else"                   ? IfKind::Else
            : name == "EndIf"                  ? IfKind::EndIf
                                               : IfKind::None;
    }
    for (int c = 0; c < CategoryCount; ++c)
        m_headings[c] = std::string(CategoryHeadings[c]);
    // Positions are kept as single bytes, so a table of more than 256 entries would wrap.
    for (std::size_t i = 0; i < CommandAliases.size(); ++i)
        m_aliasesByFirst[firstByte(CommandAliases[i].prefix)].push_back(static_cast<std::uint8_t>(i));
    for (std::size_t i = 0; i < PromptKeywords.size(); ++i)
        m_promptsByFirst[firstByte(PromptKeywords[i].keyword)].push_back(static_cast<std::uint8_t>(i));
    indexNames();
    m_blockTypes.fill(CommandType::None);
    recomputeHeadingRows();
}

// Starts from empty lists because a replaced heading may begin with another byte. Empty names are
// left out, as firstByte cannot take them.
void Vocabulary::indexNames()
{
    for (std::vector<std::uint8_t>& entries : m_namesByFirst)
        entries.clear();
    for (int t = 0; t < CommandTypeCount; ++t)
        if (!m_names[t].empty())
            m_namesByFirst[firstByte(m_names[t])].push_back(static_cast<std::uint8_t>(t));
}

std::string_view Vocabulary::typeName(CommandType type) const
{
    // The view points into m_names, so don't hold it across replaceHeading.
    return IsRowType(type) ? std::string_view(m_names[RowIndexOf(type)]) : std::string_view();
}

std::string_view Vocabulary::heading(int category) const
{
    return m_headings[category];
}

void Vocabulary::replaceHeading(int category, std::string_view text)
{
    const std::string replacement(text.substr(0, TypeNameMaxLength));
    for (std::string& name : m_names) {
        // The old heading is the search key, so both copies must change together or the next
        // switch would find no entry. Without a match nothing changes.
        if (name == m_headings[category]) {
            name = replacement;
            m_headings[category] = replacement;
            indexNames();
            return;
        }
    }
}

CommandType Vocabulary::findCommandIndex(std::string_view text) const
{
    // When one name begins another, the earlier row wins.
    for (int t = 0; t < CommandTypeCount; ++t)
        if (startsWithNoCase(text, m_names[t]))
            return TypeOfRow(t);
    return CommandType::None;
}

CommandType Vocabulary::classify(std::string_view line)
{
    const std::string_view trimmed = TrimLeftWhiteSpace(line);
    if (trimmed.empty())
        return CommandType::Unrecognised;

    // The keyword ends before the first colon, then before the first blank; a colon or blank
    // at the very start cuts nothing.
    std::string_view keyword = trimmed;
    if (const std::size_t colon = keyword.find(':'); colon != std::string_view::npos && colon > 0)
        keyword = keyword.substr(0, colon);
    if (const std::size_t blank = keyword.find(' '); blank != std::string_view::npos && blank > 0)
        keyword = keyword.substr(0, blank);

    // The keyword is never empty here, so the empty memo at start cannot match. Case counts: after
    // TITLE, a line with Title is scanned for again.
    if (keyword == m_memoKeyword)
        return m_memoType;
    const std::uint8_t first = firstByte(trimmed);
    for (const std::uint8_t t : m_namesByFirst[first]) {
        if (equalsNoCase(keyword, m_names[t])) {
            m_memoKeyword = keyword;
            m_memoType = TypeOfRow(t);
            return m_memoType;
        }
    }

    // Lines typed by what follows their keyword (all IF lines share the keyword IF) never
    // touch the memo, so each gets its own type.
    if (!equalsNoCase(keyword, "SubTitleColor"))
        for (const std::uint8_t i : m_aliasesByFirst[first])
            if (startsWithNoCase(trimmed, CommandAliases[i].prefix))
                return CommandAliases[i].type;
    // SubTitleColor lines skip the aliases but are still tried here.
    for (const std::uint8_t i : m_promptsByFirst[first])
        if (startsWithNoCase(trimmed, PromptKeywords[i].keyword))
            return CommandType::Prompts;
    return CommandType::Unrecognised;
}

void Vocabulary::fillBlockCommandTypes()
{
    for (int b = 0; b < BlockCount; ++b)
        m_blockTypes[b] = classify(BlockBeginKeywords[b]);
}

int Vocabulary::blockOfType(CommandType type) const
{
    for (int b = 0; b < BlockCount; ++b)
        if (m_blockTypes[b] == type)
            return b;
    return -1;
}

bool Vocabulary::endsBlock(int block, std::string_view line)
{
    // A prefix test, so whatever follows the end keyword is ignored.
    return startsWithNoCase(TrimLeftWhiteSpace(line), BlockEndKeywords[block]);
}

void Vocabulary::setCategoryExpanded(int category, bool open)
{
    m_expanded[category] = open;
    recomputeHeadingRows();
}

void Vocabulary::recomputeHeadingRows()
{
    int row = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        // With row counts 4, 3 and 5 and the middle category closed, the headings stand at 0, 4
        // and 5, and the palette has 10 rows.
        m_firstRows[c] = row;
        row += m_expanded[c] ? CategoryRowCounts[c] : 1;
    }
    m_paletteRows = row;
}

CommandType Vocabulary::paletteRowToType(int row) const
{
    for (int c = 0; c < CategoryCount; ++c) {
        const int item = row - m_firstRows[c];
        const int shown = m_expanded[c] ? CategoryRowCounts[c] : 1;
        // A closed category accepts only item 0, its heading.
        if (item >= 0 && item < shown)
            return categoryItemType(c, item);
    }
    return CommandType::None;
}

int Vocabulary::typeToPaletteRow(CommandType type) const
{
    if (!IsRowType(type))
        return -1;
    const int c = categoryOfType(type);
    return m_firstRows[c] + (m_expanded[c] ? categoryItemOf(type) : 0);
}

int Vocabulary::categoryOfType(CommandType type)
{
    // Walks down to the last category whose base is not above the row: with bases 0, 4 and 7, row
    // 5 belongs to category 1.
    int c = CategoryCount - 1;
    while (c > 0 && RowIndexOf(type) < CategoryBases[c])
        --c;
    return c;
}

CommandType Vocabulary::categoryItemType(int category, int item)
{
    // Without this bound, an item past the end would read the next category's rows.
    if (item < 0 || item >= CategoryRowCounts[category])
        return CommandType::None;
    return PaletteOrder[CategoryBases[category] + item];
}

int Vocabulary::categoryItemOf(CommandType type)
{
    return RowIndexOf(type) - CategoryBases[categoryOfType(type)];
}

bool Vocabulary::isHeadingRow(int row) const
{
    const CommandRow* commandRow = FindCommandRow(paletteRowToType(row));
    return commandRow && commandRow->heading;
}

} // namespace halden
