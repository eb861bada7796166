// The string table: ordered for its lookup, texts byte for byte as the program shows them,
// and an empty text for an id it does not hold.
#include "strings/stringtable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using halden::LoadString;
using halden::StringTable;

// Checks the string table through three calls: StringTable for the whole table, LoadString for one
// id, and ProgramTitle. The first test walks the table and holds its rules of order and content,
// and the tests after it look up chosen ids, both held and absent. That no held text is empty,
// shown by the first test, is what lets an empty result stand for a missing id in the third.
TEST(StringTable, IdsAscendAndEachTextIsPresentAndWindows1252)
{
    const auto table = StringTable();
    // An empty table ends the test here, since both loops below would pass without checking
    // anything.
    ASSERT_FALSE(table.empty());
    // Starting at 1 gives each entry a predecessor. The strict comparison also rules out a
    // repeated id.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id) << "at entry " << i;
    // The five byte values to which Windows-1252 assigns no character.
    const std::set<unsigned char> unassigned{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (const auto& e : table) {
        EXPECT_FALSE(e.text.empty()) << "string " << e.id;
        for (unsigned char c : e.text)
            EXPECT_TRUE(c != 0 && !unassigned.count(c)) << "string " << e.id;
        // This compares addresses, not characters: the lookup has to hand out the table's own
        // text, so an equal copy, or another entry with the same wording, would fail.
        EXPECT_EQ(LoadString(e.id).data(), e.text.data()) << "string " << e.id;
    }
}

TEST(StringTable, TextsAreTheProgramsOwn)
{
    struct Case {
        int id;
        std::string text;
    };
    // Some literals are split after \x0a because a hex escape swallows every hex digit that
    // follows: the C of "Close" or the D of "Do" would become part of the number. The order of
    // \x0a and \x0d differs between texts and trailing spaces count, so neither may be tidied.
    const Case cases[] = {
        {76, "US"},
        {77, "&Add"},
        {78, "&Modify"},
        {7, "&Add>>"},
        {13, "The config file you specified is not valid. "},
        {16, "Output file exists.  Overwrite?"},
        {11, "Zolpak will compress your files into the following file:\x0a\x0d\x0a\x0d"},
        {17, "A file by this name already exists.\x0a\x0dOverwrite it?"},
        {65, "The following file is not found:\x0d\x0a%s\x0d\x0a" "Do you want to continue?"},
        {96, "c:\\MyApp"},
        {44, "File exists.  Overwrite?"},
        {1872, "No &to All"},
        {261, "File %s is read only. Do you want to overwrite this file?"},
        {262, "File %s is already in use. \x0a" "Close the file in use by another application and try again. "},
        {20002, "(none)"},
        {20008, "\x0d\x0a\x0d\x0aThis program will install our software onto your system. You will be "
                "prompted for a few bits of information - please answer the prompts when they appear. "
                "Thanks."},
        {1879, "Tarnwell has detected that the previous installation did not complete successfully. "
               "\x0d\x0a \x0a\x0d\x0a"
               "1) Click Yes button to continue the installation from where it was interrupted. "
               "\x0a\x0d\x0a"
               "2) Click No button to start the installation over from the beginning."},
        {10013, "REM: The following files are for the Data Access Objects."},
        {57345, "Press Build button to create an installation"},
        {32781, "Collect all required files for a delphi application."},
        {32783, "Get files need for a Visual Basic project"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadString(c.id), c.text) << "string " << c.id;
}

TEST(StringTable, AnIdNotInTheTableLoadsEmpty)
{
    // 43 lies between two prompt texts; 81-86 are the headings another language supplies;
    // 10023 and 10024 are the BDE headings that were never written.
    for (int id : {-1, 0, 1, 43, 57, 81, 86, 10023, 10024, 57346, 65535})
        EXPECT_TRUE(LoadString(id).empty()) << "string " << id;
}

TEST(StringTable, TheProgramTitleIsTheFirstPartOfTheTemplateString)
{
    // The match is exact, so a separator or a later part left on the title would fail.
    EXPECT_EQ(halden::ProgramTitle(), "Tarnwell");
}
