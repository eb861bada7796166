// The editor pane at the window's default size: every editor's form shows whole where the
// screen leaves room for it beside the palette and below the script view; where it does not,
// the script view has given all it may and the window is as wide as the screen.
#include "appfixture.h"

#include "app/splitter1.h"
#include "app/splitter2.h"
#include "editors/editortable.h"
#include "editors/inputview.h"
#include "rowviews/cmdview.h"

#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace {

using halden::testing::AppFixture;

struct EditorPane : AppFixture {};

TEST_F(EditorPane, EveryFormShowsWholeAtTheDefaultSizeWhereTheScreenAllows)
{
    ASSERT_TRUE(Start({}));
    const QRect screen = Frame().screen()->availableGeometry();
    CSplitter2& column = *Frame().Splitter2();
    // What the script view keeps on the smallest display.
    const int leastScript = CMainFrame::ScriptViewHeight(640);
    for (const halden::EditorRow& row : halden::EditorTable()) {
        column.ShowCommandView(1, 0, row.type, QSize(0, 0));
        QApplication::processEvents();
        CInputView& editor = *column.Editor();
        const QSize form = editor.widget()->size();
        const std::string where(CommandTypeNames[RowIndexOf(row.type)]);
        const int frames = 2 * editor.frameWidth();
        const int scrollBar = editor.verticalScrollBar()->sizeHint().width();

        const int roomBeside = screen.width() - Frame().Palette()->width() - Frame().Splitter1()->handleWidth();
        if (form.width() + frames + scrollBar <= roomBeside)
            EXPECT_EQ(editor.horizontalScrollBar()->maximum(), 0) << where;
        else
            EXPECT_EQ(Frame().width(), screen.width()) << where;

        const int roomBelow = column.height() - column.handleWidth() - leastScript;
        if (form.height() + frames <= roomBelow)
            EXPECT_EQ(editor.verticalScrollBar()->maximum(), 0) << where;
        else
            EXPECT_EQ(column.sizes()[0], leastScript) << where;
    }
}

} // namespace
