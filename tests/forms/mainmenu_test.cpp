// The main window's menus, tool bar and keys: every command can be routed by its id, the
// captions the program is known by are where users look for them, and mnemonics never clash.
#include "forms/mainmenu.h"

#include "forms/commandids.h"
#include "strings/stringtable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace halden;

namespace {

struct Found {
    std::vector<std::string> path; // captions from the menu bar down
    int id;
};

void collectCommands(std::span<const MenuItem> items, std::vector<std::string>& path,
                     std::vector<Found>& out)
{
    for (const auto& item : items) {
        path.emplace_back(item.caption);
        if (item.kind == MenuItemKind::Command)
            out.push_back({path, item.id});
        else if (item.kind == MenuItemKind::Popup)
            collectCommands(item.items, path, out);
        path.pop_back();
    }
}

std::vector<Found> menuCommands()
{
    std::vector<std::string> path;
    std::vector<Found> out;
    collectCommands(MainMenu(), path, out);
    return out;
}

// Mnemonic characters of a caption in upper case: each '&' not doubled marks the next one.
std::string mnemonics(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        ++i;
    }
    return out;
}

void checkMnemonics(std::span<const MenuItem> items, const std::string& where)
{
    std::set<char> seen;
    for (const auto& item : items) {
        const std::string m = mnemonics(item.caption);
        EXPECT_LE(m.size(), 1u) << where << ": " << item.caption;
        if (m.size() == 1) {
            EXPECT_TRUE(seen.insert(m[0]).second) << where << ": '" << m << "' twice";
        }
        if (item.kind == MenuItemKind::Popup)
            checkMnemonics(item.items, where + " > " + std::string(item.caption));
    }
}

} // namespace

TEST(MainMenu, ItemsAreWellFormedAndCommandIdsRouteUniquely)
{
    std::vector<const MenuItem*> stack;
    for (const auto& item : MainMenu())
        stack.push_back(&item);
    while (!stack.empty()) {
        const MenuItem& item = *stack.back();
        stack.pop_back();
        switch (item.kind) {
        case MenuItemKind::Command:
            EXPECT_FALSE(item.caption.empty());
            EXPECT_TRUE(item.items.empty()) << item.caption;
            break;
        case MenuItemKind::Separator:
            EXPECT_TRUE(item.caption.empty() && item.id == 0 && item.items.empty());
            break;
        case MenuItemKind::Popup:
            EXPECT_FALSE(item.caption.empty());
            EXPECT_EQ(item.id, 0) << item.caption;
            EXPECT_FALSE(item.items.empty()) << item.caption;
            for (const auto& child : item.items)
                stack.push_back(&child);
            break;
        }
    }
    std::set<int> ids;
    for (const auto& c : menuCommands()) {
        // A command id travels as the low word of a command message: 1..0xFFFF.
        EXPECT_TRUE(c.id > 0 && c.id <= 0xFFFF) << c.path.back();
        EXPECT_TRUE(ids.insert(c.id).second) << c.path.back() << ": id " << c.id << " twice";
    }
    // Commands reached without a menu item must not share a number with one.
    for (int id : {ID_CONJUROR, ID_OPTIONS_WIZARD, ID_OPEN_SAMPLE, ID_BATCH_BUILD, ID_HELP,
                   ID_CONTEXT_HELP, ID_DEFAULT_HELP, ID_NEXT_PANE, ID_PREV_PANE})
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
}

TEST(MainMenu, MnemonicsAreUniqueWithinEachMenu)
{
    checkMnemonics(MainMenu(), "menu bar");
}

TEST(MainMenu, CommandsSitWhereTheirCaptionsSay)
{
    const std::map<int, std::vector<std::string>> expected{
        {ID_BUILD, {"&Build", "Buil&d"}},
        {ID_REBUILD_ALL, {"&Build", "Rebuild &All"}},
        {ID_RUN, {"&Build", "&Run"}},
        {ID_MAKE_DISKETTES, {"&Build", "&Make Diskettes"}},
        {ID_ZOLPAK, {"&Tools", "&Zolpak"}},
        {ID_PEEK, {"&Tools", "&Peek"}},
        {ID_COLLECT_VB_FILES, {"&Tools", "&Collect VB Files"}},
        {ID_COLLECT_DELPHI_FILES, {"&Tools", "Collect &Delphi Files"}},
        {ID_BITMAP_FILE, {"&Tools", "&Options", "&Bitmap File"}},
        {ID_OPTIONS_LOAD_SAMPLE, {"&Tools", "&Options", "&Load Sample"}},
        {ID_REM, {"&Edit", "&Rem\tCtl+R"}},
        {ID_UNREM, {"&Edit", "&UnRem\tCtl+U"}},
        {ID_EDIT_PASTE, {"&Edit", "&Paste\tCtrl+V"}},
        {ID_FILE_PRINT, {"&File", "&Print...\tCtrl+P"}},
        {ID_FILE_PRINT_PREVIEW, {"&File", "Print Pre&view"}},
    };
    std::map<int, std::vector<std::string>> actual;
    for (const auto& c : menuCommands())
        actual[c.id] = c.path;
    for (const auto& [id, path] : expected) {
        EXPECT_EQ(actual[id], path) << "command " << id;
        // Each of these has a status-bar prompt but Rem and UnRem.
        EXPECT_EQ(LoadString(id).empty(), id == ID_REM || id == ID_UNREM) << "command " << id;
    }

    // The frame reads the Conjuror option's check mark from the fifth popup.
    ASSERT_GE(MainMenu().size(), 5u);
    EXPECT_EQ(MainMenu()[4].caption, "&Tools");
    EXPECT_EQ(actual[ID_OPTIONS_CONJUROR].front(), "&Tools");
    // Wizard at start-up has an update handler but no item.
    EXPECT_EQ(actual.count(ID_OPTIONS_WIZARD), 0u);
}

TEST(ToolBar, SlotsInOrderAndEveryButtonRoutes)
{
    const std::vector<int> expected{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, 0,
                                    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                                    ID_BUILD, ID_REBUILD_ALL, ID_RUN, 0, ID_CONJUROR};
    std::vector<int> slots;
    std::set<int> menuIds;
    for (const auto& c : menuCommands())
        menuIds.insert(c.id);
    for (const auto& b : ToolBarButtons()) {
        slots.push_back(b.id);
        if (b.id == 0) {
            EXPECT_TRUE(b.tip.empty());
            continue;
        }
        EXPECT_FALSE(b.tip.empty()) << "button " << b.id;
        // Conjuror is the one button without a menu item.
        EXPECT_TRUE(menuIds.count(b.id) || b.id == ID_CONJUROR) << "button " << b.id;
    }
    EXPECT_EQ(slots, expected);
}

TEST(KeyboardTable, KeysAreUniqueAndEveryKeyRoutes)
{
    const std::map<std::string, int> expected{
        {"Ctrl+N", ID_FILE_NEW},   {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT}, {"Ctrl+R", ID_REM},              {"Ctrl+U", ID_UNREM},
        {"F1", ID_HELP},           {"Shift+F1", ID_CONTEXT_HELP},
        {"F6", ID_NEXT_PANE},      {"Shift+F6", ID_PREV_PANE},
    };
    std::map<std::string, int> actual;
    for (const auto& a : KeyboardTable())
        EXPECT_TRUE(actual.emplace(std::string(a.keys), a.id).second) << a.keys << " twice";
    EXPECT_EQ(actual, expected);
}
