// The window half of the row views: painting by clip box, pixel scrolling, keys and clicks,
// and printing through the printer's metrics.
#include "rowviews/rowview.h"

#include "framework/qtext.h"

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

// Draws and scrolls fixed-height rows in a Qt viewport and prints them in pages. Row positions are
// logical, counted from the top of all rows; subtracting the vertical scroll value gives window
// positions. Keys and clicks go to the inherited row logic, which scrolls and invalidates through
// the overrides here. PrintPages runs the print steps in order: OnBeginPrinting fills the shared
// page state, OnPrint reads it for each page, and OnEndPrinting clears it.
CRowView::CRowView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Rows are painted over their whole band, so nothing needs clearing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CRowView::OnInitialUpdate()
{
    InitialRowState();
    RefreshScrollSizes();
    viewport()->update();
}

void CRowView::DropFocusFlag()
{
    // The flag is cleared before the repaint because a subclass's PaintRow may pick its colours
    // from it.
    m_hasFocus = false;
    RepaintSelection();
}

QRect CRowView::RowRect(int row) const
{
    return QRect(0, RowTop(row) - ScrollOffset(), BandWidth(), m_rowHeight);
}

int CRowView::BandWidth() const
{
    // Rows start left of the window when scrolled sideways: a 300-pixel viewport scrolled by 40
    // needs a band of 340 to reach its right edge.
    return viewport()->width() + horizontalScrollBar()->value();
}

void CRowView::MeasureRows()
{
    RowSize(m_rowWidth, m_rowHeight);
    m_rowHeight = std::max(1, m_rowHeight);
}

int CRowView::ClientHeight() const
{
    return viewport()->height();
}

int CRowView::ScrollOffset() const
{
    return verticalScrollBar()->value();
}

void CRowView::ScrollTo(int y)
{
    verticalScrollBar()->setValue(y);
}

void CRowView::ScrollBand(int y, int dy)
{
    // The y passed in is logical, so a band that starts above the window is cut to the window's
    // top; the pixels from there to the bottom edge move by dy.
    const int top = std::max(0, y - ScrollOffset());
    const int height = viewport()->height() - top;
    if (height > 0)
        viewport()->scroll(0, dy, QRect(0, top, viewport()->width(), height));
}

void CRowView::InvalidateRows(int first, int last)
{
    if (last < first)
        return;
    const int top = RowTop(first) - ScrollOffset();
    const int bottom = RowTop(last + 1) - ScrollOffset();
    if (bottom <= 0 || top >= viewport()->height())
        return;
    viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
}

void CRowView::SetScrollSizes(int width, int height, int page, int line)
{
    (void)page;
    m_totalHeight = height;
    // The range ends where the last row meets the window's bottom: 1000 pixels of rows in a
    // 300-pixel viewport scroll to 700, and rows that fit do not scroll.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    // The slider shows the window's share of the rows; Page Up and Page Down move by `page`.
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(line);
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, width / 100));
}

void CRowView::paintEvent(QPaintEvent* event)
{
    QPainter dc(viewport());
    const QRect clip = event->rect();
    if (RowTotal() == 0) {
        // Qt does not clear an opaque viewport, so even an empty view must fill the clip itself.
        dc.fillRect(clip, palette().color(QPalette::Base));
        return;
    }
    dc.translate(-horizontalScrollBar()->value(), 0);
    int first = 0;
    int last = 0;
    RowsInRect(LogicalY(clip.top()), LogicalY(clip.top() + clip.height()), first, last, true);
    int y = RowTop(first) - ScrollOffset();
    for (int row = first; row <= last; ++row, y += m_rowHeight) {
        if (row > MaxRow()) {
            dc.drawText(0, y + fontMetrics().ascent(), QStringLiteral("out of the boundry"));
            break;
        }
        PaintRow(dc, row, y, IsRowSelected(row), true);
    }
    // The band below the last row.
    const int end = y;
    // Painting is shifted left by the horizontal scroll value, so the fill adds it back to cover
    // the clip.
    if (end < clip.bottom() + 1)
        dc.fillRect(QRect(clip.left() + horizontalScrollBar()->value(), end, clip.width(),
                          clip.bottom() + 1 - end),
                    palette().color(QPalette::Base));
}

void CRowView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: OnRowKey(RowKey::PageUp); break;
    case Qt::Key_PageDown: OnRowKey(RowKey::PageDown); break;
    case Qt::Key_End: OnRowKey(RowKey::End); break;
    case Qt::Key_Home: OnRowKey(RowKey::Home); break;
    case Qt::Key_Up: OnRowKey(RowKey::Up); break;
    case Qt::Key_Down: OnRowKey(RowKey::Down); break;
    default: event->ignore(); break;
    }
    // After every key the view takes the keyboard focus.
    setFocus();
}

void CRowView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnRowClick(LogicalY(event->position().toPoint().y()));
}

void CRowView::resizeEvent(QResizeEvent* event)
{
    // Both scroll ranges depend on the viewport's size, so they are worked out again when it
    // changes.
    RefreshScrollSizes();
    QAbstractScrollArea::resizeEvent(event);
}

void CRowView::scrollContentsBy(int dx, int dy)
{
    // A sideways move repaints everything, even when it comes with a vertical one; a purely
    // vertical move shifts the pixels and leaves only the uncovered strip to paint.
    if (dx != 0)
        viewport()->update();
    else
        viewport()->scroll(0, dy);
}

// ---------------------------------------------------------------- printing

namespace {

// The printer font: fixed pitch, so the printed columns line up with the ruler.
QFont PrinterFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

bool CRowView::OnPreparePrinting(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

int CRowView::OnBeginPrinting(QPainter& dc)
{
    // The font is set first, since the metrics here and in PrintTextLine are taken from the
    // painter's font on its own device.
    dc.setFont(PrinterFont());
    const QFontMetrics metrics(dc.font(), dc.device());
    const int horizontal = dc.device()->width();
    const int vertical = dc.device()->height();
    m_printLineHeight = metrics.lineSpacing();
    m_printColumns = halden::PrintColumns(horizontal, vertical);
    m_linesPerPage = halden::LinesPerPage(vertical, m_printLineHeight);
    const std::string_view ruler = m_printColumns == 85 ? halden::kPrintRuler85 : halden::kPrintRuler116;
    m_printTextWidth = metrics.horizontalAdvance(halden::toQString(ruler));
    m_printLeft = (horizontal - m_printTextWidth) / 2;
    m_printedLines = PrintedLines();
    // Counts come from the lines and the page table from the counts, so this order matters;
    // PrintPage later walks all three together.
    m_subLineCounts = halden::CountPrintLines(m_printedLines, m_printColumns);
    m_pageTable = halden::BuildPageTable(m_subLineCounts, m_linesPerPage);
    return static_cast<int>(m_pageTable.size());
}

void CRowView::OnPrint(QPainter& dc, int page)
{
    PrintHeading(dc, page);
    PrintPage(dc, page);
}

void CRowView::OnEndPrinting()
{
    m_printedLines.clear();
    m_subLineCounts.clear();
    m_pageTable.clear();
}

int CRowView::PrintPages(QPrinter& printer)
{
    QPainter dc;
    if (!dc.begin(&printer))
        return 0;
    const int pages = OnBeginPrinting(dc);
    // The printer's page range, when one is chosen, limits the pages printed.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    for (int page = from; page <= to; ++page) {
        // The painter already begins on a first page, so a new one is started only between pages.
        if (page > from)
            printer.newPage();
        OnPrint(dc, page);
    }
    OnEndPrinting();
    dc.end();
    return std::max(0, to - from + 1);
}

void CRowView::PrintHeading(QPainter& dc, int page)
{
    const int lh = m_printLineHeight;
    int y = 2 * lh;
    PrintTextLine(dc, y, halden::PrintHeadingText(PrintPath(), PrintTitle(), page, m_printColumns));
    const int ruleY = 2 * lh + (3 * lh) / 2;
    dc.drawLine(m_printLeft, ruleY, m_printLeft + m_printTextWidth, ruleY);
}

void CRowView::PrintPage(QPainter& dc, int page)
{
    // Pages count from 1 and the table from 0; a page outside the table makes at() throw.
    const halden::PrintPageEntry& entry = m_pageTable.at(static_cast<std::size_t>(page - 1));
    int y = 5 * m_printLineHeight;
    int line = entry.firstLine;
    int sub = entry.firstSubLine;
    for (int n = 0; n < entry.lineCount && line < static_cast<int>(m_printedLines.size()); ++n) {
        PrintTextLine(dc, y, halden::PrintSubLine(m_printedLines[static_cast<std::size_t>(line)], sub, m_printColumns));
        // Goes on to the next script line after the last sub-line, the same walk BuildPageTable
        // made, so a page can start or end inside a line.
        if (++sub >= m_subLineCounts[static_cast<std::size_t>(line)]) {
            sub = 0;
            ++line;
        }
    }
}

void CRowView::PrintTextLine(QPainter& dc, int& y, const std::string& text)
{
    const QFontMetrics metrics(dc.font(), dc.device());
    // A tab stop is one average character wide, in step with the column count, where a tab is one
    // character.
    const int tabWidth = std::max(1, metrics.averageCharWidth());
    const int baseline = y + metrics.ascent();
    int x = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t tab = text.find('\t', start);
        const std::size_t end = tab == std::string::npos ? text.size() : tab;
        if (end > start) {
            const QString piece = halden::toQString(std::string_view(text).substr(start, end - start));
            dc.drawText(m_printLeft + x, baseline, piece);
            x += metrics.horizontalAdvance(piece);
        }
        if (tab == std::string::npos)
            break;
        // Moves on even from an exact stop: with 7-unit stops, 10 goes to 14 and 14 to 21.
        x = (x / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    y += m_printLineHeight;
}
