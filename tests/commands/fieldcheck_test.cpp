// The shared field checks: what passes, what is refused and the message shown.
#include "commands/fieldcheck.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace halden {
namespace {

// The field is passed by reference and loses its outer blanks, so the caller goes on with "12" and
// not " 12 ". The value of twenty digits does not fit into 64 bits and must be refused, not
// wrapped into the range.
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
    // The value lies within 0 to 99; it is its length that gets it refused.
    EXPECT_TRUE(CheckNumber("10.00", 0.0f, 99.0f)); // five characters
}

TEST(FieldCheck, ScriptValuesMayNotChangeTheLine)
{
    // Allowing several lines only lets complete CR LF pairs through. A lone LF is still refused
    // there, and so is a double quote, which would end the value in either kind of field.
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
    // The message repeats the value as typed, so its own quote appears between the quotes of the
    // message.
    EXPECT_EQ(CheckScriptValue("a\"b").value_or(""),
              "The text \"a\"b\" holds a double quote, which a script line cannot hold inside a value. "
              "Please remove it.");
}

TEST(FieldCheck, TheFirstRefusedFieldFocusesItsControl)
{
    // The third member of an entry allows line breaks. It is false when left out, which is why the
    // same text passes here and is refused in the next call.
    EXPECT_FALSE(CheckScriptValues({{"a", 1}, {"one\r\ntwo", 2, true}}));
    const std::optional<Refusal> refusal = CheckScriptValues({{"a", 1}, {"one\r\ntwo", 2}, {"x\"y", 3}});
    ASSERT_TRUE(refusal);
    // Field 3 is bad as well, but checking stops at the first refusal in list order, so only one
    // control gets the focus.
    EXPECT_EQ(refusal->field, 2);
    EXPECT_EQ(refusal->message, CheckScriptValue("one\r\ntwo").value_or(""));
}

// A value written unquoted is refused where its line's reader would end it, naming the field; a
// blank ends one only where the caller says so.
TEST(FieldCheck, AnUnquotedValueMayNotHoldWhatEndsIt)
{
    // The stops are the characters at which the line's reader would end the value. A double quote
    // and a line break are refused even when they are not among them, while a comma passes where
    // only ")" ends the value. For 5M with the stops ",KMkm" the message names the M, the
    // character actually found.
    struct Case {
        const char* value;
        const char* stops;
        const char* holds; // nullptr: passes
    } cases[] = {
        {"1200", ",", nullptr},
        {"1 200", ",", nullptr},
        {"1,200", ",", "a comma"},
        {"4\"x", ",", "a double quote"},
        {"a\r\nb", ",", "a line break"},
        {"C:\\a)", ")", "a closing parenthesis"},
        {"C:\\a,b", ")", nullptr},
        {"5M", ",KMkm", "the character M"},
        {"a b", ", ", "a blank"},
        {"", ",", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<Refusal> refused = CheckUnquotedValue(c.value, 7, "total size", c.stops);
        if (!c.holds) {
            EXPECT_EQ(refused, std::nullopt) << c.value;
            continue;
        }
        ASSERT_TRUE(refused) << c.value;
        EXPECT_EQ(refused->message, "The total size \"" + std::string(c.value) + "\" holds " + c.holds
                                        + ", which would end it in the script line. Please remove it.");
        EXPECT_EQ(refused->field, 7);
    }
}

// An amount before its unit letter: a last K or M with no unit after it would be read as the unit.
TEST(FieldCheck, AnAmountMayNotEndInAUnitLetterWithoutAUnit)
{
    // A unit of one blank counts as no unit, just like an empty one. So 12k with " " is refused,
    // as it would be read back as 12 with the unit k, but 12k with the unit K passes because the
    // real unit follows it. An empty amount has no last letter and passes.
    struct Case {
        const char* amount;
        const char* unit;
        bool refused;
    } cases[] = {{"12", " ", false}, {"12k", " ", true}, {"12M", "", true}, {"12k", "K", false}, {"", " ", false}};
    for (const Case& c : cases) {
        const std::optional<Refusal> refusal = CheckAmountBeforeUnit(c.amount, c.unit, 3, "disk space");
        EXPECT_EQ(refusal.has_value(), c.refused) << c.amount << "|" << c.unit;
        if (refusal) {
            EXPECT_EQ(refusal->field, 3);
        }
    }
    // An empty value passes although the list does not hold it. The comparison minds case, so "k"
    // does not match "K" and is refused without a message.
    EXPECT_EQ(CheckListedOrEmpty("", std::array<std::string_view, 1> {"K"}, 2), std::nullopt);
    EXPECT_EQ(CheckListedOrEmpty("k", std::array<std::string_view, 1> {"K"}, 2), (Refusal {{}, 2}));
}

// The Show functions fill only an empty field, and each Strip function removes only its own
// placeholder, so StripNone leaves "(default)" alone.
TEST(FieldCheck, PlaceholdersStandForEmptyFields)
{
    std::string field;
    ShowDefault(field);
    EXPECT_EQ(field, "(default)");
    ShowNone(field); // a field that holds text keeps it
    EXPECT_EQ(field, "(default)");
    StripNone(field);
    EXPECT_EQ(field, "(default)");
    // StripDefault empties a field that holds "(default)" anywhere in it, not just one that equals
    // it, so the path around it goes too.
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
