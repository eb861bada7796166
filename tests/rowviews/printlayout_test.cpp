// The printed form's arithmetic without a printer: columns and lines per page, sub-lines, the
// page table at and around page boundaries, and the heading.
#include "rowviews/printlayout.h"

#include <gtest/gtest.h>

using halden::BuildPageTable;
using halden::PrintPageEntry;

namespace {

TEST(PrintLayout, ColumnsLinesAndPrintedText)
{
    EXPECT_EQ(halden::PrintColumns(4960, 7016), 85);
    EXPECT_EQ(halden::PrintColumns(7016, 4960), 116);
    EXPECT_EQ(halden::kPrintRuler85.size(), 85u);
    EXPECT_EQ(halden::kPrintRuler116.size(), 116u);
    EXPECT_EQ(halden::LinesPerPage(1000, 20), 43);
    // A page too small for a line still holds one.
    EXPECT_EQ(halden::LinesPerPage(100, 20), 2);
    EXPECT_EQ(halden::PrintedText("IF x \t ", 2), "\t\tIF x");
    EXPECT_EQ(halden::PrintedText("deep", 25), "deep");
    EXPECT_EQ(halden::PrintedText("a\r\nb", 0), "a  b");
    EXPECT_EQ(halden::CountPrintLines({"", "abc", std::string(10, 'x'), std::string(11, 'x')}, 5),
              (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(halden::PrintSubLine("abcdefghijk", 2, 5), "k");
    EXPECT_EQ(halden::PrintSubLine("abc", 1, 5), "");
}

TEST(PrintLayout, PageTable)
{
    struct Case {
        const char* name;
        std::vector<int> counts;
        int linesPerPage;
        std::vector<PrintPageEntry> pages;
    };
    const Case cases[] = {
        {"no lines: one empty page", {}, 5, {{0, 0, 0}}},
        {"exactly L - 1 lines: one page", {1, 1, 1, 1}, 5, {{0, 0, 4}}},
        {"L lines: two pages", {1, 1, 1, 1, 1}, 5, {{0, 0, 4}, {4, 0, 1}}},
        {"a long line crosses the boundary", {1, 1, 5, 1}, 5, {{0, 0, 4}, {2, 2, 4}}},
        {"a page begins on a line's last sub-line", {3, 3}, 5, {{0, 0, 4}, {1, 1, 2}}},
        {"a page ends on a line's last sub-line", {2, 2, 1}, 5, {{0, 0, 4}, {2, 0, 1}}},
        {"L below 2 still gives one line a page", {1, 1}, 1, {{0, 0, 1}, {1, 0, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildPageTable(c.counts, c.linesPerPage), c.pages) << c.name;
        // Every sub-line is on exactly one page.
        int total = 0, printed = 0;
        for (int n : c.counts)
            total += n;
        for (const PrintPageEntry& page : BuildPageTable(c.counts, c.linesPerPage))
            printed += page.lineCount;
        EXPECT_EQ(printed, total) << c.name;
    }
}

TEST(PrintLayout, Heading)
{
    const std::string path68 = "C:\\" + std::string(59, 'p') + "\\a.cfg";
    ASSERT_EQ(path68.size(), 68u);
    const std::string heading = halden::PrintHeadingText(path68, "a.cfg", 3, 85);
    EXPECT_EQ(heading.size(), 85u);
    EXPECT_EQ(heading.substr(0, 68), path68);
    EXPECT_EQ(heading.substr(79), "Page 3");
    EXPECT_EQ(halden::PrintHeadingText(path68 + "x", "a.cfgx", 12, 85), "a.cfgx" + std::string(72, ' ') + "Page 12");
    EXPECT_EQ(halden::PrintHeadingText("", "", 1, 85), std::string(79, ' ') + "Page 1");
    // A title too long for the line is cut, leaving a blank before the page text.
    const std::string cut = halden::PrintHeadingText(std::string(70, 'x'), std::string(90, 't'), 2, 85);
    EXPECT_EQ(cut, std::string(78, 't') + " Page 2");
}

} // namespace
