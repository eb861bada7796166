// Script files byte for byte: rows to bytes and back, the scrambled copy, the two readers and a
// seeded stream of damaged files through both readers.
#include "script/scriptstring.h"

#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "script/scriptcopykey.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

#include <random>

using namespace halden::platform;

namespace {

using Rows = std::vector<std::string>;

// Takes two digits for each byte, so "3c75" gives 0x3c and 0x75; an odd digit at the end is
// dropped.
std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// The path is the name the program uses and host() leads to the same file on the test machine.
// bytes() and setBytes() go there directly, so neither the writer nor the readers are checked by
// their own counterpart alone.
class ScriptFile : public HostFolder {
protected:
    const CScriptString path = CScriptString("C:\\script.cfg");
    std::string bytes() const { return contents(host("script.cfg")); }
    void setBytes(const std::string& b) const { makeHostFile("script.cfg", b); }
    RecordingMessageSink messages;
    // Declared after the sink it is given, so it is destroyed before the sink.
    ScopedMessageSink scope {messages};
};

} // namespace

// Rows to bytes (WriteScriptFile) and the bytes back to rows (ReadLines, which keeps the
// backslash-n marks and needs no join).
TEST_F(ScriptFile, RowsToBytesToRows)
{
    // A pair of CR and LF inside a row is written as the two characters backslash and n followed
    // by a real break; a CR or LF on its own gets no mark. In "A\r\r\nB" the first CR is therefore
    // written raw and the pair after it becomes mark and break. An empty last row is not read
    // back: the break that ends "A\r\nB\r\n" closes row B and starts no further one.
    struct Case {
        const char* name;
        Rows rows;
        std::string bytes;
        Rows readBack;
    } cases[] = {
        {"empty script", {}, "", {}},
        {"two rows, no break after the last", {"A", "B"}, "A\r\nB", {"A", "B"}},
        {"empty first row", {"", "A"}, "\r\nA", {"", "A"}},
        {"empty last row adds its break only", {"A", "B", ""}, "A\r\nB\r\n", {"A", "B"}},
        {"single empty row", {""}, "", {}},
        {"two empty rows", {"", ""}, "\r\n", {""}},
        {"row with CR LF becomes continued lines", {"X\r\nY"}, "X\\n\r\nY", {"X\\n", "Y"}},
        {"three parts and a following row", {"A\r\nB\r\nC", "D"}, "A\\n\r\nB\\n\r\nC\r\nD",
         {"A\\n", "B\\n", "C", "D"}},
        {"row ending in CR LF", {"X\r\n", "Z"}, "X\\n\r\n\r\nZ", {"X\\n", "", "Z"}},
        {"lone CR is written raw and read back", {"A\rB"}, "A\rB", {"A\rB"}},
        {"lone LF is written raw and splits on reading", {"A\nB"}, "A\nB", {"A", "B"}},
        {"CR before CR LF", {"A\r\r\nB"}, "A\r\\n\r\nB", {"A\r\\n", "B"}},
        {"high and control bytes", {"\xE9\x80\t\x1A"}, "\xE9\x80\t\x1A", {"\xE9\x80\t\x1A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases write to the same file one after another, so a write that did not cut off the
        // old content would show in the single empty row, which must leave no bytes.
        ASSERT_TRUE(path.WriteScriptFile(c.rows, false));
        EXPECT_EQ(bytes(), c.bytes);
        // The old entry shows that the reader replaces the content of the vector and does not
        // append to it.
        Rows rows {"left over"};
        ASSERT_TRUE(path.ReadLines(rows));
        EXPECT_EQ(rows, c.readBack);
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// What ReadLines makes of files this program did not write.
TEST_F(ScriptFile, ReadLinesSplitsAtCrLfAndLoneLfOnly)
{
    // A break ends a row, so "\n\n" is two empty rows and a final break adds none. A lone CR is an
    // ordinary character here. The backslash-n mark stays in the row, because joining is a
    // separate step.
    struct Case {
        const char* bytes;
        Rows rows;
    } cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"A\rB\r", {"A\rB\r"}},
        {"A\\n\r\nB", {"A\\n", "B"}},
    };
    for (const Case& c : cases) {
        setBytes(c.bytes);
        Rows rows;
        ASSERT_TRUE(path.ReadLines(rows));
        EXPECT_EQ(rows, c.rows) << c.bytes;
    }
}

TEST_F(ScriptFile, ReadTextLinesSplitsAtEveryBreakAndJoinsContinuations)
{
    // Here the mark at the end of a line becomes CR LF even when no line follows, so "B\\n" alone
    // gives "B\r\n". Just the last two characters count: in "A\\\\n", which is A, two backslashes
    // and n, the first backslash stays and the line still continues. In "A\r\r\nB" the lone CR is
    // one break and the pair the next, which leaves an empty line between them.
    struct Case {
        const char* name;
        std::string bytes;
        Rows texts;
    } cases[] = {
        {"continued twice", "A\\n\r\nB\\n\r\nC", {"A\r\nB\r\nC"}},
        {"join, then a line of its own", "A\\n\r\nB\r\nC", {"A\r\nB", "C"}},
        {"last line continued", "A\r\nB\\n", {"A", "B\r\n"}},
        {"last line continued before the final break", "B\\n\r\n", {"B\r\n"}},
        {"lone CR and lone LF break too", "A\rB\nC\r\n", {"A", "B", "C"}},
        {"CR CR LF is two breaks", "A\r\r\nB", {"A", "", "B"}},
        {"empty lines stay", "\r\n\r\nA", {"", "", "A"}},
        {"continued onto an empty line", "A\\n\r\n\r\nB", {"A\r\n", "B"}},
        {"escaped backslash before n still continues", "A\\\\n\r\nB", {"A\\\r\nB"}},
        {"backslash-n inside a line stays", "A\\nB", {"A\\nB"}},
    };
    const CScriptString textPath("C:\\module.bas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeHostFile("module.bas", c.bytes);
        Rows texts {"left over"};
        ASSERT_TRUE(textPath.ReadTextLines(texts));
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(ScriptFile, ReadTextLinesKeepsLinesLongerThanAnyBuffer)
{
    // One plain line and one continued line, each part longer than 64 KB. The second result has
    // 70000 + 2 + 70000 = 140002 characters, so neither reading nor joining may cut at a fixed
    // size.
    const std::string longLine(70000, 'x');
    setBytes(longLine + "\r\n" + longLine + "\\n\r\n" + longLine);
    Rows texts;
    ASSERT_TRUE(path.ReadTextLines(texts));
    EXPECT_EQ(texts, (Rows {longLine, longLine + "\r\n" + longLine}));
}

TEST_F(ScriptFile, AFileThatCannotBeOpenedIsReportedByBothReaders)
{
    makeHostFolder("folder.cfg");
    // Three ways to fail: no such file, a folder of that name, and a missing parent folder.
    for (const char* name : {"C:\\missing.cfg", "C:\\folder.cfg", "C:\\no folder\\x.cfg"}) {
        Rows rows {"left over"};
        EXPECT_FALSE(CScriptString(name).ReadLines(rows));
        // A failed read empties the vector too, so a caller does not go on with the rows of an
        // earlier file.
        EXPECT_TRUE(rows.empty());
        Rows texts {"left over"};
        EXPECT_FALSE(CScriptString(name).ReadTextLines(texts));
        EXPECT_TRUE(texts.empty());
    }
    // Three names through two readers give six boxes in call order, so box 0 is ReadLines on the
    // first name and box 5 is ReadTextLines on the last. The count is asserted because the lines
    // below index into the list.
    ASSERT_EQ(messages.boxes().size(), 6u);
    EXPECT_EQ(messages.boxes()[0].text, "Can not open file C:\\missing.cfg");
    EXPECT_EQ(messages.boxes()[0].caption, "Warning");
    EXPECT_EQ(messages.boxes()[0].flags, MB_ICONERROR);
    EXPECT_EQ(messages.boxes()[5].text, "Can not open file C:\\no folder\\x.cfg");
}

// Fixed answers pin the format of the scrambled copy; the round trip in the next test would also
// pass with another key.
TEST(Scramble, KnownAnswers)
{
    // Each byte is combined by exclusive or with the key character at its position: T is 0x54, the
    // first key character is 0x68, and the result is 0x3c. The key has eight characters and starts
    // over at the ninth byte, which is why e, 0x65, meets 0x68 again in the last case and would
    // give 0x0d, a CR.
    struct Case {
        std::string plain;
        std::string scrambledHex;
    } cases[] = {
        {"", ""},
        {"TARNWELL", "3c751e2a742b7e1d"},
        {"FILE: \"C:\\a.txt\"\\n", "2e7d4c21194e101252682d4a57164673345a"},
        // a CR and an LF stay, and the key keeps counting across them
        {"hello\r\nworld", "685120084c0d0a2607462064"},
        // the key itself would become zero bytes, e would become CR and > LF: all kept
        {"h4Ld#n2Qe>", "68344c64236e3251653e"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScriptString(c.plain).ScrambleLine(), fromHex(c.scrambledHex)) << c.plain;
}

TEST(Scramble, IsItsOwnInverseKeepsLineBreaksAndNeverMakesAZeroByte)
{
    std::mt19937 random(20240611);
    // Lines run from 0 to 39 characters, long enough for the key to start over several times.
    for (int n = 0; n < 2000; ++n) {
        std::string line(random() % 40, '\0');
        for (char& c : line)
            c = static_cast<char>(1 + random() % 255); // any byte but zero
        const CScriptString once = CScriptString(line).ScrambleLine();
        ASSERT_EQ(once.size(), line.size());
        // This holds because a byte that was kept meets the same forbidden result on the second
        // pass and is kept again, while a changed byte turns back into the original, which is
        // neither zero nor a line break.
        EXPECT_EQ(once.ScrambleLine(), line);
        // Checks both directions: line breaks survive, and no other byte turns into one. Otherwise
        // the scrambled file would split into different lines from the plain one.
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_NE(once[i], '\0');
            if (line[i] == '\r' || line[i] == '\n')
                EXPECT_EQ(once[i], line[i]);
            else
                EXPECT_NE(once[i] == '\r' || once[i] == '\n', true);
        }
    }
    // A zero byte is scrambled to its key character, which does not come back.
    EXPECT_EQ(CScriptString(std::string(1, '\0')).ScrambleLine(), "h");
}

// The scrambled copy: the marker line, then each physical line of the plain file scrambled on
// its own with the breaks left plain.
TEST_F(ScriptFile, ScrambledCopyIsThePlainFileLineByLine)
{
    // An empty script still gets the marker line with its break, and nothing after it.
    EXPECT_TRUE(path.WriteScriptFile(Rows {}, true));
    EXPECT_EQ(bytes(), fromHex("3c751e2a742b7e1d") + "\r\n");

    // Covers an empty row, a row that becomes three physical lines, and a row that holds the key's
    // own characters.
    const Rows rows {"TITLE: \"App\"", "", "SCREENTEXT: one\r\ntwo\r\nthree", "REM h4Ld#n2Q", "x"};
    ASSERT_TRUE(path.WriteScriptFile(rows, false));
    // Read before the next write, which goes to the same file.
    const std::string plain = bytes();
    ASSERT_TRUE(path.WriteScriptFile(rows, true));
    const std::string copy = bytes();

    std::string expected = CScriptString(halden::kScriptCopyMarker).ScrambleLine() + "\r\n";
    std::string_view rest = plain;
    // The first line gets no break in front because the marker line already ended with one.
    // Without a further pair, find gives npos, substr takes all that is left, and the loop ends
    // after that last piece. A new ScrambleLine call for each piece starts the key afresh on each
    // line.
    for (bool first = true;; first = false) {
        const std::size_t pair = rest.find("\r\n");
        expected += (first ? "" : "\r\n") + CScriptString(rest.substr(0, pair)).ScrambleLine();
        if (pair == std::string_view::npos)
            break;
        rest.remove_prefix(pair + 2);
    }
    EXPECT_EQ(copy, expected);
    // "two\n" is scrambled as one line from its first character.
    EXPECT_NE(copy.find(CScriptString("two\\n").ScrambleLine() + "\r\n"), std::string::npos);
}

// Unlike the readers, the writer shows no box; its caller learns of the failure from the return
// value alone. The plain and the scrambled form are tried once each.
TEST_F(ScriptFile, AFileThatCannotBeCreatedIsFalseWithoutAMessage)
{
    makeHostFolder("folder.cfg");
    EXPECT_FALSE(CScriptString("C:\\no folder\\x.cfg").WriteScriptFile(Rows {"A"}, false));
    EXPECT_FALSE(CScriptString("C:\\folder.cfg").WriteScriptFile(Rows {"A"}, true));
    EXPECT_TRUE(messages.boxes().empty());
}

// Thousands of damaged scripts, made from a few good ones by seeded byte edits that favour the
// bytes the readers look at. Neither reader may fail or crash, and what ReadLines gives must
// write back to the same rows (checked on every 100th file: each write is flushed to disk).
TEST_F(ScriptFile, DamagedFilesReadWithoutHarm)
{
    const std::string seeds[] = {
        "TITLE: \"App\"\r\nFILE: \"C:\\a.txt\", group=1\r\nSCREENTEXT: a\\n\r\nb\\n\r\nc",
        "IF $X$ = 1\r\n\tREM x\r\nELSE\r\nENDIF\r\n",
        "\\n\\n\\n\r\n\\n",
        "",
    };
    // A plain array of characters with no terminator added, so sizeof is the number of entries and
    // the zero byte in the list is one of the choices.
    const char interesting[] = {'\r', '\n', '\\', 'n', '\0', '"', '\x1A', '\xFF'};
    // Uses the engine's numbers with % and no distribution, so the damaged files do not depend on
    // the standard library.
    std::mt19937 random(1104);
    for (int n = 0; n < 4000; ++n) {
        std::string data = seeds[random() % std::size(seeds)];
        for (int edits = 1 + random() % 8; edits > 0; --edits) {
            // The position may equal the size, which appends on insertion; overwriting and erasing
            // check for it first. An empty file uses position 0.
            const std::size_t at = data.empty() ? 0 : random() % (data.size() + 1);
            const char byte = random() % 2 ? interesting[random() % sizeof interesting] : static_cast<char>(random());
            // Inserts a byte, overwrites one, erases up to four, or copies up to 15 bytes from the
            // start of the data to the position.
            switch (random() % 4) {
            case 0: data.insert(at, 1, byte); break;
            case 1: if (at < data.size()) data[at] = byte; break;
            case 2: if (at < data.size()) data.erase(at, 1 + random() % 4); break;
            default: data.insert(at, data.substr(0, random() % 16)); break;
            }
        }
        setBytes(data);
        Rows rows;
        ASSERT_TRUE(path.ReadLines(rows));
        Rows texts;
        ASSERT_TRUE(path.ReadTextLines(texts));
        // Each break uses at least one byte and one last line may follow without a break, so there
        // cannot be more lines than bytes plus one.
        ASSERT_LE(texts.size(), data.size() + 1);
        // ReadLines splits at each LF, so none may remain in a row. The joined texts are left out,
        // since a continuation puts CR LF into them.
        for (const std::string& row : rows)
            ASSERT_EQ(row.find('\n'), std::string::npos);
        // A script ending in an empty row is left out because that row does not come back: {"A",
        // ""} is written as "A\r\n" and read as {"A"}.
        if (n % 100 == 0 && !rows.empty() && !rows.back().empty()) {
            ASSERT_TRUE(path.WriteScriptFile(rows, false));
            Rows again;
            ASSERT_TRUE(path.ReadLines(again));
            ASSERT_EQ(again, rows) << testing::PrintToString(data);
        }
    }
    EXPECT_TRUE(messages.boxes().empty());
}

// Joins by the mark alone, whatever the line says. Lines that are just marks join as well, and a
// mark on the last line becomes CR LF with nothing after it.
TEST(JoinContinuedLines, JoinsWhatTheWriterSplit)
{
    struct Case {
        Rows lines;
        Rows joined;
    } cases[] = {
        {{}, {}},
        {{"A\\n", "B", "C"}, {"A\r\nB", "C"}},
        {{"A\\n", "B\\n", "C"}, {"A\r\nB\r\nC"}},
        {{"A\\n"}, {"A\r\n"}},
        {{"\\n", "\\n", ""}, {"\r\n\r\n"}},
        {{"A\\nB", "C"}, {"A\\nB", "C"}},
    };
    for (Case& c : cases) {
        // The join changes its argument in place, so it works on a copy and the failure message
        // can still print the input.
        Rows lines = c.lines;
        JoinContinuedLines(lines);
        EXPECT_EQ(lines, c.joined) << testing::PrintToString(c.lines);
    }
}

// A script's writer splits only a quoted multi-line text of a command that can hold one, so
// only such a row with the mark inside an open quote continues, and never the last row; any
// other row ending in backslash and n keeps the command after it.
TEST(JoinScriptRows, OnlyAMultiLineTextInsideAnOpenQuoteContinues)
{
    // Whether a quote is open follows from the quotes before the mark: ASK: "a" b has two, so the
    // text is closed, while ASK: "a" "b has three and continues. A remark is judged by the command
    // behind REM, so REM ASK joins and REM logs does not. An empty row is taken in as the end of a
    // text when more rows follow, but when it is the script's last row the mark before it stays.
    struct Case {
        const char* name;
        Rows lines;
        Rows joined;
    } cases[] = {
        {"a prompt over three lines", {"RecoverPrompt: \"one\\n", "two\\n", "three\""},
         {"RecoverPrompt: \"one\r\ntwo\r\nthree\""}},
        {"an Ask text", {"ASK: \"Name\\n", "please\", default=\"x\"", "TITLE: \"t\""},
         {"ASK: \"Name\r\nplease\", default=\"x\"", "TITLE: \"t\""}},
        {"a folder's text", {"DIR1: \"C:\\App\", text=\"one\\n", "two\""},
         {"DIR1: \"C:\\App\", text=\"one\r\ntwo\""}},
        {"a remarked Ask text, as Rem leaves it", {"REM ASK: \"one\\n", "two\"", "REM end"},
         {"REM ASK: \"one\r\ntwo\"", "REM end"}},
        {"a quoted text ending the script", {"TITLE: \"t\"", "RecoverPrompt: \"a\\n"},
         {"TITLE: \"t\"", "RecoverPrompt: \"a\\n"}},
        {"a quoted text before an empty last line", {"RecoverPrompt: \"a\\n", "b\\n", ""},
         {"RecoverPrompt: \"a\r\nb\\n", ""}},
        {"a quoted text before an empty line", {"RecoverPrompt: \"a\\n", "", "TITLE: \"t\""},
         {"RecoverPrompt: \"a\r\n", "TITLE: \"t\""}},
        {"a remark naming a folder", {"REM logs go to C:\\temp\\n", "FILE: \"C:\\App\\app.exe\""},
         {"REM logs go to C:\\temp\\n", "FILE: \"C:\\App\\app.exe\""}},
        {"a remark with an open quote", {"REM logs go to \"C:\\temp\\n", "FILE: \"C:\\App\\app.exe\""},
         {"REM logs go to \"C:\\temp\\n", "FILE: \"C:\\App\\app.exe\""}},
        {"an unrecognised row with an open quote", {"T: \"a\\n", "FILE: \"C:\\b\""},
         {"T: \"a\\n", "FILE: \"C:\\b\""}},
        {"a file line with an open quote", {"FILE: \"C:\\a\\n", "FILE: \"C:\\b\""},
         {"FILE: \"C:\\a\\n", "FILE: \"C:\\b\""}},
        {"after a closed quote", {"ASK: \"a\" b\\n", "c"}, {"ASK: \"a\" b\\n", "c"}},
        {"a second quote open", {"ASK: \"a\" \"b\\n", "c\""}, {"ASK: \"a\" \"b\r\nc\""}},
        {"no quote at all", {"ASK: A\\n", "B"}, {"ASK: A\\n", "B"}},
    };
    // JoinScriptRows needs it to tell which command a row holds, as that decides whether the row
    // can have a text over several lines.
    halden::Vocabulary vocabulary;
    for (Case& c : cases) {
        Rows lines = c.lines;
        JoinScriptRows(lines, vocabulary);
        EXPECT_EQ(lines, c.joined) << c.name;
    }
}
