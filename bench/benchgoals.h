// Goals beside a benchmark program's numbers: its benchmarks run as usual, with the console
// table, and then each goal's benchmark is named with its wall time per iteration, its limit
// and whether it met it; a goal of a steady rate names its benchmarks with their rates, the
// highest over the lowest, its limit and whether it met it. A benchmark run with repetitions
// counts by the median of its runs.
#pragma once

#include <string>
#include <vector>

namespace halden {

struct TimeGoal {
    std::string benchmark; // the name as the table shows it ("LoadKeyOfManyValues/80000")
    double limitSeconds;   // wall time per iteration, less than this
};

// A rate that stays the same over the sizes of one benchmark.
struct SteadyRateGoal {
    std::vector<std::string> benchmarks; // the names as the table shows them, one per size
    std::string counter;                 // the rate counter of each ("pages_per_second")
    double maxRatio;                     // the highest rate over the lowest, at most this
};

// Initialises Google Benchmark from the command line, runs the benchmarks the command line
// selects and prints the goals; a goal whose benchmark did not run says so. Returns 0.
int runBenchmarksWithGoals(int argc, char** argv, const std::vector<TimeGoal>& goals,
                           const std::vector<SteadyRateGoal>& steadyGoals = {});

} // namespace halden
