// The run-at editor as a user works it: a DLL call picked, filled in and added; a loaded call's
// command line changed and modified without losing its parameters; the variant by keyword.
#include "editors/runatstartview.h"

#include "editorsession.h"
#include "forms/runatforms.h"
#include "strings/stringtable.h"

namespace {

using namespace halden;
using halden::testing::EditorSession;
using halden::testing::scriptBytes;

struct RunAtView : EditorSession {};

TEST_F(RunAtView, APickedDllCallIsAddedAndSaved)
{
    Open({"TITLE: \"A\""});
    SelectRow(0);
    Pick(CommandTypeOf("RunAtStart"));
    ASSERT_NE(EditorAs<CRunatstartView>(), nullptr);
    EXPECT_EQ(Editor().GetDlgItemText(halden::IDC_DESCRIPTION), halden::LoadString(IDS_DESC_RUNATSTART));
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(IDC_RUNAT_DLLFUNCTION)); // the EXE kind first
    Type(IDC_RUNAT_COMMANDLINE, "C:\\APP\\tools.dll");
    EXPECT_TRUE(Enabled(IDOK));
    Click(IDC_RUNAT_DLL);
    EXPECT_FALSE(Enabled(IDOK)); // a DLL call needs its function
    EXPECT_FALSE(Enabled(IDC_RUNAT_EXEPARAMETER));
    Type(IDC_RUNAT_DLLFUNCTION, "Prepare");
    Type(IDC_RUNAT_DLLVARIABLES, "one, two ,three,four,five,six");
    Click(IDC_RUNAT_RETURNSSTRING);
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"TITLE: \"A\"",
                                   "RUNATSTART: \"C:\\APP\\tools.dll\", func=\"Prepare\", para=\"one\", para2=\"two\", "
                                   "para3=\"three\", para4=\"four\", para5=\"five\", para6=\"six\", str"}));
    EXPECT_EQ(app->Doc().LineTypes()[1], CommandTypeOf("RunAtStart"));
}

TEST_F(RunAtView, AModifiedCallKeepsTheParametersItWasNotShown)
{
    const std::string call = R"(RUNATEXIT: "old.dll", func="Set", para="a", para2="b, c", para3="d", para4="e", para5="f")";
    Open({"REM start", "  RUNATMIDDLE: \"x.exe\"", call});
    SelectRow(2);
    EXPECT_EQ(ButtonOne(), "&Modify");
    EXPECT_EQ(Editor().GetDlgItemText(IDC_RUNAT_DLLVARIABLES), "a");
    EXPECT_FALSE(Editor().IsDlgButtonChecked(IDC_RUNAT_RETURNSSTRING));
    EXPECT_EQ(Editor().GetHelpId(), 3056);
    Type(IDC_RUNAT_COMMANDLINE, "new.dll");
    Click(IDOK);
    EXPECT_EQ(Save(), scriptBytes({"REM start", "  RUNATMIDDLE: \"x.exe\"",
                                   R"(RUNATEXIT: "new.dll", func="Set", para="a", para2="b, c", para3="d", para4="e", para5="f")"}));

    // A row of another run-at type gets its own editor, description and help context.
    SelectRow(1);
    EXPECT_EQ(Editor().GetDlgItemText(halden::IDC_DESCRIPTION), halden::LoadString(IDS_DESC_RUNATMIDDLE));
    EXPECT_EQ(Editor().GetHelpId(), 3055);
    EXPECT_TRUE(Enabled(IDC_RUNAT_EXEPARAMETER));
    Type(IDC_RUNAT_EXEPARAMETER, "/q");
    Click(IDOK);
    EXPECT_EQ(Rows()[1], "RUNATMIDDLE: \"x.exe\", para=\"/q\"");
}

// A loaded parameter the form does not show is written back as it was loaded: one holding a
// quote (behind a NUL byte too) is refused on Modify with a message, and the row stays.
TEST_F(RunAtView, AQuoteInAParameterTheFormDoesNotShowIsRefused)
{
    using namespace std::string_literals;
    for (const std::string& call : {R"(RUNATSTART: "x.dll", func="f", para="a", para4=a"b)"s,
                                    "RUNATEXIT: \"x.dll\", func=\"f\", para=\"a\", para3=\"b\0\"c\""s}) {
        SCOPED_TRACE(call);
        Open({"REM start", call});
        SelectRow(1);
        ASSERT_EQ(ButtonOne(), "&Modify");
        const std::size_t shown = sink.boxes().size();
        Click(IDOK);
        EXPECT_EQ(Rows()[1], call);
        EXPECT_EQ(sink.boxes().size(), shown + 1);
    }
}

} // namespace
