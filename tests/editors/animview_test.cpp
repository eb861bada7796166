// The animation editor on the main window: names typed and browsed (each on a line of its own,
// a name with a double quote refused), Add; the row loaded, changed, Modify; saved and compared.
#include "editorsession.h"

#include "editors/animview.h"
#include "framework/filedialogs.h"
#include "forms/animationforms.h"

namespace {

using namespace halden;
using halden::testing::scriptBytes;

struct AnimationSession : halden::testing::EditorSession {};

TEST_F(AnimationSession, FramesTypedBrowsedAddedAndModified)
{
    Open({"TITLE: \"T\""});
    ClickRow(0);
    Pick(CommandTypeOf("Animation"));
    ASSERT_NE(EditorAs<CAnimView>(), nullptr);
    EXPECT_FALSE(Control(IDOK)->isEnabled());
    Type(IDC_ANIMATION_FILES, "a.bmp");
    EXPECT_TRUE(Control(IDOK)->isEnabled());
    const std::string one = WindowsPath("art/one.bmp");
    const std::string two = WindowsPath("art/two.bmp");
    {
        // One dialog answers with three files, and the name with the quote stands in the middle,
        // so the test also shows that the names after a refused one are still taken.
        ScopedFileDialogAnswers answers({{HostPath("art/one.bmp"), HostPath("art/x\"y.bmp"), HostPath("art/two.bmp")}});
        Click(IDC_ANIMATION_BROWSE);
        ASSERT_EQ(answers.asked().size(), 1u);
        EXPECT_EQ(answers.asked()[0].kind, FileDialogKind::OpenFiles);
        EXPECT_EQ(answers.asked()[0].request.title, "Select bitmap files...");
    }
    ASSERT_EQ(sink.boxes().size(), 1u);
    // Browsing adds to the typed text: a.bmp had no line break of its own and gets one before the
    // first new name.
    EXPECT_EQ(Text(IDC_ANIMATION_FILES), "a.bmp\r\n" + one + "\r\n" + two + "\r\n");
    Click(IDOK);
    const std::string added = "ANIMATION: \"a.bmp\", \"" + one + "\", \"" + two + "\"";
    EXPECT_EQ(Doc().Lines()[1], added);

    ClickRow(1);
    EXPECT_EQ(Text(IDOK), "&Modify");
    EXPECT_EQ(Text(IDC_ANIMATION_FILES), "a.bmp\r\n" + one + "\r\n" + two + "\r\n");
    // The input mixes bare line feeds, an empty line and a name already in quotes. The empty line
    // is dropped and the quotes are not doubled, which leaves b.bmp and c.bmp.
    Type(IDC_ANIMATION_FILES, "b.bmp\n\n\"c.bmp\"");
    Click(IDOK);
    const std::vector<std::string> expected = {"TITLE: \"T\"", "ANIMATION: \"b.bmp\", \"c.bmp\""};
    EXPECT_EQ(Doc().Lines(), expected);
    // The modified row must keep its command type, and the syntax check must accept it before the
    // script is saved.
    ExpectTypes(1, 1, CommandTypeOf("Animation"));
    EXPECT_TRUE(SyntaxChecked());
    EXPECT_EQ(Save(), scriptBytes(expected));
}

} // namespace
