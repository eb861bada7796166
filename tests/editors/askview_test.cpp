// The Ask editor as a user works it: a question picked, filled in and added, a multi-line text
// saved and opened again as the same row, a loaded question changed to the other mode, and the
// texts a script line cannot hold refused with a message.
#include "editors/askview.h"

#include "editorsession.h"
#include "formdriver.h"
#include "forms/askforms.h"
#include "framework/filedialogs.h"
#include "platform/paths.h"

namespace {

using namespace halden;
using halden::testing::CheckSavedScript;
using halden::testing::EditorSession;
using halden::testing::scriptBytes;

constexpr CommandType kAsk = CommandTypeOf("Ask");

struct AskView : EditorSession {};

// Back in Add mode the fields are new but the radio buttons keep the mode; a line without an Ask
// ID keeps the one the editor held.
TEST(AskEditor, ResetKeepsTheModeAndALineWithoutAnIdKeepsTheHeldOne)
{
    // This test drives the form without the main window, so it is a plain TEST and not part of the
    // AskView fixture.
    editortests::FormDriver form;
    form.Pick(kAsk);
    form.Click(IDC_ASK_YESNO);
    form.Type(IDC_ASK_CAPTION, "x");
    form.Apply();
    form.ReturnToAddMode();
    EXPECT_TRUE(form.Checked(IDC_ASK_YESNO));
    EXPECT_EQ(form.Text(IDC_ASK_CAPTION), "(default)");
    EXPECT_EQ(form.Text(IDC_ASK_PROMPT), "");
    form.Edit("ASK6: Yesno");
    // X is not a number, so the 6 loaded by the line before stays in the ID field, and applying
    // writes ASKX back as ASK6.
    form.Edit("ASKX: Yesno");
    EXPECT_EQ(form.Text(IDC_ASK_ID), "6");
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"ASK6: Yesno"}));
}

TEST_F(AskView, APickedQuestionIsAddedSavedAndOpenedAgainAsOneRow)
{
    Open({"TITLE: \"A\"", "REM end"});
    // The new question goes in after the selected row, between the title and the remark.
    SelectRow(0);
    Pick(kAsk);
    ASSERT_NE(EditorAs<CAskView>(), nullptr);
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_FALSE(Enabled(IDOK)); // User entry waits for a prompt
    EXPECT_TRUE(Enabled(IDC_ASK_PROMPT));
    EXPECT_FALSE(Enabled(IDC_ASK_YESPROMPT));
    Choose(IDC_ASK_ID, "3");
    Type(IDC_ASK_PROMPT, "Your name:");
    EXPECT_TRUE(Enabled(IDOK));
    Type(IDC_ASK_TEXT, "First line,\nsecond line");
    Click(IDOK);

    // The line feed typed into the text is held as a carriage return and line feed inside one row.
    // The empty first value is the suggested answer, which was not filled in.
    const std::string stored = "ASK3: \"\", prompt=\"Your name:\", text=\"First line,\r\nsecond line\"";
    EXPECT_EQ(Rows(), (std::vector<std::string> {"TITLE: \"A\"", stored, "REM end"}));
    EXPECT_EQ(app->Doc().LineTypes()[1], kAsk);
    // In the saved file a backslash and an n stand before the real line break inside the value.
    // Opening the script again must join the two file lines into one row and drop that mark.
    EXPECT_EQ(Save(), "TITLE: \"A\"\r\nASK3: \"\", prompt=\"Your name:\", text=\"First line,\\n\r\nsecond line\"\r\nREM end");

    ASSERT_TRUE(Start({"my.cfg"}));
    EXPECT_EQ(Rows(), (std::vector<std::string> {"TITLE: \"A\"", stored, "REM end"}));
    EXPECT_EQ(app->Doc().LineTypes()[1], kAsk);
    EXPECT_EQ(CheckSavedScript(*halden::platform::windowsPathOf(script.string())), -1);
    SelectRow(1);
    EXPECT_EQ(Editor().GetDlgItemText(IDC_ASK_TEXT), "First line,\r\nsecond line");
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(AskView, ALoadedQuestionChangesModeAndIsModified)
{
    Open({"ASK2: Yesno, caption=\"Go on?\", YesPrompt=\"&Go\"", "REM end"});
    SelectRow(0);
    EXPECT_EQ(ButtonOne(), "&Modify");
    EXPECT_FALSE(Enabled(IDC_ASK_PROMPT)); // Yes/No mode
    EXPECT_TRUE(Enabled(IDC_ASK_YESPROMPT));
    EXPECT_EQ(Editor().GetDlgItemText(IDC_ASK_YESPROMPT), "&Go");
    // A value missing from the loaded line shows as (default), and it is not written back as text
    // when the line is saved below.
    EXPECT_EQ(Editor().GetDlgItemText(IDC_ASK_NOPROMPT), "(default)");
    EXPECT_TRUE(Enabled(IDOK));

    Click(IDC_ASK_USERENTRY);
    // The mode change alone makes the form incomplete: user entry needs a prompt, which the Yes/No
    // line did not have.
    EXPECT_FALSE(Enabled(IDOK));
    Type(IDC_ASK_PROMPT, "Folder:");
    Type(IDC_ASK_SUGGESTED, "C:\\APP");
    Click(IDOK);
    // YesPrompt belongs to the mode that was left and disappears, while the ID and the caption are
    // kept. The values come out in the editor's own order, so the prompt now stands before the
    // caption.
    EXPECT_EQ(Save(), scriptBytes({"ASK2: \"C:\\APP\", prompt=\"Folder:\", caption=\"Go on?\"", "REM end"}));
}

TEST_F(AskView, TextsAScriptLineCannotHoldAreRefusedWithAMessage)
{
    Open({"REM start"});
    SelectRow(0);
    Pick(kAsk);
    Type(IDC_ASK_PROMPT, "Name:");
    // Written as it stands, the quote after x would end the caption, and the rest would read as a
    // bmpfile value of its own.
    Type(IDC_ASK_CAPTION, "x\", bmpfile=\"C:\\private.doc");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "The text \"x\", bmpfile=\"C:\\private.doc\" holds a double quote, which a "
                                    "script line cannot hold inside a value. Please remove it.");
    // The focus moves to the field with the refused text, so the user can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ASK_CAPTION));
    // The text holds two characters beyond ASCII, but the message names just the arrow: the
    // accented letter is in the Western code page.
    Type(IDC_ASK_CAPTION, QString::fromUtf8("Caf\u00e9 \u2192 next"));
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 2u);
    EXPECT_EQ(sink.boxes()[1].text, "The character U+2192 cannot be stored in a script, which holds only the "
                                    "characters of the Windows Western code page. Please remove or replace it.");
    // Neither refused attempt may leave a row behind.
    EXPECT_EQ(Rows(), (std::vector<std::string> {"REM start"}));

    Type(IDC_ASK_CAPTION, QString::fromUtf8("Caf\u00e9"));
    Click(IDOK);
    // The accented letter is held as the single code page byte E9, not as the two bytes of UTF-8.
    // No ID was chosen, and the question gets 1.
    EXPECT_EQ(Rows()[1], "ASK1: \"\", prompt=\"Name:\", caption=\"Caf\xe9\"");
}

TEST_F(AskView, BrowseFillsTheFileNamesInWindowsForm)
{
    Open({"ASK1: Yesno"});
    SelectRow(0);
    const std::string bitmap = (folder / "art.bmp").string();
    // The answers are used in order: the first dialog returns the bitmap, and the empty second one
    // stands for a cancelled dialog.
    halden::ScopedFileDialogAnswers answers({{bitmap}, {}});
    Click(IDC_ASK_BROWSE_BITMAP);
    Click(IDC_ASK_BROWSE_TEXTFILE); // cancelled: the edit keeps its text
    ASSERT_EQ(answers.asked().size(), 2u);
    EXPECT_EQ(answers.asked()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*)");
    EXPECT_EQ(answers.asked()[0].request.initialName, "*.bmp");
    EXPECT_EQ(answers.asked()[1].request.defaultExtension, "txt");
    // The dialog returns a path of the host system, and the field must show it converted to the
    // Windows form that scripts use.
    EXPECT_EQ(Editor().GetDlgItemText(IDC_ASK_BITMAP), *halden::platform::windowsPathOf(bitmap));
    EXPECT_EQ(Editor().GetDlgItemText(IDC_ASK_TEXTFILE), "(none)");
}

} // namespace
