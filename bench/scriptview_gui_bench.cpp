// The script view on a script of 65,536 rows: opening the file into the document and the view,
// and repainting the view, which paints only the rows it shows (counted as rows_painted against
// rows_visible).
#include "app/scriptdocument.h"
#include "benchgoals.h"
#include "app/splitter2.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "rowviews/cfgview.h"
#include "script/haldendoc.h"

#include <QApplication>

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

std::string largeScriptPath()
{
    const std::string path = halden::platform::temporaryFolder() + "halden-bench-65536.cfg";
    std::string bytes;
    for (int i = 0; i < kRows; ++i) {
        if (i > 0)
            bytes += "\r\n";
        bytes += i % 8 == 0 ? "IF CPU() > 3" : i % 8 == 7 ? "ENDIF" : "FILE: \"C:\\app\\file" + std::to_string(i) + ".exe\"";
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
    std::vector<CommandType> types;
    for (std::size_t i = 0; i < rows; ++i) {
        clip.push_back(i % 8 == 7 ? "IF CPU() > 3" : i % 8 == 0 ? "ENDIF" : "FILE: \"C:\\app\\pasted.exe\"");
        types.push_back(window.doc.GetCommandType(clip.back()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        window.document.OnOpenDocument(largeScriptPath());
        window.doc.SelectLine(0);
        window.doc.SetClipboard(clip, types);
        QApplication::processEvents();
        state.ResumeTiming();
        window.doc.PasteLines();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.doc.GetLineCount();
}
BENCHMARK(BM_PasteIntoLargeScript)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return halden::runBenchmarksWithGoals(
        argc, argv, {{"BM_PasteIntoLargeScript/64", 0.05}, {"BM_PasteIntoLargeScript/4096", 1.0}});
}
