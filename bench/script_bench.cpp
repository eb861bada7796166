// Speed of line typing: classifying and retyping a script of the largest size the views address
// (65,536 rows), and a run of single-line insertions, each of which retypes the whole script.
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
    constexpr int Insertions = 10000;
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

} // namespace

BENCHMARK_MAIN();
