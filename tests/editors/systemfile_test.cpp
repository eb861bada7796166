// The AUTOEXEC, CONFIG and INIFILE editors on their forms: the radio buttons and the Share box
// drive the enabled edits and stay what Store writes after a return to Add mode; the share
// refusals; button 1 of CONFIG and INIFILE.
#include "formdriver.h"
#include "forms/systemfileforms.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;
using editortests::FormDriver;

constexpr CommandType kAutoexec = CommandTypeOf("Autoexec"), kConfig = CommandTypeOf("Config"),
              kIniFile = CommandTypeOf("IniFile");

// Walks through the three modes, whose radio buttons have consecutive IDs from
// IDC_AUTOEXEC_FIRST_MODE: the first needs no edit, +1 enables the path and +2 the text. The Share
// box governs its two edits independently of the mode.
TEST(AutoexecEditor, RadioButtonsAndShareEnableTheirEdits)
{
    FormDriver form;
    form.Pick(kAutoexec);
    EXPECT_TRUE(form.Checked(IDC_AUTOEXEC_FIRST_MODE));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_ADDPATH));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_ADDTEXT));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_FILES));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_LOCKS));
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(IDC_AUTOEXEC_FIRST_MODE + 1);
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_ADDPATH));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_ADDTEXT));
    form.Click(IDC_AUTOEXEC_FIRST_MODE + 2);
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_ADDPATH));
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_ADDTEXT));
    form.Click(IDC_AUTOEXEC_SHARE);
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_FILES));
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_LOCKS));
    form.Type(IDC_AUTOEXEC_ADDTEXT, "SET TEMP=C:\\TEMP");
    form.Type(IDC_AUTOEXEC_FILES, "30");
    form.Type(IDC_AUTOEXEC_LOCKS, "40");
    form.Click(IDC_SYSTEMFILE_ASK);
    form.Click(halden::IDOK);
    // The two share edits end up in one quoted parameter, 30 as /F:30 and 40 as /L:40, with a
    // space between.
    EXPECT_EQ(form.Added(),
              (std::vector<std::string> {"AUTOEXEC: add=\"SET TEMP=C:\\TEMP\", ask, share=\"/F:30 /L:40\""}));
    EXPECT_EQ(form.doc.LineTypes().back(), kAutoexec);
    EXPECT_EQ(form.editor->GetHelpId(), 3019);
}

// After a Modify of an "other path" line, Add mode shows the default path again, with the path
// edit disabled: what the form shows is what Add writes.
TEST(AutoexecEditor, ReturnToAddModeShowsWhatStoreWrites)
{
    FormDriver form;
    form.Pick(kAutoexec);
    // Only /L: is given here, and that is enough to check the Share box and enable its edits.
    form.Edit("AUTOEXEC: addpath=\"C:\\Tools\", ask, share=\"/L:40\"");
    EXPECT_TRUE(form.Checked(IDC_AUTOEXEC_FIRST_MODE + 1));
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_ADDPATH));
    EXPECT_EQ(form.Text(IDC_AUTOEXEC_ADDPATH), "C:\\Tools");
    EXPECT_TRUE(form.Checked(IDC_AUTOEXEC_SHARE));
    EXPECT_TRUE(form.Enabled(IDC_AUTOEXEC_LOCKS));
    form.ReturnToAddMode();
    EXPECT_TRUE(form.Checked(IDC_AUTOEXEC_FIRST_MODE));
    EXPECT_FALSE(form.Checked(IDC_AUTOEXEC_FIRST_MODE + 1));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_ADDPATH));
    EXPECT_FALSE(form.Checked(IDC_AUTOEXEC_SHARE));
    EXPECT_FALSE(form.Enabled(IDC_AUTOEXEC_LOCKS));
    // The bare addpath keyword shows that nothing of the loaded line lingers: no C:\Tools, no ask
    // and no share.
    form.Click(halden::IDOK);
    EXPECT_EQ(form.doc.Lines().back(), "AUTOEXEC: addpath");
}

// Each refused click leaves the form open for another try, and the message count runs on through
// the test. The single line expected at the end also shows that none of the refused attempts
// stored anything.
TEST(AutoexecEditor, ShareRefusals)
{
    FormDriver form;
    form.Pick(kAutoexec);
    form.Click(IDC_AUTOEXEC_SHARE);
    form.Type(IDC_AUTOEXEC_LOCKS, "");
    // An empty /L: is refused with a beep alone, unlike an empty /F: further down.
    form.Click(halden::IDOK);
    EXPECT_TRUE(form.sink.boxes().empty());
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    // One above the upper limit of 1000; the /F: check below likewise uses 20001 against 20000.
    form.Type(IDC_AUTOEXEC_LOCKS, "1001");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "Please enter an integer between 0 and 1000.");
    // The locks value is made valid first, so that the next message can only come from the files
    // value.
    form.Type(IDC_AUTOEXEC_LOCKS, "10");
    form.Type(IDC_AUTOEXEC_FILES, "20001");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 2u);
    EXPECT_EQ(form.sink.boxes()[1].text, "Please enter an integer between 0 and 20000.");
    // An empty /F: is 0 and is left out.
    form.Type(IDC_AUTOEXEC_FILES, "");
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"AUTOEXEC: addpath, share=\"/L:10\""}));
}

// The "(none)" placeholder and a minimum of 0 both count as no change, so button 1 stays disabled
// until a field holds something else. Fields left at those values are also left out of the line,
// which is why only filemin=40 is written.
TEST(ConfigEditor, ButtonOneWaitsForSomethingToChange)
{
    FormDriver form;
    form.Pick(kConfig);
    EXPECT_EQ(form.Text(IDC_CONFIG_ADDLINE), "(none)");
    EXPECT_EQ(form.Text(IDC_CONFIG_BUFFERMIN), "0");
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_CONFIG_FILEMIN, "40");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"CONFIG: filemin=40"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3021);

    // The ask option alone changes nothing in the file, so a line holding just that leaves button
    // 1 disabled even though it was loaded from the script.
    form.Edit("CONFIG: ask");
    EXPECT_EQ(form.Text(IDC_CONFIG_ADDLINE), "(none)");
    EXPECT_TRUE(form.Checked(IDC_SYSTEMFILE_ASK));
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_CONFIG_ADDLINE, "FILES=60");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    // The range is checked on the click, not while typing: 40000 is above 32767, and the message
    // comes only when button 1 is pressed.
    form.Type(IDC_CONFIG_BUFFERMIN, "40000");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "Please enter an integer between 0 and 32767.");
}

// File, section and entry are all needed, and the file is typed last to show that two of the three
// are not enough. The value may stay empty.
TEST(IniFileEditor, ButtonOneWaitsForFileSectionAndEntry)
{
    FormDriver form;
    form.Pick(kIniFile);
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_INIFILE_SECTION, "Options");
    form.Type(IDC_INIFILE_ENTRY, "Path");
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(IDC_INIFILE_FILE, "$WINDIR$\\app.ini");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(IDC_INIFILE_ADD);
    form.Click(halden::IDOK);
    // The empty value keeps its place as "", because the first four parameters are told apart by
    // position.
    EXPECT_EQ(form.Added(),
              (std::vector<std::string> {"INIFILE: \"Options\", \"Path\", \"\", \"$WINDIR$\\app.ini\", add"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3024);
    // Its own output reads back with the box checked.
    form.Edit(form.Added().front());
    EXPECT_TRUE(form.Checked(IDC_INIFILE_ADD));
    // The line has no ask, so reading it back must not check that box along with Add.
    EXPECT_FALSE(form.Checked(IDC_SYSTEMFILE_ASK));
}

} // namespace
