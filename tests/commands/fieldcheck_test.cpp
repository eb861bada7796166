// The shared field checks: what passes, what is refused and the message shown.
#include "commands/fieldcheck.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(FieldCheck, IntegerTrimsAndNamesItsBounds)
{
    std::string field = " 12 ";
    EXPECT_FALSE(CheckInteger(field, 0, 99));
    EXPECT_EQ(field, "12");
    std::string bad = "1a";
    EXPECT_EQ(CheckInteger(bad, 0, 99).value_or(""), "Please enter an integer between 0 and 99.");
    std::string huge = "99999999999999999999";
    EXPECT_TRUE(CheckInteger(huge, 0, 99));
}

TEST(FieldCheck, NumberBoundsAreWrittenWithTwoDecimals)
{
    EXPECT_FALSE(CheckNumber("3.5", 3.0f, 9.9f));
    EXPECT_EQ(CheckNumber("2", 3.0f, 9.9f).value_or(""), "Please enter a number between 3.00 and 9.90.");
    EXPECT_TRUE(CheckNumber("10.00", 0.0f, 99.0f)); // five characters
}

TEST(FieldCheck, ScriptValuesMayNotChangeTheLine)
{
    struct Case {
        const char* name;
        std::string value;
        bool multiLine;
        bool refused;
    } cases[] = {
        {"plain", "C:\\App\\setup.exe", false, false},
        {"empty", "", false, false},
        {"quote", "a\"b", false, true},
        {"quote in a multi-line text", "a\r\n\"b", true, true},
        {"line feed", "a\nb", false, true},
        {"carriage return", "a\rb", false, true},
        {"CR LF where lines are allowed", "one\r\ntwo", true, false},
        {"a lone LF where lines are allowed", "one\ntwo", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckScriptValue(c.value, c.multiLine).has_value(), c.refused) << c.name;
    EXPECT_EQ(CheckScriptValue("a\"b").value_or(""),
              "The text \"a\"b\" holds a double quote, which a script line cannot hold inside a value. "
              "Please remove it.");
}

TEST(FieldCheck, TheFirstRefusedFieldFocusesItsControl)
{
    EXPECT_FALSE(CheckScriptValues({{"a", 1}, {"one\r\ntwo", 2, true}}));
    const std::optional<Refusal> refusal = CheckScriptValues({{"a", 1}, {"one\r\ntwo", 2}, {"x\"y", 3}});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, 2);
    EXPECT_EQ(refusal->message, CheckScriptValue("one\r\ntwo").value_or(""));
}

TEST(FieldCheck, PlaceholdersStandForEmptyFields)
{
    std::string field;
    ShowDefault(field);
    EXPECT_EQ(field, "(default)");
    ShowNone(field); // a field that holds text keeps it
    EXPECT_EQ(field, "(default)");
    StripNone(field);
    EXPECT_EQ(field, "(default)");
    field = "C:\\(default)\\x.bmp";
    StripDefault(field);
    EXPECT_EQ(field, "");
    field = "(none)";
    ShowNone(field);
    StripNone(field);
    EXPECT_EQ(field, "");
}

} // namespace
} // namespace halden
