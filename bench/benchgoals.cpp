// The console reporter, remembering the wall time of every run for the goals after the table.
#include "benchgoals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace halden {
namespace {

class GoalReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own main does.
    GoalReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                seconds.emplace(run.benchmark_name(),
                                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
                for (const auto& [name, counter] : run.counters)
                    counters.emplace(run.benchmark_name() + "/" + name, counter.value);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;  // per benchmark name, its first run's wall time
    std::map<std::string, double> counters; // per benchmark name + "/" + counter, its first run's value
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
        bool complete = !goal.benchmarks.empty();
        for (const std::string& benchmark : goal.benchmarks) {
            const auto found = reporter.counters.find(benchmark + "/" + goal.counter);
            if (found == reporter.counters.end()) {
                std::printf("%-40s not run\n", benchmark.c_str());
                complete = false;
                continue;
            }
            std::printf("%-40s %.1f %s\n", benchmark.c_str(), found->second, goal.counter.c_str());
            lowest = lowest == 0 ? found->second : std::min(lowest, found->second);
            highest = std::max(highest, found->second);
        }
        if (complete && lowest > 0)
            std::printf("%-40s highest over lowest %.2f   goal <= %.2f %s\n", goal.counter.c_str(), highest / lowest,
                        goal.maxRatio, highest <= goal.maxRatio * lowest ? "ok" : "MISSED");
        else
            std::printf("%-40s not measured over every size   goal <= %.2f\n", goal.counter.c_str(), goal.maxRatio);
    }
    return 0;
}

} // namespace halden
