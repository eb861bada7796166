// The AUTOEXEC, CONFIG and INIFILE editors on their forms: the radio buttons and the Share box
// drive the enabled edits and stay what Store writes after a return to Add mode; the share
// refusals; button 1 of CONFIG and INIFILE.
#include "formdriver.h"

#include <gtest/gtest.h>

namespace {

using editortests::FormDriver;

constexpr CommandType kAutoexec = CommandTypeOf("Autoexec"), kConfig = CommandTypeOf("Config"),
              kIniFile = CommandTypeOf("IniFile");

TEST(AutoexecEditor, RadioButtonsAndShareEnableTheirEdits)
{
    FormDriver form;
    form.Pick(kAutoexec);
    EXPECT_TRUE(form.Checked(1227));
    EXPECT_FALSE(form.Enabled(1043));
    EXPECT_FALSE(form.Enabled(1048));
    EXPECT_FALSE(form.Enabled(1056));
    EXPECT_FALSE(form.Enabled(1057));
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(1228);
    EXPECT_TRUE(form.Enabled(1043));
    EXPECT_FALSE(form.Enabled(1048));
    form.Click(1229);
    EXPECT_FALSE(form.Enabled(1043));
    EXPECT_TRUE(form.Enabled(1048));
    form.Click(1053);
    EXPECT_TRUE(form.Enabled(1056));
    EXPECT_TRUE(form.Enabled(1057));
    form.Type(1048, "SET TEMP=C:\\TEMP");
    form.Type(1056, "30");
    form.Type(1057, "40");
    form.Click(1050);
    form.Click(halden::IDOK);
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
    form.Edit("AUTOEXEC: addpath=\"C:\\Tools\", ask, share=\"/L:40\"");
    EXPECT_TRUE(form.Checked(1228));
    EXPECT_TRUE(form.Enabled(1043));
    EXPECT_EQ(form.Text(1043), "C:\\Tools");
    EXPECT_TRUE(form.Checked(1053));
    EXPECT_TRUE(form.Enabled(1057));
    form.ReturnToAddMode();
    EXPECT_TRUE(form.Checked(1227));
    EXPECT_FALSE(form.Checked(1228));
    EXPECT_FALSE(form.Enabled(1043));
    EXPECT_FALSE(form.Checked(1053));
    EXPECT_FALSE(form.Enabled(1057));
    form.Click(halden::IDOK);
    EXPECT_EQ(form.doc.Lines().back(), "AUTOEXEC: addpath");
}

TEST(AutoexecEditor, ShareRefusals)
{
    FormDriver form;
    form.Pick(kAutoexec);
    form.Click(1053);
    form.Type(1057, "");
    form.Click(halden::IDOK);
    EXPECT_TRUE(form.sink.boxes().empty());
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    form.Type(1057, "1001");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "Please enter an integer between 0 and 1000.");
    form.Type(1057, "10");
    form.Type(1056, "20001");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 2u);
    EXPECT_EQ(form.sink.boxes()[1].text, "Please enter an integer between 0 and 20000.");
    // An empty /F: is 0 and is left out.
    form.Type(1056, "");
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"AUTOEXEC: addpath, share=\"/L:10\""}));
}

TEST(ConfigEditor, ButtonOneWaitsForSomethingToChange)
{
    FormDriver form;
    form.Pick(kConfig);
    EXPECT_EQ(form.Text(1048), "(none)");
    EXPECT_EQ(form.Text(1063), "0");
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(1064, "40");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(), (std::vector<std::string> {"CONFIG: filemin=40"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3021);

    form.Edit("CONFIG: ask");
    EXPECT_EQ(form.Text(1048), "(none)");
    EXPECT_TRUE(form.Checked(1050));
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(1048, "FILES=60");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Type(1063, "40000");
    form.Click(halden::IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "Please enter an integer between 0 and 32767.");
}

TEST(IniFileEditor, ButtonOneWaitsForFileSectionAndEntry)
{
    FormDriver form;
    form.Pick(kIniFile);
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(1074, "Options");
    form.Type(1075, "Path");
    EXPECT_FALSE(form.Enabled(halden::IDOK));
    form.Type(1002, "$WINDIR$\\app.ini");
    EXPECT_TRUE(form.Enabled(halden::IDOK));
    form.Click(1077);
    form.Click(halden::IDOK);
    EXPECT_EQ(form.Added(),
              (std::vector<std::string> {"INIFILE: \"Options\", \"Path\", \"\", \"$WINDIR$\\app.ini\", add"}));
    EXPECT_EQ(form.editor->GetHelpId(), 3024);
    // Its own output reads back with the box checked.
    form.Edit(form.Added().front());
    EXPECT_TRUE(form.Checked(1077));
    EXPECT_FALSE(form.Checked(1050));
}

} // namespace
