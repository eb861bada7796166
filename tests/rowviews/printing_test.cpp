// Printing the script view to a PDF file, read back with pdftotext -layout: the page count, the
// headings with their page numbers and the rule's page layout, long lines wrapped into
// sub-lines that follow on from one another across a page break, and the IF indentation.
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
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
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

    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("script.pdf")).toStdString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    h.script->PrintPages(printer);

    const std::vector<std::string> pages = pdfPages(pdf);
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
