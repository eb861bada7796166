// Speed of clearing the build files before a rebuild: a folder of N files checked against a keep
// list of N sources. Every file is kept here, so the folder stays as it is between rounds.
#include "platform/filesystem.h"
#include "platform/hostsettings.h"
#include "script/scriptstring.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void KeepEveryFileOfTheFolder(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    std::string root = (std::filesystem::temp_directory_path() / "rebuild-bench-XXXXXX").string();
    if (!::mkdtemp(root.data()))
        return state.SkipWithError("no scratch folder");
    ::setenv("HALDEN_DRIVES", ("C=" + root).c_str(), 1);
    halden::platform::reloadHostSettings();
    std::vector<std::string> keep;
    for (int i = 0; i < files; ++i) {
        const std::string name = "file" + std::to_string(i) + ".dat";
        std::ofstream(root + "/" + name) << "x";
        keep.push_back("C:\\" + name);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CScriptString("C:\\*.*").DeleteFolderFiles(keep));
    state.SetItemsProcessed(state.iterations() * files);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(KeepEveryFileOfTheFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
