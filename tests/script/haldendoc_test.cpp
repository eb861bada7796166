// The script document's edits, selection and notifications, driven against recording panes.
#include "script/haldendoc.h"

#include "recordingviews.h"

#include <gtest/gtest.h>

#include <functional>

using halden::Vocabulary;
using halden::testing::RecordingViews;

// Stores first and extra just as given, where ExtendSelection widens to whole records. The tests
// use it for selections that run past the last row, such as first 1 with extra 4 in a script of
// two rows.
struct CHaldenDocTestAccess {
    static void SetSelection(CHaldenDoc& doc, int first, int extra) { doc.SetSelection(first, extra); }
};

namespace {

using Strings = std::vector<std::string>;
using enum CommandType;

// Widens the document's 16-bit depths so that the tables can be written as plain int vectors,
// since vectors of different element types do not compare. A depth that wrapped below zero shows
// as 65535, not as -1.
std::vector<int> asInts(const std::vector<std::uint16_t>& values)
{
    return {values.begin(), values.end()};
}

// One row of a test table: the state before, the edit, and the state and notifications it must
// leave. The tables fill it by position, so a member added or moved here shifts the values of the
// tables in this file that are built from it.
struct Scenario {
    const char* name;
    Strings rows;                           // the script before
    // With -1, or a row past the end, there is no current record: the current row is -1 and the
    // selection is 0 with extra 0.
    int select;                             // SelectLine before the operation
    // Runs after the recorded notifications are cleared. It may hold expectations of its own, such
    // as the return value of an edit, which the fields below cannot express.
    std::function<void(CHaldenDoc&)> operation;
    Strings lines;                          // the script after
    std::vector<CommandType> types;
    // IF, ELSE and ENDIF stand at the outer level and the rows between them one deeper, so IF,
    // FILE, ENDIF gives 0, 1, 0. The count has no sign: an ENDIF without an IF, anywhere below row
    // 0, stands at 0 - 1 = 65535.
    std::vector<int> depths;
    int current;
    int selFirst;
    // Rows selected beyond the first one, so a single row has 0 and a block of four rows has 3.
    int selExtra;
    bool modified;
    // For insert, delete and rows the numbers are the first row and the extra rows: "delete 1+2"
    // covers rows 1 to 3. For paste they are the row it follows and a count: "paste 3+2" is two
    // rows after row 3, and -1 stands for the top.
    Strings script;                         // what the script view was told, in order
    // An empty list is a claim too: the pane must not be told anything.
    Strings editor;                         // what the editor pane was told
};

// Loads and selects, forgets what the views heard of that, runs the operation, then compares the
// rows, types, depths, current row, selection, modified flag and both logs. These are EXPECTs, so
// one mismatch still lets the others report.
void run(const Scenario& s)
{
    SCOPED_TRACE(s.name);
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    RecordingViews views(doc);
    // Loading leaves the document unmodified, which the scenarios that expect false for the
    // modified flag rely on.
    doc.SetAllLines(s.rows);
    doc.SelectLine(s.select);
    // SelectLine notifies the views as well, so without this its "rows" entries would stand ahead
    // of those of the operation.
    views.clear();

    s.operation(doc);

    EXPECT_EQ(doc.Lines(), s.lines);
    EXPECT_EQ(doc.LineTypes(), s.types);
    EXPECT_EQ(asInts(doc.IfDepths()), s.depths);
    EXPECT_EQ(doc.GetCurrentRow(), s.current);
    EXPECT_EQ(doc.GetSelectionFirst(), s.selFirst);
    EXPECT_EQ(doc.GetSelectionExtra(), s.selExtra);
    EXPECT_EQ(doc.IsModified(), s.modified);
    EXPECT_EQ(views.script, s.script);
    EXPECT_EQ(views.editor, s.editor);
}

// Three records: row 0, the block in rows 1 to 3, and row 4. Selecting any row of the block gives
// first row 1 with extra 2.
const Strings group = {"FILE: a", "BEGINGROUP g", "A", "ENDGROUP", "FILE: b"};
// The depths are 0, 1, 0, 0: FILE: a is inside the IF, and FILE: b is back at the outer level.
const Strings ifEndif = {"IF CPU() > 3", "FILE: a", "ENDIF", "FILE: b"};

} // namespace

TEST(HaldenDoc, InsertScenarios)
{
    // An insertion goes below the current record, not below the selected row: with the three-row
    // block at rows 0 to 2 current, a line lands at row 3. The type passed along does not decide
    // the result. TITLE: n passed with None becomes Title, and POPMESSAGE passed with Group
    // becomes PopMessage.
    const Scenario scenarios[] = {
        {"three lines into an empty script", {}, -1,
         [](CHaldenDoc& d) {
             // Each inserted line becomes current, so the next call puts its line below it and the
             // three keep their order at rows 0, 1 and 2.
             EXPECT_TRUE(d.InsertLine("FILE: a", File));
             d.InsertLine("FILE: b", File);
             d.InsertLine("FILE: c", File);
         },
         {"FILE: a", "FILE: b", "FILE: c"}, {File, File, File}, {0, 0, 0}, 2, 2, 0, true,
         {"insert 0+0", "insert 1+0", "insert 2+0"}, {}},

        {"a line goes after the whole block", {"BEGINGROUP x", "A", "ENDGROUP", "FILE: z"}, 1,
         [](CHaldenDoc& d) { d.InsertLine("TITLE: n", None); },
         {"BEGINGROUP x", "A", "ENDGROUP", "TITLE: n", "FILE: z"}, {Group, BlockBody, BlockBody, Title, File},
         {0, 0, 0, 0, 0}, 3, 3, 0, true, {"insert 3+0"}, {}},

        // The rows join the open block; its first row stays current, so the second insertion
        // still lands at the end of the script.
        {"two lines after an unterminated block at the end", {"FILE: a", "BEGINGROUP x", "A"}, 2,
         [](CHaldenDoc& d) {
             // Joining the block makes the view hear of the whole record again, from its first
             // row. The block covers rows 1 to 3 after the first line and 1 to 4 after the second,
             // which gives three and then four insert entries.
             d.InsertLine("FILE: n", File);
             d.InsertLine("FILE: m", File);
         },
         {"FILE: a", "BEGINGROUP x", "A", "FILE: n", "FILE: m"}, {File, Group, BlockBody, BlockBody, BlockBody},
         {0, 0, 0, 0, 0}, 1, 1, 3, true,
         {"insert 1+0", "insert 2+0", "insert 3+0", "insert 1+0", "insert 2+0", "insert 3+0",
          "insert 4+0"},
         {}},

        // Both join the open block, as a reopen reads them; the block stays current.
        {"a line and a record after an unterminated block", {"BEGINGROUP x", "A"}, 0,
         [](CHaldenDoc& d) {
             // The line grows the block to rows 0 to 2, then the record's three rows grow it to 0
             // to 5. POPMESSAGE starts no record of its own here, so the current row stays 0 and
             // extra ends at 5.
             d.InsertLine("FILE: n", File);
             d.InsertRecord("POPMESSAGE", "T", "ENDPOP", PopMessage);
         },
         {"BEGINGROUP x", "A", "FILE: n", "POPMESSAGE", "T", "ENDPOP"}, {Group, BlockBody, BlockBody, BlockBody, BlockBody, BlockBody},
         {0, 0, 0, 0, 0, 0}, 0, 0, 5, true,
         {"insert 0+0", "insert 1+0", "insert 2+0", "insert 0+0", "insert 1+0", "insert 2+0", "insert 3+0",
          "insert 4+0", "insert 5+0"},
         {}},

        {"a record after row 4", {"FILE: 0", "FILE: 1", "FILE: 2", "FILE: 3", "FILE: 4", "FILE: 5"}, 4,
         [](CHaldenDoc& d) { EXPECT_TRUE(d.InsertRecord("BEGINGROUP x", "A\r\nB", "ENDGROUP", Group)); },
         {"FILE: 0", "FILE: 1", "FILE: 2", "FILE: 3", "FILE: 4", "BEGINGROUP x", "A", "B", "ENDGROUP",
          "FILE: 5"},
         {File, File, File, File, File, Group, BlockBody, BlockBody, BlockBody, File}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 5, 3, true,
         {"insert 5+0", "insert 6+0", "insert 7+0", "insert 8+0"}, {}},

        {"a record is typed by its rows, not by the type it is given", {}, -1,
         [](CHaldenDoc& d) { d.InsertRecord("POPMESSAGE", "", "ENDPOP", Group); },
         {"POPMESSAGE", "ENDPOP"}, {PopMessage, BlockBody}, {0, 0}, 0, 0, 1, true, {"insert 0+0", "insert 1+0"}, {}},

        {"a record inside an IF stands one deeper", {"IF CPU() > 3", "ENDIF"}, 0,
         [](CHaldenDoc& d) { d.InsertRecord("BEGINGROUP g", "A", "ENDGROUP", Group); },
         {"IF CPU() > 3", "BEGINGROUP g", "A", "ENDGROUP", "ENDIF"}, {IfCpu, Group, BlockBody, BlockBody, EndIf},
         {0, 1, 1, 1, 0}, 1, 1, 2, true, {"insert 1+0", "insert 2+0", "insert 3+0"}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, RecordBodySplitsIntoRows)
{
    // Only the pair CR LF separates rows, and a separator at the end leaves an empty row after it:
    // "A\r\n" gives two rows. The empty body is the exception to one row more than separators,
    // since it gives none.
    const struct {
        const char* body;
        Strings rows;
    } cases[] = {
        {"A\r\nB", {"A", "B"}},
        {"A\r\n", {"A", ""}},
        // An empty row stays empty at the top as elsewhere, and a lone CR is text of its row:
        // the record's rows come back as its editor loaded them.
        {"\r\nA", {"", "A"}},
        {"\r\n", {"", ""}},
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"A\rB\r\nC\r", {"A\rB", "C\r"}},
        {"\r", {"\r"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        // The script is empty, so the record alone makes up the document and the expected rows can
        // be compared with Lines() as a whole.
        doc.InsertRecord("BEGINGROUP g", c.body, "ENDGROUP", Group);
        Strings expected = {"BEGINGROUP g"};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        expected.push_back("ENDGROUP");
        // PrintToString writes the control characters as escapes. Sent raw, a CR or LF in the body
        // would garble the failure message.
        EXPECT_EQ(doc.Lines(), expected) << testing::PrintToString(c.body);
        // The selection starts at the begin row, so extra counts the body rows and the end row.
        // "A\r\nB" gives 2 + 1 = 3, and the empty body gives 0 + 1 = 1.
        EXPECT_EQ(doc.GetSelectionExtra(), static_cast<int>(c.rows.size()) + 1);
    }
}

TEST(HaldenDoc, ReplaceScenarios)
{
    // Replaces the current record by four rows. In the group script the old record is rows 1 to 3:
    // the new rows go in below it at 4 to 7, then "delete 1+2" takes the old ones out and the new
    // record ends at rows 1 to 4.
    const auto block = [](CHaldenDoc& d) {
        EXPECT_TRUE(d.ReplaceRecord("BEGINGROUP h", "C\r\nD", "ENDGROUP", Group));
    };
    // ReplaceLine types the row from its text, so TITLE: x passed with File becomes Title. A text
    // that differs from the row only by the row's leading tabs counts as no change: the call
    // returns false, the tab stays, and neither the modified flag nor the views are touched.
    const Scenario scenarios[] = {
        {"a record in the middle", group, 2, block,
         {"FILE: a", "BEGINGROUP h", "C", "D", "ENDGROUP", "FILE: b"}, {File, Group, BlockBody, BlockBody, BlockBody, File},
         {0, 0, 0, 0, 0, 0}, 1, 1, 3, true,
         {"insert 4+0", "insert 5+0", "insert 6+0", "insert 7+0", "delete 1+2", "focus"}, {}},

        {"a line is typed by its new text", {"FILE: a", "FILE: b"}, 1,
         [](CHaldenDoc& d) { EXPECT_TRUE(d.ReplaceLine("TITLE: x", File)); },
         {"FILE: a", "TITLE: x"}, {File, Title}, {0, 0}, 1, 1, 0, true, {"rows 1+0"}, {}},

        {"a line equal but for its leading tabs", {"\tFILE: a"}, 0,
         [](CHaldenDoc& d) { EXPECT_FALSE(d.ReplaceLine("FILE: a", File)); },
         {"\tFILE: a"}, {File}, {0}, 0, 0, 0, false, {}, {}},

        {"no current record: both refuse", {"FILE: a"}, 5,
         [&block](CHaldenDoc& d) {
             // Row 5 does not exist in this script, so SelectLine left no current record for
             // either call to replace.
             EXPECT_FALSE(d.ReplaceLine("TITLE: x", Title));
             EXPECT_FALSE(d.ReplaceRecord("BEGINGROUP h", "C", "ENDGROUP", Group));
         },
         {"FILE: a"}, {File}, {0}, -1, 0, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, ReplaceRowsScenarios)
{
    // Five rows that are each a record of their own, so row numbers and record numbers agree.
    // TITLE and REM show that rows which are not replaced keep their text and order.
    const Strings files = {"TITLE: t", "FILE: a", "REM x", "FILE: b", "FILE: c"};
    // The inner lambda copies its captures because it is stored in the Scenario and runs long
    // after this call has returned. Here done is the return value expected of ReplaceRows.
    const auto replace = [](std::vector<int> rows, Strings lines, bool done = true) {
        return [rows, lines, done](CHaldenDoc& d) { EXPECT_EQ(d.ReplaceRows(rows, lines, File), done); };
    };
    // The old rows are deleted from the bottom up, so the row numbers still to be handled stay
    // valid: 3 goes before 1. The new rows then go in at the first replaced row, and a closing
    // "rows" entry covers everything from there to the end: with six rows left, 1+4 is rows 1 to
    // 5.
    const Scenario scenarios[] = {
        {"rows between the replaced ones stay below the new ones", files, 1,
         replace({1, 3}, {"FILE: n1", "FILE: n2", "FILE: n3"}),
         {"TITLE: t", "FILE: n1", "FILE: n2", "FILE: n3", "REM x", "FILE: c"}, {Title, File, File, File, Rem, File},
         {0, 0, 0, 0, 0, 0}, 1, 1, 2, true,
         {"delete 3+0", "focus", "delete 1+0", "focus", "insert 1+0", "insert 2+0", "insert 3+0", "rows 1+4"}, {}},

        {"the new rows are replaced again as a whole", files, 1,
         [](CHaldenDoc& d) {
             const Strings lines = {"FILE: n1", "FILE: n2"};
             // Three of the five rows go and two come in, which leaves four. The new rows stand at
             // 1 and 2 and are selected.
             EXPECT_TRUE(d.ReplaceRows(std::vector<int> {1, 3, 4}, lines, File));
             // Rows 1 and 2 are the ones the first call left selected, so this replaces just those
             // two. REM x stays below them at row 3.
             EXPECT_TRUE(d.ReplaceRows(std::vector<int> {1, 2}, lines, File));
         },
         {"TITLE: t", "FILE: n1", "FILE: n2", "REM x"}, {Title, File, File, Rem}, {0, 0, 0, 0}, 1, 1, 1, true,
         {"delete 4+0", "focus", "delete 3+0", "focus", "delete 1+0", "focus", "insert 1+0", "insert 2+0", "rows 1+2",
          "delete 2+0", "focus", "delete 1+0", "focus", "insert 1+0", "insert 2+0", "rows 1+2"},
         {}},

        {"at the top of the script", {"FILE: a", "FILE: b"}, 0, replace({0, 1}, {"FILE: x"}), {"FILE: x"}, {File}, {0}, 0,
         0, 0, true, {"delete 1+0", "focus", "delete 0+0", "focus", "insert 0+0", "rows 0+0"}, {}},

        {"rows outside the script or out of order change nothing", files, 1,
         [](CHaldenDoc& d) {
             // The rows are checked before the first deletion: after these four refusals the views
             // have heard nothing and the document is still unmodified.
             const Strings lines = {"FILE: x"};
             // The script has rows 0 to 4, so 5 is one past the end. The valid row 1 beside it
             // does not get replaced either.
             EXPECT_FALSE(d.ReplaceRows(std::vector<int> {1, 5}, lines, File));
             EXPECT_FALSE(d.ReplaceRows(std::vector<int> {3, 1}, lines, File));
             // Row numbers must rise strictly, so a duplicate is refused like a descending pair.
             EXPECT_FALSE(d.ReplaceRows(std::vector<int> {1, 1}, lines, File));
             // Without rows there is no place for the new lines to go.
             EXPECT_FALSE(d.ReplaceRows(std::vector<int> {}, lines, File));
         },
         files, {Title, File, Rem, File, File}, {0, 0, 0, 0, 0}, 1, 1, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, DeleteScenarios)
{
    // The expected shift is what DeleteRecord returns: the change in depth of the rows that were
    // below the deleted ones.
    const auto remove = [](int shift) {
        return [shift](CHaldenDoc& d) { EXPECT_EQ(d.DeleteRecord(), shift); };
    };
    // Deleting an IF gives -1 and an ENDIF +1, while an ELSE gives 0 because it closes one level
    // and opens another. Without its IF, the ENDIF at row 1 goes from 0 to 65535. The row that
    // moves up into the gap becomes current, or the record above when the last one went, and the
    // editor is told which.
    const Scenario scenarios[] = {
        {"an IF row lowers the rows below", ifEndif, 0, remove(-1),
         {"FILE: a", "ENDIF", "FILE: b"}, {File, EndIf, File}, {0, 65535, 65535}, 0, 0, 0, true,
         {"delete 0+0", "focus"}, {"selected 0"}},

        {"an ENDIF row raises the rows below", ifEndif, 2, remove(1),
         {"IF CPU() > 3", "FILE: a", "FILE: b"}, {IfCpu, File, File}, {0, 1, 1}, 2, 2, 0, true,
         {"delete 2+0", "focus"}, {"selected 2"}},

        {"an ELSE row changes no depth", {"IF CPU() > 3", "FILE: a", "ELSE", "FILE: b", "ENDIF"}, 2,
         remove(0), {"IF CPU() > 3", "FILE: a", "FILE: b", "ENDIF"}, {IfCpu, File, File, EndIf}, {0, 1, 1, 0},
         2, 2, 0, true, {"delete 2+0", "focus"}, {"selected 2"}},

        // Nothing is left to load, so the editor goes back to Add mode.
        {"the only row", {"FILE: a"}, 0, remove(0), {}, {}, {}, -1, 0, 0, true,
         {"delete 0+0", "focus"}, {"add mode"}},

        {"the last record: the one above becomes current", {"FILE: a", "BEGINGROUP g", "A", "ENDGROUP"},
         1, remove(0), {"FILE: a"}, {File}, {0}, 0, 0, 0, true, {"delete 1+2", "focus"}, {"selected 0"}},

        {"a selection of two records",
         {"FILE: a", "FILE: b", "BEGINGROUP g", "A", "ENDGROUP", "FILE: c"}, 1,
         [](CHaldenDoc& d) {
             // Takes in the line at row 1 and the whole block at rows 2 to 4, though the target is
             // just the block's first row. The four rows then go in one notification, "delete
             // 1+3".
             d.ExtendSelection(1, 2);
             d.DeleteRecord();
         },
         {"FILE: a", "FILE: c"}, {File, File}, {0, 0}, 1, 1, 0, true, {"delete 1+3", "focus"}, {"selected 1"}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

// After each edit the rows carry the types and depths that typing the whole script gives, which
// is what the build and a reopen read: records inserted or pasted into a block left open above
// (a GROUP row without its end) are its body rows, and an ELSE or ENDIF that a delete moves up
// to row 0 stands at depth 0, with the rows below counted from there.
TEST(HaldenDoc, EditsLeaveTheTypesAndDepthsOfAReopen)
{
    // The GROUP row opens a block that nothing ends, so the rows added below it belong to it until
    // an end row it accepts turns up.
    const Strings openGroup = {"TITLE: t", "GROUP \"Parts\""};
    // Capturing the bare pointers is fine because the callers pass string literals, which live as
    // long as the program. The type is looked up from the begin row, as a record on its own would
    // have it, so the cases show that the surrounding block overrides it.
    const auto insert = [](const char* begin, const char* body, const char* end) {
        return [=](CHaldenDoc& d) { d.InsertRecord(begin, body, end, d.GetCommandType(begin)); };
    };
    // The clipboard holds its rows last first, so a record is written here from its end row up to
    // its begin row.
    const auto paste = [](Strings linesLastFirst) {
        return [linesLastFirst](CHaldenDoc& d) {
            d.SetClipboard(linesLastFirst);
            d.PasteLines();
        };
    };
    // The copy comes first because the delete removes the selected rows and moves the selection.
    const auto cut = [](CHaldenDoc& d) {
        d.CopySelection();
        d.DeleteRecord();
    };
    // The depth cases turn on row 0. An ELSE there stands at 0 and the row below it at 1. With a
    // line above it, the same ELSE stands at 0 - 1 = 65535, and the row below it wraps back to 0.
    // An edit that moves such a row to or from the top must therefore recount the rows below.
    const struct {
        const char* name;
        Strings rows;
        int select;
        std::function<void(CHaldenDoc&)> operation;
        std::vector<CommandType> types;
        std::vector<int> depths;
    } cases[] = {
        {"a POPMESSAGE record after an open GROUP row", openGroup, 1,
         insert("POPMESSAGE 01", "Copying files...", "EndPop"),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        // Its end row closes the GROUP block too.
        {"a BEGINGROUP record", openGroup, 1, insert("BEGINGROUP , caption=\"Parts\"", "01 [x] Program", "ENDGROUP"),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        {"a BEGINFIRSTSCREEN record", openGroup, 1, insert("BEGINFIRSTSCREEN ", "Welcome.", "ENDFIRSTSCREEN"),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        {"a BEGINREGISTRY record", openGroup, 1,
         insert("BEGINREGISTRY", "KEY: new, \"HKEY_USERS\\.DEFAULT\\Quill\"", "ENDREGISTRY"),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        {"an EXITMESSAGE record", openGroup, 1, insert("EXITMESSAGE caption=\"Setup\"", "Needs Windows 95.", "EXIT"),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        {"a DEFAULTDIR row pasted", openGroup, 1, paste({"DEFAULTDIR: \"C:\\Quill\""}),
         {Title, Group, BlockBody}, {0, 0, 0}},
        {"a BEGINGROUP record pasted", openGroup, 1, paste({"ENDGROUP", "01 [x] Program", "BEGINGROUP x"}),
         {Title, Group, BlockBody, BlockBody, BlockBody}, {0, 0, 0, 0, 0}},
        // A body row that begins with "Exit" ends an EXITMESSAGE block: the end row the editor
        // wrote is a row of its own.
        {"an EXITMESSAGE body row that ends it", {"TITLE: t"}, 0, insert("EXITMESSAGE", "Exit now.", "EXIT"),
         {Title, ExitMessage, BlockBody, Unrecognised}, {0, 0, 0, 0}},

        {"an IF deleted above its ELSE", {"IF CPU() > 3", "ELSE", "FILE: a", "ENDIF", "FILE: b"}, 0,
         [](CHaldenDoc& d) { d.DeleteRecord(); }, {Else, File, EndIf, File}, {0, 1, 0, 0}},
        {"an IF cut above its ENDIF", {"IF CPU() > 3", "ENDIF", "FILE: b"}, 0, cut, {EndIf, File}, {0, 0}},
        {"a row deleted above a stray ENDIF", {"FILE: a", "ENDIF", "FILE: b"}, 0,
         [](CHaldenDoc& d) { EXPECT_EQ(d.DeleteRecord(), 1); }, {EndIf, File}, {0, 0}},
        // Below row 0 the rule wraps, as when the script is opened.
        {"an IF deleted below row 0", {"FILE: a", "IF CPU() > 3", "ENDIF", "FILE: b"}, 1,
         [](CHaldenDoc& d) { EXPECT_EQ(d.DeleteRecord(), -1); }, {File, EndIf, File}, {0, 65535, 65535}},

        // An ELSE that leaves row 0 closes a level as any other does.
        {"a line inserted above an ELSE at row 0", {"ELSE", "FILE: a"}, -1,
         [](CHaldenDoc& d) { d.InsertLine("FILE: x", File); }, {File, Else, File}, {0, 65535, 0}},
        {"an IF row given another condition", {"IF CPU() > 3", "FILE: a", "ENDIF"}, 0,
         [](CHaldenDoc& d) { d.ReplaceLine("IF $ASK1$ = \"Y\"", IfCpu); }, {IfAsk, File, EndIf}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(c.rows);
        doc.SelectLine(c.select);
        c.operation(doc);
        // Compared with the written table first. The reopened document alone would not notice an
        // error that editing and loading have in common.
        EXPECT_EQ(doc.LineTypes(), c.types);
        EXPECT_EQ(asInts(doc.IfDepths()), c.depths);
        // A second document reads the edited rows from scratch and so knows nothing of the edit.
        // What the edit adjusted step by step must match this single pass, in types as well as
        // depths.
        CHaldenDoc reopened(vocabulary);
        reopened.SetAllLines(doc.Lines());
        EXPECT_EQ(doc.LineTypes(), reopened.LineTypes());
        EXPECT_EQ(doc.IfDepths(), reopened.IfDepths());
        // The current row is the first row of a record.
        ASSERT_GE(doc.GetCurrentRow(), 0);
        // The assertion above leaves the test when there is no current row. Without it, -1 cast to
        // size_t would index far outside the vector.
        EXPECT_NE(doc.LineTypes()[static_cast<std::size_t>(doc.GetCurrentRow())], BlockBody);
    }
}

// Each inserted line is typed, and the rows below it retyped, exactly as typing the whole
// script afresh would: whether it opens or closes an IF level, starts a block, joins an open
// one or ends it.
TEST(HaldenDoc, InsertedLinesAreTypedAsTheWholeScriptWouldBe)
{
    // Has a complete IF with an ELSE, two closed blocks inside it, and a block left open at the
    // end, so the insertion points lie inside and outside levels and blocks. The 14 selections, -1
    // included, times 10 lines make 140 combinations.
    const Strings script = {"IF CPU() > 3", "FILE: a", "ELSE", "BEGINGROUP g", "A", "ENDGROUP",
                            "POPMESSAGE", "Text", "ENDPOP", "ENDIF", "FILE: b", "BEGINGROUP h", "B"};
    // Holds openers, closers, end rows that match the surrounding block or do not, an empty row
    // and a remark. Many of them leave the script unbalanced, which is intended.
    const Strings inserted = {"FILE: n", "IF CPU() > 4", "ELSE", "ENDIF", "BEGINGROUP x", "ENDGROUP",
                              "ENDPOP", "POPMESSAGE", "", "REM x"};
    // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // number, and the loop would end before its first pass.
    for (int select = -1; select < static_cast<int>(script.size()); ++select)
        for (const std::string& line : inserted) {
            SCOPED_TRACE(line + " after row " + std::to_string(select));
            Vocabulary vocabulary;
            CHaldenDoc doc(vocabulary);
            doc.SetAllLines(script);
            doc.SelectLine(select);
            // None gives no hint of the type, so the document has to work it out from the text and
            // the rows around it.
            doc.InsertLine(line, None);
            // The second insertion starts from the types, depths and current row that the first
            // one left, so an error in that state shows up here.
            doc.InsertLine(line, None);
            // Copies, taken before RebuildLineTypes computes the same vectors anew inside the
            // document.
            const std::vector<CommandType> types = doc.LineTypes();
            const std::vector<int> depths = asInts(doc.IfDepths());
            const int current = doc.GetCurrentRow();
            // Types the whole script again from its text. Whatever this changes is something the
            // insertions got wrong.
            doc.RebuildLineTypes();
            EXPECT_EQ(types, doc.LineTypes());
            EXPECT_EQ(depths, asInts(doc.IfDepths()));
            // A rebuild must not move the current row, so the insertions must already have left it
            // on the first row of its record.
            EXPECT_EQ(current, doc.GetCurrentRow());
        }
}

// A batch of rows (what a collector writes) lands where InsertLine row by row puts them, with
// the same types, depths, current record and selection, after every row of scripts with IF
// levels, blocks and an unterminated block, and for rows that open or close IF levels or end
// a block.
TEST(HaldenDoc, InsertLinesGivesWhatInsertLineGivesRowByRow)
{
    // The empty script is tried with -1 alone. The others have eight and seven rows, so there are
    // 1 + 9 + 8 = 18 insertion points, each with five batches.
    const Strings scripts[] = {
        {},
        {"IF CPU() > 3", "FILE: a", "ELSE", "BEGINGROUP g", "A", "ENDGROUP", "ENDIF", "FILE: b"},
        {"TITLE: t", "POPMESSAGE", "Text", "ENDPOP", "IF CPU() > 4", "BEGINGROUP h", "B"},
    };
    // No batch is empty, which batch.front() in the trace message needs. The fourth holds closers
    // without their openers, so it can end a level or a block of the script it lands in.
    const Strings batches[] = {
        {"", "REM: heading", "FILE: \"x.000\", From=\"C:\\x.dll\"", "FILE: \"y.000\""},
        {"", "IF WINVER() < 3.5", "ADDTEXT: \"a\", \"b\", \"c\"", "ENDIF", "", "RUNATEXIT: \"r\""},
        {"IF CPU() > 5", "FILE: in", "ELSE", "FILE: out"},
        {"ENDIF", "ENDGROUP", "ENDPOP", "REM after"},
        {"FILE: one"},
    };
    for (const Strings& script : scripts)
        for (int select = -1; select < static_cast<int>(script.size()); ++select)
            for (const Strings& batch : batches) {
                SCOPED_TRACE(batch.front() + " after row " + std::to_string(select) + " of "
                             + std::to_string(script.size()));
                Vocabulary vocabulary;
                CHaldenDoc byRow(vocabulary);
                CHaldenDoc batched(vocabulary);
                // Both documents get the same preparation through one loop, so a difference at the
                // end can come only from the way the rows were inserted.
                for (CHaldenDoc* doc : {&byRow, &batched}) {
                    doc->SetAllLines(script);
                    doc->SelectLine(select);
                    // Clears the flag so that the check at the end speaks for the batch insertion
                    // and not for the preparation.
                    doc->SetModifiedFlag(false);
                }
                // The reference result: each call relies on the current record that the call
                // before it left.
                for (const std::string& row : batch)
                    byRow.InsertLine(row, None);
                EXPECT_TRUE(batched.InsertLines(batch));
                EXPECT_EQ(batched.Lines(), byRow.Lines());
                EXPECT_EQ(batched.LineTypes(), byRow.LineTypes());
                // Both sides are the document's own 16-bit vectors, so they compare directly,
                // wrapped depths included.
                EXPECT_EQ(batched.IfDepths(), byRow.IfDepths());
                EXPECT_EQ(batched.GetCurrentRow(), byRow.GetCurrentRow());
                EXPECT_EQ(batched.GetSelectionFirst(), byRow.GetSelectionFirst());
                EXPECT_EQ(batched.GetSelectionExtra(), byRow.GetSelectionExtra());
                EXPECT_TRUE(batched.IsModified());
            }
}

// A batch tells the script view once, as one range after the row it follows, with the last
// row's record current and selected; the editor pane hears nothing. No rows change nothing.
TEST(HaldenDoc, InsertLinesScenarios)
{
    // The lambdas below capture this by reference, which holds because run() calls them while this
    // test is still on the stack. The empty first row is typed Unrecognised and still counts as a
    // row.
    const Strings batch = {"", "REM: heading", "FILE: x"};
    // The selection ends on the last row alone: three rows into an empty script leave row 2
    // current with extra 0, whereas PasteLines selects the pasted rows. An IF left open in the
    // batch still reaches the rows below: FILE: b after the group goes to depth 1.
    const Scenario scenarios[] = {
        {"a batch into an empty script", {}, -1, [&](CHaldenDoc& d) { EXPECT_TRUE(d.InsertLines(batch)); },
         batch, {Unrecognised, Rem, File}, {0, 0, 0}, 2, 2, 0, true, {"paste -1+3"}, {}},

        {"a batch inside an IF block", ifEndif, 1, [&](CHaldenDoc& d) { d.InsertLines(batch); },
         {"IF CPU() > 3", "FILE: a", "", "REM: heading", "FILE: x", "ENDIF", "FILE: b"},
         {IfCpu, File, Unrecognised, Rem, File, EndIf, File}, {0, 1, 1, 1, 1, 0, 0}, 4, 4, 0, true, {"paste 1+3"}, {}},

        {"a batch after a group", group, 1,
         [](CHaldenDoc& d) { d.InsertLines(Strings {"IF CPU() > 3", "FILE: n"}); },
         {"FILE: a", "BEGINGROUP g", "A", "ENDGROUP", "IF CPU() > 3", "FILE: n", "FILE: b"},
         {File, Group, BlockBody, BlockBody, IfCpu, File, File}, {0, 0, 0, 0, 0, 1, 1}, 5, 5, 0, true, {"paste 3+2"}, {}},

        {"no rows", ifEndif, 1, [](CHaldenDoc& d) { EXPECT_FALSE(d.InsertLines({})); }, ifEndif,
         {IfCpu, File, EndIf, File}, {0, 1, 0, 0}, 1, 1, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, PasteScenarios)
{
    // Sets the clipboard directly, without a copy, so a scenario can paste rows that its script
    // does not contain. The rows are given last first.
    const auto paste = [](Strings lines) {
        return [lines](CHaldenDoc& d) {
            d.SetClipboard(lines);
            d.PasteLines();
        };
    };
    // After a paste the first pasted record is current and the selection reaches to the last
    // pasted row: three rows below row 0 give row 1 with extra 2. When one row would swallow the
    // next, the whole paste is refused, so FILE: b does not go in either, though it is fine by
    // itself.
    const Scenario scenarios[] = {
        // Rows come last first, typed where they land, in one range: the view hears of the
        // paste once and draws the rows below again itself, without being sent to each.
        {"after the current record", {"FILE: a", "FILE: b"}, 0,
         paste({"ENDIF", "FILE: c", "IF CPU() > 3"}),
         {"FILE: a", "IF CPU() > 3", "FILE: c", "ENDIF", "FILE: b"}, {File, IfCpu, File, EndIf, File}, {0, 0, 1, 0, 0},
         1, 1, 2, true, {"paste 0+3"}, {}},

        {"an open IF moves the rows below one deeper", {"FILE: a", "IF CPU() > 3", "ELSE", "ENDIF"}, 0,
         paste({"FILE: d", "ELSE", "IF CPU() > 4"}),
         {"FILE: a", "IF CPU() > 4", "ELSE", "FILE: d", "IF CPU() > 3", "ELSE", "ENDIF"},
         {File, IfCpu, Else, File, IfCpu, Else, EndIf}, {0, 0, 0, 1, 1, 1, 1}, 1, 1, 2, true, {"paste 0+3"}, {}},

        {"after a block record, a body row copied on its own", group, 1,
         paste({"TITLE: once in a block"}),
         {"FILE: a", "BEGINGROUP g", "A", "ENDGROUP", "TITLE: once in a block", "FILE: b"},
         {File, Group, BlockBody, BlockBody, Title, File}, {0, 0, 0, 0, 0, 0}, 4, 4, 0, true, {"paste 3+1"}, {}},

        {"no current record: at the top, the first pasted row current", {"FILE: a"}, -1,
         paste({"FILE: y", "FILE: x"}), {"FILE: x", "FILE: y", "FILE: a"}, {File, File, File}, {0, 0, 0},
         0, 0, 1, true, {"paste -1+2"}, {}},

        {"into an empty script", {}, -1, paste({"TITLE: t"}), {"TITLE: t"}, {Title}, {0}, 0, 0, 0,
         true, {"paste -1+1"}, {}},

        {"an empty clipboard pastes nothing", {"FILE: a"}, 0, paste({}), {"FILE: a"}, {File}, {0},
         0, 0, 0, false, {}, {}},

        // A prompt copied from the end of a script, where reading left its open quote alone,
        // would take the row after it into it once pasted above one.
        {"a row that would swallow the next is refused", {"FILE: a"}, 0,
         paste({"FILE: b", "RecoverPrompt: \"a\\n"}), {"FILE: a"}, {File}, {0}, 0, 0, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, RemarkScenarios)
{
    // Covers the spellings that matter: upper and lower case, REM as the start of a longer word,
    // and REM behind a tab.
    const Strings rows = {"REM x", "FILE: a", "rem y", "REMARK z", "\tREM w"};
    const auto remark = [](bool rem) {
        return [rem](CHaldenDoc& d) {
            // Selects the five rows, since SetRemark works on the whole selection and not just on
            // the current record.
            d.ExtendSelection(0, 4);
            d.SetRemark(rem);
        };
    };
    // Both directions look at the raw start of the row and not at its type. "\tREM w" is typed
    // Rem, yet it gets a second REM and is left alone by the removal. REMARK z does not count as a
    // remark. The "rows" range runs to the end of the script even when one row changed, because
    // the types and depths below it can change too.
    const Scenario scenarios[] = {
        {"rem", rows, 0, remark(true), {"REM x", "REM FILE: a", "rem y", "REM REMARK z", "REM \tREM w"},
         {Rem, Rem, Rem, Rem, Rem}, {0, 0, 0, 0, 0}, 0, 0, 4, true, {"rows 0+4", "scroll 42"}, {}},

        {"unrem", rows, 0, remark(false), {"x", "FILE: a", "y", "REMARK z", "\tREM w"},
         {Unrecognised, File, Unrecognised, Unrecognised, Rem}, {0, 0, 0, 0, 0}, 0, 0, 4, true, {"rows 0+4", "scroll 42"}, {}},

        // The row opens a block again; the selection grows to that whole record.
        {"unrem of a block's begin row", {"FILE: a", "REM BEGINGROUP g", "FILE: b", "ENDGROUP", "FILE: c"},
         1, [](CHaldenDoc& d) { d.SetRemark(false); },
         {"FILE: a", "BEGINGROUP g", "FILE: b", "ENDGROUP", "FILE: c"}, {File, Group, BlockBody, BlockBody, File},
         {0, 0, 0, 0, 0}, 1, 1, 2, true, {"rows 1+3", "scroll 42"}, {}},

        {"rem of an IF row retypes the depths", ifEndif, 0, [](CHaldenDoc& d) { d.SetRemark(true); },
         {"REM IF CPU() > 3", "FILE: a", "ENDIF", "FILE: b"}, {Rem, File, EndIf, File}, {0, 0, 65535, 65535}, 0,
         0, 0, true, {"rows 0+3", "scroll 42"}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

// A selection left over from an earlier script, or lying past the end, is no selection: the
// operations that work on it leave everything as it was.
TEST(HaldenDoc, StaleSelectionScenarios)
{
    // DeleteRecord returns 0 here, but also after a delete that shifts no depth. It takes the
    // unchanged rows, the clear modified flag and the logs in the tables to show that nothing was
    // deleted.
    const auto allEdits = [](CHaldenDoc& d) {
        EXPECT_EQ(d.DeleteRecord(), 0);
        d.SetRemark(true);
        d.SetRemark(false);
    };
    const Scenario scenarios[] = {
        {"after a new script", {"FILE: a", "FILE: b", "FILE: c"}, 2,
         [&allEdits](CHaldenDoc& d) {
             // Leaves the first selected row at 2 from the old script, with no rows and no current
             // record. The notifications expected in this scenario are those of the new document
             // itself, and the edits add none.
             d.OnNewDocument();
             allEdits(d);
         },
         {}, {}, {}, -1, 2, 0, false, {"all"}, {"add mode", "caption add"}},

        {"past the end of the script", {"FILE: a", "FILE: b"}, 1,
         [&allEdits](CHaldenDoc& d) {
             // Two rows with first 1 and extra 4 would mean rows 1 to 5. The edits do not cut such
             // a selection to fit: it stays as it is, and the paste does nothing either.
             CHaldenDocTestAccess::SetSelection(d, 1, 4);
             allEdits(d);
             d.SetClipboard({"FILE: x"});
             d.PasteLines();
         },
         {"FILE: a", "FILE: b"}, {File, File}, {0, 0}, 1, 1, 4, false, {}, {}},

        {"no current record", {"FILE: a", "FILE: b"}, -1, allEdits, {"FILE: a", "FILE: b"}, {File, File},
         {0, 0}, -1, 0, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

TEST(HaldenDoc, SelectionScenarios)
{
    const auto move = [](bool down) { return [down](CHaldenDoc& d) { d.MoveLineSelection(down); }; };
    const auto select = [](int row) { return [row](CHaldenDoc& d) { d.SelectLine(row); }; };
    // The anchor is the row where a drag began and the target the row it has reached. The target
    // may lie above the anchor.
    const auto extend = [](int anchor, int target) {
        return [anchor, target](CHaldenDoc& d) { d.ExtendSelection(anchor, target); };
    };
    // The types and depths of the group script. The selection scenarios share them because moving
    // a selection must not change any row.
    const std::vector<CommandType> t = {File, Group, BlockBody, BlockBody, File};
    const std::vector<int> z = {0, 0, 0, 0, 0};
    // SelectLine and the moves go by records: from the block at rows 1 to 3, down leads to row 4.
    // A move past either end is silent, while selecting a row outside the script drops the current
    // record and redraws everything. A drag from 4 to 2 keeps row 4 current and selects rows 1 to
    // 4, so the current row need not be the first selected one.
    const Scenario scenarios[] = {
        {"a body row selects its record", group, 0, select(3), group, t, z, 1, 1, 2, false, {"rows 1+0"}, {}},
        {"a row outside the script selects nothing", group, 0, select(5), group, t, z, -1, 0, 0, false,
         {"all"}, {}},
        {"down onto a block", group, 0, move(true), group, t, z, 1, 1, 2, false, {"rows 1+0"}, {}},
        {"down over a block", group, 1, move(true), group, t, z, 4, 4, 0, false, {"rows 4+0"}, {}},
        {"up onto a block's first row", group, 4, move(false), group, t, z, 1, 1, 2, false, {"rows 1+0"}, {}},
        {"up on the first record", group, 0, move(false), group, t, z, 0, 0, 0, false, {}, {}},
        {"down on the last record", group, 4, move(true), group, t, z, 4, 4, 0, false, {}, {}},
        {"no current record", group, -1, move(true), group, t, z, -1, 0, 0, false, {}, {}},

        // A drag extends the selection over whole records and tells nobody; the view repaints.
        {"a drag down into a block takes the whole block", group, 0, extend(0, 2), group, t, z, 0, 0, 3,
         false, {}, {}},
        {"a drag up keeps its anchor current", group, 4, extend(4, 2), group, t, z, 4, 1, 3, false, {}, {}},
        {"a drag up, released: the topmost record is current", group, 4,
         [](CHaldenDoc& d) {
             d.ExtendSelection(4, 0);
             // Row 4 is still current after the upward drag. This makes row 0 current and keeps
             // the five rows selected.
             d.MakeTopRecordCurrent();
         },
         group, t, z, 0, 0, 4, false, {}, {}},
        {"up on the first record after a drag up: that record alone", group, 4,
         [](CHaldenDoc& d) {
             d.ExtendSelection(4, 0);
             d.MakeTopRecordCurrent();
             // There is no record above row 0 to move to, but the selection still shrinks from
             // five rows to that record, without a notification.
             d.MoveLineSelection(false);
         },
         group, t, z, 0, 0, 0, false, {}, {}},
        {"back onto the anchor: its record again", group, 0,
         [](CHaldenDoc& d) {
             d.ExtendSelection(0, 4);
             // The range is worked out afresh from anchor and target, so a drag can shrink again.
             // The rows reached by the call before are not kept.
             d.ExtendSelection(0, 0);
         },
         group, t, z, 0, 0, 0, false, {}, {}},
    };
    for (const Scenario& s : scenarios)
        run(s);
}

// Which editor takes a selection: one record goes to its own; a run of records goes to the FILE
// editor when every command row in it is a File row, and to the empty form otherwise.
TEST(HaldenDoc, SelectionEditorTypeScenarios)
{
    // Row 1 is unrecognised and row 4 is a FILE line that belongs to the block in rows 3 to 5, so
    // it does not count as a File row of its own.
    const Strings rows = {"FILE: a", "", "FILE: b", "BEGINGROUP g", "FILE: c", "ENDGROUP", "TITLE: t"};
    const struct {
        const char* name;
        int current;
        int target; // ExtendSelection from the current row to this one
        CommandType type;
        // Whether the selection reaches past the current record. Rows 3 to 5 are one block, so
        // selecting them gives false, while rows 0 to 2 are three records and give true.
        bool beyondRecord;
    } cases[] = {
        {"one File record", 0, 0, File, false},
        {"one block record", 3, 5, Group, false},
        {"one unrecognised row", 1, 1, Unrecognised, false},
        {"File rows around an unrecognised row", 0, 2, File, true},
        {"a run into a block", 2, 4, Unrecognised, true},
        {"a run from an unrecognised row", 1, 2, Unrecognised, true},
        {"a run onto a Title row", 2, 6, Unrecognised, true},
        {"no current record", -1, -1, Unrecognised, false},
    };
    // The run 0 to 2 gives File although it contains the empty row, but the run 1 to 2, which
    // starts on that row, gives Unrecognised. The row a run starts on matters as well as the rows
    // in it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(rows);
        doc.SelectLine(c.current);
        doc.ExtendSelection(c.current, c.target);
        EXPECT_EQ(doc.SelectionEditorType(), c.type);
        EXPECT_EQ(doc.SelectionBeyondRecord(), c.beyondRecord);
    }
}

TEST(HaldenDoc, CopySelectionFillsTheClipboardLastRowFirst)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines(group);
    doc.SelectLine(1);
    doc.ExtendSelection(1, 4);
    doc.CopySelection();
    // Rows 1 to 4 come out in reverse, the order PasteLines expects.
    EXPECT_EQ(doc.GetClipLines(), (Strings {"FILE: b", "ENDGROUP", "A", "BEGINGROUP g"}));
    // A copy changes the clipboard and not the script, so there is nothing to save.
    EXPECT_FALSE(doc.IsModified());

    // A selection that runs past the end copies the rows that are there.
    CHaldenDocTestAccess::SetSelection(doc, 3, 9);
    // The selection claims rows 3 to 12 of a script that has rows 0 to 4, so rows 4 and 3 are
    // copied. DeleteRecord and SetRemark, by contrast, do nothing with such a selection.
    doc.CopySelection();
    EXPECT_EQ(doc.GetClipLines(), (Strings {"FILE: b", "ENDGROUP"}));
}

TEST(HaldenDoc, RecordTextLeavesOutOnlyARealEndRow)
{
    // The text joins the rows with CR LF and has none after the last. An end row is dropped only
    // if it really ends the block: in the unterminated one, B is the last row but is content and
    // must stay. The selected row may be any row of the record, as text starts at its first row.
    const struct {
        const char* name;
        Strings rows;
        int select;
        const char* text;
    } cases[] = {
        {"pop-up message", {"POPMESSAGE", "Line 1", "Line 2", "ENDPOP"}, 0, "POPMESSAGE\r\nLine 1\r\nLine 2"},
        {"one extra row", {"BEGINGROUP g", "ENDGROUP", "FILE: a"}, 0, "BEGINGROUP g"},
        {"a one-row record", {"FILE: a", "FILE: b"}, 1, "FILE: b"},
        {"unterminated block keeps its last row", {"FILE: a", "BEGINGROUP g", "A", "B"}, 2,
         "BEGINGROUP g\r\nA\r\nB"},
        {"exit message", {"EXITMESSAGE", "Bye", "EXIT"}, 1, "EXITMESSAGE\r\nBye"},
        {"no current record", {"FILE: a"}, -1, ""},
    };
    for (const auto& c : cases) {
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(c.rows);
        doc.SelectLine(c.select);
        // Filled beforehand to show that the call replaces the content, and that it empties the
        // string when there is no current record.
        std::string text = "stale";
        doc.GetRecordText(text);
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// Modify on a block without its end row: the editor's text goes back with an end row added, and
// every row the block had is still there.
TEST(HaldenDoc, ModifyingAnUnterminatedBlockLosesNoRow)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"FILE: a", "BEGINGROUP g", "FILE: b", "FILE: c"});
    doc.SelectLine(1);
    std::string text;
    doc.GetRecordText(text);
    // The text is "BEGINGROUP g", "FILE: b" and "FILE: c" joined by CR LF, so the first break is
    // at 12. The begin row is what stands before it, and the body starts two characters later, at
    // 14.
    const std::size_t firstBreak = text.find("\r\n");
    // Had GetRecordText dropped the last row as if it were an end row, FILE: c would be missing
    // from the body and lost here.
    doc.ReplaceRecord(text.substr(0, firstBreak), text.substr(firstBreak + 2), "ENDGROUP", Group);
    EXPECT_EQ(doc.Lines(), (Strings {"FILE: a", "BEGINGROUP g", "FILE: b", "FILE: c", "ENDGROUP"}));
    EXPECT_EQ(doc.GetCurrentRow(), 1);
}

TEST(HaldenDoc, QueriesOutsideTheScript)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"FILE: a"});
    std::string text = "unchanged";
    // One past the last row and -1 both leave the caller's string untouched. A caller that reuses
    // a string therefore still sees its former text.
    doc.GetLine(1, text);
    doc.GetLine(-1, text);
    EXPECT_EQ(text, "unchanged");
    // Set to 7 so that the zeros below prove the call wrote them. Unlike GetLine, GetRecordRange
    // does change its output arguments when the row is invalid.
    int first = 7;
    int extra = 7;
    EXPECT_EQ(doc.GetRecordRange(-1, first, extra), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(extra, 0);
    // This is a row number and not a count: the last row of a one-row script is 0.
    EXPECT_EQ(doc.GetLastLine(), 0);
}

TEST(HaldenDoc, NewDocumentKeepsClipboardPaletteAndEditorType)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    EXPECT_EQ(doc.GetPaletteRow(), 1);
    // Row 0 is the heading of the first category, which is open at the start, so palette row n
    // inside it is that category's item n.
    EXPECT_EQ(doc.GetPaletteType(), Vocabulary::categoryItemType(0, 1));
    EXPECT_EQ(doc.GetEditorType(), None);
    EXPECT_TRUE(doc.IsCutIdle());

    // Gives the script a row, a current record and the modified flag, so that the checks after
    // OnNewDocument have something to see reset.
    doc.InsertLine("FILE: a", File);
    doc.SetClipboard({"FILE: a"});
    doc.SelectPaletteRow(5);
    doc.SetEditorType(File);
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetLineCount(), 0);
    EXPECT_EQ(doc.GetCurrentRow(), -1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetClipLines(), Strings {"FILE: a"});
    EXPECT_EQ(doc.GetPaletteType(), Vocabulary::categoryItemType(0, 5));
    EXPECT_EQ(doc.GetEditorType(), File);
}

TEST(HaldenDoc, PaletteRowsAndTheirTypes)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    RecordingViews views(doc);
    std::string name;
    // At start the first category is open and the five below it show their headings.
    const int firstOpen = CategoryRowCounts[0];
    EXPECT_EQ(doc.PaletteRowToType(firstOpen + 1, name), MessagesAndInputsHeading);
    EXPECT_EQ(name, "MESSAGES & INPUTS");
    // One past the last heading. The name is cleared as well, so the one from the call before does
    // not linger.
    EXPECT_EQ(doc.PaletteRowToType(firstOpen + 5, name), None);
    EXPECT_EQ(name, "");
    EXPECT_EQ(doc.GetPaletteFirstRow(), 0);
    EXPECT_EQ(doc.GetPaletteLastRow(), firstOpen + 4);

    doc.SelectPaletteRow(3);
    EXPECT_EQ(doc.GetPaletteType(), Vocabulary::categoryItemType(0, 3));
    // Choosing a palette row redraws that row in the palette and leaves the script view alone.
    EXPECT_EQ(views.palette, Strings {"rows 3+0"});
    EXPECT_TRUE(views.script.empty());
}

TEST(HaldenDoc, PaletteKeysNeverStopOnAHeading)
{
    using Flags = std::vector<bool>;
    // The command `item` rows below the heading of `category`; -1 is its last.
    const auto item = [](int category, int item) {
        // CategoryRowCounts includes the heading, which is item 0, so -1 becomes the count less
        // one: the last command.
        return Vocabulary::categoryItemType(category, item >= 0 ? item : CategoryRowCounts[category] + item);
    };
    const struct {
        const char* name;
        // One flag for each of the six categories, in palette order.
        Flags open;           // categories open before the key
        // A type and not a row, because the row depends on which categories are open. A type
        // inside a closed category stands on that category's heading.
        CommandType type;     // palette type before the key
        bool down;
        // The key can open a category on the way but does not close one. Where it opens one, "all"
        // comes first because the rows below move. On the last row down and on row 0 up, the
        // palette hears nothing, while up from row 1 stays there and still reports the row.
        CommandType newType;  // after the key, on its visible row
        Flags openAfter;
        Strings palette;      // "rows" stands for the new row's hint
    } cases[] = {
        {"down onto a closed heading opens it", {1, 0, 0, 0, 0, 0}, item(0, -1), true, item(1, 1),
         {1, 1, 0, 0, 0, 0}, {"all", "rows", "now"}},
        {"down onto an open heading", {1, 1, 0, 0, 0, 0}, item(0, -1), true, item(1, 1), {1, 1, 0, 0, 0, 0},
         {"rows", "now"}},
        {"down on the last row", {0, 0, 0, 0, 0, 1}, item(5, -1), true, item(5, -1), {0, 0, 0, 0, 0, 1}, {}},
        {"down from a closed category's heading", {1, 0, 0, 0, 0, 0}, item(2, 2), true, item(3, 1),
         {1, 0, 0, 1, 0, 0}, {"all", "rows", "now"}},
        {"up over an open heading to the last command above", {1, 1, 0, 0, 0, 0}, item(1, 1), false,
         item(0, -1), {1, 1, 0, 0, 0, 0}, {"rows", "now"}},
        {"up over an open heading into a closed category", {0, 1, 0, 0, 0, 0}, item(1, 1), false, item(0, -1),
         {1, 1, 0, 0, 0, 0}, {"all", "rows", "now"}},
        {"up under the first heading stays on row 1", {1, 0, 0, 0, 0, 0}, item(0, 1), false, item(0, 1),
         {1, 0, 0, 0, 0, 0}, {"rows", "now"}},
        {"up inside a category", {1, 0, 0, 0, 0, 0}, item(0, 5), false, item(0, 4), {1, 0, 0, 0, 0, 0},
         {"rows", "now"}},
        {"up on row 0", {1, 0, 0, 0, 0, 0}, item(0, 0), false, item(0, 0), {1, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vocabulary vocabulary;
        // The document works on this same Vocabulary, which is why the flags set here steer the
        // key and can be read back after it.
        for (int k = 0; k < CategoryCount; ++k)
            vocabulary.setCategoryExpanded(k, c.open[k]);
        CHaldenDoc doc(vocabulary);
        RecordingViews views(doc);
        // The row is looked up after the categories are set, since the same type stands on another
        // row when a category above it is open.
        doc.SelectPaletteRow(vocabulary.typeToPaletteRow(c.type));
        views.clear();

        doc.MovePaletteSelection(c.down);

        EXPECT_EQ(doc.GetPaletteType(), c.newType);
        for (int k = 0; k < CategoryCount; ++k)
            EXPECT_EQ(vocabulary.categoryExpanded(k), c.openAfter[k]) << k;
        // Looked up again after the key: a category it opened adds rows, so a row number from
        // before may no longer fit.
        const int row = vocabulary.typeToPaletteRow(c.newType);
        EXPECT_EQ(doc.GetPaletteRow(), row);
        // Row 0 is exempt because the last case starts on the first heading and stays there.
        EXPECT_FALSE(vocabulary.isHeadingRow(row) && row != 0);
        // The tables say just "rows", as the number depends on the category sizes and on what is
        // open. It is filled in here with the row found above.
        Strings palette = c.palette;
        for (std::string& hint : palette)
            if (hint == "rows")
                hint = "rows " + std::to_string(row) + "+0";
        EXPECT_EQ(views.palette, palette);
    }
}
