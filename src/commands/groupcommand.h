// The group block, BEGINGROUP ... ENDGROUP: the choices the installation offers the end user,
// each item carrying a group number that other commands name. Read from a record's rows into the
// group editor's fields, checked, and written back as begin line, body and end line.
//
//   BEGINGROUP EXCLUSIVE, 05, caption="Pick one"     radio buttons, a subgroup of group 05
//   Choose what to install:                          the prompt: lines before the first item
//   01 [x] Full                                      an item: ID, [x] when selected, name
//   The whole program.                               the item's text: lines up to the next item
//   02 [ ] Minimal
//   ENDGROUP
#pragma once

#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

inline constexpr int kGroupItemCount = 24;

// Controls of the group form; item k (1 to 24) has its own four.
inline constexpr int IDC_GROUP_CAPTION = 1284;
inline constexpr int IDC_GROUP_PROMPT = 1069;
inline constexpr int IDC_GROUP_BITMAP = 1205;
inline constexpr int IDC_GROUP_BROWSE = 1016;
inline constexpr int IDC_GROUP_SUBGROUP = 1810;
inline constexpr int IDC_GROUP_SUBGROUP_ID = 1720;
inline constexpr int IDC_GROUP_CHECK_BOX = 1227;
inline constexpr int IDC_GROUP_RADIO_BUTTON = 1228;
constexpr int GroupItemNameId(int k) { return 1750 + k; }
constexpr int GroupItemIdId(int k) { return 1720 + k; }
constexpr int GroupItemSelectedId(int k) { return 1810 + k; }
constexpr int GroupItemTextId(int k) { return 1780 + k; }

struct GroupItem {
    std::string name {}; // an item without a name is not written
    std::string id {};   // two digits, 00 to 99
    bool selected = false;
    std::string text {}; // lines, each ending with CR LF
};

// The group editor's fields without placeholders; the defaults are those of a new group.
struct GroupCommand {
    std::string caption {};
    std::string prompt {}; // lines, each ending with CR LF
    std::string bmpFile {};
    bool isSubgroup = false;
    std::string subgroupId = "00";
    bool exclusive = false; // radio buttons rather than check boxes
    std::array<GroupItem, kGroupItemCount> items = DefaultItems();

    // Item k has the ID k in two digits.
    static std::array<GroupItem, kGroupItemCount> DefaultItems();
};

// A record's text (begin line and body rows joined with CR LF, without the end row) read into
// fresh fields: nothing of an earlier group survives, also when the text is a begin line alone.
// EXCLUSIVE counts as the first argument only; the subgroup ID is the next argument when it
// starts with a digit. Body lines before the first item line form the prompt; an item line is
// up to three digits, " [", x or a blank, "] " and the name; the lines after it are its text.
GroupCommand ParseGroupRecord(std::string_view text);

// Validate. Refused without a message: item 1 without a name, or a named item without an ID.
// A subgroup ID (00 when empty) and the ID of every named item must be 0 to 99 (the integer
// check's message, the focus on that ID) and are padded to two digits.
std::optional<Refusal> ValidateGroup(GroupCommand& fields);

struct GroupBlock {
    std::string begin;
    std::string body; // rows separated by CR LF
    std::string end;
};
// The block: the begin line, the prompt and each named item with its text (an empty prompt or
// text writes no row), "ENDGROUP". With radio buttons only the first selected item is written
// selected.
GroupBlock FormatGroupBlock(const GroupCommand& fields);

} // namespace halden
