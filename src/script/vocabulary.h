// The vocabulary as the running program sees it: the type names with any translated headings,
// which palette categories are open and where their headings stand, the block types, and the
// classifier with its memo. The application object owns the program's one and hands it to the
// document, where the views read it; tests make their own.
#pragma once

#include "script/commandtables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

// How a row's type takes part in the IF depth rule.
enum class IfKind : std::uint8_t { None, If, Else, EndIf };

class Vocabulary {
public:
    Vocabulary();

    // --- names
    // The name of a command type; empty for a type without a row (Unrecognised, BlockBody,
    // None), which therefore matches no keyword.
    std::string_view typeName(CommandType type) const;
    std::string_view heading(int category) const;
    // The language switch: the heading of `category` gets `text` (at most 20 characters kept),
    // here and in the type-name entry that equals the old heading.
    void replaceHeading(int category, std::string_view text);
    // The first type name, headings included, with which `text` begins without regard to case;
    // None when none does.
    CommandType findCommandIndex(std::string_view text) const;

    // --- classifier
    // The command type of one line: a row's type or Unrecognised. Depends on the text alone; a
    // memo of the last keyword that matched a type name by itself spares the table scan for
    // runs of lines with the same keyword.
    CommandType classify(std::string_view line);
    // If, Else or EndIf row for the depth rule; None for headings, Unrecognised, BlockBody and
    // anything else.
    IfKind ifKind(CommandType type) const
    {
        return IsRowType(type) ? m_ifKinds[RowIndexOf(type)] : IfKind::None;
    }

    // --- blocks
    // Types of the six block commands, found by classifying their begin keywords. The document
    // does this when it is made.
    void fillBlockCommandTypes();
    CommandType blockCommandType(int block) const { return m_blockTypes[block]; }
    // The first block whose type is `type`, or -1 when the type opens no block.
    int blockOfType(CommandType type) const;
    // True when `line`, without its leading white space, begins with the end keyword of `block`.
    static bool endsBlock(int block, std::string_view line);

    // --- palette
    bool categoryExpanded(int category) const { return m_expanded[category]; }
    // Opens or closes a category; the heading rows follow at once.
    void setCategoryExpanded(int category, bool open);
    // The visible palette row of a category's heading.
    int categoryFirstRow(int category) const { return m_firstRows[category]; }
    int paletteRowCount() const { return m_paletteRows; }
    // The type shown on a visible palette row (a heading row gives the heading's type); None
    // for a row outside the palette.
    CommandType paletteRowToType(int row) const;
    // The visible row of a type; a type inside a closed category gives its heading's row, and
    // a type without a row gives -1.
    int typeToPaletteRow(CommandType type) const;
    bool isHeadingRow(int row) const;
    // The category that a row's type belongs to.
    static int categoryOfType(CommandType type);
    // The type on the palette `item` rows below the heading of `category` (item 0 is the
    // heading); None past the category's last row.
    static CommandType categoryItemType(int category, int item);
    // How many rows below its category's heading a row's type stands.
    static int categoryItemOf(CommandType type);

private:
    void recomputeHeadingRows();
    void indexNames();

    // Entries of a table whose text starts with a given byte (in upper case), in table order.
    // A line can only equal or begin with an entry that starts like it, so the classifier
    // scans just these.
    using FirstByteIndex = std::array<std::vector<std::uint8_t>, 256>;

    std::array<std::string, CommandTypeCount> m_names;
    std::array<std::string, CategoryCount> m_headings;
    std::array<IfKind, CommandTypeCount> m_ifKinds {};
    FirstByteIndex m_namesByFirst;
    FirstByteIndex m_aliasesByFirst;
    FirstByteIndex m_promptsByFirst;
    std::array<CommandType, BlockCount> m_blockTypes {};

    std::array<bool, CategoryCount> m_expanded = CategoryExpandedAtStart;
    std::array<int, CategoryCount> m_firstRows {};
    int m_paletteRows = 0;

    // Classifier memo: a keyword that equalled a type name, and that type. Empty at start.
    std::string m_memoKeyword;
    CommandType m_memoType = CommandType::Unrecognised;
};

} // namespace halden
