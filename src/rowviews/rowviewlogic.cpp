// Row geometry, scroll decisions and selection by key and click of the row views.
#include "rowviews/rowviewlogic.h"

#include <algorithm>
#include <climits>

namespace halden {

int RowViewLogic::MaxRow() const
{
    return INT_MAX / m_rowHeight - 1;
}

void RowViewLogic::RowsInRect(int top, int bottom, int& first, int& last, bool partial) const
{
    const int a = partial ? 0 : m_rowHeight - 1;
    first = (top + a) / m_rowHeight;
    last = std::min(RowTotal() - 1, (bottom - a) / m_rowHeight);
}

int RowViewLogic::RowAt(int y) const
{
    if (y < 0)
        return -1;
    int first = 0;
    int last = 0;
    RowsInRect(y, y + 1, first, last, true);
    return first < RowTotal() ? first : -1;
}

void RowViewLogic::RefreshScrollSizes()
{
    MeasureRows();
    m_rowWidth += static_cast<int>(m_rowWidth * 0.15);
    const int height = m_rowHeight * std::min(RowTotal(), MaxRow());
    // The framework's default sizes: a page is a tenth of the total, a line a tenth of a page.
    m_pageStep = std::max(1, height / 10);
    SetScrollSizes(m_rowWidth, height, m_pageStep, std::max(1, m_pageStep / 10));
}

void RowViewLogic::RefreshIfTotalChanged()
{
    if (RowTotal() != m_rowCount) {
        m_rowCount = RowTotal();
        RefreshScrollSizes();
    }
}

void RowViewLogic::InitialRowState()
{
    m_rowCount = RowTotal();
    m_prevRow = CurrentRow();
}

void RowViewLogic::ShowItem(int row)
{
    int first = 0;
    int extra = 0;
    ItemRows(row, first, extra);
    RefreshIfTotalChanged();

    int top = 0;
    int bottom = 0;
    const int offset = ScrollOffset();
    RowsInRect(offset, offset + ClientHeight(), top, bottom, false);
    if (first < top)
        ScrollTo(RowTop(first));
    else if (first + extra > bottom && first > top)
        ScrollTo(std::max(0, RowTop(first + extra + 1) - ClientHeight()));
    // An item taller than the window whose first row is at the top stays where it is.

    InvalidateRows(first, first + extra);
    if (m_prevRow == -1) {
        m_prevRow = CurrentRow();
    } else if (m_prevRow != CurrentRow()) {
        int prevFirst = 0;
        int prevExtra = 0;
        ItemRows(m_prevRow, prevFirst, prevExtra);
        InvalidateRows(prevFirst, prevFirst + prevExtra);
        m_prevRow = first;
    }
}

void RowViewLogic::RowsInserted(int row, int count)
{
    RefreshIfTotalChanged();
    // The rows from `row` down move lower; the new rows and the item above them repaint.
    ScrollBand(RowTop(row), count * m_rowHeight);
    InvalidateRows(row, row + count - 1);
    if (row > 0) {
        int first = 0;
        int extra = 0;
        ItemRows(row - 1, first, extra);
        InvalidateRows(first, first + extra);
    }
    if (CurrentRow() != m_prevRow) {
        if (m_prevRow >= 0)
            InvalidateRows(m_prevRow, m_prevRow);
        m_prevRow = CurrentRow();
    }
}

void RowViewLogic::RowRemoved(int row)
{
    RefreshIfTotalChanged();
    ScrollBand(RowTop(row + 1), -m_rowHeight);
    // Removing the last row repaints the band where it stood, which is then empty.
    const int band = RowTotal() < row ? row - 1 : row;
    InvalidateRows(band, band);
    m_prevRow = band;
}

void RowViewLogic::RepaintSelection()
{
    const int current = CurrentRow();
    int first = 0;
    int extra = 0;
    SelectionRows(current, first, extra);
    InvalidateRows(current, current + extra);
}

void RowViewLogic::OnRowKey(RowKey key)
{
    switch (key) {
    case RowKey::PageUp: ScrollTo(std::max(0, ScrollOffset() - m_pageStep)); break;
    case RowKey::PageDown: ScrollTo(ScrollOffset() + m_pageStep); break;
    case RowKey::Home: SelectRow(0); break;
    case RowKey::End: SelectRow(RowTotal() - 1); break;
    case RowKey::Up: StepSelection(false); break;
    case RowKey::Down: StepSelection(true); break;
    }
}

void RowViewLogic::OnRowClick(int y)
{
    const int row = RowAt(y);
    if (row >= 0)
        SelectRow(row);
}

} // namespace halden
