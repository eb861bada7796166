// The main window's menus, tool bar and keys. Captions and keys are the program's own; the
// order of the popups matters, since the frame finds Tools as the fifth.
#include "forms/mainmenu.h"

#include "forms/commandids.h"

namespace halden {
namespace {

// The caption is kept as a view, so it must outlive the table; the string literals used below do.
constexpr MenuItem Command(std::string_view caption, int id)
{
    // The empty item list marks an entry with nothing beneath it.
    return {MenuItemKind::Command, caption, id, {}};
}
// Its id of 0 is shared with popups, so code must tell the two apart by kind, not by id.
constexpr MenuItem Separator() { return {MenuItemKind::Separator, {}, 0, {}}; }
constexpr MenuItem Popup(std::string_view caption, std::span<const MenuItem> items)
{
    // Only a view of the items is stored, so they must be an array with static lifetime that is
    // defined earlier in the source.
    return {MenuItemKind::Popup, caption, 0, items};
}

// The four recent-file entries share one caption and differ only by id, so they can't be told
// apart by text.
constexpr MenuItem kFileMenu[] = {
    Command("&New\tCtrl+N", ID_FILE_NEW),
    Command("&Open...\tCtrl+O", ID_FILE_OPEN),
    Command("&Save\tCtrl+S", ID_FILE_SAVE),
    Command("Save &As...", ID_FILE_SAVE_AS),
    Separator(),
    Command("&Print...\tCtrl+P", ID_FILE_PRINT),
    Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
    Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
    Separator(),
    // The recent-file list: the program shows the entries in use and hides the others.
    Command("Recent File", ID_FILE_MRU_FILE1),
    Command("Recent File", ID_FILE_MRU_FILE2),
    Command("Recent File", ID_FILE_MRU_FILE3),
    Command("Recent File", ID_FILE_MRU_FILE4),
    Separator(),
    Command("E&xit", ID_APP_EXIT),
};

// What follows the tab is display text only. The keys for Rem and UnRem are bound in kKeys, where
// they are spelled "Ctrl+R" and "Ctrl+U".
constexpr MenuItem kEditMenu[] = {
    Command("Cu&t\tCtrl+X", ID_EDIT_CUT),
    Command("&Copy\tCtrl+C", ID_EDIT_COPY),
    Command("&Paste\tCtrl+V", ID_EDIT_PASTE),
    Separator(),
    Command("&Rem\tCtl+R", ID_REM),
    Command("&UnRem\tCtl+U", ID_UNREM),
};

constexpr MenuItem kViewMenu[] = {
    Command("&Toolbar", ID_VIEW_TOOLBAR),
    Command("&Status Bar", ID_VIEW_STATUS_BAR),
};

constexpr MenuItem kBuildMenu[] = {
    Command("Buil&d", ID_BUILD),
    Command("Rebuild &All", ID_REBUILD_ALL),
    Command("&Run", ID_RUN),
    Separator(),
    Command("&Make Diskettes", ID_MAKE_DISKETTES),
};

// Defined ahead of kToolsMenu, which takes it as a nested popup.
constexpr MenuItem kOptionsMenu[] = {
    Command("&Bitmap File", ID_BITMAP_FILE),
    Command("&Load Sample", ID_OPTIONS_LOAD_SAMPLE),
    Command("&Conjuror", ID_OPTIONS_CONJUROR),
};

// Its last item is itself a popup, so code that builds the menus has to descend more than one
// level.
constexpr MenuItem kToolsMenu[] = {
    Command("&Zolpak", ID_ZOLPAK),
    Command("&Peek", ID_PEEK),
    Separator(),
    Command("&Collect VB Files", ID_COLLECT_VB_FILES),
    Command("Collect &Delphi Files", ID_COLLECT_DELPHI_FILES),
    Separator(),
    Popup("&Options", kOptionsMenu),
};

constexpr MenuItem kHelpMenu[] = {
    Command("&Index", ID_HELP_INDEX),
    Command("&Using Help", ID_HELP_USING),
    Separator(),
    Command("&About Tarnwell...", ID_APP_ABOUT),
};

// Tools is at index 4 counting from zero. A popup inserted before it would make the frame find a
// different one.
constexpr MenuItem kMenuBar[] = {
    Popup("&File", kFileMenu),   Popup("&Edit", kEditMenu),   Popup("&View", kViewMenu),
    Popup("&Build", kBuildMenu), Popup("&Tools", kToolsMenu), Popup("&Help", kHelpMenu),
};

// The three separators count as slots: eleven buttons and three gaps make the fourteen. The last
// button sends ID_CONJUROR, whereas the menu item sends ID_OPTIONS_CONJUROR.
constexpr ToolBarButton kToolBar[] = {
    {ID_FILE_NEW, "New"},    {ID_FILE_OPEN, "Open"},      {ID_FILE_SAVE, "Save"},
    {ID_FILE_PRINT, "Print"}, {0, {}},
    {ID_EDIT_CUT, "Cut"},    {ID_EDIT_COPY, "Copy"},      {ID_EDIT_PASTE, "Paste"},
    {0, {}},
    {ID_BUILD, "Build"},     {ID_REBUILD_ALL, "Rebuild All"}, {ID_RUN, "Run"},
    {0, {}},
    {ID_CONJUROR, "Conjuror"},
};

// F1, Shift+F1, F6 and Shift+F6 send ids that appear in no menu or tool-bar table here, so
// removing one of those rows removes the command's only entry in this source.
constexpr Accelerator kKeys[] = {
    {"Ctrl+N", ID_FILE_NEW},      {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},    {"Ctrl+R", ID_REM},       {"Ctrl+U", ID_UNREM},
    {"F1", ID_HELP},              {"Shift+F1", ID_CONTEXT_HELP},
    {"F6", ID_NEXT_PANE},         {"Shift+F6", ID_PREV_PANE},
};

} // namespace

// Gives the top level only; the commands are reached through each popup's `items`.
std::span<const MenuItem> MainMenu() { return kMenuBar; }
std::span<const ToolBarButton> ToolBarButtons() { return kToolBar; }
std::span<const Accelerator> KeyboardTable() { return kKeys; }

} // namespace halden
