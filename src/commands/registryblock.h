// The registry block without its editor: what the installer engine does with one registry key
// and its values.
//
//     BEGINREGISTRY
//     KEY: <action>, "<key path>"
//     VALUE: <data type>, <operation>, "<value name>", "<data value>"
//     VALUE: <data type>, rename, "<new name>", "<value name>"
//     VALUE: <data type>, delete, "<value name>"
//     ENDREGISTRY
//
// The editor keeps the VALUE rows as the texts of its value list; RegistryValue reads one into
// the value fields and builds one from them, RegistryBlock reads and writes the whole record.
#pragma once

#include "commands/fieldcheck.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

// The pick lists, sorted as their drop-down lists show them.
inline constexpr std::array<std::string_view, 3> RegistryActions = {"delete", "new", "query"};
inline constexpr std::array<std::string_view, 10> RegistryDataTypes = {
    "reg_binary",  "reg_dword",   "reg_dword_big_endian", "reg_expand_sz",        "reg_link",
    "reg_multi_sz", "reg_none",   "reg_resource_list",    "reg_sz",               "reg_word_little_endian",
};
inline constexpr std::array<std::string_view, 6> RegistryOperations = {"append", "increment", "max", "min", "new",
                                                                       "replace"};

inline constexpr std::string_view RegistryBegin = "BEGINREGISTRY";
inline constexpr std::string_view RegistryEnd = "ENDREGISTRY";

// What a VALUE row does, as the radio buttons 1126-1128 choose it.
enum class ValueMode { Operation = 0, Rename = 1, Delete = 2 };

// The value fields of the form, as one VALUE row fills them.
struct RegistryValue {
    ValueMode mode = ValueMode::Operation;
    std::string dataType;
    std::string operation; // the operation form only; empty in the other two
    std::string valueName;
    std::string dataValue; // the operation form only
    std::string newName;   // the rename form only

    // The fields a refusal names.
    enum Field : int { NoField = 0, ValueName, DataValue, NewName, DataType, Operation };

    // Argument 0 is the data type; argument 1, in any case, "rename" or "delete" chooses those
    // forms, any other word is the operation as written. Every field the row's form has no
    // argument for is empty: a row naming the key's default value ("") never keeps the name of
    // the row read before it.
    static RegistryValue Parse(std::string_view row);

    // The row of the fields' mode: the rename form puts the new name first, the delete form
    // writes no data value; names and values are quoted even when empty.
    std::string Format() const;

    // What Add Value requires, as its message: "Following Data REQUIRED:" and a line per
    // missing item, the data type always, the data value in the operation form; nothing when
    // all is there. The value name may be empty (the key's default value).
    std::optional<std::string> MissingData() const;

    // The data type and, in the operation form, the operation are written unquoted: each is
    // empty or one of its pick list as spelled there. Any other data type is refused with Add
    // Value's message for a missing one, any other operation without a message. Refused with a
    // message when a name or value holds a double quote or a line break.
    std::optional<Refusal> Validate() const;
};

// The whole record.
struct RegistryBlock {
    std::string action;
    std::string keyPath;
    std::vector<std::string> values; // the rows after the KEY row, as written

    // The fields a refusal names.
    enum Field : int { NoField = 0, Action, KeyPath };

    // From the record's rows joined with CR LF, the end row left off (as the script hands a
    // record to its editor): the row after the begin row is the KEY row, every later one a
    // value row kept unchanged. A text without a CR gives an empty block.
    static RegistryBlock Parse(std::string_view record);

    // The rows between the begin and the end row, joined with CR LF: the KEY row, then the
    // value rows in order.
    std::string Body() const;

    // Refused without a message when the action is empty or not one of RegistryActions as
    // spelled there (it is written unquoted) or the key path is empty, with one when the key path
    // holds a double quote or a line break.
    std::optional<Refusal> Validate() const;
};

} // namespace halden
