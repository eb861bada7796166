// The command palette: rows computed from the categories' open flags, heading clicks that open
// and close a category, and the Add-mode pick of a command type.
#include "rowviews/cmdview.h"

#include "framework/qtext.h"
#include "strings/stringtable.h"
#include "script/haldendoc.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kHeadingText(0, 0, 250);
const QColor kFocusedFill(255, 255, 0);
// The system colour of inactive borders.
const QColor kInactiveBorder(192, 192, 192);

} // namespace

CCmdView::CCmdView(CHaldenDoc& document, halden::IEditorPane& editorPane, QWidget* parent)
    : CRowView(parent), m_doc(document), m_editorPane(editorPane)
{
    m_doc.SetPaletteView(this);
    m_columns = 15;
    // The palette takes the focus itself when a click or a key picks a command; a heading click
    // leaves it where it was.
    setFocusPolicy(Qt::NoFocus);
    m_font = QFont(QStringLiteral("Arial"));
    if (halden::ProgramLanguage() == halden::Language::Japanese) {
        m_font.setPointSize(10);
    } else {
        m_font.setPointSize(8);
        m_font.setWeight(QFont::Bold);
    }
}

// ---------------------------------------------------------------- rows

bool CCmdView::IsHeadingRow(int row) const
{
    return m_doc.GetVocabulary().isHeadingRow(row);
}

bool CCmdView::IsHeadingName(std::string_view name) const
{
    const halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
    for (int c = 0; c < CategoryCount; ++c)
        if (vocabulary.heading(c) == name)
            return true;
    return false;
}

int CCmdView::RowToCategoryItem(int row, int& cat, int& item) const
{
    const halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
    const int type = vocabulary.paletteRowToType(row);
    if (type < 0)
        return -1;
    cat = halden::Vocabulary::categoryOfType(type);
    item = type - vocabulary.paletteRowToType(vocabulary.categoryFirstRow(cat));
    return type;
}

int CCmdView::CategoryItemToRow(int cat, int item) const
{
    const halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
    if (cat < 0 || cat >= CategoryCount || item < 0 || item >= CategoryRowCounts[cat])
        return -1;
    return TypeToRow(vocabulary.paletteRowToType(vocabulary.categoryFirstRow(cat)) + item);
}

int CCmdView::TypeToRow(int type) const
{
    return m_doc.GetVocabulary().typeToPaletteRow(type);
}

int CCmdView::CurrentRow() const
{
    return TypeToRow(m_doc.GetPaletteType());
}

void CCmdView::ItemRows(int row, int& first, int& extra) const
{
    first = row;
    extra = 0;
}

void CCmdView::SelectionRows(int row, int& first, int& extra) const
{
    ItemRows(row, first, extra);
}

int CCmdView::RowTotal() const
{
    return m_doc.GetVocabulary().paletteRowCount();
}

void CCmdView::RememberCategoryItem(int row)
{
    int cat = 0;
    int item = 0;
    if (RowToCategoryItem(row, cat, item) >= 0) {
        m_selCategory = cat;
        m_selItem = item;
    }
}

void CCmdView::StepSelection(bool next)
{
    m_doc.MovePaletteSelection(next);
    RememberCategoryItem(m_doc.GetPaletteRow());
    PickPaletteType();
}

void CCmdView::SelectRow(int row)
{
    m_doc.SelectPaletteRow(row);
    RememberCategoryItem(row);
    PickPaletteType();
}

void CCmdView::PickPaletteType()
{
    m_editorPane.OnPalettePick();
}

// ---------------------------------------------------------------- painting

void CCmdView::RowSize(int& width, int& height) const
{
    const QFontMetrics metrics(m_font);
    width = m_columns * metrics.averageCharWidth();
    height = metrics.height();
}

void CCmdView::PaintRow(QPainter& dc, int row, int y, bool selected, bool fill)
{
    const halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
    const int type = vocabulary.paletteRowToType(row);
    const bool heading = vocabulary.isHeadingRow(row);
    const QRect band(0, y, BandWidth(), m_rowHeight);

    // Heading colours first; the current row's fill wins, so a closed category that holds the
    // selection shows it on its heading.
    QColor background = palette().color(QPalette::Base);
    QColor text = palette().color(QPalette::Text);
    if (heading) {
        background = Qt::white;
        text = kHeadingText;
    }
    if (selected && fill && m_hasFocus) {
        background = kFocusedFill;
    } else if (selected) {
        background = kInactiveBorder;
        text = palette().color(QPalette::HighlightedText);
    }
    dc.fillRect(band, background);

    std::string label;
    if (heading)
        label = vocabulary.categoryExpanded(halden::Vocabulary::categoryOfType(type)) ? " - " : " + ";
    else
        label = "      ";
    label += vocabulary.typeName(type);
    dc.save();
    dc.setFont(m_font);
    dc.setPen(text);
    dc.drawText(2, y + QFontMetrics(m_font).ascent(), halden::toQString(label));
    dc.restore();
}

// ---------------------------------------------------------------- document hints

void CCmdView::OnUpdate(const UpdateHint& hint)
{
    if (const auto* rows = std::get_if<CFixedLenRecHint>(&hint)) {
        ShowItem(rows->first);
        return;
    }
    // A category opened: the rows below it moved.
    RefreshScrollSizes();
    viewport()->update();
}

void CCmdView::UpdateNow()
{
    viewport()->repaint();
}

// ---------------------------------------------------------------- mouse and keys

void CCmdView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int row = RowAt(LogicalY(event->position().toPoint().y()));
    if (row >= 0 && IsHeadingRow(row)) {
        halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
        const int cat = halden::Vocabulary::categoryOfType(vocabulary.paletteRowToType(row));
        const bool opened = !vocabulary.categoryExpanded(cat);
        vocabulary.setCategoryExpanded(cat, opened);
        viewport()->update();
        ShowItem(row);
        // The remembered command moved with the rows above it: pick it again at its new row. In
        // a closed category it has none (its heading stands for it): it stays picked as it is,
        // never the heading, which would replace the editor with the empty form.
        const bool hidden = m_selItem > 0 && !vocabulary.categoryExpanded(m_selCategory);
        if (((!opened && cat < m_selCategory) || (opened && cat <= m_selCategory)) && !hidden)
            SelectRow(CategoryItemToRow(m_selCategory, m_selItem));
        return;
    }
    if (row >= 0)
        SelectRow(row);
    PickPaletteType();
    setFocus();
}

void CCmdView::focusInEvent(QFocusEvent* event)
{
    CRowView::focusInEvent(event);
    m_hasFocus = true;
    RepaintSelection();
    if (m_otherView && m_doc.GetLineCount() > 0)
        m_otherView->DropFocusFlag();
}

bool CCmdView::event(QEvent* event)
{
    // Tab would move the focus along Qt's chain before keyPressEvent: it goes to the editor,
    // unless the pane shows the empty form.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        m_editorPane.FocusEditor();
        return true;
    }
    return CRowView::event(event);
}
