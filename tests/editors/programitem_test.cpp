// The program item and shortcut editors on the main window: a palette pick, the fields typed,
// Add; a row loaded, changed, Modify; the script saved and compared.
#include "editorsession.h"

#include "editors/shortcutview.h"
#include "editors/winitemview.h"
#include "forms/programitemforms.h"

#include <QComboBox>

namespace {

using namespace halden;
using halden::testing::scriptBytes;

struct ProgramItemSession : halden::testing::EditorSession {};

TEST_F(ProgramItemSession, ProgramItemsAddedAndModified)
{
    Open({"TITLE: \"T\"", "WINITEM: \"G\", \"\", \"Old\", remove"});
    ClickRow(0);
    Pick(CommandTypeOf("WindowsItem"));
    ASSERT_NE(EditorAs<CWinitemView>(), nullptr);
    EXPECT_EQ(Text(IDC_WINITEM_GROUP), "MyApp");
    EXPECT_EQ(Text(IDC_WINITEM_ITEM_NAME), "(none)");
    EXPECT_TRUE(Checked(IDC_WINITEM_REPLACE));
    EXPECT_TRUE(Checked(IDC_PERSONAL));

    // An item name without a command line: button 1 is disabled, and Enter is refused with the
    // message.
    Type(IDC_WINITEM_ITEM_NAME, "My App");
    Type(IDC_WINITEM_COMMAND_LINE, "");
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    Enter(IDC_WINITEM_ITEM_NAME);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter data in:\n  Program Group\n  Item name\n  Command line");
    EXPECT_EQ(Doc().GetLineCount(), 2);

    Type(IDC_WINITEM_COMMAND_LINE, "$DEFAULTDIR$\\app.exe");
    Type(IDC_WINITEM_ICON_INDEX, "0");
    Click(IDC_ALL_USERS);
    Click(IDOK);
    const std::string added = "WINITEM: \"MyApp\", \"$DEFAULTDIR$\\app.exe\", \"My App\", iconindex=0, replace, allusers";
    EXPECT_EQ(Doc().Lines()[1], added);

    // The Remove row: its command-line fields are disabled; the item renamed.
    ClickRow(2);
    EXPECT_EQ(Text(IDOK), "&Modify");
    EXPECT_TRUE(Checked(IDC_WINITEM_REMOVE));
    EXPECT_FALSE(Control(IDC_WINITEM_COMMAND_LINE)->isEnabled());
    EXPECT_TRUE(Control(IDC_WINITEM_ITEM_NAME)->isEnabled());
    Type(IDC_WINITEM_ITEM_NAME, "Older");
    Click(IDOK);
    const std::vector<std::string> expected = {"TITLE: \"T\"", added, "WINITEM: \"G\", \"\", \"Older\", remove"};
    EXPECT_EQ(Doc().Lines(), expected);

    ExpectTypes(1, 2, CommandTypeOf("WindowsItem"));
    EXPECT_TRUE(SyntaxChecked());
    // Back to Replace: the fields are enabled again.
    Click(IDC_WINITEM_REPLACE);
    EXPECT_TRUE(Control(IDC_WINITEM_COMMAND_LINE)->isEnabled());
    EXPECT_EQ(Save(), scriptBytes(expected));
}

TEST_F(ProgramItemSession, ShortcutsAddedAndModified)
{
    Open({"TITLE: \"T\"", "SHORTCUT: \"a.exe\", \"A\", para=\"/x\"", "SHORTCUT: \"b.exe\", \"B\", iconindex=5"});
    ClickRow(0);
    Pick(CommandTypeOf("Shortcut"));
    ASSERT_NE(EditorAs<CShortcutView>(), nullptr);
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    Type(IDC_SHORTCUT_COMMAND_LINE, "c.exe");
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    Type(IDC_SHORTCUT_NAME, "C");
    EXPECT_TRUE(Control(IDOK)->isEnabled());
    auto* window = Control<QComboBox>(IDC_SHORTCUT_WINDOW);
    EXPECT_EQ(window->currentIndex(), -1);
    window->setCurrentText(QStringLiteral("maximized"));
    Click(IDOK);
    EXPECT_EQ(Doc().Lines()[1], "SHORTCUT: \"c.exe\", \"C\", maximized");

    // A row with para= and then one without: the field shows its placeholder again.
    ClickRow(2);
    EXPECT_EQ(Text(IDC_SHORTCUT_PARAMETERS), "/x");
    ClickRow(3);
    EXPECT_EQ(Text(IDC_SHORTCUT_PARAMETERS), "(none)");
    EXPECT_EQ(window->currentIndex(), -1);
    Type(IDC_SHORTCUT_START_DIR, "$DEFAULTDIR$");
    Click(IDOK);
    const std::vector<std::string> expected = {"TITLE: \"T\"", "SHORTCUT: \"c.exe\", \"C\", maximized",
                                               "SHORTCUT: \"a.exe\", \"A\", para=\"/x\"",
                                               "SHORTCUT: \"b.exe\", \"B\", dir=\"$DEFAULTDIR$\", iconindex=\"5\""};
    EXPECT_EQ(Doc().Lines(), expected);
    ExpectTypes(1, 3, CommandTypeOf("Shortcut"));
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes(expected));
}

} // namespace
