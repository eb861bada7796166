// The transcribed vocabulary tables, the name lookup and the palette's category layout.
#include "script/haldendoc.h"
#include "strings/stringtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

using halden::Vocabulary;

// The commands under each heading, in palette order, as the vocabulary lists them. A command
// added to the table may stand anywhere among them.
const struct {
    CommandType heading;
    std::string_view text;
    std::vector<std::string_view> commands;
} kPalette[] = {
    {CommandType::BaseInstallationHeading, "BASE INSTALLATION",
     {"Title", "FirstScreen", "Directory", "File", "WindowsItem", "LastScreen", "UnInstall"}},
    {CommandType::AppearanceHeading, "APPEARANCE",
     {"Animation", "IntroScreen", "IntroSound", "ScreenColor", "ScreenGraphic"}},
    {CommandType::MessagesAndInputsHeading, "MESSAGES & INPUTS",
     {"Ask", "Group", "InsertDisk", "PopMessage", "Prompts", "ShowReadme"}},
    {CommandType::SystemChangesHeading, "SYSTEM CHANGES",
     {"AddText", "Autoexec", "Backup", "Config", "Copy", "Delete", "IniFile", "Reboot", "Registry",
      "Regserver", "Rename", "Shortcut", "WinGroup"}},
    {CommandType::IfConditionsHeading, "IF CONDITIONS",
     {"If $ASKn$", "If $SYSn$", "If CPU()", "If DiskSpace()", "If DOSVer()", "If FileVer()",
      "If FindModem()", "If Group", "If IsFile()", "If Locate()", "If Memory()", "If Search()",
      "If SoundCard()", "If Video()", "If WinVer()", "Else", "EndIf", "ExitMessage"}},
    {CommandType::DefaultsAndCallsHeading, "DEFAULTS & CALLS",
     {"BlankLine", "FontName", "OverWriteFile", "ProgressBar", "Rem", "RunAtStart", "RunAtMiddle",
      "RunAtExit"}},
};

TEST(Vocabulary, TablesHoldWhatTheVocabularyLists)
{

    // Each heading heads its category, under the same text in both tables, and its commands
    // follow it in the listed order.
    ASSERT_EQ(std::size(kPalette), static_cast<std::size_t>(CategoryCount));
    int sum = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto& category = kPalette[c];
        SCOPED_TRACE(category.text);
        EXPECT_EQ(RowIndexOf(category.heading), sum);
        EXPECT_EQ(CommandTypeNames[RowIndexOf(category.heading)], CategoryHeadings[c]);
        EXPECT_EQ(CategoryHeadings[c], category.text);
        int previous = 0;
        for (std::string_view name : category.commands) {
            const auto at = std::find(CommandTypeNames.begin(), CommandTypeNames.end(), name);
            ASSERT_NE(at, CommandTypeNames.end()) << name;
            const CommandType type = TypeOfRow(static_cast<int>(at - CommandTypeNames.begin()));
            EXPECT_EQ(Vocabulary::categoryOfType(type), c) << name;
            EXPECT_GT(Vocabulary::categoryItemOf(type), previous) << name;
            previous = Vocabulary::categoryItemOf(type);
        }
        sum += CategoryRowCounts[c];
    }
    EXPECT_EQ(sum, CommandTypeCount);

    for (std::string_view name : CommandTypeNames)
        EXPECT_LE(name.size(), 20u) << name;
    for (const PromptKeyword& p : PromptKeywords)
        EXPECT_LE(p.keyword.size(), 21u) << p.keyword;

    // A few entries as the vocabulary spells them.
    EXPECT_EQ(CommandTypeNames[RowIndexOf(CommandType::IfAsk)], "If $ASKn$");
    EXPECT_EQ(CommandTypeNames[RowIndexOf(CommandType::IfGroup)], "If Group");
    EXPECT_EQ(CommandTypeNames[RowIndexOf(CommandType::ExitMessage)], "ExitMessage");
    EXPECT_EQ(CommandTypeNames[RowIndexOf(CommandType::OverWriteFile)], "OverWriteFile");
    EXPECT_EQ(CategoryHeadings[2], "MESSAGES & INPUTS");
    EXPECT_EQ(BlockEndKeywords[2], "Exit");
    EXPECT_EQ(BlockBeginKeywords[5], "PopMessage");
}

// The prompts' check boxes and edits are the Prompts form's (tests/forms/promptforms_test.cpp).
TEST(Vocabulary, PromptKeywordsCarryTheirIdsAndExactDefaults)
{
    using halden::LoadString;
    std::set<int> strings;
    for (const PromptKeyword& p : PromptKeywords)
        strings.insert(p.stringId);
    EXPECT_EQ(strings.size(), 36u);

    const PromptKeyword& fileExists = PromptKeywords[5];
    EXPECT_EQ(fileExists.keyword, "FileExistPrompt");
    EXPECT_EQ(fileExists.stringId, 44);
    EXPECT_EQ(LoadString(fileExists.stringId), "File exists.  Overwrite?");
    EXPECT_EQ(PromptKeywords[1].keyword, "BadDrivePrompt");
    EXPECT_EQ(LoadString(PromptKeywords[1].stringId), "Invalid drive specification.");
    EXPECT_EQ(LoadString(PromptKeywords[4].stringId), "Installing file: ");
    EXPECT_EQ(LoadString(PromptKeywords[8].stringId), "Please insert disk %d");
    EXPECT_EQ(LoadString(PromptKeywords[30].stringId), "No &to All");
    EXPECT_EQ(PromptKeywords[35].keyword, "InstallToPrompt");
    EXPECT_EQ(PromptKeywords[35].stringId, 1878);

    const PromptKeyword& recover = PromptKeywords[34];
    EXPECT_EQ(recover.keyword, "RecoverPrompt");
    EXPECT_EQ(recover.stringId, 1879);
    const std::string first = "Tarnwell has detected that the previous installation did not complete "
                              "successfully. ";
    const std::string second = "1) Click Yes button to continue the installation from where it was "
                               "interrupted. ";
    const std::string third = "2) Click No button to start the installation over from the beginning.";
    EXPECT_EQ(LoadString(recover.stringId),
              first + '\r' + '\n' + ' ' + '\n' + '\r' + '\n' + second + '\n' + '\r' + '\n' + third);
}

TEST(Vocabulary, AliasTargetsAndBlockTypesResolveAsListed)
{
    // The alias prefixes and the types they give.
    const struct {
        std::string_view prefix;
        CommandType type;
    } aliases[] = {
        {"WINITEM", CommandType::WindowsItem},   {"BEGINFIRSTSCREEN", CommandType::FirstScreen},
        {"BEGINLASTSCREEN", CommandType::LastScreen}, {"DEFAULTDIR", CommandType::Directory},
        {"DIR", CommandType::Directory},         {"BEGINGROUP", CommandType::Group},
        {"BEGINREGISTRY", CommandType::Registry}, {"ASK", CommandType::Ask},
        {"If Group", CommandType::IfGroup},      {"If $Ask", CommandType::IfAsk},
        {"If $SYS", CommandType::IfSys},         {"If CPU()", CommandType::IfCpu},
        {"If DiskSpace", CommandType::IfDiskSpace}, {"If WinVer()", CommandType::IfWinVer},
        {"If DOSVer()", CommandType::IfDosVer},  {"If FileVer", CommandType::IfFileVer},
        {"If Search", CommandType::IfSearch},    {"If IsFile", CommandType::IfIsFile},
        {"If Locate", CommandType::IfLocate},    {"If Video()", CommandType::IfVideo},
        {"If Memory()", CommandType::IfMemory},  {"If SoundCard()", CommandType::IfSoundCard},
        {"If Findmodem", CommandType::IfFindModem}, {"SUBTITLE", CommandType::Title},
    };
    EXPECT_GE(CommandAliases.size(), std::size(aliases));
    Vocabulary vocabulary;
    for (const auto& alias : aliases) {
        const auto listed = std::find_if(CommandAliases.begin(), CommandAliases.end(),
                                         [&alias](const CommandAlias& a) { return a.prefix == alias.prefix; });
        ASSERT_NE(listed, CommandAliases.end()) << alias.prefix;
        EXPECT_EQ(listed->type, alias.type) << alias.prefix;
        const std::string line = std::string(alias.prefix) + "x";
        EXPECT_EQ(vocabulary.classify(line), alias.type) << line;
    }

    CHaldenDoc doc(vocabulary);
    const CommandType blockTypes[BlockCount] = {CommandType::FirstScreen, CommandType::LastScreen,
                                                CommandType::ExitMessage, CommandType::Group,
                                                CommandType::Registry,    CommandType::PopMessage};
    for (int b = 0; b < BlockCount; ++b)
        EXPECT_EQ(vocabulary.blockCommandType(b), blockTypes[b]);
}

TEST(Vocabulary, FindCommandIndexTakesTheFirstNameTheTextBeginsWith)
{
    const struct {
        const char* text;
        CommandType type;
    } cases[] = {
        {"else", CommandType::Else},
        {"If Locate() x", CommandType::IfLocate},
        {"Rem", CommandType::Rem},
        {"Nothing", CommandType::None},
        {"APPEARANCE", CommandType::AppearanceHeading},
        {"endif", CommandType::EndIf},
        {"If Group", CommandType::IfGroup},
        {"If", CommandType::None},
        {"FILE: a.exe", CommandType::File},
        {"", CommandType::None},
    };
    Vocabulary vocabulary;
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.findCommandIndex(c.text), c.type) << c.text;

    // No name begins another later one, so every name finds itself.
    for (int t = 0; t < CommandTypeCount; ++t)
        EXPECT_EQ(vocabulary.findCommandIndex(std::string(CommandTypeNames[t]) + " more"), TypeOfRow(t));
}

TEST(Vocabulary, HeadingRowsFollowTheOpenCategories)
{
    Vocabulary vocabulary;
    // At start only the first category is open: its rows, then one heading row for each other.
    const int firstOpen = CategoryRowCounts[0];
    const int atStart[] = {0, firstOpen, firstOpen + 1, firstOpen + 2, firstOpen + 3, firstOpen + 4};
    for (int c = 0; c < CategoryCount; ++c)
        EXPECT_EQ(vocabulary.categoryFirstRow(c), atStart[c]);
    EXPECT_EQ(vocabulary.paletteRowCount(), firstOpen + 5);

    for (int c = 0; c < CategoryCount; ++c)
        vocabulary.setCategoryExpanded(c, true);
    for (int c = 0; c < CategoryCount; ++c)
        EXPECT_EQ(vocabulary.categoryFirstRow(c), RowIndexOf(kPalette[c].heading));
    EXPECT_EQ(vocabulary.paletteRowCount(), CommandTypeCount);
    for (int row = 0; row < CommandTypeCount; ++row) {
        EXPECT_EQ(vocabulary.paletteRowToType(row), PaletteOrder[row]);
        EXPECT_EQ(vocabulary.typeToPaletteRow(PaletteOrder[row]), row);
    }
}

TEST(Vocabulary, PaletteRowsMapToTypesWithClosedCategories)
{
    Vocabulary vocabulary; // BASE INSTALLATION open, the rest closed
    vocabulary.setCategoryExpanded(4, true);
    const int first = CategoryRowCounts[0];     // rows of the open first category
    const int ifRows = CategoryRowCounts[4];    // rows of the open IF CONDITIONS
    const auto item = [](int category, int item) { return Vocabulary::categoryItemType(category, item); };
    const struct {
        int row;
        CommandType type;
    } rows[] = {
        {0, CommandType::BaseInstallationHeading},
        {first - 1, item(0, first - 1)},
        {first, CommandType::AppearanceHeading},
        {first + 1, CommandType::MessagesAndInputsHeading},
        {first + 2, CommandType::SystemChangesHeading},
        {first + 3, CommandType::IfConditionsHeading},
        {first + 4, item(4, 1)},
        {first + 2 + ifRows, item(4, ifRows - 1)},
        {first + 3 + ifRows, CommandType::DefaultsAndCallsHeading},
        {first + 4 + ifRows, CommandType::None},
        {-1, CommandType::None},
    };
    for (const auto& r : rows)
        EXPECT_EQ(vocabulary.paletteRowToType(r.row), r.type) << r.row;

    // A type inside a closed category shows on its heading's row.
    EXPECT_EQ(vocabulary.typeToPaletteRow(CommandType::Group), first + 1);
    EXPECT_EQ(vocabulary.typeToPaletteRow(CommandType::ExitMessage),
              first + 3 + Vocabulary::categoryItemOf(CommandType::ExitMessage));
    EXPECT_EQ(vocabulary.typeToPaletteRow(CommandType::RunAtExit), first + 3 + ifRows);
    EXPECT_EQ(vocabulary.typeToPaletteRow(CommandType::Unrecognised), -1);
    EXPECT_TRUE(vocabulary.isHeadingRow(first + 3));
    EXPECT_FALSE(vocabulary.isHeadingRow(first + 4));
    EXPECT_FALSE(vocabulary.isHeadingRow(first + 4 + ifRows));
}

TEST(Vocabulary, ReplacedHeadingChangesBothTables)
{
    Vocabulary vocabulary;
    vocabulary.replaceHeading(1, "ERSCHEINUNGSBILD UND MEHR"); // longer than a field holds
    EXPECT_EQ(vocabulary.heading(1), "ERSCHEINUNGSBILD UND");
    EXPECT_EQ(vocabulary.typeName(CommandType::AppearanceHeading), "ERSCHEINUNGSBILD UND");
    EXPECT_EQ(vocabulary.findCommandIndex("ERSCHEINUNGSBILD UND"), CommandType::AppearanceHeading);
    EXPECT_EQ(vocabulary.findCommandIndex("APPEARANCE"), CommandType::None);
    EXPECT_EQ(vocabulary.typeName(CommandType::Animation), "Animation");
    EXPECT_EQ(vocabulary.typeName(CommandType::BlockBody), "");

    // A fresh vocabulary starts from the tables again.
    EXPECT_EQ(Vocabulary().typeName(CommandType::AppearanceHeading), "APPEARANCE");
}
