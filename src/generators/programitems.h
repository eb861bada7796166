// The program items of the Conjuror wizard's group page: one entry per executable among the
// chosen files, the file name and the icon name the program group will show, joined by
// g_itemSeparator. The page's check list is kept as ProgramItem values so the rules below can
// be run without it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// 79 blanks: between a program item's file name and its icon name.
extern const std::string g_itemSeparator;

namespace halden {

struct ProgramItem {
    std::string text; // file name, g_itemSeparator, icon name
    bool checked = false;
    bool operator==(const ProgramItem&) const = default;
};

std::string MakeItemText(std::string_view fileName, std::string_view iconName);
// The text before the first separator (all of it without one), and the text after it.
std::string ItemFileName(std::string_view text);
std::string ItemIconName(std::string_view text);

// The list brought in line with the chosen `files` (full paths, in list order), as the group
// page does each time it is shown: each file with ".EXE" after its first character (without
// regard to case) adds an unchecked item, its name with extension and the name without
// extension as icon name, at its sorted place (case ignored), unless an item has that file
// name already; then, from the last item to the first, an item is kept only while its file
// name occurs, case ignored, in one of the files.
void SyncProgramItems(std::vector<ProgramItem>& items, const std::vector<std::string>& files);

// The icon edit lost the focus with `iconName` while item `index` was selected: the item gets
// that icon name in place and keeps its check mark. False, changing nothing, for an index
// outside the list or an icon name the item already has.
bool RenameProgramItem(std::vector<ProgramItem>& items, std::size_t index, std::string_view iconName);

// The texts of the checked items, in list order.
std::vector<std::string> CheckedItemTexts(const std::vector<ProgramItem>& items);

// Where a sorted list box puts `text` among `sorted`: after every entry that is not greater,
// case ignored.
std::size_t SortedPosition(const std::vector<std::string>& sorted, std::string_view text);

} // namespace halden
