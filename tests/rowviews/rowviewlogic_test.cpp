// The window-free half of the row views, driven through a list of items and a recording window.
#include "rowviews/rowviewlogic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Items of given sizes (1 = a one-row item), rows of 10 pixels, a window of `client` pixels.
struct FakeRows : halden::RowViewLogic {
    std::vector<int> itemFirst; // per row: the first row of its item
    std::vector<int> itemExtra; // per row: the item's further rows
    int current = 0;
    int client = 50;
    int offset = 0;
    std::vector<std::pair<int, int>> invalid;
    std::vector<int> scrolls;
    int scrollHeight = -1;

    explicit FakeRows(std::vector<int> items)
    {
        for (int size : items)
            for (int i = 0; i < size; ++i) {
                itemFirst.push_back(static_cast<int>(itemFirst.size()) - i);
                itemExtra.push_back(size - 1);
            }
        m_rowHeight = 10;
    }

    int CurrentRow() const override { return current; }
    bool IsRowSelected(int row) const override { return row == current; }
    void ItemRows(int row, int& first, int& extra) const override
    {
        first = row < RowTotal() ? itemFirst[row] : row;
        extra = row < RowTotal() ? itemExtra[row] : 0;
    }
    void SelectionRows(int row, int& first, int& extra) const override { ItemRows(row, first, extra); }
    int RowTotal() const override { return static_cast<int>(itemFirst.size()); }
    void StepSelection(bool next) override { current += next ? 1 : -1; }
    void SelectRow(int row) override { current = row; }

    void MeasureRows() override { m_rowWidth = 100; }
    int ClientHeight() const override { return client; }
    int ScrollOffset() const override { return offset; }
    void ScrollTo(int y) override
    {
        offset = y;
        scrolls.push_back(y);
    }
    void ScrollBand(int, int) override {}
    void InvalidateRows(int first, int last) override { invalid.emplace_back(first, last); }
    void SetScrollSizes(int, int height, int, int) override { scrollHeight = height; }
};

TEST(RowViewLogicTest, RowsInRectCountsWholeOrTouchedRows)
{
    FakeRows rows({1, 1, 1, 1, 1}); // rows 0..4, 10 pixels each
    struct Case {
        const char* name;
        int top, bottom;
        bool partial;
        int first, last;
    } cases[] = {
        {"aligned band, whole rows", 0, 30, false, 0, 2},
        {"aligned band, touched rows", 0, 30, true, 0, 3},
        {"band inside row 1", 12, 18, true, 1, 1},
        {"cut rows at both ends are not whole", 5, 35, false, 1, 2},
        {"past the last row", 0, 500, true, 0, 4},
    };
    for (const Case& c : cases) {
        int first = -9;
        int last = -9;
        rows.RowsInRect(c.top, c.bottom, first, last, c.partial);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
    FakeRows empty({});
    int first = 0;
    int last = 0;
    empty.RowsInRect(0, 100, first, last, true);
    EXPECT_EQ(last, -1);
    empty.RefreshScrollSizes();
    EXPECT_EQ(empty.scrollHeight, 0);
    EXPECT_EQ(empty.RowAt(0), -1);
}

TEST(RowViewLogicTest, ShowItemScrollsOnlyAsFarAsNeeded)
{
    // Window of 5 rows; items: ten single rows, then an 8-row block at 10..17, then singles.
    std::vector<int> items(10, 1);
    items.push_back(8);
    items.insert(items.end(), 5, 1);
    struct Case {
        const char* name;
        int offset;
        int row;
        std::vector<int> scrolls;
    } cases[] = {
        {"item above the window: its row goes to the top", 60, 2, {20}},
        {"item below: its last row ends at the bottom", 0, 8, {40}},
        {"fully visible: no scroll", 20, 4, {}},
        {"taller than the window, first row at the top: no scroll", 100, 12, {}},
        {"taller, first row in mid-window: its end shows", 80, 10, {130}},
    };
    for (const Case& c : cases) {
        FakeRows rows(items);
        rows.InitialRowState();
        rows.offset = c.offset;
        rows.ShowItem(c.row);
        EXPECT_EQ(rows.scrolls, c.scrolls) << c.name;
    }
}

TEST(RowViewLogicTest, ShowItemRepaintsTheItemAndThePreviouslyCurrentOne)
{
    FakeRows rows({1, 3, 1});
    rows.InitialRowState(); // current row 0 is the last drawn
    rows.current = 1;
    rows.ShowItem(2);
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {0, 0}};
    EXPECT_EQ(rows.invalid, expected);
    EXPECT_EQ(rows.m_prevRow, 1);
}

TEST(RowViewLogicTest, RemovingTheLastRowRepaintsItsBand)
{
    FakeRows rows({1, 1, 1});
    rows.InitialRowState();
    // Three rows left after row 3 went: the row itself is repainted; with two left, row 2 is
    // past the end and the band above it is taken.
    rows.RowRemoved(3);
    EXPECT_EQ(rows.invalid.back(), std::make_pair(3, 3));
    rows.itemFirst.pop_back();
    rows.itemExtra.pop_back();
    rows.RowRemoved(3);
    EXPECT_EQ(rows.invalid.back(), std::make_pair(2, 2));
    EXPECT_EQ(rows.m_prevRow, 2);
}

TEST(RowViewLogicTest, KeysAndClicksSelect)
{
    FakeRows rows({1, 1, 1, 1});
    rows.OnRowKey(halden::RowViewLogic::RowKey::End);
    EXPECT_EQ(rows.current, 3);
    rows.OnRowKey(halden::RowViewLogic::RowKey::Up);
    EXPECT_EQ(rows.current, 2);
    rows.OnRowKey(halden::RowViewLogic::RowKey::Home);
    EXPECT_EQ(rows.current, 0);
    rows.OnRowClick(25);
    EXPECT_EQ(rows.current, 2);
    rows.OnRowClick(45); // below the last row
    EXPECT_EQ(rows.current, 2);
}

} // namespace
