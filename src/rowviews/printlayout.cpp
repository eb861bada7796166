// The printed form's arithmetic.
#include "rowviews/printlayout.h"

#include <algorithm>

namespace halden {

namespace {

// Works out printed text by counting characters and lines, without drawing anything. Script lines
// become printed texts, CountPrintLines finds how many sub-lines each needs, and BuildPageTable
// deals those sub-lines out to pages; PrintSubLine later cuts the same pieces by index. The
// functions share no state, so a caller must pass the same column count throughout, or cuts and
// counts disagree.
constexpr std::size_t kLongestHeadingPath = 68;

// From this IF depth on, a line is shown and printed without indentation.
constexpr int kMaxIndentDepth = 20;

} // namespace

std::size_t IndentTabs(int depth)
{
    return depth >= 0 && depth < kMaxIndentDepth ? static_cast<std::size_t>(depth) : 0;
}

int PrintColumns(int horizontalResolution, int verticalResolution)
{
    return horizontalResolution < verticalResolution ? 85 : 116;
}

int LinesPerPage(int verticalResolution, int lineHeight)
{
    if (lineHeight <= 0)
        return 2;
    // Seven line heights are kept back for the heading and margins: a page 1000 units high with
    // 10-unit lines gives 930 / 10 = 93.
    return std::max(2, (verticalResolution - 7 * lineHeight) / lineHeight);
}

std::string PrintedText(std::string_view line, int depth)
{
    std::string text(IndentTabs(depth), '\t');
    const std::size_t end = line.find_last_not_of(" \t");
    const std::string_view kept = end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
    for (char c : kept)
        text += c == '\r' || c == '\n' ? ' ' : c;
    return text;
}

std::string PrintSubLine(std::string_view printed, int sub, int columns)
{
    const std::size_t start = static_cast<std::size_t>(sub) * static_cast<std::size_t>(columns);
    if (start >= printed.size())
        return {};
    return std::string(printed.substr(start, static_cast<std::size_t>(columns)));
}

std::vector<int> CountPrintLines(const std::vector<std::string>& printed, int columns)
{
    std::vector<int> counts;
    counts.reserve(printed.size());
    for (const std::string& text : printed) {
        // Rounds up, so 200 characters in 85 columns give 284 / 85 = 3 sub-lines; columns must be
        // above zero. An empty text still takes one printed line.
        const std::size_t n = (text.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
        counts.push_back(std::max<int>(1, static_cast<int>(n)));
    }
    return counts;
}

std::vector<PrintPageEntry> BuildPageTable(const std::vector<int>& subLineCounts, int linesPerPage)
{
    const int perPage = std::max(1, linesPerPage - 1);
    std::vector<PrintPageEntry> pages;
    PrintPageEntry page;
    for (int line = 0; line < static_cast<int>(subLineCounts.size()); ++line) {
        for (int sub = 0; sub < subLineCounts[static_cast<std::size_t>(line)]; ++sub) {
            if (page.lineCount == 0) {
                page.firstLine = line;
                page.firstSubLine = sub;
            }
            if (++page.lineCount == perPage) {
                pages.push_back(page);
                page = PrintPageEntry{};
            }
        }
    }
    // A full last page was already stored and lineCount is back at 0, so no blank page follows it.
    if (page.lineCount > 0 || pages.empty())
        pages.push_back(page);
    return pages;
}

std::string PrintHeadingText(std::string_view path, std::string_view title, int page, int columns)
{
    std::string heading(path.size() > kLongestHeadingPath ? title : path);
    const std::string pageText = "Page " + std::to_string(page);
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
    if (heading.size() + pageText.size() > width) {
        // Keeps one column for the blank: at 85 columns, "Page 3" leaves 78 for a long title.
        const std::size_t room = width > pageText.size() + 1 ? width - pageText.size() - 1 : 0;
        heading.resize(std::min(heading.size(), room));
        heading += ' ';
    }
    if (heading.size() + pageText.size() < width)
        heading.append(width - heading.size() - pageText.size(), ' ');
    return heading + pageText;
}

} // namespace halden
