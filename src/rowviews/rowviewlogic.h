// RowViewLogic: the window-free half of a view of fixed-height rows: row geometry, the scroll
// sizes, the least scrolling that brings an item into view, the rows a change repaints, and
// what a key or a click selects. The item questions are the subclass's and the pixel work is
// the window's, both through the pure operations below, so tests drive this half directly.
#pragma once

namespace halden {

class RowViewLogic {
public:
    virtual ~RowViewLogic() = default;

    // --- items, answered by the palette or the script view
    // Row of the current item; -1 when none.
    virtual int CurrentRow() const = 0;
    // The row belongs to the current item.
    virtual bool IsRowSelected(int row) const = 0;
    // First row and number of further rows of the item that holds `row`.
    virtual void ItemRows(int row, int& first, int& extra) const = 0;
    // First row and further rows of the selection.
    virtual void SelectionRows(int row, int& first, int& extra) const = 0;
    virtual int RowTotal() const = 0;
    // The next (true) or previous item becomes current.
    virtual void StepSelection(bool next) = 0;
    // The item that holds `row` becomes current.
    virtual void SelectRow(int row) = 0;

    // --- the window, in pixels; logical y counts from the top of row 0
    // Fills m_rowWidth and m_rowHeight.
    virtual void MeasureRows() = 0;
    virtual int ClientHeight() const = 0;
    // Logical y shown at the top of the window.
    virtual int ScrollOffset() const = 0;
    virtual void ScrollTo(int y) = 0;
    // Moves what the window shows from logical y `y` downward by `dy` pixels (up when
    // negative), leaving the rest in place.
    virtual void ScrollBand(int y, int dy) = 0;
    // Rows first..last are to be drawn again.
    virtual void InvalidateRows(int first, int last) = 0;
    // Total size to scroll over, and the page and line steps of the scroll bars.
    virtual void SetScrollSizes(int width, int height, int page, int line) = 0;

    // --- the base's operations
    // Brings the item that holds `row` into view and repaints it and the previously current
    // item.
    virtual void ShowItem(int row);
    // `count` rows were inserted at `row`: the rows below move down and the changed rows
    // repaint.
    virtual void RowsInserted(int row, int count);
    // The row at `row` was removed: the rows below move up and the band repaints.
    virtual void RowRemoved(int row);
    // The rows of the selection repaint.
    virtual void RepaintSelection();

    void RefreshScrollSizes();
    // The first update: the row total and the current row as the subclass has them.
    void InitialRowState();
    int RowTop(int row) const { return row * m_rowHeight; }
    // Rows that meet the band top..bottom (bottom exclusive, logical units); with `partial`
    // a row that only touches it counts. last is -1 for an empty list.
    void RowsInRect(int top, int bottom, int& first, int& last, bool partial) const;
    // The last row that can be shown: rows below it would lie beyond the largest coordinate.
    int MaxRow() const;
    // The row under logical y, or -1 when it lies past the last row.
    int RowAt(int y) const;

    // Keys the base handles; any other goes to the window's default processing.
    enum class RowKey { PageUp, PageDown, Home, End, Up, Down };
    void OnRowKey(RowKey key);
    // A click at logical y selects the item under it; below the last row nothing happens.
    void OnRowClick(int y);

    // The view shows its current item as focused.
    bool m_hasFocus = false;
    int m_rowWidth = 0;
    int m_rowHeight = 1;
    // The row last drawn as current; -1 means none.
    int m_prevRow = 0;
    // The row total at the last scroll-size refresh.
    int m_rowCount = 0;
    // The row width in average character widths.
    int m_columns = 0;

private:
    void RefreshIfTotalChanged();
    // Page step of the vertical scroll: a tenth of the total height, as the scroll sizes say.
    int m_pageStep = 1;
};

} // namespace halden
