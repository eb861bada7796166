// Speed of line typing: classifying and retyping a script of the largest size the views address
// (65,536 rows), and a run of 40,000 single-line insertions, each of which types its own row and
// retypes below it only what it changes.
#include "generators/collectedfilewriter.h"
#include "generators/runtimecollector.h"
#include "platform/registry.h"
#include "script/haldendoc.h"

#include <benchmark/benchmark.h>

namespace {

// A mix of what editors and generators write: one-line commands, IF levels, blocks, prompts,
// alias lines and remarks, in an order where neighbouring keywords mostly differ.
const std::vector<std::string> MixedLines = {
    "TITLE: \"Sample Application\"",
    "DEFAULTDIR: C:\\SAMPLE",
    "FILE: \"$DEFAULTDIR$\\sample.exe\", overwrite=newer, source=C:\\BUILD\\sample.exe",
    "IF CPU() > 3",
    "FILE: \"$WINSYSDIR$\\ctl3d.dll\", overwrite=older",
    "ELSE",
    "RUNATEXIT: \"$DEFAULTDIR$\\setup.exe\"",
    "ENDIF",
    "BEGINGROUP \"Optional parts\"",
    "FILE: \"$DEFAULTDIR$\\help.hlp\"",
    "ENDGROUP",
    "WINITEM: \"Sample\", \"$DEFAULTDIR$\\sample.exe\"",
    "REM the runtime follows",
    "OkPrompt: \"OK\"",
    "IF $ASK1$ = \"Y\"",
    "SHORTCUT: \"Sample\", \"$DEFAULTDIR$\\sample.exe\"",
    "ENDIF",
    "BEGINREGISTRY",
    "KEY: HKEY_LOCAL_MACHINE\\Software\\Sample",
    "VALUE: \"Path\", \"$DEFAULTDIR$\"",
    "ENDREGISTRY",
    "ASK1: \"Your name\"",
    "SUBTITLE: \"Version 2\"",
    "INIFILE: \"win.ini\", \"Sample\", \"Path\", \"$DEFAULTDIR$\"",
    "",
    "POPMESSAGE",
    "Installing the sample.",
    "ENDPOP",
    "PROGRESSBAR: on",
};

std::vector<std::string> mixedScript(std::size_t rows)
{
    std::vector<std::string> script;
    script.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i)
        script.push_back(MixedLines[i % MixedLines.size()]);
    return script;
}

constexpr std::size_t LargestScript = 65536;

void ClassifyLines(benchmark::State& state)
{
    halden::Vocabulary vocabulary;
    const std::vector<std::string> script = mixedScript(LargestScript);
    for (auto _ : state)
        for (const std::string& line : script)
            benchmark::DoNotOptimize(vocabulary.classify(line));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(ClassifyLines)->Unit(benchmark::kMillisecond);

void RebuildLineTypes(benchmark::State& state)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines(mixedScript(LargestScript));
    for (auto _ : state) {
        doc.RebuildLineTypes();
        benchmark::DoNotOptimize(doc.IfDepths().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LargestScript));
}
BENCHMARK(RebuildLineTypes)->Unit(benchmark::kMillisecond);

void InsertLines(benchmark::State& state)
{
    constexpr int Insertions = 40000;
    halden::Vocabulary vocabulary;
    for (auto _ : state) {
        CHaldenDoc doc(vocabulary);
        for (int i = 0; i < Insertions; ++i)
            doc.InsertLine(MixedLines[i % MixedLines.size()], 0);
        benchmark::DoNotOptimize(doc.GetLineCount());
    }
    state.SetItemsProcessed(state.iterations() * Insertions);
}
BENCHMARK(InsertLines)->Unit(benchmark::kMillisecond);

// A collector writing 8,000 files of distinct names into one group.
void CollectIntoOneGroup(benchmark::State& state)
{
    constexpr int Files = 8000;
    halden::platform::Registry registry;
    CRuntimeCollector collector(registry);
    collector.m_groups[0].push_back("REM Runtime files");
    for (int i = 0; i < Files; ++i)
        collector.m_groups[1].push_back("C:\\RUNTIME\\FILE" + std::to_string(i) + ".DLL");
    collector.m_systemBoundary = 1;
    halden::Vocabulary vocabulary;
    for (auto _ : state) {
        CHaldenDoc doc(vocabulary);
        halden::WriteVbGroups(doc, collector);
        benchmark::DoNotOptimize(doc.GetLineCount());
    }
    state.SetItemsProcessed(state.iterations() * Files);
}
BENCHMARK(CollectIntoOneGroup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
