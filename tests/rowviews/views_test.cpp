// The palette and the script view on the offscreen platform, driven by clicks and keys as a
// user drives them, with the real editor pane beside them.
#include "viewharness.h"

#include "editors/blankview.h"
#include "editors/inputview.h"
#include "forms/titleforms.h"
#include "framework/qtext.h"
#include "platform/messagebox.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace halden;
using halden::testing::ViewHarness;

constexpr CommandType kTitle = CommandType::Title;
constexpr CommandType kGroup = CommandType::Group;
constexpr CommandType kBlankLine = CommandType::BlankLine;

std::vector<std::string> sampleScript()
{
    return {
        "TITLE: \"Demo\"",             // 0
        "IF CPU() > 3",                // 1
        "FILE: \"a.exe\"",             // 2  depth 1
        "BEGINGROUP: \"Tools\"",       // 3  depth 1, a block of 3 rows
        "FILE: \"b.exe\"",             // 4
        "ENDGROUP",                    // 5
        "ENDIF",                       // 6
        "FILE: \"c.exe\"",             // 7
        "FILE: \"d.exe\"",             // 8
    };
}


void clickRow(CRowView* view, int y)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
}

// The left button pressed on script row `from`, moved to row `to` and released there.
void dragScriptRows(ViewHarness& h, int from, int to)
{
    QTest::mousePress(h.script->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, h.ScriptRowY(from)));
    QTest::mouseMove(h.script->viewport(), QPoint(20, h.ScriptRowY(to)));
    QTest::mouseRelease(h.script->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, h.ScriptRowY(to)));
}

std::string buttonCaption(CSplitter2* splitter)
{
    return splitter->Editor()->GetDlgItemText(halden::IDOK);
}

TEST(ScriptViewTest, ALargeScriptOpensAndScrollsToItsEnd)
{
    ViewHarness h;
    std::vector<std::string> rows(65536, "FILE: \"x.exe\"");
    rows[65535] = "TITLE: \"last\"";
    h.Load(rows);
    EXPECT_EQ(h.script->RowTotal(), 65536);
    EXPECT_EQ(h.script->verticalScrollBar()->maximum(),
              65536 * h.script->m_rowHeight - h.script->viewport()->height());

    QTest::keyClick(h.script, Qt::Key_End);
    EXPECT_EQ(h.doc.GetCurrentRow(), 65535);
    EXPECT_EQ(h.script->verticalScrollBar()->value(), h.script->verticalScrollBar()->maximum());
    QTest::keyClick(h.script, Qt::Key_Home);
    EXPECT_EQ(h.doc.GetCurrentRow(), 0);
    EXPECT_EQ(h.script->verticalScrollBar()->value(), 0);
}

TEST(ScriptViewTest, ClicksAndArrowKeysSelectWholeRecords)
{
    ViewHarness h;
    h.Load(sampleScript());
    clickRow(h.script, h.ScriptRowY(4)); // a body row of the group
    EXPECT_EQ(h.doc.GetCurrentRow(), 3);
    EXPECT_EQ(h.doc.GetSelectionFirst(), 3);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 2);
    QTest::keyClick(h.script, Qt::Key_Down);
    EXPECT_EQ(h.doc.GetCurrentRow(), 6);
    QTest::keyClick(h.script, Qt::Key_Up);
    EXPECT_EQ(h.doc.GetCurrentRow(), 3);
    QTest::keyClick(h.script, Qt::Key_Up);
    EXPECT_EQ(h.doc.GetCurrentRow(), 2);
    clickRow(h.script, h.ScriptRowY(40)); // below the last row
    EXPECT_EQ(h.doc.GetCurrentRow(), 2);
}

TEST(ScriptViewTest, ASelectedBlockLoadsIntoItsEditorInModifyMode)
{
    ViewHarness h;
    h.Load({"TITLE: t", "BEGINGROUP: \"Tools\"", "FILE: \"b.exe\"", "ENDGROUP", "BLANKLINE"});
    clickRow(h.script, h.ScriptRowY(3));
    EXPECT_EQ(h.doc.GetEditorType(), kGroup);
    std::string text;
    h.doc.GetRecordText(text);
    EXPECT_EQ(text, "BEGINGROUP: \"Tools\"\r\nFILE: \"b.exe\"");
    EXPECT_EQ(h.doc.GetSelectionFirst(), 1);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 2);
}

TEST(ScriptViewTest, DraggingOverFileRowsSelectsThemAllForTheFileEditor)
{
    ViewHarness h;
    h.Load(sampleScript());
    dragScriptRows(h, 8, 7);
    // Dragging upward makes the topmost record current; two FILE rows go to the FILE editor.
    EXPECT_EQ(h.doc.GetCurrentRow(), 7);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 1);
    EXPECT_EQ(h.doc.GetEditorType(), CommandType::File);
}

TEST(ScriptViewTest, DraggingOverOtherCommandsShowsTheEmptyFormUntilTheNextClick)
{
    ViewHarness h;
    h.Load(sampleScript());
    dragScriptRows(h, 8, 6);
    // The ENDIF row is no File row: no editor takes the three rows.
    EXPECT_EQ(h.doc.GetCurrentRow(), 6);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 2);
    EXPECT_EQ(h.doc.GetEditorType(), CommandType::Unrecognised);
    EXPECT_NE(qobject_cast<CBlankView*>(h.splitter->Editor()), nullptr);

    // A click shrinks the selection to the clicked record, which loads into its editor.
    clickRow(h.script, h.ScriptRowY(7));
    EXPECT_EQ(h.doc.GetSelectionFirst(), 7);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 0);
    EXPECT_EQ(h.doc.GetEditorType(), CommandType::File);
}

// Up with the topmost record current after an upward drag has no record to step to: the
// selection is that record alone, loaded into its editor.
TEST(ScriptViewTest, UpAtTheTopAfterAnUpwardDragSelectsTheTopRecordAlone)
{
    ViewHarness h;
    h.Load(sampleScript());
    dragScriptRows(h, 2, 0);
    ASSERT_EQ(h.doc.GetSelectionExtra(), 2);
    ASSERT_EQ(h.doc.GetEditorType(), CommandType::Unrecognised);
    QTest::keyClick(h.script, Qt::Key_Up);
    EXPECT_EQ(h.doc.GetCurrentRow(), 0);
    EXPECT_EQ(h.doc.GetSelectionFirst(), 0);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 0);
    EXPECT_EQ(h.doc.GetEditorType(), kTitle);
    EXPECT_EQ(buttonCaption(h.splitter), "&Modify");
}

TEST(ScriptViewTest, CopyCutPasteAndDeleteKeepTypesAndDepths)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    ViewHarness h;
    h.Load(sampleScript());
    const std::vector<std::string> lines = h.doc.Lines();
    const std::vector<CommandType> types = h.doc.LineTypes();
    const std::vector<std::uint16_t> depths = h.doc.IfDepths();

    // Copy the group block: the system clipboard gets the rows top-down, CR LF between them.
    clickRow(h.script, h.ScriptRowY(3));
    QTest::keyClick(h.script, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(halden::toBytes(QGuiApplication::clipboard()->text()),
              "BEGINGROUP: \"Tools\"\r\nFILE: \"b.exe\"\r\nENDGROUP");
    EXPECT_EQ(h.doc.GetClipLines().front(), "ENDGROUP"); // the document's own is bottom-up

    // Cut it, and paste it back after the row above: the script is as it was.
    QTest::keyClick(h.script, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(h.doc.GetLineCount(), 6);
    clickRow(h.script, h.ScriptRowY(2));
    QTest::keyClick(h.script, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(h.doc.Lines(), lines);
    EXPECT_EQ(h.doc.LineTypes(), types);
    EXPECT_EQ(h.doc.IfDepths(), depths);
    EXPECT_EQ(h.doc.GetCurrentRow(), 3);

    // Cut the IF line: the rows below lose a level; pasting it back restores them.
    clickRow(h.script, h.ScriptRowY(1));
    QTest::keyClick(h.script, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(h.doc.IfDepths()[1], 0);
    clickRow(h.script, h.ScriptRowY(0));
    QTest::keyClick(h.script, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(h.doc.Lines(), lines);
    EXPECT_EQ(h.doc.LineTypes(), types);
    EXPECT_EQ(h.doc.IfDepths(), depths);

    // Shift+Insert does nothing; Delete removes the selected record.
    QTest::keyClick(h.script, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(h.doc.GetLineCount(), 9);
    clickRow(h.script, h.ScriptRowY(8));
    QTest::keyClick(h.script, Qt::Key_Delete);
    EXPECT_EQ(h.doc.GetLineCount(), 8);
    EXPECT_EQ(h.doc.GetCurrentRow(), 7);
}

TEST(ScriptViewTest, RowsThatChangeDepthOrLoseTheHighlightAreDrawnAgain)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    ViewHarness h;
    h.Load({"TITLE: \"T\"", "IF CPU() > 3", "FILE: \"a.exe\"", "ELSE", "FILE: \"b.exe\"", "ENDIF", "REM end"});

    // Deleting the IF moves every row below one level out.
    clickRow(h.script, h.ScriptRowY(1));
    h.script->invalidated.clear();
    QTest::keyClick(h.script, Qt::Key_Delete);
    ASSERT_EQ(h.doc.GetLineCount(), 6);
    EXPECT_TRUE(h.script->Redrew(1, 5));

    // After a drag over three records, Down leaves none of them highlighted.
    h.Load({"REM a", "REM b", "REM c", "REM d", "REM e"});
    dragScriptRows(h, 0, 2);
    ASSERT_EQ(h.doc.GetSelectionExtra(), 2);
    h.script->invalidated.clear();
    QTest::keyClick(h.script, Qt::Key_Down);
    EXPECT_TRUE(h.script->Redrew(0, 2));

    // Pasting an IF moves the rows below one level in: those in sight are drawn again, and the
    // view stays where it is rather than being taken to each of them.
    std::vector<std::string> rows = {"IF CPU() > 3"};
    rows.resize(400, "REM row");
    h.Load(rows);
    clickRow(h.script, h.ScriptRowY(0));
    h.script->OnCopy();
    const int scrolled = h.script->verticalScrollBar()->value();
    h.script->invalidated.clear();
    h.commands.OnEditPaste();
    ASSERT_EQ(h.doc.GetLineCount(), 401);
    EXPECT_EQ(h.doc.IfDepths()[400], 2);
    EXPECT_TRUE(h.script->Redrew(1, 5));
    EXPECT_EQ(h.script->verticalScrollBar()->value(), scrolled);
}

TEST(ScriptViewTest, DeletingTheLastRowLeavesThePalettesEditorInAddMode)
{
    ViewHarness h;
    // The palette's type is BlankLine, whose editor has button 1.
    h.doc.GetVocabulary().setCategoryExpanded(5, true);
    h.doc.SelectPaletteRow(h.palette->TypeToRow(kBlankLine));
    h.Load({"TITLE: only"});
    clickRow(h.script, h.ScriptRowY(0));
    EXPECT_EQ(h.doc.GetEditorType(), kTitle);
    QTest::keyClick(h.script, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(h.doc.GetLineCount(), 0);
    EXPECT_EQ(h.doc.GetEditorType(), kBlankLine);
    EXPECT_EQ(buttonCaption(h.splitter), "&Add");
    EXPECT_FALSE(h.script->m_hasFocus);
}

TEST(ScriptViewTest, PasteIntoAnEmptyScriptMakesRowZeroCurrent)
{
    ViewHarness h;
    h.Load({"TITLE: t", "FILE: \"a\"", "FILE: \"b\""});
    clickRow(h.script, h.ScriptRowY(0));
    h.doc.ExtendSelection(0, 2);
    h.script->OnCopy();
    h.doc.DeleteRecord();
    ASSERT_EQ(h.doc.GetLineCount(), 0);
    h.commands.OnEditPaste();
    EXPECT_EQ(h.doc.GetLineCount(), 3);
    EXPECT_EQ(h.doc.GetCurrentRow(), 0);
    EXPECT_EQ(h.doc.GetSelectionFirst(), 0);
    EXPECT_EQ(h.doc.GetSelectionExtra(), 2);
    // The next line goes after the current record, not to the top.
    h.doc.InsertLine("REM next", CommandType::None);
    EXPECT_EQ(h.doc.Lines()[1], "REM next");
}

TEST(ScriptViewTest, RemUnRemAndDeleteOnAnEmptyScriptChangeNothing)
{
    ViewHarness h;
    h.Load({});
    h.commands.OnRem();
    h.commands.OnUnRem();
    QTest::keyClick(h.script, Qt::Key_Delete);
    QTest::keyClick(h.script, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(h.doc.GetLineCount(), 0);
    EXPECT_FALSE(h.doc.IsModified());
    EXPECT_EQ(h.doc.GetCurrentRow(), -1);
}

TEST(PaletteViewTest, DownOpensAClosedCategory)
{
    ViewHarness h;
    // Last command of BASE INSTALLATION, then Down: APPEARANCE opens, its first command is
    // picked.
    clickRow(h.palette, h.PaletteRowY(CategoryRowCounts[0] - 1));
    const int before = h.palette->RowTotal();
    QTest::keyClick(h.palette, Qt::Key_Down);
    EXPECT_TRUE(h.doc.GetVocabulary().categoryExpanded(1));
    EXPECT_EQ(h.palette->RowTotal(), before + CategoryRowCounts[1] - 1);
    const CommandType firstAppearance = halden::Vocabulary::categoryItemType(1, 1);
    EXPECT_EQ(h.doc.GetPaletteType(), firstAppearance);
    EXPECT_EQ(h.palette->m_selCategory, 1);
    EXPECT_EQ(h.doc.GetEditorType(), firstAppearance);
}

TEST(PaletteViewTest, HeadingClicksOpenAndCloseCategories)
{
    ViewHarness h;
    const int directory = h.palette->TypeToRow(CommandType::Directory);
    clickRow(h.palette, h.PaletteRowY(directory));
    ASSERT_EQ(h.doc.GetPaletteType(), CommandType::Directory);
    // Closing its category keeps the selection drawn on the heading and the editor as it is.
    clickRow(h.palette, h.PaletteRowY(0));
    EXPECT_FALSE(h.doc.GetVocabulary().categoryExpanded(0));
    EXPECT_EQ(h.palette->CurrentRow(), 0);
    EXPECT_EQ(h.doc.GetEditorType(), CommandType::Directory);
    clickRow(h.palette, h.PaletteRowY(0));
    EXPECT_EQ(h.palette->CurrentRow(), directory);
    // A click below the last row keeps the selection.
    clickRow(h.palette, h.PaletteRowY(h.palette->RowTotal() + 3));
    EXPECT_EQ(h.doc.GetPaletteType(), CommandType::Directory);
}

// The picked command's category closed, a category above it opened: the command stays picked
// and its editor keeps what was typed into it; the heading that stands for it moves down.
TEST(PaletteViewTest, OpeningACategoryAboveAClosedOneKeepsItsCommandAndEditor)
{
    constexpr CommandType kScreenColor = CommandType::ScreenColor;
    ViewHarness h;
    halden::Vocabulary& vocabulary = h.doc.GetVocabulary();
    clickRow(h.palette, h.PaletteRowY(0));                              // close BASE INSTALLATION
    clickRow(h.palette, h.PaletteRowY(vocabulary.categoryFirstRow(1))); // open APPEARANCE
    clickRow(h.palette, h.PaletteRowY(h.palette->TypeToRow(kScreenColor)));
    CInputView* editor = h.splitter->Editor();
    ASSERT_EQ(h.doc.GetEditorType(), kScreenColor);
    auto* top = qobject_cast<QComboBox*>(editor->GetDlgItem(IDC_TOP_COLOR));
    ASSERT_NE(top, nullptr);
    top->setCurrentIndex(top->findText("red"));

    clickRow(h.palette, h.PaletteRowY(vocabulary.categoryFirstRow(1))); // close APPEARANCE
    clickRow(h.palette, h.PaletteRowY(0));                              // open BASE INSTALLATION
    EXPECT_EQ(h.doc.GetPaletteType(), kScreenColor);
    EXPECT_EQ(h.palette->CurrentRow(), vocabulary.categoryFirstRow(1));
    EXPECT_EQ(h.splitter->Editor(), editor);
    EXPECT_EQ(h.doc.GetEditorType(), kScreenColor);
    EXPECT_EQ(top->currentText(), "red");

    // Opened again, it is picked at its own row.
    clickRow(h.palette, h.PaletteRowY(vocabulary.categoryFirstRow(1)));
    EXPECT_EQ(h.palette->CurrentRow(), h.palette->TypeToRow(kScreenColor));
    EXPECT_EQ(h.doc.GetPaletteType(), kScreenColor);
}

TEST(PaletteViewTest, OpeningACategoryKeepsTheCommandPickedWithAnyKey)
{
    using halden::Vocabulary;
    // The last command of the last category, and the one below FirstScreen.
    const CommandType last = Vocabulary::categoryItemType(5, CategoryRowCounts[5] - 1);
    const CommandType belowFirstScreen =
        Vocabulary::categoryItemType(0, Vocabulary::categoryItemOf(CommandType::FirstScreen) + 1);
    struct Case {
        const char* name;
        Qt::Key key;
        CommandType picked;
    } cases[] = {
        {"End", Qt::Key_End, last},
        {"Home", Qt::Key_Home, CommandType::BaseInstallationHeading},
        {"Down", Qt::Key_Down, belowFirstScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness h;
        halden::Vocabulary& vocabulary = h.doc.GetVocabulary();
        clickRow(h.palette, h.PaletteRowY(vocabulary.categoryFirstRow(5))); // open the last category
        clickRow(h.palette, h.PaletteRowY(h.palette->TypeToRow(CommandType::FirstScreen)));
        QTest::keyClick(h.palette, c.key);
        ASSERT_EQ(h.doc.GetPaletteType(), c.picked);
        // Close and open BASE INSTALLATION again: the picked command stays picked.
        clickRow(h.palette, h.PaletteRowY(0));
        clickRow(h.palette, h.PaletteRowY(0));
        EXPECT_EQ(h.doc.GetPaletteType(), c.picked);
        EXPECT_EQ(h.doc.GetEditorType(), c.picked);
        vocabulary.setCategoryExpanded(5, false);
    }
}

TEST(PaletteViewTest, AHeadingClickLeavesTheFocusWhereItWas)
{
    ViewHarness h;
    h.Load(sampleScript());
    clickRow(h.script, h.ScriptRowY(0));
    QApplication::processEvents();
    ASSERT_TRUE(h.script->hasFocus());
    clickRow(h.palette, h.PaletteRowY(h.doc.GetVocabulary().categoryFirstRow(1)));
    QApplication::processEvents();
    EXPECT_TRUE(h.script->hasFocus());
    EXPECT_TRUE(h.script->m_hasFocus);
    EXPECT_FALSE(h.palette->m_hasFocus);
}

TEST(PaletteViewTest, TabPutsTheFocusInTheEditorsFormWhereEnterStores)
{
    ViewHarness h;
    h.Load({"TITLE: t"});
    h.doc.GetVocabulary().setCategoryExpanded(5, true);
    h.palette->OnUpdate(std::monostate());
    clickRow(h.palette, h.PaletteRowY(h.palette->TypeToRow(kBlankLine)));
    ASSERT_EQ(buttonCaption(h.splitter), "&Add");
    QTest::keyClick(h.palette, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(h.splitter->Editor()->FormPage()->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(h.doc.Lines(), (std::vector<std::string>{"TITLE: t", " "}));
    h.doc.GetVocabulary().setCategoryExpanded(5, false);
}

TEST(ScriptViewTest, FocusMovesTheHighlightBetweenTheViews)
{
    ViewHarness h;
    h.Load(sampleScript());
    h.script->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(h.script->m_hasFocus);
    clickRow(h.palette, h.PaletteRowY(1));
    QApplication::processEvents();
    EXPECT_TRUE(h.palette->m_hasFocus);
    EXPECT_FALSE(h.script->m_hasFocus);
}

} // namespace

namespace {

TEST(ScriptViewTest, ScreenshotWithAScriptLoaded)
{
    ViewHarness h;
    h.window.resize(900, 600);
    h.doc.GetVocabulary().setCategoryExpanded(4, true);
    h.palette->OnUpdate(std::monostate());
    h.Load(sampleScript());
    clickRow(h.script, h.ScriptRowY(4));
    QApplication::processEvents();
    const std::filesystem::path shots = std::filesystem::path(HALDEN_BIN_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path file = shots / "script-view.png";
    ASSERT_TRUE(h.window.grab().save(QString::fromStdString(file.string())));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

} // namespace
