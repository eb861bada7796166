// Printing the script view to a PDF file, read back with pdftotext -layout: the page count, the
// headings with their page numbers and the rule's page layout, long lines wrapped into
// sub-lines that follow on from one another across a page break, and the IF indentation; a
// script of thousands of rows, every page holding the sub-lines the page breaks give it.
#include "viewharness.h"
#include "platform/restrictwarning.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using halden::testing::ViewHarness;

namespace {

// The text of a PDF file as pdftotext lays it out, one string per page.
std::vector<std::string> pdfPages(const std::string& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf + "' -";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    ::pclose(pipe);
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

std::vector<std::string> linesOf(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The view's pages printed on A4 paper at the printer's high resolution, as pdftotext reads them.
std::vector<std::string> printedPages(ViewHarness& h, QPageLayout::Orientation orientation)
{
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("script.pdf")).toStdString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    h.script->PrintPages(printer);
    return pdfPages(pdf);
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(Printing, AScriptLongerThanAPageGoesToPdfInPagesWithHeadingsAndSubLines)
{
    ViewHarness h;
    std::vector<std::string> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back("REM row " + std::to_string(i));
    rows.push_back("IF CPU() > 3");
    rows.push_back("REM inside");
    std::string longLine = "REM ";
    for (int i = 0; longLine.size() < 200; ++i)
        longLine += "w" + std::to_string(i) + "-";
    rows.push_back(longLine);
    rows.push_back("ENDIF");
    for (int i = 60; i < 120; ++i)
        rows.push_back("REM row " + std::to_string(i));
    h.Load(rows);
    h.scriptDoc.SetPathName("C:\\Scripts\\printed.cfg");
    h.script->SetPrintDocument(&h.scriptDoc);

    const std::vector<std::string> pages = printedPages(h, QPageLayout::Portrait);
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> body;
    std::size_t fullPage = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> lines = linesOf(pages[p]);
        ASSERT_FALSE(lines.empty());
        const std::string heading = trimmed(lines[0]);
        EXPECT_EQ(heading.rfind("C:\\Scripts\\printed.cfg", 0), 0u) << heading;
        const std::string pageText = "Page " + std::to_string(p + 1);
        EXPECT_EQ(heading.substr(heading.size() - pageText.size()), pageText);
        if (p == 0) {
            fullPage = lines.size() - 1;
        } else if (p + 1 < pages.size()) {
            EXPECT_EQ(lines.size() - 1, fullPage) << "every page but the last holds L - 1 lines";
        }
        body.insert(body.end(), lines.begin() + 1, lines.end());
    }
    // 123 rows, the long one in three sub-lines of at most 85 characters.
    ASSERT_EQ(body.size(), rows.size() + 2);
    EXPECT_EQ(pages.size(), (body.size() + fullPage - 1) / fullPage);
    std::size_t at = 0;
    while (at < body.size() && trimmed(body[at]) != "IF CPU() > 3")
        ++at;
    ASSERT_LT(at + 4, body.size());
    EXPECT_EQ(trimmed(body[at + 2]) + trimmed(body[at + 3]) + trimmed(body[at + 4]), longLine);
    EXPECT_EQ(trimmed(body[at + 2]).size(), 84u) << "85 characters, one of them the IF's tab";
    // The line inside the IF stands one character further in than the IF itself.
    const auto indent = [](const std::string& line) { return line.find_first_not_of(' '); };
    EXPECT_EQ(indent(body[at + 1]), indent(body[at]) + 1);
    EXPECT_EQ(indent(body[at + 5]), indent(body[at]));
}
HALDEN_STRING_RESTRICT_END

// 3,000 rows in IF blocks two deep, every seventh a remark of up to four sub-lines, so that
// pages begin inside rows. The sub-lines are worked out here from the rows: a tab per IF
// depth, then the row, cut every `columns` characters. Page 1 gives the lines a page holds
// (which depends on the printer font); every page must then hold the next that many sub-lines,
// the last the rest.
TEST(Printing, EveryPageOfALongScriptHoldsTheSubLinesItsPageBreaksGiveIt)
{
    std::vector<std::string> rows;
    std::vector<int> depths;
    int depth = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i % 200 == 1 || i % 40 == 2) {
            rows.push_back("IF $ASK1$ = \"Y" + std::to_string(i) + "\"");
            depths.push_back(depth++);
        } else if (i % 200 == 199 || i % 40 == 38) {
            rows.push_back("ENDIF");
            depths.push_back(--depth);
        } else if (i % 7 == 0) {
            std::string remark = "REM long remark " + std::to_string(i);
            for (int k = 0; k < i % 5 * 15; ++k)
                remark += " w" + std::to_string(k);
            rows.push_back(remark);
            depths.push_back(depth);
        } else {
            rows.push_back("FILE: \"C:\\app\\file" + std::to_string(i) + ".exe\"");
            depths.push_back(depth);
        }
    }
    ASSERT_EQ(depth, 0);

    const struct {
        const char* name;
        QPageLayout::Orientation orientation;
        std::size_t columns;
    } cases[] = {
        {"portrait", QPageLayout::Portrait, 85},
        {"landscape", QPageLayout::Landscape, 116},
    };
    for (const auto& c : cases) {
        std::vector<std::string> subLines;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string printed = std::string(static_cast<std::size_t>(depths[row]), '\t') + rows[row];
            for (std::size_t start = 0; start < printed.size(); start += c.columns)
                subLines.push_back(trimmed(printed.substr(start, c.columns)));
        }
        ASSERT_GT(subLines.size(), rows.size()) << c.name;

        ViewHarness h;
        h.Load(rows);
        ASSERT_EQ(std::vector<int>(h.doc.IfDepths().begin(), h.doc.IfDepths().end()), depths);
        const std::vector<std::string> pages = printedPages(h, c.orientation);
        ASSERT_FALSE(pages.empty()) << c.name;
        const std::size_t perPage = linesOf(pages[0]).size() - 1;
        ASSERT_GT(perPage, 10u) << c.name;
        ASSERT_EQ(pages.size(), (subLines.size() + perPage - 1) / perPage) << c.name;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string> lines = linesOf(pages[p]);
            ASSERT_FALSE(lines.empty()) << c.name << " page " << p + 1;
            const std::string heading = trimmed(lines[0]);
            EXPECT_EQ(heading, "Page " + std::to_string(p + 1)) << c.name;
            std::vector<std::string> body;
            for (auto line = lines.begin() + 1; line != lines.end(); ++line)
                body.push_back(trimmed(*line));
            const auto first = subLines.begin() + static_cast<std::ptrdiff_t>(p * perPage);
            const auto last = subLines.begin() + static_cast<std::ptrdiff_t>(std::min(subLines.size(), (p + 1) * perPage));
            EXPECT_EQ(body, std::vector<std::string>(first, last)) << c.name << " page " << p + 1;
        }
    }
}

TEST(Printing, AnEmptyScriptPrintsOnePageWithItsHeading)
{
    ViewHarness h;
    h.Load({});
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("empty.pdf")).toStdString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageOrientation(QPageLayout::Landscape);
    h.script->PrintPages(printer);
    const std::vector<std::string> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(linesOf(pages[0]).size(), 1u);
    EXPECT_EQ(trimmed(linesOf(pages[0])[0]), "Page 1");
}

} // namespace
