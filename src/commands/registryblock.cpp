// The registry block: its value rows and the record they stand in.
#include "commands/registryblock.h"

#include "platform/asciicase.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

constexpr std::string_view kRequired = "Following Data REQUIRED:";
// Starts with its own line break so that it can be appended to kRequired. MissingData and Validate
// both use it, which keeps their messages for the data type the same.
constexpr std::string_view kDataTypeRequired = "\n   Data type";

} // namespace

RegistryValue RegistryValue::Parse(std::string_view row)
{
    const CScriptString line {std::string(row)};
    RegistryValue value;
    line.GetArg(0, value.dataType);
    std::string word;
    line.GetArg(1, word);
    // The word is matched in any case but not kept: Format writes it from the mode in lower case,
    // so a row with RENAME comes back with rename.
    if (platform::equalsNoCase(word, "rename")) {
        value.mode = ValueMode::Rename;
        // In this form the value name moves to argument 3: reg_sz, rename, "New", "Old" gives
        // newName New and valueName Old. Format must keep the same order.
        line.GetArg(2, value.newName);
        line.GetArg(3, value.valueName);
    } else if (platform::equalsNoCase(word, "delete")) {
        value.mode = ValueMode::Delete;
        line.GetArg(2, value.valueName);
    } else {
        value.operation = std::move(word);
        line.GetArg(2, value.valueName);
        line.GetArg(3, value.dataValue);
    }
    return value;
}

std::string RegistryValue::Format() const
{
    const std::string head = "VALUE: " + dataType + ", ";
    switch (mode) {
    case ValueMode::Rename:
        return head + "rename, " + DoubleQuoted(newName) + ", " + DoubleQuoted(valueName);
    case ValueMode::Delete:
        return head + "delete, " + DoubleQuoted(valueName);
    // Leaves the switch for the return below it, so the function also returns a row for a mode
    // outside the three cases.
    case ValueMode::Operation:
        break;
    }
    return head + operation + ", " + DoubleQuoted(valueName) + ", " + DoubleQuoted(dataValue);
}

std::optional<std::string> RegistryValue::MissingData() const
{
    // Both gaps are collected before anything is returned, so one message can list the data type
    // and the data value together.
    std::string missing;
    if (dataType.empty())
        missing += kDataTypeRequired;
    if (mode == ValueMode::Operation && dataValue.empty())
        missing += "\n   Data value";
    if (missing.empty())
        return std::nullopt;
    return std::string(kRequired) + missing;
}

std::optional<Refusal> RegistryValue::Validate() const
{
    // An empty data type passes here; reporting it is the task of MissingData, so a caller that
    // needs complete data has to ask both.
    if (!IsListedOrEmpty(dataType, RegistryDataTypes))
        return Refusal {std::string(kRequired) + std::string(kDataTypeRequired), DataType};
    if (mode == ValueMode::Operation && !IsListedOrEmpty(operation, RegistryOperations))
        return Refusal {{}, Operation};
    // Fields that Format does not write in the current mode are replaced by empty strings, so text
    // left over in them from another mode cannot cause a refusal.
    return CheckScriptValues({{valueName, ValueName},
                              {mode == ValueMode::Operation ? dataValue : std::string(), DataValue},
                              {mode == ValueMode::Rename ? newName : std::string(), NewName}});
}

RegistryBlock RegistryBlock::Parse(std::string_view record)
{
    RegistryBlock block;
    if (record.find('\r') == std::string_view::npos)
        return block;
    // The begin row is skipped without being compared: after BEGINREGISTRY the break is at 13 and
    // the KEY row starts at 15.
    std::size_t start = record.find("\r\n");
    bool keyRow = true;
    while (start != std::string_view::npos) {
        start += 2;
        // For the last row no further break is found: end is npos, the row takes the rest of the
        // record, and copying end to start ends the loop. A record that ends in CR LF therefore
        // yields one more, empty row.
        const std::size_t end = record.find("\r\n", start);
        const std::string_view row = record.substr(start, end == std::string_view::npos ? end : end - start);
        if (keyRow) {
            const CScriptString line {std::string(row)};
            line.GetArg(0, block.action);
            line.GetArg(1, block.keyPath);
            keyRow = false;
        } else {
            block.values.emplace_back(row);
        }
        start = end;
    }
    return block;
}

std::string RegistryBlock::Body() const
{
    // The value rows are appended as they stand; quoting them was done when RegistryValue::Format
    // built them or by the script they came from.
    std::string body = "KEY: " + action + ", " + DoubleQuoted(keyPath);
    for (const std::string& row : values)
        body += "\r\n" + row;
    return body;
}

std::optional<Refusal> RegistryBlock::Validate() const
{
    // IsListedOrEmpty accepts an empty action, so that case needs its own test.
    if (action.empty() || !IsListedOrEmpty(action, RegistryActions))
        return Refusal {{}, Action};
    if (keyPath.empty())
        return Refusal {{}, KeyPath};
    return CheckScriptValues({{keyPath, KeyPath}});
}

} // namespace halden
