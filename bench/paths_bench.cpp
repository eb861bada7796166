// Speed of Windows-path lookups in a folder that fills up: a build creates one container after
// another in the same folder, each create a name the folder does not hold yet, and then opens
// them by names in another case. The time per file should not grow with the number of files.
#include "platform/filesystem.h"
#include "platform/hostsettings.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace halden::platform;

// A scratch folder mapped as drive C:, removed afterwards.
class ScratchDrive {
public:
    ScratchDrive()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "paths-bench-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        ::setenv("HALDEN_DRIVES", ("C=" + m_root).c_str(), 1);
        reloadHostSettings();
    }
    ~ScratchDrive()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

private:
    std::string m_root;
};

void CreateAndReopenFiles(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScratchDrive drive;
        for (int i = 0; i < files; ++i)
            benchmark::DoNotOptimize(File::open("C:\\Temp" + std::to_string(i) + ".zpk", File::Mode::Create));
        for (int i = 0; i < files; ++i)
            benchmark::DoNotOptimize(hostPathOf("C:\\TEMP" + std::to_string(i) + ".ZPK"));
    }
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(CreateAndReopenFiles)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
