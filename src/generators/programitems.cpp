// The rules of the Conjuror's program item list.
#include "generators/programitems.h"

#include "platform/asciicase.h"
#include "script/scriptstring.h"

#include <algorithm>

// Keeps a file name and its icon name in one string, parted by this run of blanks, so that a plain
// list row can carry both. MakeItemText joins the parts and two functions split them again.
// SyncProgramItems fits the items to the chosen files, keeping the order that SortedPosition
// defines.
const std::string g_itemSeparator(79, ' ');

namespace halden {

namespace {

bool lessNoCase(std::string_view a, std::string_view b)
{
    // The casts make bytes above 127 sort after ASCII even where char is signed. A text that is
    // the beginning of another sorts before it.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(platform::toUpperAscii(x)) < static_cast<unsigned char>(platform::toUpperAscii(y));
    });
}

} // namespace

std::string MakeItemText(std::string_view fileName, std::string_view iconName)
{
    return std::string(fileName) + g_itemSeparator + std::string(iconName);
}

std::string ItemFileName(std::string_view text)
{
    // Without a separator find returns npos, and the whole text counts as the file name.
    return std::string(text.substr(0, text.find(g_itemSeparator)));
}

std::string ItemIconName(std::string_view text)
{
    const std::size_t at = text.find(g_itemSeparator);
    // The test for npos is needed because adding the separator's size to it would wrap round. The
    // first match is used, so blanks that begin an icon name stay part of it.
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + g_itemSeparator.size()));
}

std::size_t SortedPosition(const std::vector<std::string>& sorted, std::string_view text)
{
    std::size_t at = 0;
    // Passes every entry not greater than the text, so an equal one stays in front: "b" in a, B, c
    // gets position 2. An empty list gives 0 and a text beyond all entries gives the size.
    while (at < sorted.size() && !lessNoCase(text, sorted[at]))
        ++at;
    return at;
}

// First adds an item for each newly chosen executable, then drops those whose file is gone. The
// items must come in sorted, as each insertion searches them in order.
void SyncProgramItems(std::vector<ProgramItem>& items, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        const std::size_t exe = platform::findNoCase(file, ".EXE");
        if (exe == std::string::npos || exe == 0)
            continue;
        const CScriptString path(file);
        const std::string name = path.GetFileName() + path.GetFileExt();
        const bool listed = std::any_of(items.begin(), items.end(), [&name](const ProgramItem& item) {
            return platform::equalsNoCase(ItemFileName(item.text), name);
        });
        // A name already listed, in whatever case, is left alone, which preserves the user's icon
        // name and check mark.
        if (listed)
            continue;
        // Rebuilt for each file, because the insertion before may have shifted the positions.
        std::vector<std::string> texts;
        for (const ProgramItem& item : items)
            texts.push_back(item.text);
        const std::string text = MakeItemText(name, path.GetFileName());
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(SortedPosition(texts, text)), ProgramItem{text});
    }
    // Runs backwards so that an erase moves only items already looked at. Testing before the
    // decrement keeps the unsigned index from passing zero and copes with an empty list.
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::string name = ItemFileName(items[i].text);
        const bool chosen = std::any_of(files.begin(), files.end(), [&name](const std::string& file) {
            return platform::findNoCase(file, name) != std::string::npos;
        });
        if (!chosen)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool RenameProgramItem(std::vector<ProgramItem>& items, std::size_t index, std::string_view iconName)
{
    // False means nothing to write back, be it an index past the end or the same name. The
    // comparison minds case, so changing only the case counts as a rename.
    if (index >= items.size() || ItemIconName(items[index].text) == iconName)
        return false;
    items[index].text = MakeItemText(ItemFileName(items[index].text), iconName);
    return true;
}

std::vector<std::string> CheckedItemTexts(const std::vector<ProgramItem>& items)
{
    std::vector<std::string> texts;
    // The texts go out whole, separator included, so their reader can still split off both names.
    for (const ProgramItem& item : items)
        if (item.checked)
            texts.push_back(item.text);
    return texts;
}

} // namespace halden
