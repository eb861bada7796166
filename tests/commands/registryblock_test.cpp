// The registry block: value rows read and built in their three forms, the whole record read and
// written back, the Add Value message and the checks before storing.
#include "commands/registryblock.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// Tests registry records at two levels: RegistryValue handles a single VALUE row, and
// RegistryBlock the whole record, whose rows it holds as text. In a row, the word after the data
// type picks the mode, and the mode decides which fields are read, checked and written. Two checks
// cover a value: MissingData lists required entries that are empty, while Validate refuses content
// that would not survive in a line. A block is parsed with its BEGINREGISTRY header, but Body
// returns the text without it.
TEST(RegistryValue, RowsOfTheThreeFormsReadAndWriteBack)
{
    // The words rename and delete are recognised in any case and written in lower case; another
    // word there is an operation and keeps its spelling. A rename lists the new name first, so
    // "NewName", "OldName" puts OldName in valueName and leaves operation empty.
    struct Case {
        const char* name;
        const char* row;
        RegistryValue fields;
        const char* written; // null: the row itself
    } cases[] = {
        {"an operation", "VALUE: reg_sz, new, \"Path\", \"C:\\App\"",
         {ValueMode::Operation, "reg_sz", "new", "Path", "C:\\App", ""}, nullptr},
        {"a rename lists the new name first", "VALUE: reg_dword, rename, \"NewName\", \"OldName\"",
         {ValueMode::Rename, "reg_dword", "", "OldName", "", "NewName"}, nullptr},
        {"a delete has no data value", "VALUE: reg_binary, delete, \"Gone\"",
         {ValueMode::Delete, "reg_binary", "", "Gone", "", ""}, nullptr},
        {"the key's default value", "VALUE: reg_sz, new, \"\", \"x\"",
         {ValueMode::Operation, "reg_sz", "new", "", "x", ""}, nullptr},
        {"commas inside quotes", "VALUE: reg_multi_sz, append, \"a,b\", \"1,2,3\"",
         {ValueMode::Operation, "reg_multi_sz", "append", "a,b", "1,2,3", ""}, nullptr},
        {"the word in any case", "VALUE: reg_sz, Rename, \"N\", \"O\"",
         {ValueMode::Rename, "reg_sz", "", "O", "", "N"}, "VALUE: reg_sz, rename, \"N\", \"O\""},
        {"DELETE", "VALUE: reg_sz, DELETE, \"O\"", {ValueMode::Delete, "reg_sz", "", "O", "", ""},
         "VALUE: reg_sz, delete, \"O\""},
        {"an operation keeps its spelling", "VALUE: reg_word_little_endian, Replace, \"W\", \"7\"",
         {ValueMode::Operation, "reg_word_little_endian", "Replace", "W", "7", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegistryValue value = RegistryValue::Parse(c.row);
        EXPECT_EQ(value.mode, c.fields.mode);
        EXPECT_EQ(value.dataType, c.fields.dataType);
        EXPECT_EQ(value.operation, c.fields.operation);
        EXPECT_EQ(value.valueName, c.fields.valueName);
        EXPECT_EQ(value.dataValue, c.fields.dataValue);
        EXPECT_EQ(value.newName, c.fields.newName);
        EXPECT_EQ(value.Format(), c.written ? c.written : c.row);
    }
}

TEST(RegistryValue, AddValueNamesWhatIsMissing)
{
    // A fresh value is in Operation mode, which needs a data type and a data value. In Rename mode
    // the data type alone is asked for: MissingData reports nothing even while both names are
    // empty.
    RegistryValue value;
    EXPECT_EQ(value.MissingData(), "Following Data REQUIRED:\n   Data type\n   Data value");
    value.dataType = "reg_sz";
    EXPECT_EQ(value.MissingData(), "Following Data REQUIRED:\n   Data value");
    value.dataValue = "1";
    EXPECT_EQ(value.MissingData(), std::nullopt) << "an empty value name is the key's default value";
    RegistryValue rename;
    rename.mode = ValueMode::Rename;
    EXPECT_EQ(rename.MissingData(), "Following Data REQUIRED:\n   Data type");
    rename.dataType = "reg_sz";
    EXPECT_EQ(rename.MissingData(), std::nullopt);
}

TEST(RegistryValue, AQuoteInANameOrValueIsRefused)
{
    struct Case {
        ValueMode mode;
        const char* name;
        const char* data;
        const char* newName;
        int control; // 0: passes
    } cases[] = {
        {ValueMode::Operation, "Pa\"th", "x", "", RegistryValue::ValueName},
        {ValueMode::Operation, "Path", "x\"", "", RegistryValue::DataValue},
        {ValueMode::Rename, "Old", "", "Ne\"w", RegistryValue::NewName},
        // Fields the mode does not write are not checked.
        {ValueMode::Delete, "Old", "x\"", "y\"", 0},
        {ValueMode::Operation, "a,b", "1,2", "", 0},
    };
    for (const Case& c : cases) {
        RegistryValue value;
        value.mode = c.mode;
        value.dataType = "reg_sz";
        value.valueName = c.name;
        value.dataValue = c.data;
        value.newName = c.newName;
        const std::optional<Refusal> refused = value.Validate();
        // An absent refusal is mapped to 0, so one comparison covers both passing rows and the
        // refused field.
        EXPECT_EQ(refused ? refused->field : 0, c.control) << c.name << c.data << c.newName;
        if (refused) {
            EXPECT_NE(refused->message.find("double quote"), std::string::npos);
        }
    }
}

// The data type, the operation and the key's action are written unquoted, so only what their
// drop-down lists can give is stored: any other text could carry a comma and read back as other
// fields.
TEST(RegistryValue, ADataTypeOrOperationTheListsDoNotOfferIsRefused)
{
    // A wrong data type gives the same text MissingData uses for an absent one, while a wrong
    // operation gives an empty message and just names its field.
    const Refusal dataType {"Following Data REQUIRED:\n   Data type", RegistryValue::DataType};
    const Refusal operation {{}, RegistryValue::Operation};
    // Listed words match by exact case, so REG_SZ is refused although reg_sz passes. An empty data
    // type or operation is let through here. The quoted "reg_sz, new" is read as one field, but
    // written bare it would become two and push the operation and names one place along. When both
    // are wrong, the data type is reported.
    struct Case {
        const char* name;
        const char* row;
        std::optional<Refusal> refused;
    } cases[] = {
        {"listed values", "VALUE: reg_word_little_endian, increment, \"N\", \"1\"", std::nullopt},
        {"no data type (Modify Value checks none)", "VALUE: , new, \"N\", \"1\"", std::nullopt},
        {"no operation", "VALUE: reg_sz, , \"N\", \"1\"", std::nullopt},
        {"a quoted data type holding a comma", "VALUE: \"reg_sz, new\", new, \"N\", \"1\"", dataType},
        {"a data type in another case", "VALUE: REG_SZ, new, \"N\", \"1\"", dataType},
        {"a quoted operation holding a comma", "VALUE: reg_sz, \"new, x\", \"N\", \"1\"", operation},
        {"an operation in another case", "VALUE: reg_sz, Replace, \"N\", \"1\"", operation},
        {"the data type is refused first", "VALUE: reg_text, more, \"N\", \"1\"", dataType},
        // The rename and delete forms write no operation.
        {"a rename", "VALUE: reg_sz, Rename, \"N\", \"O\"", std::nullopt},
        {"a delete with a bad data type", "VALUE: reg_text, delete, \"O\"", dataType},
    };
    // Comparing the whole optional checks the message and the field together.
    for (const Case& c : cases)
        EXPECT_EQ(RegistryValue::Parse(c.row).Validate(), c.refused) << c.name;
    // Each listed data type is paired with each listed operation, so an entry added to either list
    // must also pass Validate. The names and the data stay empty, which Validate accepts.
    for (std::string_view type : RegistryDataTypes)
        for (std::string_view op : RegistryOperations) {
            RegistryValue value;
            value.dataType = type;
            value.operation = op;
            EXPECT_EQ(value.Validate(), std::nullopt) << type << " " << op;
        }
}

TEST(RegistryBlock, RecordReadsAndWritesBackUnchanged)
{
    // Rows are joined by CR LF with none after the last, and Body has to match that exactly. The
    // comma in "C:\App,1" must stay inside its value.
    const std::string body = "KEY: new, \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App\"\r\n"
                             "VALUE: reg_sz, new, \"Path\", \"C:\\App,1\"\r\n"
                             "VALUE: reg_sz, rename, \"New\", \"Old\"\r\n"
                             "VALUE: reg_sz, delete, \"Gone\"";
    const RegistryBlock block = RegistryBlock::Parse("BEGINREGISTRY\r\n" + body);
    EXPECT_EQ(block.action, "new");
    EXPECT_EQ(block.keyPath, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App");
    // Guards the index below: with fewer rows, values[1] would read past the end of the vector.
    ASSERT_EQ(block.values.size(), 3u);
    EXPECT_EQ(block.values[1], "VALUE: reg_sz, rename, \"New\", \"Old\"");
    EXPECT_EQ(block.Body(), body);
    EXPECT_EQ(block.Validate(), std::nullopt);

    // Rows after the KEY row are kept as written, whatever they hold.
    EXPECT_EQ(RegistryBlock::Parse("BEGINREGISTRY\r\nKEY: query, \"K\"\r\nREM note").values,
              std::vector<std::string> {"REM note"});
    // A header with no KEY row leaves all parts empty, yet Body still writes a KEY row with an
    // empty action and an empty quoted path.
    const RegistryBlock bare = RegistryBlock::Parse("BEGINREGISTRY");
    EXPECT_TRUE(bare.action.empty() && bare.keyPath.empty() && bare.values.empty());
    EXPECT_EQ(bare.Body(), "KEY: , \"\"");
}

TEST(RegistryBlock, StoringNeedsAnActionAndAKeyPathWithoutQuotes)
{
    RegistryBlock block;
    // Action and key path are both empty here, and the action is the one reported: it is checked
    // first.
    EXPECT_EQ(block.Validate(), (Refusal {{}, RegistryBlock::Action}));
    // The action must equal a listed word exactly, so "New" fails by its case. The text new, "K"
    // would bring its own key path into the row, since the action is written without quotes.
    for (const char* unlisted : {"New", "new, \"K\"", "create"}) {
        block.action = unlisted;
        EXPECT_EQ(block.Validate(), (Refusal {{}, RegistryBlock::Action})) << unlisted;
    }
    // With a listed action in place, the check reaches the key path. An empty path gives a refusal
    // without a message; a path holding a quote names the same field but explains itself.
    block.action = "new";
    EXPECT_EQ(block.Validate(), (Refusal {{}, RegistryBlock::KeyPath}));
    block.keyPath = "HKEY_USERS\\a\"b";
    ASSERT_TRUE(block.Validate());
    EXPECT_EQ(block.Validate()->field, RegistryBlock::KeyPath);
    EXPECT_FALSE(block.Validate()->message.empty());
}

} // namespace
} // namespace halden
