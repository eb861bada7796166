// The console reporter, remembering the wall time of every run for the goals after the table.
#include "benchgoals.h"

#include <benchmark/benchmark.h>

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
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds.emplace(run.benchmark_name(),
                                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds; // per benchmark name, its first run's wall time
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

int runBenchmarksWithGoals(int argc, char** argv, const std::vector<TimeGoal>& goals)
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
    return 0;
}

} // namespace halden
