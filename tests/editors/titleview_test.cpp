// The title and colour editors as a user works them: a subtitle added with an RGB colour, a
// loaded RGB title that goes back to Add mode showing what Add will write, the screen colour's
// refused RGB value, and the title colour editor that no script row reaches.
#include "editors/screencolorview.h"
#include "editors/titlecolorview.h"
#include "editors/titleview.h"

#include "editorsession.h"
#include "forms/titleforms.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"

#include <QComboBox>

namespace {

using namespace halden;
using halden::testing::EditorSession;
using halden::testing::scriptBytes;

struct TitleViews : EditorSession {};

TEST_F(TitleViews, ASubtitleWithAnRgbColourIsAddedAndSaved)
{
    Open({"TITLE: \"Quill\""});
    SelectRow(0);
    Pick(CommandTypeOf("ScreenColor"));
    Pick(CommandTypeOf("Title"));
    ASSERT_NE(EditorAs<CTitleView>(), nullptr);
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_EQ(Editor().GetDlgItemText(IDC_TITLE_TEXT), "Software Installation");
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(IDC_RED));
    Click(IDC_SUBTITLE_LINE);
    Type(IDC_TITLE_TEXT, "Version 2");
    Type(IDC_TITLE_FONTNAME, "Arial");
    Type(IDC_TITLE_FONTSIZE, "14");
    Click(IDC_TITLE_BOLD);
    Click(IDC_TITLE_BYRGB);
    EXPECT_FALSE(Enabled(IDC_TITLECOLOR_NAME));
    Type(IDC_RED, "255");
    Type(IDC_GREEN, "128");
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"TITLE: \"Quill\"", "SUBTITLE: \"Version 2\", fontname=\"Arial\", fontsize=14, bold, color=(255,128,0)"}));
}

TEST_F(TitleViews, BackInAddModeTheFormShowsWhatAddWrites)
{
    Open({"TITLE: \"The bold choice\", color=(1,2,3)", "REM end"});
    SelectRow(0);
    EXPECT_EQ(ButtonOne(), "&Modify");
    EXPECT_TRUE(Checked(IDC_TITLE_BYRGB));
    EXPECT_TRUE(Enabled(IDC_RED));
    EXPECT_FALSE(Editor().IsDlgButtonChecked(IDC_TITLE_BOLD)); // "bold" in the text is no style
    EXPECT_EQ(Editor().GetDlgItemText(IDC_GREEN), "2");

    Frame().Splitter2()->OnReturnToAddMode();
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_TRUE(Checked(IDC_TITLE_BYNAME));
    EXPECT_FALSE(Checked(IDC_TITLE_BYRGB));
    EXPECT_TRUE(Enabled(IDC_TITLECOLOR_NAME));
    EXPECT_FALSE(Enabled(IDC_RED));
    Click(IDOK);
    EXPECT_EQ(Rows()[1], "TITLE: \"Software Installation\"");
}

TEST_F(TitleViews, TheScreenColourRefusesAValueAbove255AndModifies)
{
    Open({"SCREENCOLOR: red, blue"});
    Pick(CommandTypeOf("ScreenColor"));
    SelectRow(0);
    ASSERT_NE(EditorAs<CScreencolorView>(), nullptr);
    EXPECT_TRUE(Enabled(IDC_TOP_COLOR));
    EXPECT_FALSE(Enabled(IDC_BOTTOM_RED));
    Click(IDC_SCREEN_BYRGB);
    EXPECT_TRUE(Enabled(IDC_BOTTOM_RED));
    Type(IDC_BOTTOM_GREEN, "256");
    Click(IDOK);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(QApplication::focusWidget(), Control(IDC_BOTTOM_GREEN));
    EXPECT_EQ(Rows()[0], "SCREENCOLOR: red, blue");
    Type(IDC_BOTTOM_GREEN, " 25 ");
    Click(IDOK);
    EXPECT_EQ(Save(), "SCREENCOLOR: (0,0,255), (0,25,0)");

    // Back to Add mode the colours are by name again, as Add writes them.
    Frame().Splitter2()->OnReturnToAddMode();
    EXPECT_TRUE(Checked(IDC_SCREEN_BYNAME));
    EXPECT_FALSE(Enabled(IDC_RED));
    Click(IDOK);
    EXPECT_EQ(Rows()[1], "SCREENCOLOR: blue, black");
}

// One colour has no top colour: the list shows none, and Modify keeps it one colour.
TEST_F(TitleViews, AnEmptyTopColourShowsNoneAndStaysEmpty)
{
    Open({"SCREENCOLOR: cyan"});
    SelectRow(0);
    ASSERT_NE(EditorAs<CScreencolorView>(), nullptr);
    EXPECT_EQ(Control<QComboBox>(IDC_TOP_COLOR)->currentIndex(), -1);
    EXPECT_EQ(Editor().GetDlgItemText(IDC_BOTTOM_COLOR), "cyan");
    Click(IDOK);
    EXPECT_EQ(Save(), "SCREENCOLOR: , cyan");
}

TEST(TitleColorView, LoadsAndStoresBothModes)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    CTitlecolorView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    EXPECT_EQ(view.GetHelpId(), 0);
    EXPECT_EQ(view.GetDlgItemText(IDC_TITLECOLOR_NAME), "CYAN");
    view.SetModeCaption(true);
    view.OnApply();
    view.Load(CScriptString("SUBTITLECOLOR: (1,2,3)"));
    EXPECT_FALSE(view.GetDlgItem(IDC_TITLECOLOR_NAME)->isEnabled());
    EXPECT_EQ(view.GetDlgItemText(IDC_TITLECOLOR_RGB), "(1,2,3)");
    view.SetModeCaption(true);
    view.OnApply();
    view.SetDlgItemText(IDC_TITLECOLOR_RGB, "4,5");
    view.OnApply(); // two numbers only: refused without a message
    // By name the list shows its first colour: Load emptied the name.
    view.OnCmdMsg(IDC_TITLE_BYNAME);
    view.OnCmdMsg(IDC_TITLE_LINE);
    view.OnApply();
    EXPECT_EQ(doc.Lines(),
              (std::vector<std::string> {"TITLECOLOR: CYAN", "SUBTITLECOLOR: (1,2,3)", "TITLECOLOR: BLACK"}));
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_EQ(sink.beeps().size(), 1u);
}

} // namespace
