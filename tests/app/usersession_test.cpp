// A user's session on the real main window, by clicks, keys and menus: open a script, select
// rows, cut a record and paste it elsewhere, Rem and UnRem, save, leave with a modified script,
// and open the saved file again. The saved bytes are checked against the original's rows
// edited by the same steps, and a picture of the window is kept for people to look at.
#include "appfixture.h"

#include "framework/commandrouter.h"
#include "forms/commandids.h"
#include "rowviews/cfgview.h"
#include "support/recordrows.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using halden::testing::AppFixture;
namespace fs = std::filesystem;

std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string bytesOf(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i)
        bytes += (i ? "\r\n" : "") + rows[i];
    return bytes;
}

struct UserSession : AppFixture {
    CCfgView& View() { return *Frame().ScriptView(); }
    int CurrentRow() { return app->Doc().GetCurrentRow(); }

    QPoint RowPoint(int row)
    {
        CCfgView& view = View();
        return {40, view.RowTop(row) - view.ScrollOffset() + view.m_rowHeight / 2};
    }
    void ClickRow(int row) { QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row)); }
    // A key as the user types it into the focused pane, menu shortcuts included.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &Frame(), key, modifiers);
    }
    // Opens a menu of the menu bar by a click and clicks the item of command `id`.
    void ChooseFromMenu(const char* menuTitle, int id)
    {
        QMenuBar* bar = Frame().menuBar();
        QMenu* menu = nullptr;
        for (QAction* item : bar->actions())
            if (item->text() == QString::fromLatin1(menuTitle))
                menu = item->menu();
        ASSERT_NE(menu, nullptr) << menuTitle;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* command = app->Router().FindAction(id);
        ASSERT_TRUE(menu->actions().contains(command));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(command).center());
        QApplication::processEvents();
    }
    // The colour on screen at the left end of a script row, as last painted ("#ffffff").
    std::string RowColour(int row)
    {
        QApplication::processEvents();
        const QPoint at = View().viewport()->mapTo(&Frame(), QPoint(2, RowPoint(row).y()));
        const QImage pixel = Frame().screen()->grabWindow(Frame().winId(), at.x(), at.y(), 1, 1).toImage();
        return pixel.pixelColor(0, 0).name().toStdString();
    }
};

TEST_F(UserSession, EditSaveCloseAndReopen)
{
    const fs::path script = folder / "my.cfg";
    fs::copy_file(fs::path(HALDEN_BIN_DIR) / "sample.cfg", script);
    const std::string original = readBytes(script);
    const std::vector<std::string> rows = halden::testing::RowsOf(original);
    ASSERT_EQ(bytesOf(rows), original);
    // The rows the session works on, by their text in the sample.
    ASSERT_EQ(rows[3], "BEGINFIRSTSCREEN");
    ASSERT_EQ(rows[6], "ENDFIRSTSCREEN");
    ASSERT_EQ(rows[8].rfind("WINGROUP: ", 0), 0u);
    ASSERT_EQ(rows[14], "ENDGROUP");
    ASSERT_EQ(rows[16].rfind("FILE: ", 0), 0u);
    ASSERT_EQ(rows[18], "IF Group 01");
    ASSERT_EQ(rows[21], "ENDIF");

    ASSERT_TRUE(Start({"my.cfg"}));
    Frame().resize(1024, 768);
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    const std::vector<CommandType> types = app->Doc().LineTypes();
    const std::vector<std::uint16_t> depths = app->Doc().IfDepths();
    ASSERT_EQ(app->Doc().Lines(), rows);
    EXPECT_EQ(depths[19], 1);

    // Click a row, then step down by records: the first screen's four rows are one record.
    ClickRow(2);
    EXPECT_EQ(CurrentRow(), 2);
    for (int expected : {3, 7, 8}) {
        Type(Qt::Key_Down);
        EXPECT_EQ(CurrentRow(), expected);
    }
    EXPECT_EQ(app->Doc().GetSelectionExtra(), 0);

    // Cut WINGROUP and paste it below ENDGROUP, which now stands one row higher.
    std::vector<std::string> expected = rows;
    std::vector<CommandType> expectedTypes = types;
    Type(Qt::Key_X, Qt::ControlModifier);
    expected.erase(expected.begin() + 8);
    expectedTypes.erase(expectedTypes.begin() + 8);
    EXPECT_EQ(app->Doc().Lines(), expected);
    ClickRow(13);
    Type(Qt::Key_V, Qt::ControlModifier);
    expected.insert(expected.begin() + 14, rows[8]);
    expectedTypes.insert(expectedTypes.begin() + 14, types[8]);
    EXPECT_EQ(CurrentRow(), 14);
    EXPECT_EQ(app->Doc().Lines(), expected);

    // Rem a FILE row by its key: it becomes a remark, typed as the sample's first row is.
    ClickRow(16);
    Type(Qt::Key_R, Qt::ControlModifier);
    expected[16] = "REM " + expected[16];
    expectedTypes[16] = types[0];
    EXPECT_EQ(app->Doc().Lines(), expected);

    // Rem the IF from the Edit menu: its rows lose their indentation; UnRem by key restores it.
    ClickRow(18);
    ChooseFromMenu("&Edit", ID_REM);
    EXPECT_EQ(app->Doc().Lines()[18], "REM IF Group 01");
    EXPECT_EQ(app->Doc().IfDepths()[19], 0);
    Type(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(app->Doc().Lines(), expected);
    EXPECT_EQ(app->Doc().IfDepths(), depths);
    EXPECT_TRUE(app->Doc().IsModified());

    const fs::path shots = fs::path(HALDEN_BIN_DIR).parent_path() / "screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(Frame().grab().save(QString::fromStdString((shots / "user-session.png").string())));

    // Save by key: only the edited rows differ from the original.
    Type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(app->Doc().IsModified());
    EXPECT_EQ(readBytes(script), bytesOf(expected));

    // One more change, then File > Exit: the question comes; No leaves the saved file alone.
    ClickRow(2);
    Type(Qt::Key_Delete);
    EXPECT_EQ(app->Doc().GetLineCount(), static_cast<int>(expected.size()) - 1);
    sink.answerWith({halden::platform::IDNO});
    ChooseFromMenu("&File", ID_APP_EXIT);
    ASSERT_FALSE(sink.boxes().empty());
    EXPECT_EQ(sink.boxes().back().text, "Save changes to my.cfg?");
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(readBytes(script), bytesOf(expected));

    // Opened again, the rows come back with their types and indentation.
    ASSERT_TRUE(Start({"my.cfg"}));
    EXPECT_EQ(app->Doc().Lines(), expected);
    EXPECT_EQ(app->Doc().LineTypes(), expectedTypes);
    EXPECT_EQ(app->Doc().IfDepths(), depths);
    EXPECT_FALSE(app->Doc().IsModified());
}

TEST_F(UserSession, TheSampleShownAtStartLosesItsHighlightWhenTheSelectionMoves)
{
    ASSERT_TRUE(Start({}));
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    ASSERT_EQ(CurrentRow(), 0);
    const std::string unselected = View().palette().color(QPalette::Base).name().toStdString();
    // F6 from the palette into the script view, then the next row by key.
    Type(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&View()));
    EXPECT_NE(RowColour(0), unselected);
    Type(Qt::Key_Down);
    ASSERT_EQ(CurrentRow(), 1);
    EXPECT_EQ(RowColour(0), unselected);
    EXPECT_NE(RowColour(1), unselected);
}

} // namespace
