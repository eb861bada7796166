// The script view on a script of 65,536 rows: opening the file into the document and the view,
// and repainting the view, which paints only the rows it shows (counted as rows_painted against
// rows_visible). Printing every page of 4,096 to 65,536 rows to a PDF file, in pages per second,
// which stay the same however long the script, and the print preview until it is shown.
#include "app/scriptdocument.h"
#include "benchgoals.h"
#include "app/splitter2.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "rowviews/cfgview.h"
#include "script/haldendoc.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 65536;

// The script view, counting the rows it paints.
class CountingCfgView : public CCfgView {
public:
    using CCfgView::CCfgView;
    void PaintRow(QPainter& dc, int row, int y, bool selected, bool fill) override
    {
        ++painted;
        CCfgView::PaintRow(dc, row, y, selected, fill);
    }
    long painted = 0;
};

struct Window {
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CScriptDocument document {doc};
    CSplitter2 splitter {doc};
    CountingCfgView* view = new CountingCfgView(doc, splitter, &splitter);

    Window()
    {
        doc.SetEditorPane(&splitter);
        splitter.CreateStatic(view, 500, CommandType::IntroScreen);
        splitter.resize(900, 800);
        splitter.show();
        QApplication::processEvents();
    }
};

// Rows of FILE lines in IF blocks of eight.
std::vector<std::string> scriptRows(int count)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 8 == 0 ? "IF CPU() > 3" : i % 8 == 7 ? "ENDIF" : "FILE: \"C:\\app\\file" + std::to_string(i) + ".exe\"");
    return rows;
}

std::string largeScriptPath()
{
    const std::string path = halden::platform::temporaryFolder() + "halden-bench-65536.cfg";
    std::string bytes;
    for (const std::string& row : scriptRows(kRows)) {
        if (!bytes.empty())
            bytes += "\r\n";
        bytes += row;
    }
    halden::platform::writeFileAtomic(path, bytes);
    return path;
}

void BM_OpenLargeScript(benchmark::State& state)
{
    const std::string path = largeScriptPath();
    Window window;
    for (auto _ : state) {
        window.document.OnOpenDocument(path);
        benchmark::DoNotOptimize(window.doc.GetLineCount());
    }
    state.counters["rows"] = window.doc.GetLineCount();
}
BENCHMARK(BM_OpenLargeScript)->Unit(benchmark::kMillisecond);

void BM_RepaintLargeScript(benchmark::State& state)
{
    Window window;
    window.document.OnOpenDocument(largeScriptPath());
    window.view->ScrollTo(window.view->RowTop(kRows / 2));
    QApplication::processEvents();
    long repaints = 0;
    window.view->painted = 0;
    for (auto _ : state) {
        window.view->viewport()->repaint();
        ++repaints;
    }
    state.counters["rows_painted"] = static_cast<double>(window.view->painted) / static_cast<double>(repaints);
    state.counters["rows_visible"] =
        static_cast<double>(window.view->viewport()->height()) / window.view->m_rowHeight;
}
BENCHMARK(BM_RepaintLargeScript)->Unit(benchmark::kMicrosecond);

// Pasting 64 or 4,096 rows with IF blocks after the first row of 65,536, with the paint that
// follows: the rows below all move one level in and out again.
void BM_PasteIntoLargeScript(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    Window window;
    window.document.OnOpenDocument(largeScriptPath());
    std::vector<std::string> clip;
    for (std::size_t i = 0; i < rows; ++i)
        clip.push_back(i % 8 == 7 ? "IF CPU() > 3" : i % 8 == 0 ? "ENDIF" : "FILE: \"C:\\app\\pasted.exe\"");
    for (auto _ : state) {
        state.PauseTiming();
        window.document.OnOpenDocument(largeScriptPath());
        window.doc.SelectLine(0);
        window.doc.SetClipboard(clip);
        QApplication::processEvents();
        state.ResumeTiming();
        window.doc.PasteLines();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.doc.GetLineCount();
}
BENCHMARK(BM_PasteIntoLargeScript)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

// A4 portrait at the printer's high resolution, into a PDF file in `folder`.
void preparePdfPrinter(QPrinter& printer, const QTemporaryDir& folder)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("script.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Every page of a script of state.range(0) rows printed to a PDF file.
void BM_PrintScript(benchmark::State& state)
{
    Window window;
    window.doc.SetAllLines(scriptRows(static_cast<int>(state.range(0))));
    window.document.SetPathName("C:\\Scripts\\printed.cfg");
    window.view->SetPrintDocument(&window.document);
    const QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, folder);
        pages = window.view->PrintPages(printer);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
// Counted by the median of three runs: the largest takes one iteration of seconds, which a busy
// moment of the machine would otherwise decide.
BENCHMARK(BM_PrintScript)->Arg(4096)->Arg(16384)->Arg(65536)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// File > Print Preview until the preview window is shown with its pages: it is closed as soon as
// its event loop runs.
void BM_PrintPreviewShown(benchmark::State& state)
{
    Window window;
    window.doc.SetAllLines(scriptRows(static_cast<int>(state.range(0))));
    window.view->SetPrintDocument(&window.document);
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QTimer::singleShot(0, [] {
            if (QWidget* preview = QApplication::activeModalWidget())
                preview->close();
        });
        window.view->OnFilePrintPreview(printer);
    }
}
BENCHMARK(BM_PrintPreviewShown)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return halden::runBenchmarksWithGoals(
        argc, argv, {{"BM_PasteIntoLargeScript/64", 0.05}, {"BM_PasteIntoLargeScript/4096", 1.0}},
        {{{"BM_PrintScript/4096", "BM_PrintScript/16384", "BM_PrintScript/65536"}, "pages_per_second", 1.5}});
}
