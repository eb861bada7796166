// The console reporter, remembering the wall time of every run for the goals after the table.
#include "benchgoals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace halden {
namespace {

// Runs the registered benchmarks, prints the library's table and then judges goals against the
// measured figures. The reporter files times and counters under the benchmark's name while the
// library runs; afterwards runBenchmarksWithGoals looks the goals up in those two maps by exact
// name. The maps must therefore be filled before they are read, and a benchmark that was not
// selected, or failed in every run, has no entry.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own main does.
    GoalReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // A repeated benchmark counts by the median of its runs, any other by its first.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median)
                continue;
            // emplace keeps the first value and the median overwrites, so the median wins in
            // whichever order they come.
            const auto put = [median](std::map<std::string, double>& values, const std::string& key, double value) {
                if (median)
                    values[key] = value;
                else
                    values.emplace(key, value);
            };
            const std::string name = goalName(run);
            // The adjusted time is per iteration in the run's own unit; dividing by the units in a
            // second gives seconds: 250 ms / 1000 = 0.25.
            put(seconds, name, run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [counterName, counter] : run.counters)
                put(counters, name + "/" + counterName, counter.value);
        }
        // The base class prints the table rows, and gets the failed runs skipped above as well.
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;  // per benchmark name, its wall time
    std::map<std::string, double> counters; // per benchmark name + "/" + counter, its value

private:
    // The name the table shows, without its repetitions ("BM_PrintScript/4096").
    static std::string goalName(const Run& run)
    {
        std::string name = run.run_name.str();
        // Drops this part up to the next slash: BM_X/4096/repeats:5/real_time becomes
        // BM_X/4096/real_time. With no later slash the count is huge and erase stops at the end of
        // the string.
        if (const std::size_t at = name.find("/repeats:"); at != std::string::npos)
            name.erase(at, name.find('/', at + 1) - at);
        return name;
    }
};

std::string shown(double seconds)
{
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

} // namespace

int runBenchmarksWithGoals(int argc, char** argv, const std::vector<TimeGoal>& goals,
                           const std::vector<SteadyRateGoal>& steadyGoals)
{
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nGoals:\n");
    for (const TimeGoal& goal : goals) {
        const auto found = reporter.seconds.find(goal.benchmark);
        if (found == reporter.seconds.end())
            std::printf("%-40s not run        goal < %s\n", goal.benchmark.c_str(), shown(goal.limitSeconds).c_str());
        else
            std::printf("%-40s %-14s goal < %-8s %s\n", goal.benchmark.c_str(), shown(found->second).c_str(),
                        shown(goal.limitSeconds).c_str(), found->second < goal.limitSeconds ? "ok" : "MISSED");
    }
    for (const SteadyRateGoal& goal : steadyGoals) {
        double lowest = 0;
        double highest = 0;
        // An empty list measures nothing, and one missing rate rules out the comparison, though
        // the rates found are still printed.
        bool complete = !goal.benchmarks.empty();
        for (const std::string& benchmark : goal.benchmarks) {
            const auto found = reporter.counters.find(benchmark + "/" + goal.counter);
            if (found == reporter.counters.end()) {
                std::printf("%-40s not run\n", benchmark.c_str());
                complete = false;
                continue;
            }
            std::printf("%-40s %.1f %s\n", benchmark.c_str(), found->second, goal.counter.c_str());
            // The first rate replaces the initial 0, which min would otherwise keep.
            lowest = lowest == 0 ? found->second : std::min(lowest, found->second);
            highest = std::max(highest, found->second);
        }
        // A lowest above 0 also keeps the division defined. Rates of 100, 80 and 90 give 1.25,
        // which misses a maxRatio of 1.2 because 100 > 96.
        if (complete && lowest > 0)
            std::printf("%-40s highest over lowest %.2f   goal <= %.2f %s\n", goal.counter.c_str(), highest / lowest,
                        goal.maxRatio, highest <= goal.maxRatio * lowest ? "ok" : "MISSED");
        else
            std::printf("%-40s not measured over every size   goal <= %.2f\n", goal.counter.c_str(), goal.maxRatio);
    }
    return 0;
}

} // namespace halden
