// A build with no window and no Qt: a BuildRequest in, Step after Step, a BuildResult out, and
// the exit code a command-line build asks for.
#include "builder/buildfixture.h"
#include "builder/headlessbuild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace halden::test;
using halden::BuildOutcome;
using halden::BuildRequest;
using halden::HeadlessBuildHost;

TEST_F(Build, AHeadlessBuildRunsFromItsRequestToItsResult)
{
    source("app.exe", "app");
    BuildRequest request;
    request.lines = {"TITLE: \"Demo\"", "FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""};
    request.buildDir = "C:\\Out";
    request.firstCapacity = request.otherCapacity = 1424560;
    request.scriptPath = "C:\\Src\\setup.cfg";
    withProgramSettings(request);

    struct Case {
        const char* name;
        bool fromCommandLine;
        bool runtimeMissing;
        BuildOutcome outcome;
        int disks;
        const char* runTarget;
        std::optional<int> exitCode;
        std::size_t boxes; // the completion box, or the missing file's
    };
    const Case cases[] = {
        {"interactive, completes", false, false, BuildOutcome::Completed, 1, "C:\\Out\\Disks\\setup.exe", {}, 1},
        {"command line, completes: exit code 1", true, false, BuildOutcome::Completed, 1,
         "C:\\Out\\Disks\\setup.exe", 1, 0},
        {"command line, gives up: exit code 1002", true, true, BuildOutcome::Stopped, 0, "", 1002, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes = {};
        if (c.runtimeMissing)
            std::filesystem::remove(host("Prog/prolog.exe"));
        request.fromCommandLine = c.fromCommandLine;
        request.windowShown = !c.fromCommandLine;
        HeadlessBuildHost headless;
        const halden::BuildResult result = halden::RunHeadlessBuild(request, headless, files);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.diskCount, c.disks);
        EXPECT_EQ(result.runTarget, c.runTarget);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(boxes.boxes().size(), c.boxes);
        EXPECT_EQ(exists("Out/Disks/setup.exe"), !c.runtimeMissing);
        EXPECT_FALSE(BuildPipeline::IsRunning());
    }

    // A second build while one lives does not start.
    const std::unique_ptr<BuildPipeline> living = BuildPipeline::Create(window, files);
    HeadlessBuildHost headless;
    EXPECT_EQ(halden::RunHeadlessBuild(request, headless, files).outcome, BuildOutcome::Stopped);
}

} // namespace
