// The Ask editor as a user works it: a question picked, filled in and added, a multi-line text
// saved and opened again as the same row, a loaded question changed to the other mode, and the
// texts a script line cannot hold refused with a message.
#include "editors/askview.h"

#include "editorsession.h"
#include "formdriver.h"
#include "framework/filedialogs.h"
#include "platform/paths.h"

namespace {

using halden::testing::CheckSavedScript;
using halden::testing::EditorSession;
using halden::testing::scriptBytes;

constexpr CommandType kAsk = CommandTypeOf("Ask");

struct AskView : EditorSession {};

// Back in Add mode the fields are new but the radio buttons keep the mode; a line without an Ask
// ID keeps the one the editor held.
TEST(AskEditor, ResetKeepsTheModeAndALineWithoutAnIdKeepsTheHeldOne)
{
    editortests::FormDriver form;
    form.Pick(kAsk);
    form.Click(1229); // Yes/No
    form.Type(1284, "x");
    form.Apply();
    form.ReturnToAddMode();
    EXPECT_TRUE(form.Checked(1229));
    EXPECT_EQ(form.Text(1284), "(default)");
    EXPECT_EQ(form.Text(1041), "");
    form.Edit("ASK6: Yesno");
    form.Edit("ASKX: Yesno");
    EXPECT_EQ(form.Text(1671), "6");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"ASK6: Yesno"}));
}

TEST_F(AskView, APickedQuestionIsAddedSavedAndOpenedAgainAsOneRow)
{
    Open({"TITLE: \"A\"", "REM end"});
    SelectRow(0);
    Pick(kAsk);
    ASSERT_NE(EditorAs<CAskView>(), nullptr);
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_FALSE(Enabled(1)); // User entry waits for a prompt
    EXPECT_TRUE(Enabled(1041));
    EXPECT_FALSE(Enabled(1859));
    Choose(1671, "3");
    Type(1041, "Your name:");
    EXPECT_TRUE(Enabled(1));
    Type(1283, "First line,\nsecond line");
    Click(1);

    const std::string stored = "ASK3: \"\", prompt=\"Your name:\", text=\"First line,\r\nsecond line\"";
    EXPECT_EQ(Rows(), (std::vector<std::string> {"TITLE: \"A\"", stored, "REM end"}));
    EXPECT_EQ(app->Doc().LineTypes()[1], kAsk);
    EXPECT_EQ(Save(), "TITLE: \"A\"\r\nASK3: \"\", prompt=\"Your name:\", text=\"First line,\\n\r\nsecond line\"\r\nREM end");

    ASSERT_TRUE(Start({"my.cfg"}));
    EXPECT_EQ(Rows(), (std::vector<std::string> {"TITLE: \"A\"", stored, "REM end"}));
    EXPECT_EQ(app->Doc().LineTypes()[1], kAsk);
    EXPECT_EQ(CheckSavedScript(*halden::platform::windowsPathOf(script.string())), -1);
    SelectRow(1);
    EXPECT_EQ(Editor().GetDlgItemText(1283), "First line,\r\nsecond line");
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(AskView, ALoadedQuestionChangesModeAndIsModified)
{
    Open({"ASK2: Yesno, caption=\"Go on?\", YesPrompt=\"&Go\"", "REM end"});
    SelectRow(0);
    EXPECT_EQ(ButtonOne(), "&Modify");
    EXPECT_FALSE(Enabled(1041)); // Yes/No mode
    EXPECT_TRUE(Enabled(1859));
    EXPECT_EQ(Editor().GetDlgItemText(1859), "&Go");
    EXPECT_EQ(Editor().GetDlgItemText(1860), "(default)");
    EXPECT_TRUE(Enabled(1));

    Click(1228); // User entry
    EXPECT_FALSE(Enabled(1));
    Type(1041, "Folder:");
    Type(1039, "C:\\APP");
    Click(1);
    EXPECT_EQ(Save(), scriptBytes({"ASK2: \"C:\\APP\", prompt=\"Folder:\", caption=\"Go on?\"", "REM end"}));
}

TEST_F(AskView, TextsAScriptLineCannotHoldAreRefusedWithAMessage)
{
    Open({"REM start"});
    SelectRow(0);
    Pick(kAsk);
    Type(1041, "Name:");
    Type(1284, "x\", bmpfile=\"C:\\private.doc");
    Click(1);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "The text \"x\", bmpfile=\"C:\\private.doc\" holds a double quote, which a "
                                    "script line cannot hold inside a value. Please remove it.");
    EXPECT_EQ(QApplication::focusWidget(), Control(1284));
    Type(1284, QString::fromUtf8("Caf\u00e9 \u2192 next"));
    Click(1);
    ASSERT_EQ(sink.boxes().size(), 2u);
    EXPECT_EQ(sink.boxes()[1].text, "The character U+2192 cannot be stored in a script, which holds only the "
                                    "characters of the Windows Western code page. Please remove or replace it.");
    EXPECT_EQ(Rows(), (std::vector<std::string> {"REM start"}));

    Type(1284, QString::fromUtf8("Caf\u00e9"));
    Click(1);
    EXPECT_EQ(Rows()[1], "ASK1: \"\", prompt=\"Name:\", caption=\"Caf\xe9\"");
}

TEST_F(AskView, BrowseFillsTheFileNamesInWindowsForm)
{
    Open({"ASK1: Yesno"});
    SelectRow(0);
    const std::string bitmap = (folder / "art.bmp").string();
    halden::ScopedFileDialogAnswers answers({{bitmap}, {}});
    Click(1016);
    Click(1902); // cancelled: the edit keeps its text
    ASSERT_EQ(answers.asked().size(), 2u);
    EXPECT_EQ(answers.asked()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*)");
    EXPECT_EQ(answers.asked()[0].request.initialName, "*.bmp");
    EXPECT_EQ(answers.asked()[1].request.defaultExtension, "txt");
    EXPECT_EQ(Editor().GetDlgItemText(1002), *halden::platform::windowsPathOf(bitmap));
    EXPECT_EQ(Editor().GetDlgItemText(1288), "(none)");
}

} // namespace
