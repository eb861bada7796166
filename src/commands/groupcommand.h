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

#include "commands/blocktext.h"
#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

inline constexpr int kGroupItemCount = 24;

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

    // The fields a refusal names: item k's ID is ItemIdField(k).
    enum Field : int { NoField = 0, Caption, BmpFile, SubgroupId, FirstItemId };
    static constexpr int ItemIdField(int k) { return FirstItemId + k - 1; }

    // Item k has the ID k in two digits.
    static std::array<GroupItem, kGroupItemCount> DefaultItems();

    // A record's text (begin line and body rows joined with CR LF, without the end row) read
    // into fresh fields. EXCLUSIVE counts as the first argument only; the subgroup ID is the
    // next argument when it starts with a digit. Body lines before the first item line form the
    // prompt; an item line is up to three digits, " [", x or a blank, "] " and the name; the
    // lines after it are its text.
    static GroupCommand Parse(std::string_view text);

    // Refused without a message: item 1 without a name, or a named item without an ID. A
    // subgroup ID (00 when empty) and the ID of every named item must be 0 to 99 (the integer
    // check's message, naming that ID).
    std::optional<Refusal> Validate() const;

    // The block: the begin line, the prompt and each named item with its text (an empty prompt
    // or text writes no row), "ENDGROUP". The IDs are written trimmed and in two digits; with
    // radio buttons only the first selected item is written selected.
    BlockText Format() const;
};

} // namespace halden
