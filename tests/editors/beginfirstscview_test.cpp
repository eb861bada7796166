// The text block editors as a user works them: a first screen added with its default text, an
// exit message whose line would end the block refused, a pop-up message whose ID is no number
// refused, a loaded message modified; saved and opened again, each block ends at its own end row.
#include "editors/beginfirstscview.h"
#include "editors/popmsgview.h"

#include "editorsession.h"
#include "forms/screentextforms.h"
#include "platform/paths.h"
#include "strings/stringtable.h"

namespace {

using namespace halden;
using halden::testing::CheckSavedScript;
using halden::testing::EditorSession;
using halden::testing::scriptBytes;

// Drives the text block editors through the main window and compares what the user sees, what is
// refused and the bytes that reach the file. Each test starts with Open, which sets the script
// path that Save and SavedPath later use. A row or palette pick then loads the form, and typing
// and clicks go through real widget events. CheckSavedScript at the end reopens the file in a
// fresh document, so -1 shows that the saved rows, not just those in memory, pass the build check.
struct TextBlockViews : EditorSession {
    std::string SavedPath() { return *halden::platform::windowsPathOf(script.string()); }
};

TEST_F(TextBlockViews, AFirstScreenIsAddedWithItsDefaultText)
{
    Open({"TITLE: \"A\""});
    SelectRow(0);
    Pick(CommandTypeOf("FirstScreen"));
    ASSERT_NE(EditorAs<CBeginfirstscView>(), nullptr);
    EXPECT_EQ(Editor().GetHelpId(), 3001);
    EXPECT_TRUE(Enabled(IDOK));
    Type(IDC_SCREEN_CAPTION, "Welcome");
    Click(IDOK);
    const std::string first(halden::LoadString(IDS_FIRSTSCREEN_TEXT));
    // The expected rows give the break between the two default texts as an empty row, so the
    // second string's first four characters are cut here. If that string begins differently, the 4
    // must change with it.
    const std::string second = std::string(halden::LoadString(IDS_FIRSTSCREEN_TEXT2)).substr(4);
    EXPECT_EQ(Save(), scriptBytes({"TITLE: \"A\"", "BEGINFIRSTSCREEN caption=\"Welcome\"", first, "", second,
                                   "ENDFIRSTSCREEN"}));
    EXPECT_EQ(CheckSavedScript(SavedPath()), -1);
}

TEST_F(TextBlockViews, AnExitMessageLineThatWouldEndTheBlockIsRefused)
{
    Open({"IF CPU() < 3", "ENDIF"});
    // The selected row sets the place: the new block goes below row 0, between IF and ENDIF.
    SelectRow(0);
    Pick(CommandTypeOf("ExitMessage"));
    EXPECT_EQ(Editor().GetDlgItemText(halden::IDC_DESCRIPTION), halden::LoadString(IDS_DESC_EXITMESSAGE));
    EXPECT_FALSE(Control(IDC_SCREEN_TITLE)->isVisibleTo(&Editor()));
    EXPECT_FALSE(Control(IDC_SCREEN_BROWSE)->isVisibleTo(&Editor()));
    // The caption takes the place of the hidden title field, which keeps its position while
    // hidden.
    EXPECT_EQ(Control(IDC_SCREEN_CAPTION)->pos(), Control(IDC_SCREEN_TITLE)->pos());
    EXPECT_FALSE(Enabled(IDOK));
    Type(IDC_SCREEN_TEXT, "This program needs a 386.\nExiting now.");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "The line \"Exiting now.\" of the text begins with EXIT, which ends the text in "
                                    "the script; the lines after it would be read as commands. Please change that line.");
    EXPECT_EQ(Rows().size(), 2u);
    Type(IDC_SCREEN_TEXT, "This program needs a 386.\nSetup ends now.");
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"IF CPU() < 3", "EXITMESSAGE ", "This program needs a 386.", "Setup ends now.",
                                   "EXIT", "ENDIF"}));
    // Starting again takes the row types from the file. ENDIF gets its own type only if the block
    // closed at EXIT.
    ASSERT_TRUE(Start({"my.cfg"}));
    EXPECT_EQ(app->Doc().LineTypes(),
              (std::vector<CommandType> {CommandTypeOf("If CPU()"), CommandTypeOf("ExitMessage"), CommandType::BlockBody,
                                           CommandType::BlockBody, CommandType::BlockBody, CommandTypeOf("EndIf")}));
    EXPECT_EQ(CheckSavedScript(SavedPath()), -1);
}

TEST_F(TextBlockViews, APopUpMessageWithoutANumberIsNotStoredAndALoadedOneIsModified)
{
    Open({"POPMESSAGE 03, fontsize=9", "EndPop", "REM end"});
    Pick(CommandTypeOf("PopMessage"));
    SelectRow(0);
    // A record without body rows: its begin line is read all the same.
    EXPECT_EQ(Editor().GetDlgItemText(IDC_POP_ID), "3");
    EXPECT_EQ(Editor().GetDlgItemText(IDC_POP_FONTSIZE), "9");
    EXPECT_FALSE(Enabled(IDOK));

    // Without this the form would stay in Modify mode and the click would overwrite record 03.
    Frame().Splitter2()->OnReturnToAddMode();
    Type(IDC_POP_ID, "x7");
    Type(IDC_POP_TEXT, "Copying files...");
    Type(IDC_POP_FONTNAME, "Courier New");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer.");
    EXPECT_TRUE(sink.beeps().empty());
    EXPECT_EQ(Rows().size(), 3u);
    // Only the ID is typed again; the text and font survive the refusal. 7 is stored as 07, below
    // the first record's end row.
    Type(IDC_POP_ID, "7");
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"POPMESSAGE 03, fontsize=9", "EndPop",
                                   "POPMESSAGE 07, fontname=\"Courier New\"", "Copying files...", "EndPop",
                                   "REM end"}));

    SelectRow(2);
    EXPECT_EQ(ButtonOne(), "&Modify");
    // The end word counts in lower case too, so this is refused and row 3 stays.
    Type(IDC_POP_TEXT, "Copying files...\nendpop soon");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 2u);
    EXPECT_EQ(Rows()[3], "Copying files...");
    Type(IDC_POP_TEXT, "Copying files...\nAlmost done.");
    Type(IDC_POP_FONTSIZE, "12");
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"POPMESSAGE 03, fontsize=9", "EndPop",
                                   "POPMESSAGE 07, fontname=\"Courier New\", fontsize=12", "Copying files...",
                                   "Almost done.", "EndPop", "REM end"}));
    EXPECT_EQ(CheckSavedScript(SavedPath()), -1);
}

} // namespace
