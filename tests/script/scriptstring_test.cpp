// Script-line parsing: the edges callers rely on (separators inside quotes, empty arguments,
// option names as tails of longer ones, unit suffixes, numbers beyond int) and archive names.
#include "script/scriptstring.h"

#include "platform/asciicase.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

struct ArgCase {
    const char* line;
    int index;
    char start;
    char sep;
    bool found;
    const char* value;
};

TEST(ScriptString, GetArgTakesQuotedSeparatorsAndTreatsEmptyAsMissing)
{
    const ArgCase cases[] = {
        {"FILE: \"a, b\", c", 0, ':', ',', true, "a, b"},
        {"FILE: \"a, b\", c", 1, ':', ',', true, "c"},
        {"FILE: \"a, b, c\", d", 1, ':', ',', true, "d"},
        {"FILE: x, \"a, b, c\", d", 1, ':', ',', true, "a, b, c"},
        {"FILE: x, \"a, b, c\", d", 2, ':', ',', true, "d"},
        {"FILE: a, b", 2, ':', ',', false, ""},
        {"TITLE a", 0, ':', ',', false, ""},
        {"TITLE:", 0, ':', ',', false, ""},
        {"TITLE:   \t", 0, ':', ',', false, ""},
        {"TITLE: a,,b", 0, ':', ',', true, "a"},
        {"TITLE: a,,b", 1, ':', ',', false, ""},
        {"TITLE: a,,b", 2, ':', ',', true, "b"},
        {"TITLE: a,   ,b", 1, ':', ',', false, ""},
        {"TITLE: \"\", b", 0, ':', ',', false, ""},
        {"X: \"a, b", 1, ':', ',', false, ""},
        {"X: \"a, b", 0, ':', ',', false, ""},
        {"  \tREM: one: two", 0, ':', ',', true, "one: two"},
        {"  DEFAULTDIR C:\\App Files", 0, ' ', ' ', true, "C:\\App"},
        {"  DEFAULTDIR C:\\App Files", 1, ' ', ' ', true, "Files"},
        {"FILE: a, b", -1, ':', ',', false, ""},
    };
    for (const ArgCase& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(CScriptString(c.line).GetArg(c.index, out, c.start, c.sep), c.found)
            << c.line << " #" << c.index;
        EXPECT_EQ(out, c.value) << c.line << " #" << c.index;
    }
}

struct OptionCase {
    const char* line;
    const char* name;
    char sep;
    bool found;
    const char* value;
};

TEST(ScriptString, GetOptionFindsWholeNamesAndKeepsQuotedSeparators)
{
    const OptionCase cases[] = {
        {"FILE: a, group=2, popgroup=7", "group", ',', true, "2"},
        {"FILE: a, group=2, popgroup=7", "popgroup", ',', true, "7"},
        {"FILE: a, popgroup=7", "group", ',', false, ""},
        {"FILE: a, popgroup=7, group=3", "group", ',', true, "3"},
        {"FILE: a, x1group=5", "group", ',', true, "5"},
        {"FILE: a, group=2", "GROUP", ',', true, "2"},
        {"FILE: a, filesize=3", "size", ',', false, ""},
        {"group=4", "group", ',', true, "4"},
        {"TITLE: x, title=\"A, B\", y=1", "title", ',', true, "A, B"},
        {"TITLE: x, title=\"A, B", "title", ',', false, ""},
        {"FILE: a, group=, temp", "group", ',', true, ""},
        {"FILE: a, from=  \"C:\\x y\\f.txt\"  ", "from", ',', true, "C:\\x y\\f.txt"},
        {"builddir=C:\\out disk1=720K show=0", "disk1", ' ', true, "720K"},
        {"builddir=\"C:\\my out\" show=0", "builddir", ' ', true, "C:\\my out"},
        // A name inside a quoted value is text of that value, not an option.
        {"ASK1: \"\", prompt=\"Enter your caption=name below\", caption=\"Who\"", "caption", ',', true, "Who"},
        {"ASK1: \"\", prompt=\"Enter your caption=name below\"", "caption", ',', false, ""},
        {"FILE: \"C:\\a.exe\", sound=\"C:\\from=x\\s.wav\", From=\"C:\\src\\a.exe\"", "From", ',', true,
         "C:\\src\\a.exe"},
        {"FILE: \"C:\\a.exe\", sound=\"C:\\from=x\\s.wav\"", "from", ',', false, ""},
        {"X: a=\"1\", b=\"2\", c=3", "c", ',', true, "3"},
        // A quote that never closes hides nothing after it.
        {"cfg=a\"b.cfg builddir=o", "builddir", ' ', true, "o"},
    };
    EXPECT_EQ(CScriptString("FILE: a, popgroup=7, GROUP=3").FindOption("group"), 27);
    EXPECT_EQ(CScriptString("FILE: a, popgroup=7").FindOption("group"), -1);
    for (const OptionCase& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(CScriptString(c.line).GetOption(c.name, out, c.sep), c.found) << c.line << " " << c.name;
        EXPECT_EQ(out, c.value) << c.line << " " << c.name;
    }
}

struct NumberCase {
    bool size; // GetOptionSize, else GetOptionInt
    const char* line;
    bool found;
    bool outOfRange;
    int value; // -1: left unchanged
};

TEST(ScriptString, OptionNumbersReadLeadingDigitsAndReportValuesBeyondInt)
{
    const NumberCase cases[] = {
        {false, "X: n=42abc", true, false, 42},
        {false, "X: n=-5", true, false, 0},
        {false, "X: n=", true, false, 0},
        {false, "X: m=5", false, false, -1},
        {false, "X: n=2M", true, false, 2},
        {false, "X: n=2147483647", true, false, INT_MAX},
        {false, "X: n=2147483648", false, true, -1},
        {false, "X: n=99999999999999999999999999", false, true, -1},
        {true, "X: n=2M", true, false, 2097152},
        {true, "X: n=64k", true, false, 65536},
        {true, "X: n=100", true, false, 100},
        {true, "X: n=3Mk", true, false, 3 * 1048576},
        {true, "X: n=1 kilobyte", true, false, 1024},
        {true, "X: n=2047m", true, false, 2047 * 1048576},
        {true, "X: n=2048M", false, true, -1},
        {true, "X: n=4096M", false, true, -1},
        {true, "X: n=2097152K", false, true, -1},
        {true, "X: n=k", true, false, 0},
        {true, "X: m=1K", false, false, -1},
    };
    for (const NumberCase& c : cases) {
        const CScriptString line(c.line);
        int value = -1;
        bool outOfRange = !c.outOfRange;
        const bool found = c.size ? line.GetOptionSize("n", value, ',', &outOfRange)
                                  : line.GetOptionInt("n", value, ',', &outOfRange);
        EXPECT_EQ(found, c.found) << c.line;
        EXPECT_EQ(outOfRange, c.outOfRange) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }

    int value = 7;
    EXPECT_FALSE(CScriptString("X: n=4096M").GetOptionSize("n", value)); // no status asked for
    EXPECT_EQ(value, 7);
}

TEST(ScriptString, HasWordMatchesWholeArgumentsUpToTheFirstEmptyOne)
{
    const struct {
        const char* line;
        const char* word;
        bool has;
    } cases[] = {
        {"FILE: a, NoZolpak, temp", "nozolpak", true},
        {"FILE: a, temp", "TEMP", true},
        {"FILE: a,, nozolpak", "nozolpak", false},
        {"FILE: a, nozolpak2", "nozolpak", false},
        {"FILE: a, from=\"c:\\temp\\x\"", "temp", false},
        {"FILE: \"temp\", x", "temp", true},
        {"FILE: \"a, temp\", x", "temp", false},
        {"FILE: a", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptString(c.line).HasWord(c.word, ':'), c.has) << c.line << " " << c.word;
}

TEST(ScriptString, HasArgumentReadsPastEmptyArguments)
{
    const struct {
        const char* line;
        const char* word;
        int first;
        bool has;
    } cases[] = {
        {"DIR2: \"\", noaskdrive", "NoAskDrive", 0, true},
        {"WINITEM: \"g\", \"\", \"remove\", remove", "remove", 3, true},
        {"WINITEM: \"g\", \"c\", \"remove\"", "remove", 3, false},
        {"SHORTCUT: \"c\", \"n, allusers\"", "allusers", 0, false},
        {"X: a, allusers2", "allusers", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptString(c.line).HasArgument(c.word, c.first), c.has) << c.line << " " << c.word;
}

TEST(ScriptString, UnquoteAndStripQuotes)
{
    const struct {
        const char* text;
        const char* unquoted;
    } cases[] = {
        {"\"", ""},
        {"\"\"", ""},
        {"\"a", "\"a"},
        {"a\"", "a\""},
        {"  \"a b\"  ", "a b"},
        {"\t\"\"a\"\"\r\n", "\"a\""},
        {" plain\v\f", "plain"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CScriptString(c.text).Unquote('"'), c.unquoted) << c.text;
        std::string inPlace = c.text;
        CScriptString::StripQuotes(inPlace);
        EXPECT_EQ(inPlace, c.unquoted) << c.text;
    }
    EXPECT_EQ(CScriptString(" 'x' ").Unquote('\''), "x");
    EXPECT_EQ(CScriptString("'x\"").Unquote('\''), "'x\"");
}

TEST(ScriptString, QuotesCaseTabsAndCounts)
{
    EXPECT_FALSE(CScriptString("no quotes").IsInsideQuotes());
    EXPECT_TRUE(CScriptString("\"a").IsInsideQuotes());
    EXPECT_FALSE(CScriptString("\"a\"").IsInsideQuotes());
    EXPECT_TRUE(CScriptString("\"a\" \"b").IsInsideQuotes());

    const CScriptString line("File: a, Group=2");
    EXPECT_EQ(line.FindNoCase("FILE:"), 0);
    EXPECT_EQ(line.FindNoCase("group="), 9);
    EXPECT_EQ(line.FindNoCase("popgroup"), -1);
    EXPECT_EQ(CScriptString("\xe9t\xe9").FindNoCase("\xc9T\xc9"), -1); // ASCII letters only

    const CScriptString nested("\t\t \tIF: x");
    EXPECT_EQ(nested.CountLeadingTabs(), 2);
    EXPECT_EQ(nested.StripLeadingTabs(), " \tIF: x");
    EXPECT_EQ(CScriptString("\t\t").StripLeadingTabs(), "");
    EXPECT_EQ(nested.CountChar('\t'), 3);
    EXPECT_EQ(CScriptString("a,b,,c").CountChar(','), 3);

    std::string plain = line; // converts back by copying
    EXPECT_EQ(plain, "File: a, Group=2");
    CScriptString copy;
    copy = plain;
    plain.clear();
    EXPECT_EQ(copy, "File: a, Group=2");
}

TEST(ArchiveName, IncrementCountsTwoCharactersAndCarriesTheThird)
{
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {".000", ".010"}, {".090", ".0A0"}, {".0A0", ".0B0"}, {".0Z0", ".100"},
        {".9Z0", ".A00"}, {".0Z3", ".103"}, {".EXE", ".EYE"}, {".HTML", ".HUM"},
        // Short or odd extensions count their missing or other characters as 0.
        {"", ".010"}, {".", ".010"}, {".C", ".C10"}, {".X-Y", ".X1Y"}, {".0z0", ".100"},
        {".[00", ".010"}, {".\xc9Z0", ".100"},
    };
    for (const auto& c : cases) {
        std::string ext = c.from;
        EXPECT_TRUE(IncrementArchiveExt(ext)) << c.from;
        EXPECT_EQ(ext, c.to) << c.from;
    }

    std::string last = ".ZZ0";
    EXPECT_FALSE(IncrementArchiveExt(last));
    EXPECT_EQ(last, ".ZZ0");
}

TEST(ArchiveName, FullSequenceRunsThroughEveryCountOnce)
{
    std::set<std::string> seen;
    std::string ext = ".000";
    do {
        EXPECT_TRUE(seen.insert(ext).second) << ext;
        for (char c : ext.substr(1))
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << ext;
    } while (IncrementArchiveExt(ext));
    EXPECT_EQ(seen.size(), 36u * 36u);
    EXPECT_EQ(ext, ".ZZ0");
}

// Decimal-first counting steps in tens while both counting characters are digits and then goes
// on through the letters, so it never grows a fourth character and never repeats a name.
TEST(ArchiveName, DecimalFirstCountsTensThenTheLetters)
{
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {".000", ".010"}, {".090", ".100"}, {".190", ".200"}, {".980", ".990"},
        {".990", ".9A0"}, {".9Z0", ".A00"}, {".0A0", ".0B0"}, {".093", ".103"},
    };
    for (const auto& c : cases) {
        std::string ext = c.from;
        EXPECT_TRUE(IncrementArchiveExt(ext, ArchiveCount::DecimalFirst)) << c.from;
        EXPECT_EQ(ext, c.to) << c.from;
    }

    const struct {
        std::vector<std::string> rows;
        const char* name;
    } names[] = {
        {{}, "vcl30.000"},
        // The highest in use, not the number of rows, and without regard to case.
        {{R"(FILE: "$winsysdir$\vcl30.000")", R"(FILE: "$winsysdir$\VCL30.020")"}, "vcl30.030"},
        {{R"(file: "$winsysdir$\Vcl30.090")"}, "vcl30.100"},
        {{"FILE: vcl30.990"}, "vcl30.9A0"},
        {{"FILE: vcl30.0A0", "FILE: vcl30.000"}, "vcl30.0B0"},
    };
    for (const auto& c : names)
        EXPECT_EQ(CScriptString(R"(C:\W\vcl30.dpl)").NextArchiveName(c.rows, ArchiveCount::DecimalFirst), c.name)
            << c.name;

    // A run of one base name gives 1296 distinct three-character names, then none.
    std::vector<std::string> rows;
    std::set<std::string> seen;
    for (int i = 0; i < 36 * 36; ++i) {
        const CScriptString name = CScriptString("x.dll").NextArchiveName(rows, ArchiveCount::DecimalFirst);
        ASSERT_EQ(name.size(), 5u) << i;
        ASSERT_TRUE(seen.insert(name).second) << name;
        rows.push_back("FILE: " + name);
    }
    EXPECT_EQ(CScriptString("x.dll").NextArchiveName(rows, ArchiveCount::DecimalFirst), "");
}

TEST(ArchiveName, NextNameCountsFileRowsWithTheSameBaseName)
{
    const struct {
        std::vector<std::string> rows;
        const char* path;
        const char* name;
    } cases[] = {
        {{}, "C:\\docs\\readme.txt", "readme.000"},
        {{"TITLE: x", "REM FILE: readme.000"}, "C:\\docs\\readme.txt", "readme.000"},
        {{"FILE: README.000, group=1", "  file: readme.010"}, "C:\\docs\\readme.txt", "readme.020"},
        {{"FILE: readme.0Z0"}, "Readme.txt", "Readme.100"},
        {{"FILE: setup.exe"}, "C:\\a\\setup.dll", "setup.EYE"},
        {{"FILE: sub\\setup.010", "FILE: \"C:\\x, y\\setup.020\""}, "setup.dll", "setup.030"},
        {{"FILE: readme.000", "FILE: readme.050, Source=\"C:\\x\""}, "readme.txt", "readme.010"},
        {{"FILE: other.000"}, "D:readme", "readme.000"},
        {{"FILE: readme.000"}, "C:\\a.b\\readme", "readme.010"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptString(c.path).NextArchiveName(c.rows), c.name) << c.path;
}

// A generator's own rows count whatever their paths hold: a From= path with the text source=,
// or a name with a colon, which the build reads from after the colon.
TEST(ArchiveName, RowsWhosePathsHoldSourceOrAColonCount)
{
    const struct {
        std::vector<std::string> rows;
        const char* path;
        const char* name;
    } cases[] = {
        {{R"(FILE: "$DEFAULTDIR$\A.000", From="C:\source=1\A.EXE")"}, "C:\\x\\a.exe", "a.010"},
        {{R"(FILE: "$DEFAULTDIR$\A.000", From="C:\x\A.EXE", source="C:\y\")"}, "C:\\x\\a.exe", "a.000"},
        {{R"(FILE: "c.000", From="a\b:c.exe")"}, "d\\b:c.exe", "c.010"},
        {{}, "a\\b:c.exe", "c.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptString(c.path).NextArchiveName(c.rows), c.name) << c.rows.size() << " " << c.path;
}

// Rows whose extension is short or holds other characters must neither read past the text nor
// give a name a row already has: a repeated name would put two files into one container.
TEST(ArchiveName, OddExtensionsNeverGiveATakenName)
{
    const struct {
        std::vector<std::string> rows;
        const char* name;
    } cases[] = {
        {{"FILE: readme"}, "readme.010"},
        {{"FILE: readme."}, "readme.010"},
        {{"FILE: readme.c"}, "readme.C10"},
        {{"FILE: readme._00", "FILE: readme.010"}, "readme.020"},
        {{"FILE: readme.x-y"}, "readme.X1Y"},
        {{"FILE: readme.ZZ0", "FILE: readme.000"}, "readme.010"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptString("C:\\docs\\readme.txt").NextArchiveName(c.rows), c.name) << c.rows.back();

    // Adding files of one base name one after another gives distinct names until the count is
    // used up, then an empty name rather than a repeat.
    std::vector<std::string> rows = {"FILE: readme.-x0"};
    std::set<std::string> names;
    for (int i = 0; i < 36 * 36; ++i) {
        const CScriptString name = CScriptString("readme.txt").NextArchiveName(rows);
        ASSERT_FALSE(name.empty()) << i;
        ASSERT_TRUE(names.insert(halden::platform::upperAscii(name)).second) << name;
        rows.push_back("FILE: " + name + ", from=\"C:\\d\\readme.txt\"");
    }
    EXPECT_EQ(CScriptString("readme.txt").NextArchiveName(rows), "");
}

} // namespace
