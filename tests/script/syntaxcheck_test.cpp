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
