// The two commands of the end user's program menu: WINITEM: (a program item in a program group)
// and SHORTCUT: (a shortcut). They share the option words dir=, icon=, iconindex=, para= and
// allusers; each is read into its editor's fields, checked and written back.
#pragma once

#include "commands/fieldcheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

// Controls of the WINITEM form.
inline constexpr int IDC_WINITEM_GROUP = 1106;
inline constexpr int IDC_WINITEM_ITEM_NAME = 1107;
inline constexpr int IDC_WINITEM_COMMAND_LINE = 1002;
inline constexpr int IDC_WINITEM_PARAMETERS = 1089;
inline constexpr int IDC_WINITEM_WORK_DIR = 1108;
inline constexpr int IDC_WINITEM_ICON_FILE = 1109;
inline constexpr int IDC_WINITEM_ICON_INDEX = 1292;
inline constexpr int IDC_WINITEM_ADD = 1111;
inline constexpr int IDC_WINITEM_REPLACE = 1112;
inline constexpr int IDC_WINITEM_REMOVE = 1113;
// Controls of the SHORTCUT form.
inline constexpr int IDC_SHORTCUT_COMMAND_LINE = 1287;
inline constexpr int IDC_SHORTCUT_NAME = 1129;
inline constexpr int IDC_SHORTCUT_PARAMETERS = 1840;
inline constexpr int IDC_SHORTCUT_START_DIR = 1841;
inline constexpr int IDC_SHORTCUT_ICON_FILE = 1857;
inline constexpr int IDC_SHORTCUT_ICON_INDEX = 1858;
inline constexpr int IDC_SHORTCUT_WINDOW = 1843;
// The All Users / Personal pair of both forms.
inline constexpr int IDC_ALL_USERS = 1844;
inline constexpr int IDC_PERSONAL = 1845;

// What a WINITEM: line does with its item.
enum class ItemMode { Add, Replace, Remove };

// The WINITEM editor's fields without placeholders; the defaults are those of its Reset.
struct WinitemCommand {
    std::string group {};
    std::string itemName {};
    std::string commandLine {};
    std::string parameters {};
    std::string workDir {};
    std::string iconFile {};
    std::string iconIndex = "1"; // 1 is the default and is not written
    ItemMode mode = ItemMode::Replace;
    bool allUsers = false;
};

// The fields of a WINITEM: line: group, command line and item name are its three arguments, the
// options are read in any case, and the words replace, remove and allusers count as whole
// arguments after the three (replace before remove; neither is Add).
WinitemCommand ParseWinitemLine(std::string_view line);

// Validate. Refused without a message: no program group. Remove mode keeps only the group and
// the item name. Otherwise an item name without a command line (or the reverse), or a parameter,
// working directory or icon file without both, gives "Please enter data in:" with the three
// names; an icon index that is not 0 to 32767 the integer check's message. An icon index of 1
// is emptied (the default is not written).
std::optional<Refusal> ValidateWinitem(WinitemCommand& fields);

std::string FormatWinitemLine(const WinitemCommand& fields);

// The SHORTCUT editor's fields without placeholders.
struct ShortcutCommand {
    std::string commandLine {};
    std::string shortcutName {};
    std::string parameters {};
    std::string startDir {};
    std::string iconFile {};
    std::string iconIndex {};
    std::string window {}; // "normal", "minimized", "maximized" or none
    bool allUsers = false;
};

// The fields of a SHORTCUT: line: command line and name are its two arguments, the options are
// read in any case (the icon index quoted or not), the window state from ", minimized",
// ", maximized" or ", normal" in that order.
ShortcutCommand ParseShortcutLine(std::string_view line);

// Validate: refused without a message unless command line and name are given.
std::optional<Refusal> ValidateShortcut(const ShortcutCommand& fields);

std::string FormatShortcutLine(const ShortcutCommand& fields);

} // namespace halden
