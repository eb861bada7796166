// The directory editor on the main window: the default folder added from a palette pick, a
// further folder with its size; a row without a size unit modified twice without change; a
// reset after a further folder shows the kind it stores.
#include "editorsession.h"

#include "editors/dirview.h"
#include "forms/dirforms.h"

#include <QComboBox>

namespace {

using namespace halden;
using halden::testing::scriptBytes;

const std::string kText = "The software will install onto your system in a directory.  Please accept the suggested "
                          "directory location and name or type in one of your own.  Make certain to provide both a "
                          "drive letter and the directory name.";

struct DirSession : halden::testing::EditorSession {};

TEST_F(DirSession, FoldersAddedAndModified)
{
    Open({"TITLE: \"T\"", "DIR3: \"C:\\D\", mindisk=500, text=\"T\""});
    ClickRow(0);
    Pick(CommandTypeOf("Directory"));
    ASSERT_NE(EditorAs<CDirView>(), nullptr);
    EXPECT_TRUE(Checked(IDC_DIR_DEFAULT));
    EXPECT_FALSE(Control(IDC_DIR_NUMBER)->isEnabled());
    Click(IDOK);
    const std::string defaultDir = "DEFAULTDIR: \"c:\\MyApp\", text=\"" + kText + "\"";
    EXPECT_EQ(Doc().Lines()[1], defaultDir);

    Click(IDC_DIR_OTHER);
    EXPECT_TRUE(Control(IDC_DIR_NUMBER)->isEnabled());
    Control<QComboBox>(IDC_DIR_NUMBER)->setCurrentText(QStringLiteral("4"));
    Type(IDC_DIR_MIN_DISK, "500");
    Control<QComboBox>(IDC_DIR_DISK_UNIT)->setCurrentText(QStringLiteral("M"));
    Type(IDC_DIR_TEXT, "Line one\nline two");
    Click(IDOK);
    const std::string further = "DIR4: \"c:\\MyApp\", mindisk=500M, text=\"Line one\r\nline two\"";
    EXPECT_EQ(Doc().Lines()[2], further);

    // A size without unit: Modify twice changes nothing.
    ClickRow(3);
    EXPECT_EQ(Text(IDOK), "&Modify");
    EXPECT_TRUE(Checked(IDC_DIR_OTHER));
    EXPECT_EQ(Text(IDC_DIR_MIN_DISK), "500");
    EXPECT_EQ(Text(IDC_DIR_DISK_UNIT), "");
    Click(IDOK);
    Click(IDOK);
    const std::vector<std::string> expected = {"TITLE: \"T\"", defaultDir, further, "DIR3: \"C:\\D\", mindisk=500, text=\"T\""};
    EXPECT_EQ(Doc().Lines(), expected);

    // Reset: the radio buttons show the default folder that Add would store.
    Editor().ResetForm();
    EXPECT_TRUE(Checked(IDC_DIR_DEFAULT));
    EXPECT_FALSE(Control(IDC_DIR_NUMBER)->isEnabled());
    ExpectTypes(1, 3, CommandTypeOf("Directory"));
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes(expected));
}

} // namespace
