// The window half of the row views: painting by clip box, pixel scrolling, keys and clicks.
#include "rowviews/rowview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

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
    m_hasFocus = false;
    RepaintSelection();
}

QRect CRowView::RowRect(int row) const
{
    return QRect(0, RowTop(row) - ScrollOffset(), BandWidth(), m_rowHeight);
}

int CRowView::BandWidth() const
{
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
    RefreshScrollSizes();
    QAbstractScrollArea::resizeEvent(event);
}

void CRowView::scrollContentsBy(int dx, int dy)
{
    if (dx != 0)
        viewport()->update();
    else
        viewport()->scroll(0, dy);
}
