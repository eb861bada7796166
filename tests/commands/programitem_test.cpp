// WINITEM: and SHORTCUT: lines: reading, checks and writing.
#include "commands/programitem.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// Takes program-item and shortcut lines through parsing, validation and writing. The commands are
// plain structs handled by free functions, so one struct passes from Parse to Validate to Format.
// A line already in the written form has to come back character for character; other spellings are
// checked by their fields. Both kinds share options such as para, dir and iconindex but differ in
// detail: WINITEM writes its icon index bare, SHORTCUT in quotes. Round trips validate before they
// format.
TEST(Winitem, LinesStoreBackAsTheyWereRead)
{
    // The samples cover both ends of the icon index range, 0 and 32767, and the rows where the
    // command line is empty: a removal, and a replace naming just the group. The item called
    // "Remove old files" must not turn its line into a removal.
    const char* lines[] = {
        R"(WINITEM: "MyApp", "$DEFAULTDIR$\app.exe", "My App", dir="$DEFAULTDIR$", icon="$DEFAULTDIR$\app.ico", iconindex=0, para="/s", replace, allusers)",
        R"(WINITEM: "MyApp", "$DEFAULTDIR$\app.exe", "Remove old files", iconindex=32767)",
        R"(WINITEM: "MyApp", "", "Old item", remove)",
        R"(WINITEM: "MyApp", "", "", replace)",
    };
    for (const char* line : lines) {
        WinitemCommand fields = ParseWinitemLine(line);
        EXPECT_FALSE(ValidateWinitem(fields)) << line;
        EXPECT_EQ(FormatWinitemLine(fields), line);
    }
}

TEST(Winitem, ReadsModeWordsAndOptionsInAnyCase)
{
    // Mode words count as separate arguments, not as text inside a quoted value, so the first row
    // stays Add. When remove and replace both appear, Replace is the result. A line without
    // iconindex reads as "1", not as an empty string.
    struct Case {
        const char* name;
        const char* line;
        ItemMode mode;
        bool allUsers;
        const char* workDir;
        const char* iconIndex;
    } cases[] = {
        {"an item named like a mode", R"(WINITEM: "G", "c.exe", "Remove old files")", ItemMode::Add, false, "", "1"},
        {"remove after an empty command line", R"(WINITEM: "G", "", "Old", remove, AllUsers)", ItemMode::Remove, true, "", "1"},
        {"replace wins over remove", R"(WINITEM: "G", "c.exe", "I", REMOVE, Replace)", ItemMode::Replace, false, "", "1"},
        {"options in capitals", R"(WINITEM: "G", "c.exe", "I", DIR="C:\w", ICONINDEX=4, PARA="x")", ItemMode::Add, false,
         "C:\\w", "4"},
    };
    for (const Case& c : cases) {
        const WinitemCommand fields = ParseWinitemLine(c.line);
        EXPECT_EQ(fields.mode, c.mode) << c.name;
        EXPECT_EQ(fields.allUsers, c.allUsers) << c.name;
        EXPECT_EQ(fields.workDir, c.workDir) << c.name;
        EXPECT_EQ(fields.iconIndex, c.iconIndex) << c.name;
    }
    // The table has no column for parameters, so the capital PARA is checked here.
    EXPECT_EQ(ParseWinitemLine(R"(WINITEM: "G", "c.exe", "I", PARA="x")").parameters, "x");
}

TEST(Winitem, Validate)
{
    // Item name and command line go together: giving one without the other is refused with this
    // text, and so are parameters without both. A group alone passes.
    const std::string enterData = "Please enter data in:\n  Program Group\n  Item name\n  Command line";
    struct Case {
        const char* name;
        WinitemCommand fields;
        // An empty string differs from no value: it expects a refusal whose message is empty, as
        // for a missing group.
        std::optional<std::string> message; // nothing: passes
        // 0 stands for a refusal that points at no single field, and is also the filler for rows
        // that pass.
        int control;
    } cases[] = {
        {"no group", {.itemName = "I", .commandLine = "c.exe"}, "", 0},
        {"a group alone", {.group = "G"}, std::nullopt, 0},
        {"an item name without a command line", {.group = "G", .itemName = "I"}, enterData, 0},
        {"a command line without an item name", {.group = "G", .commandLine = "c"}, enterData, 0},
        {"parameters without both", {.group = "G", .parameters = "/s"}, enterData, 0},
        {"icon index past the range", {.group = "G", .iconIndex = "32768"},
         "Please enter an integer between 0 and 32767.", IDC_WINITEM_ICON_INDEX},
        {"icon index still showing its placeholder", {.group = "G", .iconIndex = "(none)"},
         "Please enter an integer between 0 and 32767.", IDC_WINITEM_ICON_INDEX},
        {"remove mode needs no command line", {.group = "G", .itemName = "I", .iconIndex = "x", .mode = ItemMode::Remove},
         std::nullopt, 0},
        {"a quote in the item name", {.group = "G", .itemName = "a\"b", .commandLine = "c"},
         "The text \"a\"b\" holds a double quote, which a script line cannot hold inside a value. Please remove it.",
         IDC_WINITEM_ITEM_NAME},
    };
    for (Case& c : cases) {
        const std::optional<Refusal> refusal = ValidateWinitem(c.fields);
        // Must be an ASSERT: once both sides agree, a refusal guarantees that c.message holds a
        // value, which makes the dereference below valid. A mismatch ends the whole test, so later
        // rows do not run.
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->message, *c.message) << c.name;
            EXPECT_EQ(refusal->field, c.control) << c.name;
        }
    }
}

// Leaving out index 1 loses nothing, because a line without iconindex reads back as "1".
TEST(Winitem, IconIndexOneIsNotWritten)
{
    WinitemCommand fields {.group = "G", .itemName = "I", .commandLine = "c.exe", .mode = ItemMode::Add};
    ASSERT_FALSE(ValidateWinitem(fields));
    EXPECT_EQ(FormatWinitemLine(fields), R"(WINITEM: "G", "c.exe", "I")");
    // A removal writes the group, the item name and allusers. Here "c.exe" becomes "" and the
    // working directory disappears; the empty second argument stays so that the item name remains
    // third.
    WinitemCommand removed {.group = "G", .itemName = "I", .commandLine = "c.exe", .workDir = "w",
                            .mode = ItemMode::Remove, .allUsers = true};
    ASSERT_FALSE(ValidateWinitem(removed));
    EXPECT_EQ(FormatWinitemLine(removed), R"(WINITEM: "G", "", "I", remove, allusers)");
}

TEST(Shortcut, LinesStoreBackAsTheyWereRead)
{
    // A shortcut has no group: the command line comes first and the name second. The options
    // follow in a fixed order, with the window state and allusers last.
    const char* lines[] = {
        R"(SHORTCUT: "$DEFAULTDIR$\app.exe", "My App", para="/s", dir="$DEFAULTDIR$", icon="app.ico", iconindex="5", maximized, allusers)",
        R"(SHORTCUT: "c.exe", "C")",
        R"(SHORTCUT: "c.exe", "C", minimized)",
    };
    for (const char* line : lines) {
        const ShortcutCommand fields = ParseShortcutLine(line);
        EXPECT_FALSE(ValidateShortcut(fields)) << line;
        EXPECT_EQ(FormatShortcutLine(fields), line);
    }
}

TEST(Shortcut, ReadsOptionsAndWindowState)
{
    // An icon index is accepted with or without quotes and stored the same way. Option names match
    // in any case, but the window word does not: "Maximized" leaves the window empty. If both
    // states are present, minimized is taken even when maximized comes first.
    struct Case {
        const char* name;
        const char* line;
        const char* iconIndex;
        const char* window;
        const char* parameters;
    } cases[] = {
        {"icon index unquoted", R"(SHORTCUT: "c", "n", iconindex=5)", "5", "", ""},
        {"icon index quoted", R"(SHORTCUT: "c", "n", iconindex="5", normal)", "5", "normal", ""},
        {"options in capitals", R"(SHORTCUT: "c", "n", PARA="x", Maximized)", "", "", "x"},
        {"minimized before maximized", R"(SHORTCUT: "c", "n", maximized, minimized)", "", "minimized", ""},
    };
    for (const Case& c : cases) {
        const ShortcutCommand fields = ParseShortcutLine(c.line);
        EXPECT_EQ(fields.iconIndex, c.iconIndex) << c.name;
        EXPECT_EQ(fields.window, c.window) << c.name;
        EXPECT_EQ(fields.parameters, c.parameters) << c.name;
    }
    // Each of the two texts is required: first the name is missing, then the command line. The
    // second check expects a refusal with an empty message, not a pass.
    EXPECT_TRUE(ValidateShortcut({.commandLine = "c"}).has_value());
    EXPECT_EQ(ValidateShortcut({.shortcutName = "n"})->message, "");
}

} // namespace
} // namespace halden
