// Speed of line typing: classifying and retyping a script of the largest size the views address
// (65,536 rows), a run of 40,000 single-line insertions, each of which types its own row and
// retypes below it only what it changes, and the collectors writing 8,000 files into one group.
#include "benchgoals.h"
#include "generators/collectedfilewriter.h"
#include "generators/delphicollector.h"
#include "generators/runtimecollector.h"
#include "platform/hostsettings.h"
#include "platform/registry.h"
#include "script/haldendoc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
            doc.InsertLine(MixedLines[i % MixedLines.size()], CommandType::None);
        benchmark::DoNotOptimize(doc.GetLineCount());
    }
    state.SetItemsProcessed(state.iterations() * Insertions);
}
BENCHMARK(InsertLines)->Unit(benchmark::kMillisecond);

constexpr int CollectedFiles = 8000;

// The Visual Basic collector's writer, as Collect VB Files ends, with 8,000 files of distinct
// names in one group.
void CollectIntoOneGroup(benchmark::State& state)
{
    constexpr int Files = CollectedFiles;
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

// The Delphi collector as Collect Delphi Files runs it, on an application with 8,000 help files,
// which all go into the group of help files. The files exist, in a scratch folder mapped as C:.
void CollectDelphiHelpFiles(benchmark::State& state)
{
    namespace fs = std::filesystem;
    std::string root = (fs::temp_directory_path() / "script-bench-XXXXXX").string();
    if (!::mkdtemp(root.data()))
        return state.SkipWithError("no scratch folder");
    ::setenv("HALDEN_DRIVES", ("C=" + root).c_str(), 1);
    halden::platform::reloadHostSettings();
    fs::create_directories(root + "/APP");
    std::ofstream(root + "/APP/APP.EXE") << "MZ";
    std::vector<std::string> help;
    for (int i = 0; i < CollectedFiles; ++i) {
        const std::string name = "HELP" + std::to_string(i) + ".HLP";
        std::ofstream(root + "/APP/" + name) << "help";
        help.push_back("C:\\APP\\" + name);
    }
    halden::platform::Registry registry; // no Delphi key: the root folder's fallback
    halden::Vocabulary vocabulary;
    for (auto _ : state) {
        CHaldenDoc doc(vocabulary);
        halden::CDelphiCollector collector(doc, "C:\\APP\\APP.EXE", registry);
        collector.SetHelpFiles(help);
        collector.SetActiveXFiles({}, {});
        collector.SetVclFiles({});
        collector.BuildAliasLines(nullptr);
        collector.Run();
        benchmark::DoNotOptimize(doc.GetLineCount());
    }
    state.SetItemsProcessed(state.iterations() * CollectedFiles);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
BENCHMARK(CollectDelphiHelpFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return halden::runBenchmarksWithGoals(argc, argv,
                                          {{"InsertLines", 1.0}, {"CollectIntoOneGroup", 1.0},
                                           {"CollectDelphiHelpFiles", 1.0}});
}
