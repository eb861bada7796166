// The main window's menu bar, tool bar and keyboard table (resource 201) as data. The frame
// builds one action per command id from these and routes it; texts keep their '&' mnemonics.
// A command's status-bar prompt is halden::LoadString(id), empty where it has none.
#pragma once

#include <span>
#include <string_view>

namespace halden {

enum class MenuItemKind { Command, Separator, Popup };

struct MenuItem {
    MenuItemKind kind;
    // With its '&' mnemonic; after a '\t' the key shown beside it. Empty for a separator.
    std::string_view caption;
    int id;                          // command id; 0 for a separator or a popup
    std::span<const MenuItem> items; // a popup's items
};

// The menu bar's popups in order: File, Edit, View, Build, Tools (the fifth), Help.
std::span<const MenuItem> MainMenu();

// A tool-bar slot: a button, or a separator when `id` is 0. `tip` is the button's tool tip.
struct ToolBarButton {
    int id;
    std::string_view tip;
};

// The tool bar's fourteen slots, left to right.
std::span<const ToolBarButton> ToolBarButtons();

// A key of the keyboard table: `keys` in portable text ("Ctrl+N", "Shift+F6").
struct Accelerator {
    std::string_view keys;
    int id;
};

std::span<const Accelerator> KeyboardTable();

} // namespace halden
