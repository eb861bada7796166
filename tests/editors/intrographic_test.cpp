// The intro and graphic editors on their forms: the sound layout, button 1 following the file
// name, the wait time's message, the hidden wait time of a sound, Browse and the position list.
#include "formdriver.h"

#include "editors/boxgview.h"
#include "editors/introscreenview.h"
#include "forms/intrographicforms.h"
#include "framework/filedialogs.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;
using editortests::FormDriver;

// Evaluated at compile time, so the picks and the row type checks below compare against the same
// constants.
constexpr CommandType kIntroScreen = CommandTypeOf("IntroScreen"), kIntroSound = CommandTypeOf("IntroSound"),
              kScreenGraphic = CommandTypeOf("ScreenGraphic");

// Runs one add from the palette pick to the stored row. The wait controls belong to the screen
// layout, so a sound has to hide the wait edit together with its two labels and the full screen
// box.
TEST(IntroEditors, ThePickedSoundEditorShowsTheSoundLayout)
{
    FormDriver form;
    form.Pick(kIntroSound);
    EXPECT_EQ(form.Text(IDC_INTRO_FILE_LABEL), "Sound file &name:");
    EXPECT_EQ(form.Text(halden::IDC_DESCRIPTION), "Play a sound (.wav) as the first step in the installation.");
    for (int id : {IDC_INTRO_WAIT, IDC_INTRO_WAIT_LABEL, IDC_INTRO_SECONDS_LABEL, IDC_INTRO_FULL_SCREEN})
        EXPECT_FALSE(form.Visible(id)) << id;
    // Button 1 stays disabled until a file name is typed, then comes on without any other field.
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_INTRO_FILE, "C:\\Sounds\\start.wav");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"INTROSOUND: \"C:\\Sounds\\start.wav\""}));
    // The added row sits at index 1 because the document already has a row 0.
    EXPECT_EQ(form.doc.LineTypes()[1], kIntroSound);
    EXPECT_EQ(form.editor->GetHelpId(), 3009);
}

// 61 is the first value past the upper bound. The refusal must leave the form usable, so the same
// editor then stores 5.
TEST(IntroEditors, IntroScreenStoresTheWaitTimeAndRefusesSixtyOne)
{
    FormDriver form;
    form.Pick(kIntroScreen);
    EXPECT_TRUE(form.Visible(IDC_INTRO_WAIT));
    EXPECT_EQ(form.Text(IDC_INTRO_WAIT), "(default)");
    form.Type(IDC_INTRO_FILE, "logo.bmp");
    form.Type(IDC_INTRO_WAIT, "61");
    form.Click(halden::IDOK);
    // An ASSERT, because the next line reads boxes()[0], which does not exist in an empty list.
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "Please enter an integer between 0 and 60.");
    // With the refused value selected, the next key typed replaces it.
    EXPECT_EQ(form.Control<QLineEdit>(IDC_INTRO_WAIT)->selectedText(), "61"); // focused, all selected
    EXPECT_TRUE(form.Added().empty());

    // The file name is not typed again: logo.bmp has to survive the refusal to appear in the
    // stored row.
    form.Type(IDC_INTRO_WAIT, "5");
    form.Click(IDC_INTRO_FULL_SCREEN);
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"INTROSCREEN: \"logo.bmp\", waittime=5, full"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3008);
}

// Calls Apply directly instead of clicking button 1. A missing file gives one beep and no box,
// unlike a wait time out of range, which gets a message.
TEST(IntroEditors, EnterWithoutAFileBeepsAndStoresNothing)
{
    FormDriver form;
    form.Pick(kIntroScreen);
    form.Apply();
    EXPECT_TRUE(form.sink.boxes().empty());
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    EXPECT_TRUE(form.Added().empty());
}

// An intro screen line shown by the IntroSound editor keeps the sound layout and never checks
// the hidden wait time, whatever it holds.
TEST(IntroEditors, TheHiddenWaitTimeOfASoundIsNotChecked)
{
    FormDriver form;
    form.Pick(kIntroSound);
    form.Edit("INTROSOUND: \"a.wav\"");
    // 99x is neither a number nor within 0 to 60, so a check of this field would open a box.
    form.Type(IDC_INTRO_WAIT, "99x");
    form.Apply();
    EXPECT_TRUE(form.sink.boxes().empty());
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"INTROSOUND: \"a.wav\""}));
}

TEST(IntroEditors, BrowseFillsTheFileNameInWindowsForm)
{
    FormDriver form;
    form.Pick(kIntroScreen);
    // Must be in place before the click, so that Browse gets its one prepared path instead of
    // waiting for a user.
    halden::ScopedFileDialogAnswers answers({{"/srv/art/logo.bmp"}});
    form.Click(IDC_INTRO_BROWSE);
    ASSERT_EQ(answers.asked().size(), 1u);
    EXPECT_EQ(answers.asked()[0].request.filter, "Bitmap Files (*.bmp);;All Files (*)");
    EXPECT_EQ(answers.asked()[0].request.defaultExtension, "bmp");
    // The host path /srv/art/logo.bmp gains the drive Z: and its slashes turn into backslashes.
    EXPECT_EQ(form.Text(IDC_INTRO_FILE), "Z:\\srv\\art\\logo.bmp");
    // A name filled in by Browse enables button 1 just as a typed one does.
    EXPECT_TRUE(form.Enabled(halden::IDOK));
}

// Center is the default and is written as no position at all, so back.bmp gets no second value
// while tile.bmp gets ", tile".
TEST(ScreenGraphicEditor, PositionsInListOrderAndCenterLeftOut)
{
    FormDriver form;
    form.Pick(kScreenGraphic);
    EXPECT_EQ(form.Items(IDC_SCREENGRAPHIC_POSITION),
              (std::vector<std::string> {"center", "tile", "topleft", "topmiddle", "topright", "middleleft",
                                         "middleright", "bottomleft", "bottommiddle", "bottomright"}));
    EXPECT_EQ(form.Text(IDC_SCREENGRAPHIC_POSITION), "center");
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_SCREENGRAPHIC_FILE, "back.bmp");
    form.Click(halden::IDOK);
    // Back in Add mode the second OK gives a new row and leaves the one for back.bmp as it was.
    form.ReturnToAddMode();
    form.Type(IDC_SCREENGRAPHIC_FILE, "tile.bmp");
    form.Choose(IDC_SCREENGRAPHIC_POSITION, "tile");
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(),
              (std::vector<std::string> {"SCREENGRAPHIC: \"back.bmp\"", "SCREENGRAPHIC: \"tile.bmp\", tile"}));
    for (std::size_t row = 1; row < form.doc.Lines().size(); ++row)
        EXPECT_EQ(form.doc.LineTypes()[row], kScreenGraphic);
}

// No position is not the list's first: the list shows none and Modify writes none.
TEST(ScreenGraphicEditor, ALineWithoutAPositionShowsNone)
{
    FormDriver form;
    form.Pick(kScreenGraphic);
    form.Edit("SCREENGRAPHIC: \"back.bmp\"");
    // Index -1 is Qt's "no item selected". Index 0 would be center, which the line does not say.
    EXPECT_EQ(form.Control<QComboBox>(IDC_SCREENGRAPHIC_POSITION)->currentIndex(), -1);
    form.Apply();
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"SCREENGRAPHIC: \"back.bmp\""}));
    // The missing selection must not carry over: a new line starts from center again.
    form.ReturnToAddMode();
    EXPECT_EQ(form.Text(IDC_SCREENGRAPHIC_POSITION), "center");
}

TEST(BoxGraphicEditor, StoresItsLineWithoutACommandType)
{
    FormDriver form;
    // There is no command type to pick for this editor, so the test creates it itself and opens it
    // as Unrecognised.
    form.Open(new CBoxgview, CommandType::Unrecognised);
    // The two leading blanks are dropped before the name is quoted.
    form.Type(IDC_BOXGRAPHIC_FILE, "  box.bmp");
    form.Apply();
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"BOXGRAPHIC: \"box.bmp\""}));
    EXPECT_EQ(form.editor->GetHelpId(), 0);
}

} // namespace
