// CRowView: the scrolling window of fixed-height rows that the palette and the script view
// derive from. It paints only the rows that meet the repainted area, moves the rest of the
// window by scrolling its pixels, and turns keys and clicks into selections; the decisions are
// RowViewLogic's.
#pragma once

#include "rowviews/printlayout.h"
#include "rowviews/rowviewlogic.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <string>
#include <vector>

class QPainter;
class QPrinter;

class CRowView : public QAbstractScrollArea, public halden::RowViewLogic {
    Q_OBJECT
public:
    explicit CRowView(QWidget* parent = nullptr);

    // The first update (also run again by every New and Open).
    virtual void OnInitialUpdate();

    // The other row view of the window: each drops the other's focus flag when it takes the
    // focus. Not owned.
    void SetOtherView(CRowView* other) { m_otherView = other; }
    // The view no longer shows its current item as focused.
    void DropFocusFlag();

    // The row's band as PaintRow sees it: window y, x from the left end of the rows.
    QRect RowRect(int row) const;
    // Width of a row's band from the left end of the rows to the window's right edge.
    int BandWidth() const;

    // --- the subclass paints and measures
    // Row width and height for the window's font metrics.
    virtual void RowSize(int& width, int& height) const = 0;
    // Draws one row with its top at window y `y`; `selected` marks the current item.
    virtual void PaintRow(QPainter& dc, int row, int y, bool selected, bool fill) = 0;

    // --- printing: every printed line of the view, in pages with a heading and a rule
    // The print dialog on `printer`; false when it was cancelled.
    bool OnPreparePrinting(QPrinter& printer);
    // Measures the page in the printer font and builds the page table; the page count.
    int OnBeginPrinting(QPainter& dc);
    // Prints page `page` (from 1): heading, rule, then the page's lines.
    void OnPrint(QPainter& dc, int page);
    void OnEndPrinting();
    // The whole page loop on `printer`, as Print and the preview run it; the pages printed.
    int PrintPages(QPrinter& printer);
    // The subclass's printed lines (PrintedText of each line) and the heading's path and title.
    virtual std::vector<std::string> PrintedLines() const { return {}; }
    virtual std::string PrintPath() const { return {}; }
    virtual std::string PrintTitle() const { return {}; }

    // RowViewLogic: the window
    void MeasureRows() override;
    int ClientHeight() const override;
    int ScrollOffset() const override;
    void ScrollTo(int y) override;
    void ScrollBand(int y, int dy) override;
    void InvalidateRows(int first, int last) override;
    void SetScrollSizes(int width, int height, int page, int line) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    // Logical y of a window point.
    int LogicalY(int windowY) const { return windowY + ScrollOffset(); }

    // The subclass's screen font, made by its constructor.
    QFont m_font;
    CRowView* m_otherView = nullptr;

    // The printing state, valid from OnBeginPrinting to OnEndPrinting.
    int m_linesPerPage = 0;     // L, the line heights a page is given
    int m_printColumns = 0;     // characters per printed line, 85 or 116
    int m_printLineHeight = 0;  // lh, device units
    int m_printLeft = 0;        // left margin, device units
    int m_printTextWidth = 0;   // width of a full printed line, device units
    std::vector<std::string> m_printedLines;
    std::vector<int> m_subLineCounts;
    std::vector<halden::PrintPageEntry> m_pageTable;

private:
    void PrintHeading(QPainter& dc, int page);
    void PrintPage(QPainter& dc, int page);
    // Writes `text` at (m_printLeft, y), tabs advancing to the next average character width;
    // then y grows by lh.
    void PrintTextLine(QPainter& dc, int& y, const std::string& text);

    int m_totalHeight = 0;
};
