// The title and colour editors as a user works them: a subtitle added with an RGB colour, a
// loaded RGB title that goes back to Add mode showing what Add will write, the screen colour's
// refused RGB value, and the title colour editor that no script row reaches.
#include "editors/screencolorview.h"
#include "editors/titlecolorview.h"
#include "editors/titleview.h"

#include "editorsession.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using halden::testing::EditorSession;
using halden::testing::scriptBytes;

struct TitleViews : EditorSession {
    bool Checked(int id)
    {
        auto* radio = qobject_cast<QRadioButton*>(Control(id));
        return radio && radio->isChecked();
    }
};

TEST_F(TitleViews, ASubtitleWithAnRgbColourIsAddedAndSaved)
{
    Open({"TITLE: \"Quill\""});
    SelectRow(0);
    Pick(CommandTypeOf("ScreenColor"));
    Pick(CommandTypeOf("Title"));
    ASSERT_NE(EditorAs<CTitleView>(), nullptr);
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_EQ(Editor().GetDlgItemText(1076), "Software Installation");
    EXPECT_TRUE(Enabled(1));
    EXPECT_FALSE(Enabled(1261));
    Click(1099);
    Type(1076, "Version 2");
    Type(1073, "Arial");
    Type(1097, "14");
    Click(1096);
    Click(1103);
    EXPECT_FALSE(Enabled(1100));
    Type(1261, "255");
    Type(1262, "128");
    Click(1);
    EXPECT_EQ(Save(), scriptBytes({"TITLE: \"Quill\"", "SUBTITLE: \"Version 2\", fontname=\"Arial\", fontsize=14, bold, color=(255,128,0)"}));
}

TEST_F(TitleViews, BackInAddModeTheFormShowsWhatAddWrites)
{
    Open({"TITLE: \"The bold choice\", color=(1,2,3)", "REM end"});
    SelectRow(0);
    EXPECT_EQ(ButtonOne(), "&Modify");
    EXPECT_TRUE(Checked(1103));
    EXPECT_TRUE(Enabled(1261));
    EXPECT_FALSE(Editor().IsDlgButtonChecked(1096)); // "bold" in the text is no style
    EXPECT_EQ(Editor().GetDlgItemText(1262), "2");

    Frame().Splitter2()->OnReturnToAddMode();
    EXPECT_EQ(ButtonOne(), "&Add");
    EXPECT_TRUE(Checked(1102));
    EXPECT_FALSE(Checked(1103));
    EXPECT_TRUE(Enabled(1100));
    EXPECT_FALSE(Enabled(1261));
    Click(1);
    EXPECT_EQ(Rows()[1], "TITLE: \"Software Installation\"");
}

TEST_F(TitleViews, TheScreenColourRefusesAValueAbove255AndModifies)
{
    Open({"SCREENCOLOR: red, blue"});
    Pick(CommandTypeOf("ScreenColor"));
    SelectRow(0);
    ASSERT_NE(EditorAs<CScreencolorView>(), nullptr);
    EXPECT_TRUE(Enabled(1014));
    EXPECT_FALSE(Enabled(1264));
    Click(1025);
    EXPECT_TRUE(Enabled(1264));
    Type(1265, "256");
    Click(1);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(QApplication::focusWidget(), Control(1265));
    EXPECT_EQ(Rows()[0], "SCREENCOLOR: red, blue");
    Type(1265, " 25 ");
    Click(1);
    EXPECT_EQ(Save(), "SCREENCOLOR: (0,0,255), (0,25,0)");

    // Back to Add mode the colours are by name again, as Add writes them.
    Frame().Splitter2()->OnReturnToAddMode();
    EXPECT_TRUE(Checked(1021));
    EXPECT_FALSE(Enabled(1261));
    Click(1);
    EXPECT_EQ(Rows()[1], "SCREENCOLOR: blue, black");
}

// One colour has no top colour: the list shows none, and Modify keeps it one colour.
TEST_F(TitleViews, AnEmptyTopColourShowsNoneAndStaysEmpty)
{
    Open({"SCREENCOLOR: cyan"});
    SelectRow(0);
    ASSERT_NE(EditorAs<CScreencolorView>(), nullptr);
    EXPECT_EQ(qobject_cast<QComboBox*>(Control(1014))->currentIndex(), -1);
    EXPECT_EQ(Editor().GetDlgItemText(1017), "cyan");
    Click(1);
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
    EXPECT_EQ(view.GetDlgItemText(1100), "CYAN");
    view.SetModeCaption(true);
    view.OnApply();
    view.Load(CScriptString("SUBTITLECOLOR: (1,2,3)"));
    EXPECT_FALSE(view.GetDlgItem(1100)->isEnabled());
    EXPECT_EQ(view.GetDlgItemText(1101), "(1,2,3)");
    view.SetModeCaption(true);
    view.OnApply();
    view.SetDlgItemText(1101, "4,5");
    view.OnApply(); // two numbers only: refused without a message
    // By name the list shows its first colour: Load emptied the name.
    view.OnCmdMsg(1102);
    view.OnCmdMsg(1098);
    view.OnApply();
    EXPECT_EQ(doc.Lines(),
              (std::vector<std::string> {"TITLECOLOR: CYAN", "SUBTITLECOLOR: (1,2,3)", "TITLECOLOR: BLACK"}));
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_EQ(sink.beeps().size(), 1u);
}

} // namespace
