// Classifying lines, typing whole scripts (blocks and IF depths), and the incremental typing of
// pasted and deleted rows against a full recomputation.
#include "script/haldendoc.h"

#include <gtest/gtest.h>

#include <random>

using halden::Vocabulary;

namespace {

using enum CommandType;

std::vector<CommandType> typesOf(const CHaldenDoc& doc)
{
    return doc.LineTypes();
}

// Widens the depths to int, so the tables below can write a depth that wrapped below zero as
// 65535.
std::vector<int> depthsOf(const CHaldenDoc& doc)
{
    return {doc.IfDepths().begin(), doc.IfDepths().end()};
}

} // namespace

// Each case gives a line and the type expected from its text alone; no document or block is
// involved here, so a block's end keyword such as ENDGROUP comes out as Unrecognised.
TEST(Classifier, TypesLinesByKeywordAliasAndPrompt)
{
    // The near misses fix the matching rules. "FILE:a" is cut at the colon and leaves FILE, while
    // "REM x" has no colon and is cut at the blank. "REM\tx" stays whole because a tab does not
    // end a keyword. "IF CPU() > 3" matches but "IF CPU () > 3" does not, so the opening
    // parenthesis must directly follow the name. ASK1 and ASKING both count as Ask, since an alias
    // needs to match just the start of the line.
    const struct {
        const char* line;
        CommandType type;
    } cases[] = {
        // nothing to classify
        {"", Unrecognised}, {"   ", Unrecognised}, {"\t\t", Unrecognised}, {" ", Unrecognised}, {"\r\n", Unrecognised},
        // a type name as keyword, cut at the colon, then at the blank
        {"title: x", Title}, {"TITLE: x", Title}, {"  FILE: a.exe", File}, {"FILE:a", File},
        {"\tRUNATEXIT: x", RunAtExit}, {"APPEARANCE: x", AppearanceHeading}, {"REM x", Rem}, {"Rem", Rem}, {"REM:x", Rem},
        {"ENDIF ", EndIf}, {"ELSE", Else}, {"POPMESSAGE", PopMessage}, {"EXITMESSAGE", ExitMessage}, {"GROUP: x", Group},
        // only the blank ends a keyword, and a colon at the start cuts nothing
        {"REM\tx", Unrecognised}, {"Files: x", Unrecognised}, {":TITLE: x", Unrecognised},
        // alias prefixes against the whole line
        {"SubTitle: x", Title}, {"SUBTITLECOLOR: red", Unrecognised}, {"SubTitleColor2: x", Title},
        {"ASK1: x", Ask}, {"ASKING", Ask}, {"DIR2: C:\\x", Directory}, {"DEFAULTDIR: C:\\x", Directory},
        {"WINITEM: x", WindowsItem}, {"BEGINFIRSTSCREEN", FirstScreen}, {"BEGINLASTSCREEN", LastScreen}, {"BEGINGROUP x", Group},
        {"BEGINREGISTRY", Registry},
        {"IF $ASK1$ = \"Y\"", IfAsk}, {"IF $SYS2$ = 1", IfSys}, {"IF CPU() > 3", IfCpu},
        {"IF CPU () > 3", Unrecognised}, {"IF CPU > 3", Unrecognised}, {"IF DiskSpace(C:) > 5", IfDiskSpace},
        {"IF WinVer() >= 3", IfWinVer}, {"IF DOSVer() > 5", IfDosVer}, {"IF FileVer(x) > 1", IfFileVer},
        {"IF Search(x)", IfSearch}, {"IF IsFile(x)", IfIsFile}, {"IF Locate(x)", IfLocate}, {"IF Video() = VGA", IfVideo},
        {"IF Memory() > 4", IfMemory}, {"IF SoundCard()", IfSoundCard}, {"IF FindModem()", IfFindModem}, {"IF GROUP 3", IfGroup},
        // prompts
        {"OkPrompt: \"OK\"", Prompts}, {"okprompt: \"OK\"", Prompts}, {"RecoverPrompt: \"x\"", Prompts},
        // recognised by nothing
        {"TITLECOLOR: red", Unrecognised}, {"MINDISKSPACE: 5", Unrecognised}, {"MINCPUTYPE: 3", Unrecognised},
        {"BOXGRAPHIC: x", Unrecognised}, {"KEY: x", Unrecognised}, {"VALUE: x", Unrecognised}, {"ENDGROUP", Unrecognised}, {"EXIT", Unrecognised},
    };
    for (const auto& c : cases) {
        // A new vocabulary for each case keeps a remembered result of an earlier line from
        // answering for this one; the next test shares one on purpose.
        Vocabulary vocabulary;
        EXPECT_EQ(vocabulary.classify(c.line), c.type) << '"' << c.line << '"';
    }
}

// One vocabulary classifies the whole sequence, so whatever it remembers from one line is present
// when the next arrives.
TEST(Classifier, MemoNeverLendsOneLinesTypeToTheNext)
{
    Vocabulary vocabulary;
    // The order of the entries is the test: neighbours begin alike but differ in type, or differ
    // in case or rest but share a type. TITLECOLOR stands between two TITLE lines, so a match on
    // the common beginning would show at once. Sorting or splitting the list would lose this.
    const struct {
        const char* line;
        CommandType type;
    } sequence[] = {
        {"IF $ASK1$ = \"Y\"", IfAsk}, {"IF CPU() > 3", IfCpu}, {"TITLE: a", Title}, {"title: b", Title},
        {"TITLE: c", Title}, {"TITLECOLOR: x", Unrecognised}, {"TITLE: d", Title}, {"OkPrompt: x", Prompts}, {"Rem", Rem},
        {"Rem x", Rem}, {"IF Video()", IfVideo}, {"IF Memory()", IfMemory},
    };
    for (const auto& s : sequence)
        EXPECT_EQ(vocabulary.classify(s.line), s.type) << s.line;
}

// Blocks run from their begin row to the first later row that begins with their own end
// keyword; depths follow If, Else and EndIf rows and wrap at 16 bits.
TEST(LineTyping, ScriptsGetTypesAndDepths)
{
    // Shared by the four-row cases in which no row changes the depth. Whole vectors are compared,
    // so a case with another number of rows needs its own list.
    const std::vector<int> flat = {0, 0, 0, 0};
    // A row's depth is the level it stands at itself. An If row keeps the level around it and the
    // row after it is one deeper; Else and EndIf rows stand one level above the row before them.
    // So IF, FILE, ELSE, FILE, ENDIF gives 0, 1, 0, 1, 0. Row 0 has no row before it and stays 0
    // even as an EndIf. In "wrap back up" the If row stands at 65535 and the row after it comes to
    // 65536, which wraps to 0.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<CommandType> types;
        std::vector<int> depths;
    } cases[] = {
        {"closed group", {"BEGINGROUP x", "A", "ENDGROUP", "FILE: f"}, {Group, BlockBody, BlockBody, File}, flat},
        {"group without end", {"BEGINGROUP x", "A", "FILE: f"}, {Group, BlockBody, BlockBody}, {0, 0, 0}},
        {"begin row never ends its block", {"EXITMESSAGE", "line", "EXIT", "FILE: f"}, {ExitMessage, BlockBody, BlockBody, File},
         flat},
        {"any Exit row ends an exit message", {"EXITMESSAGE", "Exiting now", "FILE: f"}, {ExitMessage, BlockBody, File},
         {0, 0, 0}},
        {"end row after white space", {"POPMESSAGE", " \t EndPop", "FILE: f"}, {PopMessage, BlockBody, File}, {0, 0, 0}},
        {"a type name opens a block too", {"GROUP: x", "FILE: a", "ENDGROUP", "FILE: b"},
         {Group, BlockBody, BlockBody, File}, flat},
        {"another block's end keeps it open", {"BEGINREGISTRY", "ENDGROUP", "ENDREGISTRY", "FILE: f"},
         {Registry, BlockBody, BlockBody, File}, flat},
        {"blocks do not nest", {"BEGINGROUP a", "BEGINGROUP b", "ENDGROUP", "ENDGROUP"},
         {Group, BlockBody, BlockBody, Unrecognised}, flat},
        {"first screen", {"BEGINFIRSTSCREEN", "x", "ENDFIRSTSCREEN", "REM"}, {FirstScreen, BlockBody, BlockBody, Rem}, flat},
        {"if else endif", {"IF CPU() > 3", "FILE: a", "ELSE", "FILE: b", "ENDIF", "FILE: c"},
         {IfCpu, File, Else, File, EndIf, File}, {0, 1, 0, 1, 0, 0}},
        {"nested", {"IF $ASK1$ = 1", "IF CPU() > 3", "FILE: a", "ENDIF", "ENDIF"}, {IfAsk, IfCpu, File, EndIf, EndIf},
         {0, 1, 2, 1, 0}},
        {"block body keeps the depth", {"IF CPU() > 3", "BEGINGROUP g", "A", "ENDGROUP", "ENDIF"},
         {IfCpu, Group, BlockBody, BlockBody, EndIf}, {0, 1, 1, 1, 0}},
        {"row 0 stays 0, the next wraps", {"ENDIF", "ENDIF"}, {EndIf, EndIf}, {0, 65535}},
        {"else at the top still opens a level", {"ELSE", "FILE: a"}, {Else, File}, {0, 1}},
        {"wrap below zero", {"FILE: a", "ENDIF", "ENDIF"}, {File, EndIf, EndIf}, {0, 65535, 65534}},
        {"wrap back up", {"FILE: a", "ENDIF", "IF Video() = VGA", "FILE: b"}, {File, EndIf, IfVideo, File},
         {0, 65535, 65535, 0}},
        {"if in a block body is no if row", {"BEGINGROUP g", "IF CPU() > 3", "ENDGROUP", "FILE: a"},
         {Group, BlockBody, BlockBody, File}, flat},
    };
    for (const auto& c : cases) {
        // Declared before the document that is built on it, so it is destroyed after the document.
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(c.rows);
        EXPECT_EQ(typesOf(doc), c.types) << c.name;
        EXPECT_EQ(depthsOf(doc), c.depths) << c.name;
    }
}

// GetLineType looks at the row's text alone, while LineTypes holds the type the row has within its
// block. Row 2 shows the difference: its text makes it a File, its place makes it a BlockBody.
// Code that needs to know whether a row is a command of its own must ask LineTypes.
TEST(LineTyping, LineTypeClassifiesTheRowsOwnText)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"BEGINREGISTRY", "KEY: x", "FILE: inside", "ENDREGISTRY"});
    // Row -1 stands for no current row and answers like an unrecognised line. Other rows outside
    // the script, here -2 and the one just past the end, answer None.
    EXPECT_EQ(doc.GetLineType(-1), Unrecognised);
    EXPECT_EQ(doc.GetLineType(4), None);
    EXPECT_EQ(doc.GetLineType(-2), None);
    EXPECT_EQ(doc.GetLineType(1), Unrecognised);
    EXPECT_EQ(doc.GetLineType(2), File);
    EXPECT_EQ(doc.LineTypes()[2], BlockBody);
}

// Checks the depths after a single pasted row against lists worked out by hand; the randomized
// test further down compares with a recomputation instead.
TEST(LineTyping, PastedRowShiftsTheRowsBelowOnlyForIfAndEndIf)
{
    const std::vector<std::string> plain = {"FILE: a", "FILE: b", "FILE: c"};
    // An If pasted after row 0 stands at 0 itself and lifts both rows below to 1. An Else takes
    // one level off for itself, 0 to 65535, and gives it back to the row after it, 65535 to 0, so
    // the rows below keep their depth. An EndIf takes the level off for good, and all that follows
    // stays at 65535.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int after;
        std::string line;
        CommandType type;
        std::vector<int> depths;
    } cases[] = {
        {"if", plain, 0, "IF CPU() > 3", IfCpu, {0, 0, 1, 1}},
        {"endif", plain, 0, "ENDIF", EndIf, {0, 65535, 65535, 65535}},
        {"else", plain, 0, "ELSE", Else, {0, 65535, 0, 0}},
        // A row copied from a block's body is typed where it lands.
        {"an end row outside its block", plain, 0, "ENDGROUP", Unrecognised, {0, 0, 0, 0}},
        {"at the top", plain, -1, "IF CPU() > 3", IfCpu, {0, 1, 1, 1}},
        {"after an if row", {"FILE: a", "IF CPU() > 3", "FILE: c"}, 1, "FILE: x", File, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(c.rows);
        doc.SetClipboard({c.line});
        // The paste goes below the selected row, so the selection has to come before it; -1 puts
        // the new row at the top.
        doc.SelectLine(c.after);
        doc.PasteLines();
        // The expected script is built without the document. With after at -1 the insertion point
        // is begin(), which matches a paste at the top.
        std::vector<std::string> lines = c.rows;
        lines.insert(lines.begin() + (c.after + 1), c.line);
        EXPECT_EQ(doc.Lines(), lines) << c.name;
        EXPECT_EQ(typesOf(doc)[c.after + 1], c.type) << c.name;
        EXPECT_EQ(depthsOf(doc), c.depths) << c.name;
    }
}

// Pasting, inserting and deleting whole records keeps the same types and depths as typing the
// script afresh, also where an Else or EndIf row comes to stand at row 0 and where the rows
// land in a block without its end row.
TEST(LineTyping, PasteInsertAndDeleteAgreeWithFullRecomputation)
{
    // The list mixes single rows, closed blocks and two blocks without an end row. An open block
    // such as "GROUP open" turns each row after it into body text until an ENDGROUP follows, so
    // one paste or delete can change the types of many rows below. The If inside the POPMESSAGE
    // block must not count towards the depths.
    const std::vector<std::vector<std::string>> records = {
        {"FILE: a.exe"}, {"TITLE: x"}, {"IF CPU() > 3"}, {"IF $ASK1$ = \"Y\""}, {"ELSE"},
        {"ENDIF"}, {"REM note"}, {"KEY: stray"}, {""},
        {"BEGINGROUP g", "FILE: in", "ENDGROUP"},
        {"POPMESSAGE", "Hello", "IF CPU() > 3", "EndPop"},
        {"EXITMESSAGE", "Bye", "EXIT"},
        {"BEGINREGISTRY", "KEY: k", "VALUE: v", "ENDREGISTRY"},
        {"GROUP open"}, {"BEGINFIRSTSCREEN", "Welcome"},
    };
    // The fixed seed makes a failure repeatable with the same standard library. The engine's
    // numbers are fixed by the standard, but how uniform_int_distribution maps them is not, so
    // another library may run other steps.
    std::mt19937 random(20240611);
    // Gives 0 to n - 1, so n must be at least 1; the steps below test count > 0 before they pick a
    // row.
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    // Shared by all rounds and by the fresh documents, so results remembered from earlier scripts
    // are in play too.
    Vocabulary vocabulary;
    for (int round = 0; round < 8; ++round) {
        CHaldenDoc doc(vocabulary);
        std::vector<std::string> start;
        // The start script has 0 to 11 records, so a round may also begin with an empty script.
        for (int i = pick(12); i > 0; --i)
            for (const std::string& row : records[pick(static_cast<int>(records.size()))])
                start.push_back(row);
        doc.SetAllLines(start);

        for (int step = 0; step < 200; ++step) {
            const int count = doc.GetLineCount();
            // With rows present, about a third of the steps delete, a sixth insert and half paste.
            // An empty script has nothing to delete and can just grow again.
            if (count > 0 && pick(3) == 0) {
                doc.SelectLine(pick(count));
                doc.DeleteRecord();
            } else if (pick(4) == 0) {
                doc.SelectLine(count > 0 && pick(4) != 0 ? pick(count) : -1);
                // The If and EndIf in this body are message text, so they must leave the depths as
                // they are.
                doc.InsertRecord("POPMESSAGE 01", "IF CPU() > 3\r\nENDIF", "ENDPOP", PopMessage);
            } else {
                // Copy a record of the script or of the list, then paste it after a record
                // or, with no record current, at the top.
                std::vector<std::string> lines;
                if (count > 0 && pick(2) == 0) {
                    int first = 0;
                    int extra = 0;
                    // Any row may be picked, also one inside a block; the call gives the record's
                    // first row and the number of rows that follow it, so the record ends at first
                    // + extra.
                    doc.GetRecordRange(pick(count), first, extra);
                    // The clipboard takes a record from its last row up to its first, and the
                    // other branch does the same with rbegin. A group goes in as ENDGROUP, body,
                    // BEGINGROUP.
                    for (int row = first + extra; row >= first; --row)
                        lines.push_back(doc.Lines()[row]);
                } else {
                    const std::vector<std::string>& record = records[pick(static_cast<int>(records.size()))];
                    lines.assign(record.rbegin(), record.rend());
                }
                doc.SetClipboard(lines);
                doc.SelectLine(count > 0 && pick(4) != 0 ? pick(count) : -1);
                doc.PasteLines();
            }

            // The fresh document types the resulting rows in one go. It starts from the edited
            // document's own lines, so this checks types and depths, not whether the right text
            // was pasted or deleted.
            CHaldenDoc fresh(vocabulary);
            fresh.SetAllLines(doc.Lines());
            // A mismatch ends the test, since later steps would build on the wrong state; round
            // and step tell where it began.
            ASSERT_EQ(typesOf(doc), typesOf(fresh)) << "round " << round << " step " << step;
            ASSERT_EQ(depthsOf(doc), depthsOf(fresh)) << "round " << round << " step " << step;
            // The current row is always the first row of a record inside the script.
            const int current = doc.GetCurrentRow();
            ASSERT_TRUE(current == -1 || (current < doc.GetLineCount()
                                          && doc.LineTypes()[current] != BlockBody));
        }
    }
}
