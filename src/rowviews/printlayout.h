// The printed form of a row view, without a printer: how many characters a printed line holds,
// how many lines a page is given, how each script line is cut into sub-lines, which sub-lines
// each page prints, and the heading text. The view measures the printer and draws; every
// number in between comes from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halden {

// The tabs a line at IF depth `depth` is shown and printed with: one per depth, none from
// depth 20 on.
std::size_t IndentTabs(int depth);

// The rulers whose width in the printer font is a printed line's width: 85 characters on
// portrait paper, 116 on landscape.
inline constexpr std::string_view kPrintRuler85 =
    "---------1---------2---------3---------4---------5---------6---------7---------8-----";
inline constexpr std::string_view kPrintRuler116 =
    "---------1---------2---------3---------4---------5---------6---------7---------8---------9---------0---------1------";

// One page of the page table: where it starts and how many printed lines it holds.
struct PrintPageEntry {
    int firstLine = 0;    // script line of the page's first printed line
    int firstSubLine = 0; // sub-line of that script line
    int lineCount = 0;    // printed lines on the page
    bool operator==(const PrintPageEntry&) const = default;
};

// 85 when the page is narrower than it is high (portrait), else 116.
int PrintColumns(int horizontalResolution, int verticalResolution);
// L, the line heights a page is given: (vertical resolution - 7 lh) / lh, at least 2 so that a
// page always holds a line however small the page or large the font.
int LinesPerPage(int verticalResolution, int lineHeight);

// The printed text of a script line: a tab per IF depth (none from depth 20 on), then the line
// without trailing blanks and tabs; a line break held in a row prints as a blank.
std::string PrintedText(std::string_view line, int depth);
// Sub-line `sub` of a printed text: `columns` characters from sub x columns (fewer at its end).
std::string PrintSubLine(std::string_view printed, int sub, int columns);
// Sub-lines of each printed text: max(1, ceil(length / columns)).
std::vector<int> CountPrintLines(const std::vector<std::string>& printed, int columns);

// The pages: each holds L - 1 printed lines, the last the rest; a page may begin inside a
// script line. No lines at all give one page without lines.
std::vector<PrintPageEntry> BuildPageTable(const std::vector<int>& subLineCounts, int linesPerPage);

// The heading: the path, or the title when the path is longer than 68 characters, padded with
// blanks so that it and "Page N" are `columns` characters together. A text too long for that
// is cut at its end, leaving one blank before the page text.
std::string PrintHeadingText(std::string_view path, std::string_view title, int page, int columns);

} // namespace halden
