// The transcribed vocabulary tables, the name lookup and the palette's category layout.
#include "script/haldendoc.h"

#include <gtest/gtest.h>

#include <set>

using halden::Vocabulary;

TEST(Vocabulary, TablesHoldWhatTheVocabularyLists)
{
    EXPECT_EQ(CommandTypeNames.size(), 63u);
    EXPECT_EQ(CategoryHeadings.size(), 6u);
    EXPECT_EQ(CommandAliases.size(), 24u);
    EXPECT_EQ(BlockBeginKeywords.size(), 6u);
    EXPECT_EQ(BlockEndKeywords.size(), 6u);
    EXPECT_EQ(PromptKeywords.size(), 36u);

    // Headings stand where the category counts put them, under the same text in both tables.
    const int headingTypes[] = {0, 8, 14, 21, 35, 54};
    int sum = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        EXPECT_EQ(sum, headingTypes[c]);
        EXPECT_EQ(CommandTypeNames[headingTypes[c]], CategoryHeadings[c]);
        sum += CategoryRowCounts[c];
    }
    EXPECT_EQ(sum, 63);

    for (std::string_view name : CommandTypeNames)
        EXPECT_LE(name.size(), 20u) << name;
    for (const PromptKeyword& p : PromptKeywords)
        EXPECT_LE(p.keyword.size(), 21u) << p.keyword;

    // A few entries as the vocabulary spells them.
    EXPECT_EQ(CommandTypeNames[36], "If $ASKn$");
    EXPECT_EQ(CommandTypeNames[43], "If Group");
    EXPECT_EQ(CommandTypeNames[53], "ExitMessage");
    EXPECT_EQ(CommandTypeNames[57], "OverWriteFile");
    EXPECT_EQ(CategoryHeadings[2], "MESSAGES & INPUTS");
    EXPECT_EQ(CommandAliases[22].prefix, "If Findmodem");
    EXPECT_EQ(BlockEndKeywords[2], "Exit");
    EXPECT_EQ(BlockBeginKeywords[5], "PopMessage");
}

TEST(Vocabulary, PromptKeywordsCarryTheirIdsAndExactDefaults)
{
    std::set<int> checks, edits, strings;
    for (const PromptKeyword& p : PromptKeywords) {
        checks.insert(p.checkBoxId);
        edits.insert(p.editId);
        strings.insert(p.stringId);
    }
    EXPECT_EQ(checks.size(), 36u);
    EXPECT_EQ(edits.size(), 36u);
    EXPECT_EQ(strings.size(), 36u);

    const PromptKeyword& fileExists = PromptKeywords[5];
    EXPECT_EQ(fileExists.keyword, "FileExistPrompt");
    EXPECT_EQ(fileExists.checkBoxId, 1598);
    EXPECT_EQ(fileExists.editId, 1267);
    EXPECT_EQ(fileExists.stringId, 44);
    EXPECT_EQ(fileExists.defaultText, "File exists.  Overwrite?");
    EXPECT_EQ(PromptKeywords[1].keyword, "BadDrivePrompt");
    EXPECT_EQ(PromptKeywords[1].defaultText, "Invalid drive specification.");
    EXPECT_EQ(PromptKeywords[4].defaultText, "Installing file: ");
    EXPECT_EQ(PromptKeywords[8].defaultText, "Please insert disk %d");
    EXPECT_EQ(PromptKeywords[30].defaultText, "No &to All");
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
    EXPECT_EQ(recover.defaultText, first + '\r' + '\n' + ' ' + '\n' + '\r' + '\n' + second + '\n'
                                       + '\r' + '\n' + third);
}

TEST(Vocabulary, AliasTargetsAndBlockTypesResolveAsListed)
{
    // The alias table's type column, in order.
    const int aliasTypes[24] = {5, 2, 6, 3, 3, 16, 30, 15, 43, 36, 37, 38,
                                39, 50, 40, 41, 47, 44, 45, 49, 46, 48, 42, 1};
    Vocabulary vocabulary;
    for (int i = 0; i < 24; ++i) {
        const std::string line = std::string(CommandAliases[i].prefix) + "x";
        EXPECT_EQ(vocabulary.classify(line), aliasTypes[i]) << line;
    }

    CHaldenDoc doc(vocabulary);
    const int blockTypes[BlockCount] = {2, 6, 53, 16, 30, 18};
    for (int b = 0; b < BlockCount; ++b)
        EXPECT_EQ(vocabulary.blockCommandType(b), blockTypes[b]);
}

TEST(Vocabulary, FindCommandIndexTakesTheFirstNameTheTextBeginsWith)
{
    const struct {
        const char* text;
        int type;
    } cases[] = {
        {"else", 51},        {"If Locate() x", 45}, {"Rem", 59},   {"Nothing", -1},
        {"APPEARANCE", 8},   {"endif", 52},         {"If Group", 43}, {"If", -1},
        {"FILE: a.exe", 4},  {"", -1},
    };
    Vocabulary vocabulary;
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.findCommandIndex(c.text), c.type) << c.text;

    // No name begins another later one, so every name finds itself.
    for (int t = 0; t < CommandTypeCount; ++t)
        EXPECT_EQ(vocabulary.findCommandIndex(std::string(CommandTypeNames[t]) + " more"), t);
}

TEST(Vocabulary, HeadingRowsFollowTheOpenCategories)
{
    Vocabulary vocabulary;
    const int atStart[] = {0, 8, 9, 10, 11, 12};
    for (int c = 0; c < CategoryCount; ++c)
        EXPECT_EQ(vocabulary.categoryFirstRow(c), atStart[c]);
    EXPECT_EQ(vocabulary.paletteRowCount(), 13);

    for (int c = 0; c < CategoryCount; ++c)
        vocabulary.setCategoryExpanded(c, true);
    const int allOpen[] = {0, 8, 14, 21, 35, 54};
    for (int c = 0; c < CategoryCount; ++c)
        EXPECT_EQ(vocabulary.categoryFirstRow(c), allOpen[c]);
    EXPECT_EQ(vocabulary.paletteRowCount(), 63);
    for (int row = 0; row < 63; ++row) {
        EXPECT_EQ(vocabulary.paletteRowToType(row), row);
        EXPECT_EQ(vocabulary.typeToPaletteRow(row), row);
    }
}

TEST(Vocabulary, PaletteRowsMapToTypesWithClosedCategories)
{
    Vocabulary vocabulary; // BASE INSTALLATION open, the rest closed
    vocabulary.setCategoryExpanded(4, true);
    const struct {
        int row;
        int type;
    } rows[] = {{0, 0}, {7, 7}, {8, 8}, {9, 14}, {10, 21}, {11, 35}, {12, 36},
                {29, 53}, {30, 54}, {31, -1}, {-1, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(vocabulary.paletteRowToType(r.row), r.type) << r.row;

    // A type inside a closed category shows on its heading's row.
    EXPECT_EQ(vocabulary.typeToPaletteRow(16), 9);
    EXPECT_EQ(vocabulary.typeToPaletteRow(53), 29);
    EXPECT_EQ(vocabulary.typeToPaletteRow(62), 30);
    EXPECT_EQ(vocabulary.typeToPaletteRow(TYPE_UNRECOGNISED), -1);
    EXPECT_TRUE(vocabulary.isHeadingRow(11));
    EXPECT_FALSE(vocabulary.isHeadingRow(12));
    EXPECT_FALSE(vocabulary.isHeadingRow(31));
}

TEST(Vocabulary, ReplacedHeadingChangesBothTables)
{
    Vocabulary vocabulary;
    vocabulary.replaceHeading(1, "ERSCHEINUNGSBILD UND MEHR"); // longer than a field holds
    EXPECT_EQ(vocabulary.heading(1), "ERSCHEINUNGSBILD UND");
    EXPECT_EQ(vocabulary.typeName(8), "ERSCHEINUNGSBILD UND");
    EXPECT_EQ(vocabulary.findCommandIndex("ERSCHEINUNGSBILD UND"), 8);
    EXPECT_EQ(vocabulary.findCommandIndex("APPEARANCE"), -1);
    EXPECT_EQ(vocabulary.typeName(9), "Animation");
    EXPECT_EQ(vocabulary.typeName(TYPE_BLOCKBODY), "");

    // A fresh vocabulary starts from the tables again.
    EXPECT_EQ(Vocabulary().typeName(8), "APPEARANCE");
}
