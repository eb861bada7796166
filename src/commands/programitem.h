// The two commands of the end user's program menu: WINITEM: (a program item in a program group)
// and SHORTCUT: (a shortcut). They share the option words dir=, icon=, iconindex=, para= and
// allusers; each is read into its editor's fields, checked and written back.
#pragma once

#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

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

    // The fields a refusal names.
    enum Field : int { NoField = 0, Group, ItemName, CommandLine, Parameters, WorkDir, IconFile, IconIndex };

    // The fields of a WINITEM: line: group, command line and item name are its three arguments,
    // the options are read in any case, and the words replace, remove and allusers count as
    // whole arguments after the three (replace before remove; neither is Add).
    static WinitemCommand Parse(std::string_view line);

    // Refused without a message: no program group. Otherwise, but in Remove mode, an item name
    // without a command line (or the reverse), or a parameter, working directory or icon file
    // without both, gives "Please enter data in:" with the three names; an icon index that is
    // not 0 to 32767 the integer check's message.
    std::optional<Refusal> Validate() const;

    // Remove mode writes only the group and the item name; the icon index is written trimmed,
    // and not at all when it is 1 (the default).
    std::string Format() const;

private:
    // The fields as they are written.
    WinitemCommand Stored() const;
};

// The window states of a shortcut, as its sorted drop-down list offers them.
inline constexpr std::array<std::string_view, 3> ShortcutWindowStates = {"maximized", "minimized", "normal"};

// The SHORTCUT editor's fields without placeholders.
struct ShortcutCommand {
    std::string commandLine {};
    std::string shortcutName {};
    std::string parameters {};
    std::string startDir {};
    std::string iconFile {};
    std::string iconIndex {};
    std::string window {}; // one of ShortcutWindowStates or none
    bool allUsers = false;

    // The fields a refusal names.
    enum Field : int { NoField = 0, CommandLine, ShortcutName, Parameters, StartDir, IconFile, IconIndex, Window };

    // The fields of a SHORTCUT: line: command line and name are its two arguments, the options
    // are read in any case (the icon index quoted or not), the window state from ", minimized",
    // ", maximized" or ", normal" in that order.
    static ShortcutCommand Parse(std::string_view line);

    // Refused without a message unless command line and name are given, and when the window
    // state, written unquoted, is none of ShortcutWindowStates.
    std::optional<Refusal> Validate() const;

    std::string Format() const;
};

} // namespace halden
