// The ASK line: lines that load and store back unchanged, what loading keeps and drops, what is
// written for each mode, the refusals, and a multi-line text across save and reopen.
#include "commands/askcommand.h"

#include "parsed.h"
#include "platform/hostfolder.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

using testing::parsed;

// The options stand in the order Format writes them; a line with the same options in another order
// would not come back letter for letter.
TEST(AskCommand, LinesStoreBackUnchanged)
{
    const char* lines[] = {
        R"(ASK1: "", prompt="Your name:")",
        R"(ASK2: "C:\APP", prompt="Install to:", caption="Folder", text="Where to?", txtfile="C:\info.txt", bmpfile="C:\art.bmp")",
        R"(ASK3: Yesno, caption="Question", text="Proceed?", YesPrompt="&Go", NoPrompt="&Stop")",
        R"(ASK9: Yesno, txtfile="C:\readme.txt")",
        "ASK4: \"\", prompt=\"Notes:\", text=\"one, two\r\n\r\nthree\"",
        // An option's name inside another's quoted value is text of that value.
        R"(ASK5: "", prompt="Enter your caption=name below")",
        R"(ASK6: "", prompt="Enter your caption=name below", caption="Who", text="Say text=hello")",
    };
    Vocabulary vocabulary;
    for (const char* line : lines) {
        EXPECT_EQ(parsed<AskCommand>(line).Format(), line);
        EXPECT_FALSE(parsed<AskCommand>(line).Validate()) << line;
        // 15 is the line type of ASK lines, the same number the document test below passes to
        // InsertLine.
        EXPECT_EQ(vocabulary.classify(line), 15) << line;
    }
}

TEST(AskCommand, LoadKeepsTheLinesOwnModeAndShowsPlaceholders)
{
    // A line is read in its own mode, and options of the other mode are dropped: prompt for Yesno,
    // YesPrompt and NoPrompt for User entry. A textbox value wins over text unless it is empty.
    // Only the first digit after ASK is the id, so ASK10 is stored as ASK1.
    struct Case {
        const char* name;
        const char* line;
        const char* stored;
    } cases[] = {
        {"Yesno in any case", R"(ASK1: yesno, prompt="dropped", YesPrompt="Y")", R"(ASK1: Yesno, YesPrompt="Y")"},
        {"Yes/No prompts of a User entry line", R"(ASK5: "s", prompt="p", YesPrompt="y", NoPrompt="n")",
         R"(ASK5: "s", prompt="p")"},
        {"textbox before text", R"(ASK1: "", prompt="p", text="a", textbox="b")", R"(ASK1: "", prompt="p", text="b")"},
        {"an empty textbox", R"(ASK1: "", prompt="p", text="a", textbox="")", R"(ASK1: "", prompt="p", text="a")"},
        {"two-digit id", R"(ASK10: "", prompt="p")", R"(ASK1: "", prompt="p")"},
        {"leading blanks", R"(   ASK7: "", prompt="p")", R"(ASK7: "", prompt="p")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed<AskCommand>(c.line).Format(), c.stored) << c.name;

    // A line without options fills its fields with "(none)" or "(default)". The prompt stays empty
    // instead, so that a missing one can be told apart and refused in User entry.
    const AskCommand yesNo = parsed<AskCommand>("ASK2: Yesno");
    EXPECT_EQ(yesNo.mode, AskMode::YesNo);
    EXPECT_EQ(yesNo.suggested, "(none)");
    EXPECT_EQ(yesNo.prompt, "");
    EXPECT_EQ(yesNo.caption, "(default)");
    EXPECT_EQ(yesNo.text, "(none)");
    EXPECT_EQ(yesNo.textFile, "(none)");
    EXPECT_EQ(yesNo.bitmapFile, "(default)");
    EXPECT_EQ(yesNo.yesPrompt, "(default)");

    // Parse runs on an object that already has an id here, to show that it leaves the id alone
    // when the line gives none.
    AskCommand kept;
    kept.askId = "6";
    kept.Parse("ASKX: Yesno"); // no digit: the list keeps its choice
    EXPECT_EQ(kept.askId, "6");
}

TEST(AskCommand, DefaultsWriteOnlyWhatTheModeNeeds)
{
    AskCommand ask;
    // The "(none)" of the suggested value is written as an empty pair of quotes, since the value's
    // place in the line cannot be left out.
    EXPECT_EQ(ask.Format(), R"(ASK1: "", prompt="")");
    ask.prompt = "Name:";
    ask.textFile = "C:\\t.txt";
    ask.yesPrompt = "never in User entry";
    EXPECT_EQ(ask.Format(), R"(ASK1: "", prompt="Name:", txtfile="C:\t.txt")");
    ask.mode = AskMode::YesNo;
    // Switching the mode changes only what is written: the prompt "Name:" is still in the object
    // but has no place in a Yesno line.
    EXPECT_EQ(ask.Format(), R"(ASK1: Yesno, txtfile="C:\t.txt", YesPrompt="never in User entry")");

    ask.caption = "x";
    ask.Reset();
    EXPECT_EQ(ask.mode, AskMode::YesNo); // Reset leaves the mode to the radio buttons
    EXPECT_EQ(ask.caption, "(default)");
    EXPECT_EQ(ask.prompt, "");
}

TEST(AskCommand, Refusals)
{
    AskCommand ask;
    EXPECT_EQ(ask.Validate(), Refusal {}); // User entry without a prompt: only the beep
    ask.mode = AskMode::YesNo;
    EXPECT_EQ(ask.Validate(), std::nullopt);

    // Written as it is, this caption would close its own quotes and add a bmpfile option to the
    // line.
    ask.caption = "x\", bmpfile=\"C:\\private.doc";
    const auto refusal = ask.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, IDC_ASK_CAPTION);
    EXPECT_EQ(refusal->message, "The text \"x\", bmpfile=\"C:\\private.doc\" holds a double quote, which a script "
                                "line cannot hold inside a value. Please remove it.");

    // A new object brings back User entry mode, which the next checks need. Of the fields tried
    // here, the text may hold CR LF and the suggested value may not.
    ask = AskCommand();
    ask.prompt = "p";
    ask.text = "line one\r\nline two";
    EXPECT_EQ(ask.Validate(), std::nullopt);
    ask.suggested = "a\r\nb";
    EXPECT_EQ(ask.Validate(),
              (Refusal {"A line break cannot be stored in this field. Please enter the text on one line.",
                        IDC_ASK_SUGGESTED}));
    ask.suggested = "(none)";
    // A field the current mode does not write is not checked, so its quotes do no harm to the
    // line.
    ask.noPrompt = "\"not written in User entry\"";
    EXPECT_EQ(ask.Validate(), std::nullopt);
}

// The empty class gives these tests a suite name of their own on top of the HostFolder fixture.
class AskScript : public HostFolder {};

TEST_F(AskScript, AMultiLineTextIsOneRowAfterSaveAndReopen)
{
    AskCommand ask;
    ask.prompt = "Notes:";
    // The text mixes an empty line with a typed backslash and n. Saving must keep the two apart,
    // or C:\new\n would come back with line breaks in it.
    ask.text = "first\r\n\r\nC:\\new\\n\r\nlast";
    ASSERT_EQ(ask.Validate(), std::nullopt);
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.InsertLine(ask.Format(), 15);
    doc.InsertLine("REM after", 59);
    ASSERT_TRUE(doc.OnSaveDocument("C:\\ask.cfg"));

    CHaldenDoc reopened(vocabulary);
    ASSERT_TRUE(reopened.OnOpenDocument("C:\\ask.cfg"));
    // Comparing with the first document covers the rows as a whole; the checks after it make sure
    // that the breaks inside the quoted text did not split the row and that its type was found
    // again.
    EXPECT_EQ(reopened.Lines(), doc.Lines());
    ASSERT_EQ(reopened.GetLineCount(), 2);
    EXPECT_EQ(reopened.LineTypes()[0], 15);
    // -1 means that no row has a syntax error.
    EXPECT_EQ(FindSyntaxError(reopened.Lines(), reopened.LineTypes()), -1);
    EXPECT_EQ(parsed<AskCommand>(reopened.Lines()[0]).text, ask.text);
}

} // namespace
} // namespace halden
