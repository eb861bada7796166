// The Conjuror's lines from chosen answers, on a scratch drive C holding the chosen files: the
// exact rows in order, their types, the default folder's forms, archive names from 8.3 names.
#include "generators/conjurorgenerator.h"

#include "generators/programitems.h"
#include "platform/hostfolder.h"
#include "script/haldendoc.h"

#include <gtest/gtest.h>

using halden::ConjurorAnswers;
using halden::ConjurorDefaultDir;
using halden::GenerateConjuror;
using halden::MakeItemText;

namespace {

using Lines = std::vector<std::string>;

// Closes the generated rows in both tests that list them in full. It has two values, while the row
// made from a chosen item has a third, the item's title.
constexpr const char* kUninstaller = R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")";

TEST(ConjurorDefaultDir, FolderForms)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    // A bare name and one with a leading backslash both land below C:\. A letter with a colon is
    // kept as typed, down to its case and even without a backslash after it (c:rel). The last case
    // shows that a digit before the colon makes no drive: 1:x is taken as a plain name and put
    // below C:\.
    const Case cases[] = {
        {"newfiles", R"(C:\newfiles)"},
        {R"(\apps)", R"(C:\apps)"},
        {R"(C:\Apps)", R"(C:\Apps)"},
        {R"(c:\newfiles)", R"(c:\newfiles)"},
        {"c:rel", "c:rel"},
        // Another drive and a network path stay as typed, never below C:\.
        {R"(D:\apps)", R"(D:\apps)"},
        {R"(d:apps)", R"(d:apps)"},
        {R"(\\srv\share\apps)", R"(\\srv\share\apps)"},
        {"1:x", R"(C:\1:x)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConjurorDefaultDir(c.typed), c.written) << c.typed;
}

class ConjurorGeneratorTest : public HostFolder {
protected:
    // Returns a copy of the rows, while doc keeps the result, so a test can go on to ask for row
    // types, the current row and the modified flag.
    Lines generate(const ConjurorAnswers& answers)
    {
        GenerateConjuror(doc, answers);
        return doc.Lines();
    }
    // Must stay above doc: members are built in the order they are declared, and doc is built from
    // the vocabulary.
    halden::Vocabulary vocabulary;
    CHaldenDoc doc{vocabulary};
};

TEST_F(ConjurorGeneratorTest, TheWizardsDefaults)
{
    // Title, subtitle, message, files and items stay unanswered, and none of them leaves a row
    // behind.
    ConjurorAnswers answers;
    answers.directory = R"(c:\newfiles)";
    answers.group = "My Windows Group";
    EXPECT_EQ(generate(answers), (Lines{
                                     "UNINSTALL: YES",
                                     R"(DEFAULTDIR: "c:\newfiles")",
                                     R"(WINGROUP: "My Windows Group")",
                                     kUninstaller,
                                 }));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ConjurorGeneratorTest, EveryAnswerAfterTheCurrentRecord)
{
    // Paths here are relative to the scratch drive, so this is C:\App\Setup.exe in the answers.
    // The next file has the same name in other capitals, so the two compete for one archive name.
    makeHostFile("App/Setup.exe");
    makeHostFile("Other/SETUP.EXE");
    makeHostFile("App/Long File Name.txt");
    doc.SetAllLines({R"(REM before)", R"(FILE: "SETUP.000", From="C:\old\SETUP.EXE")", "REM after"});
    // Makes the FILE: row current; the new rows must go between it and "REM after".
    doc.SelectLine(1);
    ConjurorAnswers answers;
    answers.title = "Acme Tools";
    answers.subTitle = "Version 2";
    answers.message = "Thank you\r\nfor buying";
    answers.directory = "acme";
    answers.files = {R"(C:\App\Long File Name.txt)", R"(C:\App\Setup.exe)", R"(C:\Other\SETUP.EXE)"};
    // An empty group still gives a WINGROUP: row, with the default name "My Windows Group".
    answers.group = "";
    answers.items = {MakeItemText("Setup.exe", "Setup Program")};
    EXPECT_EQ(generate(answers), (Lines{
                                     "REM before",
                                     R"(FILE: "SETUP.000", From="C:\old\SETUP.EXE")",
                                     R"(TITLE: "Acme Tools")",
                                     R"(SUBTITLE: "Version 2")",
                                     "UNINSTALL: YES",
                                     "BEGINFIRSTSCREEN ",
                                     "Thank you",
                                     "for buying",
                                     "ENDFIRSTSCREEN",
                                     R"(DEFAULTDIR: "C:\acme")",
                                     // The long name's archive name comes from its 8.3 name;
                                     // From= keeps the path as chosen.
                                     R"(FILE: "LONGFI~1.000", From="C:\App\Long File Name.txt")",
                                     // Counted past the script's SETUP.000 and each other.
                                     R"(FILE: "Setup.010", From="C:\App\Setup.exe")",
                                     R"(FILE: "SETUP.020", From="C:\Other\SETUP.EXE")",
                                     R"(WINGROUP: "My Windows Group")",
                                     R"(WINITEM: "$WINGROUP$", "$defaultdir$\Setup.exe", "Setup Program")",
                                     kUninstaller,
                                     "REM after",
                                 }));
    // The block's begin row is a first screen, its rows block rows; nothing is unrecognised.
    const auto& types = doc.LineTypes();
    // The two old rows come first, then TITLE, SUBTITLE and UNINSTALL, so BEGINFIRSTSCREEN is row
    // 5.
    EXPECT_EQ(types[5], vocabulary.findCommandIndex("FirstScreen"));
    EXPECT_EQ(types[6], CommandType::BlockBody);
    // Row 8 is ENDFIRSTSCREEN: the closing row counts as part of the block too.
    EXPECT_EQ(types[8], CommandType::BlockBody);
    for (std::size_t row = 0; row < types.size(); ++row)
        EXPECT_NE(types[row], CommandType::Unrecognised) << doc.Lines()[row];
    // Row 15 is the uninstaller's item, the last row inserted; "REM after" has moved down to row
    // 16.
    EXPECT_EQ(doc.GetCurrentRow(), 15);
}

TEST_F(ConjurorGeneratorTest, AFileWithoutShortNameKeepsItsLongName)
{
    // The file is never created, so there is no 8.3 name to ask for and the title is taken from
    // the path itself. The directory is left unanswered as well, which is why the FILE: row
    // directly follows UNINSTALL: with no DEFAULTDIR: between them.
    ConjurorAnswers answers;
    answers.files = {R"(C:\gone\Readme.txt)"};
    const Lines lines = generate(answers);
    // Stops the test here on a wrong count, since the next line reads row 1.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], R"(FILE: "Readme.000", From="C:\gone\Readme.txt")");
}

} // namespace
