// The checks before a build, without the program: the script check on classified rows, and the
// stub version check on our PE fixtures.
#include "platform/stubfolder.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"
#include "script/syntaxcheck.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;

using SyntaxCheckTest = StubFolder;

// The row found, with nothing shown; CheckSyntax shows it.
TEST_F(SyntaxCheckTest, TheFirstRowThatMayNotBeBuiltIsFoundQuietly)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"TITLE: t", "  ", "REM x", "BOXGRAPHIC: x", "junk"});
    EXPECT_EQ(FindSyntaxError(doc.Lines(), doc.LineTypes()), 3);
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_EQ(CheckSyntax(doc.Lines(), doc.LineTypes()), 3);
    EXPECT_EQ(texts(), std::vector<std::string>{"Syntax error: BOXGRAPHIC: x"});
    doc.SetAllLines({"TITLE: t", "FILE: \"a\""});
    EXPECT_EQ(FindSyntaxError(doc.Lines(), doc.LineTypes()), -1);
}

// A double quote inside a FILE: target ends the value early and takes the options with it: the
// check refuses the row, saying why.
TEST_F(SyntaxCheckTest, AQuoteInsideAFileTargetIsRefused)
{
    struct Case {
        const char* row;
        int found;
    } cases[] = {
        {R"(FILE: "$DEFAULTDIR$\A"B.000", From="a.dat")", 1},
        {R"(FILE: "$DEFAULTDIR$\A.000" x, From="a.dat")", 1},
        {R"(   file: "A"B.000")", 1},
        {R"(FILE: "$DEFAULTDIR$\A.000", From="a.dat", group="1, 2")", -1},
        {R"(FILE: $DEFAULTDIR$\A.000, From="a.dat")", -1},
        {R"(REM FILE: "A"B.000", From="a.dat")", -1},
    };
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    for (const Case& c : cases) {
        doc.SetAllLines({"TITLE: t", c.row});
        EXPECT_EQ(FindQuoteInFileTarget(doc.Lines(), doc.LineTypes()), c.found) << c.row;
    }
    EXPECT_TRUE(sink.boxes().empty());
    doc.SetAllLines({"TITLE: t", cases[0].row});
    EXPECT_EQ(CheckSyntax(doc.Lines(), doc.LineTypes()), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"The target of this FILE: line holds a double quote, which a script "
                                                "line cannot hold inside a value; please remove it: " +
                                                std::string(cases[0].row)});
}

// An archive name the build uses for a file of its own in Temp would be replaced there.
TEST_F(SyntaxCheckTest, ArchiveNamesOfTheBuildsOwnTempFilesAreRefused)
{
    struct Case {
        const char* name;
        const char* row;
        int found;
    } cases[] = {
        {"the script's own name", R"(FILE: "$DEFAULTDIR$\setup.cfg", From="a.cfg")", 1},
        {"the extra files' container", R"(FILE: "temp.ZPK", From="x.bin")", 1},
        {"the background picture", R"(FILE: "$WINDIR$\BACKDROP.BMP", From="b.bmp")", 1},
        {"another name", R"(FILE: "$DEFAULTDIR$\APP.000", From="app.exe")", -1},
        {"a remark naming one", R"(REM FILE: "Temp.zpk")", -1},
    };
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    for (const Case& c : cases) {
        doc.SetAllLines({"TITLE: t", c.row});
        EXPECT_EQ(FindTempNameClash(doc.Lines(), doc.LineTypes(), "SETUP.CFG"), c.found) << c.name;
    }
    EXPECT_TRUE(sink.boxes().empty());
    doc.SetAllLines({"TITLE: t", R"(FILE: "Temp.zpk", From="x.bin")"});
    EXPECT_EQ(CheckTempNames(doc.Lines(), doc.LineTypes(), "SETUP.CFG"), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"This file's archive name is taken by a file the build makes itself; "
                                                "please give it another name: FILE: \"Temp.zpk\", From=\"x.bin\""});
}

// Two lines' files never share a container in Temp, nor a name beside the distribution, and a
// nobind file never takes the name of a file the layouts write.
TEST_F(SyntaxCheckTest, FilesThatWouldTakeEachOthersPlaceAreRefused)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int found;
    } cases[] = {
        {"one archive name from two folders",
         {R"(FILE: "$DEFAULTDIR$\SUB1\README.TXT", From="SUB1\README.TXT", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\SUB2\readme.txt", From="SUB2\README.TXT", nozolpak)"}, 2},
        {"one archive name in two target folders",
         {R"(FILE: "$DEFAULTDIR$\A.000", From="one.txt")", R"(FILE: "$DEFAULTDIR$\sub\A.000", From="two.txt")"}, 2},
        {"a name behind a colon reads from after it",
         {R"(FILE: "b:c.000", From="a\b:c.exe")", R"(FILE: "x:c.000", From="d\b:c.exe")"}, 2},
        {"two nobind sources of one name",
         {R"(FILE: "$DEFAULTDIR$\readme.txt", From="a\readme.txt", nobind)",
          R"(FILE: "$DEFAULTDIR$\sub\readme.001", From="b\README.TXT", nobind)"}, 2},
        {"a nobind second disk", {R"(FILE: "$DEFAULTDIR$\disk2.bnd", From="x\Disk2.BND", nobind)"}, 1},
        {"a nobind pack", {R"(FILE: "pack12.bnd", From="pack12.bnd", nobind)"}, 1},
        {"a nobind start executable", {R"(FILE: "setup.exe", From="C:\x\SETUP.EXE", nobind)"}, 1},
        {"a nobind .ins file", {R"(FILE: "a.ins", From="setup.ins", nobind)"}, 1},
        {"a nobind extra files' container", {R"(FILE: "t.zpk", From="TEMP.zpk", nobind)"}, 1},
        {"a nobind remover", {R"(FILE: "r.zpk", From="rmv32.zpk", nobind)"}, 1},
        // Names the layouts never write, and lines that make no container.
        {"disk names without a number or with a leading zero",
         {R"(FILE: "d.bnd", From="Disk.bnd", nobind)", R"(FILE: "e.bnd", From="Disk01.bnd", nobind)"}, -1},
        {"another script's executable", {R"(FILE: "other.exe", From="other.exe", nobind)"}, -1},
        {"a compressed Disk2.bnd", {R"(FILE: "DISK2.000", From="Disk2.bnd")"}, -1},
        {"lines without a source", {R"(FILE: "readme.txt", source="A:\")", R"(FILE: "readme.txt", source="B:\")"}, -1},
        {"temp files", {R"(FILE: "a.bmp", From="a.bmp", temp)", R"(FILE: "a.bmp", From="b\a.bmp", temp)"}, -1},
        {"patterns and folders",
         {R"(FILE: "*.txt", From="a\")", R"(FILE: "*.txt", From="b\")", R"(FILE: "doc\", From="c\")",
          R"(FILE: "doc\", From="d\")"}, -1},
        {"two archive names of one base", {R"(FILE: "A.000", From="a\a.txt")", R"(FILE: "A.010", From="b\a.txt")"}, -1},
    };
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    for (const Case& c : cases) {
        std::vector<std::string> rows = {"TITLE: t"};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        doc.SetAllLines(rows);
        EXPECT_EQ(FindSharedNames(doc.Lines(), "SETUP.CFG").row, c.found) << c.name;
        EXPECT_EQ(CheckTempNames(doc.Lines(), doc.LineTypes(), "SETUP.CFG"), c.found) << c.name;
    }
    // Each message names every row concerned.
    const std::vector<std::string> shown = texts();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown[0], "These two files have one archive name, and one container cannot hold both; please give one "
                        "of them another name:\r\n"
                        R"(FILE: "$DEFAULTDIR$\SUB1\README.TXT", From="SUB1\README.TXT", nozolpak)" "\r\n"
                        R"(FILE: "$DEFAULTDIR$\SUB2\readme.txt", From="SUB2\README.TXT", nozolpak)");
    EXPECT_EQ(shown[3], "These two nobind files are copied beside the distribution under one name; please rename "
                        "the source of one of them:\r\n"
                        R"(FILE: "$DEFAULTDIR$\readme.txt", From="a\readme.txt", nobind)" "\r\n"
                        R"(FILE: "$DEFAULTDIR$\sub\readme.001", From="b\README.TXT", nobind)");
    EXPECT_EQ(shown[4], "This nobind file is copied beside the distribution under a name the build gives a file of "
                        "its own; please rename its source: "
                        R"(FILE: "$DEFAULTDIR$\disk2.bnd", From="x\Disk2.BND", nobind)");
}

// Two nobind lines that name one file (a library installed into two folders) copy the same bytes
// under its name: they are accepted, however the path is spelled; two files are refused, also
// two that the host tells apart by case alone.
TEST_F(SyntaxCheckTest, NobindLinesClashOnlyWhenTheyCopyTwoFiles)
{
    makeHostFile("Src/lib/x.dll", "the library");
    makeHostFile("Src/case/x.dll", "lower");
    makeHostFile("Src/case/X.DLL", "upper");
    struct Case {
        const char* name;
        const char* from1;
        const char* from2;
        int found;
    } cases[] = {
        {"one file, spelled alike", R"(lib\x.dll)", R"(lib\x.dll)", -1},
        {"one file in another case", R"(lib\x.dll)", R"(LIB\X.DLL)", -1},
        {"one file, relative and full", R"(lib\x.dll)", R"(C:\Src\.\lib\..\lib\x.dll)", -1},
        {"one missing file in another case", R"(gone\y.dll)", R"(GONE\Y.DLL)", -1},
        {"two files", R"(lib\x.dll)", R"(case\x.dll)", 3},
        {"two files told apart by case", R"(case\x.dll)", R"(case\X.DLL)", 3},
        {"a missing file and another", R"(gone\x.dll)", R"(lib\x.dll)", 3},
    };
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    for (const Case& c : cases) {
        doc.SetAllLines({"TITLE: t", "FILE: \"$DEFAULTDIR$\\A.000\", From=\"a.txt\"",
                         std::string("FILE: \"$SYSDIR$\\X.DLL\", From=\"") + c.from1 + "\", nobind",
                         std::string("FILE: \"$DEFAULTDIR$\\X.000\", From=\"") + c.from2 + "\", nobind"});
        EXPECT_EQ(FindSharedNames(doc.Lines(), "SETUP.CFG", "C:\\Src\\").row, c.found) << c.name;
    }
}

TEST_F(SyntaxCheckTest, TheStubMustBeVersionSixOrAbove)
{
    EXPECT_EQ(GetFileMajorVersion("C:\\bin\\prolog.exe"), 6);
    EXPECT_TRUE(StubAccepted());
    EXPECT_TRUE(sink.boxes().empty());

    useStub("stub5.exe");
    EXPECT_EQ(GetFileMajorVersion("C:\\bin\\prolog.exe"), 5);
    EXPECT_FALSE(StubAccepted());
    EXPECT_EQ(texts().back(), "Cannot build due to incompatible Tarnwell system files!");

    // A missing stub: the reader's message, then the refusal.
    std::filesystem::remove(host("bin/prolog.exe"));
    const std::size_t before = sink.boxes().size();
    EXPECT_FALSE(StubAccepted());
    const std::vector<std::string> all = texts();
    const std::vector<std::string> shown(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(shown, (std::vector<std::string> {"Operating system unable to obtain version information on C:\\bin\\prolog.exe",
                                                "Cannot build due to incompatible Tarnwell system files!"}));
    // A version resource without its fixed information.
    std::filesystem::copy_file(HALDEN_FIXTURES "/pe/cycle.dll", host("bin/cycle.dll"));
    EXPECT_EQ(GetFileMajorVersion("C:\\bin\\cycle.dll"), 0);
}

} // namespace
