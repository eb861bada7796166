// Speed of the registry on a key of many values: loading an exported file with one key of
// 80,000 values, and listing them and reading each by name in another case.
#include "benchgoals.h"
#include "platform/registry.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace halden::platform;

// Value names run from Value0 to Value(values-1), so a reader can rebuild each one from its index;
// index 7 gives the name Value7 with the text data 7.
std::string exportOfManyValues(int values)
{
    std::string text = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Sample]\r\n";
    for (int i = 0; i < values; ++i)
        text += "\"Value" + std::to_string(i) + "\"=\"data " + std::to_string(i) + "\"\r\n";
    return text;
}

void LoadKeyOfManyValues(benchmark::State& state)
{
    const auto values = static_cast<int>(state.range(0));
    const std::string text = exportOfManyValues(values);
    for (auto _ : state) {
        // A fresh registry each round makes every load fill an empty key; a shared one would
        // already hold these names from the second round on.
        Registry registry;
        benchmark::DoNotOptimize(registry.load(text));
    }
    state.SetItemsProcessed(state.iterations() * values);
}
BENCHMARK(LoadKeyOfManyValues)->Arg(80000)->Unit(benchmark::kMillisecond);

void ReadKeyOfManyValues(benchmark::State& state)
{
    const auto values = static_cast<int>(state.range(0));
    Registry registry;
    registry.load(exportOfManyValues(values));
    for (auto _ : state) {
        RegKey key = 0;
        registry.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SAMPLE", key);
        std::string name;
        // The index counts up from 0 until the call returns something other than ERROR_SUCCESS, so
        // the listing needs no count beforehand.
        for (std::uint32_t i = 0; registry.enumValue(key, i, name, 256, nullptr) == ERROR_SUCCESS; ++i)
            benchmark::DoNotOptimize(name);
        std::string data;
        for (int i = 0; i < values; ++i)
            benchmark::DoNotOptimize(registry.queryValueEx(key, "VALUE" + std::to_string(i), nullptr, data, 256));
        registry.closeKey(key);
    }
    // An item is one value both listed and read by name, so 80,000 items stand for about 160,000
    // calls.
    state.SetItemsProcessed(state.iterations() * values);
}
BENCHMARK(ReadKeyOfManyValues)->Arg(80000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The goal is keyed by function name, slash and argument, so it must change together with the
    // Arg above.
    return halden::runBenchmarksWithGoals(argc, argv, {{"LoadKeyOfManyValues/80000", 1.0}});
}
