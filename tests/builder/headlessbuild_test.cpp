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

// Runs complete builds and compares the BuildResult they hand back with the files on disk and the
// boxes that were shown. Some go through RunHeadlessBuild, which takes a request and returns the
// result in one call; the others use the fixture's start and run and then ask the pipeline for its
// result. Only one pipeline may live at a time, so each build has to be released before the next
// one starts. Cases in a table share one output folder, and a later case may rely on what an
// earlier one left there.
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
        // Empty when the build asks for no exit code, as in the interactive case. That differs
        // from an exit code of 0.
        std::optional<int> exitCode;
        std::size_t boxes; // the completion box, or the missing file's
    };
    // The order matters. The last case removes prolog.exe without putting it back, and it needs
    // the finished disk set of the cases before it to show that giving up leaves that set alone.
    const Case cases[] = {
        {"interactive, completes", false, false, BuildOutcome::Completed, 1, "C:\\Out\\Disks\\setup.exe", {}, 1},
        {"command line, completes: exit code 1", true, false, BuildOutcome::Completed, 1,
         "C:\\Out\\Disks\\setup.exe", 1, 0},
        {"command line, gives up: exit code 1002", true, true, BuildOutcome::Stopped, 0, "", 1002, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty recorder, since the number of boxes is checked per case.
        boxes = {};
        if (c.runtimeMissing)
            std::filesystem::remove(host("Prog/prolog.exe"));
        request.fromCommandLine = c.fromCommandLine;
        // The command-line cases run with no window shown. They then get no completion box, but a
        // missing runtime file is still reported, hence 0 boxes in the second case and 1 in the
        // third.
        request.windowShown = !c.fromCommandLine;
        // A build that gives up keeps the disk set of the one before as it was.
        const std::string before = exists("Out/Disks/setup.exe") ? contents(host("Out/Disks/setup.exe")) : "";
        HeadlessBuildHost headless;
        const halden::BuildResult result = halden::RunHeadlessBuild(request, headless, files);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.diskCount, c.disks);
        EXPECT_EQ(result.runTarget, c.runTarget);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(boxes.boxes().size(), c.boxes);
        // Holds for the build that gives up as well, because the set of the build before it is
        // still there.
        EXPECT_TRUE(exists("Out/Disks/setup.exe"));
        if (c.runtimeMissing) {
            EXPECT_EQ(contents(host("Out/Disks/setup.exe")), before);
        }
        EXPECT_FALSE(exists("Out/Disk~"));
        // The pipeline must be gone when the call returns, or the next case could not start its
        // own.
        EXPECT_FALSE(BuildPipeline::IsRunning());
    }

    // A second build while one lives does not start.
    const std::unique_ptr<BuildPipeline> living = BuildPipeline::Create(window, files);
    HeadlessBuildHost headless;
    EXPECT_EQ(halden::RunHeadlessBuild(request, headless, files).outcome, BuildOutcome::Stopped);
}

// The build reads its runtime files and its runtime bitmap from the request alone: the program's
// own folder may hold neither.
TEST_F(Build, TheRuntimeFilesAndTheBitmapComeFromTheRequest)
{
    // The script in this test has no UNINSTALL: line, and these three runtime files are enough for
    // the build to complete.
    makeHostFile("Runtime/prolog.exe", "MZ stub" + std::string(16, '\0'));
    for (const char* name : {"eng32.zpk", "cmdbox.pif"})
        makeHostFile(std::string("Runtime/") + name, std::string("stand-in ") + name);
    // With the whole program folder gone, a build that still read from it would fail instead of
    // quietly finding its files.
    std::filesystem::remove_all(host("Prog"));
    source("art.bmp", "BM the user's own picture");
    request.runtimeFolder = "C:\\Runtime\\";
    request.setupBitmap = "C:\\Src\\art.bmp";

    // The lambda works on a copy, so the fixture's own request does not take on this run's script,
    // folder and sizes.
    const halden::BuildResult result = halden::RunHeadlessBuild(
        [this] {
            BuildRequest started = request;
            started.lines = {"TITLE: \"Demo\""};
            started.buildDir = "C:\\Out";
            started.firstCapacity = started.otherCapacity = 1424560;
            return started;
        }(),
        window, files);
    EXPECT_EQ(result.outcome, BuildOutcome::Completed) << ::testing::PrintToString(texts());
    EXPECT_TRUE(result.error.text.empty());
    int count = 0;
    const auto extras = halden::test::records(contents(host("Out/Temp/Temp.zpk")), count);
    ASSERT_EQ(extras.size(), 1u);
    // The picture is stored under the fixed name backdrop.bmp, although the request names art.bmp.
    // Its bytes, checked next, show that it is the user's file.
    EXPECT_EQ(extras[0].entry.storedPathText(), "backdrop.bmp");
    EXPECT_EQ(unpacked(contents(host("Out/Temp/Temp.zpk")), false), "BM the user's own picture");
}

// A build that gives up says why in its result as its message said it: the text, the file or
// the script row it concerns, and the system's reason.
TEST_F(Build, TheResultCarriesTheMessageThatStoppedTheBuild)
{
    source("app.exe", "app");
    source("b.exe", "b");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool runtimeMissing;
        const char* textStart;
        std::string path;
        // Counts from 0 over the script lines, and -1 means that no row is concerned. In the
        // second case TITLE is row 0 and the repeated APP.000 is row 2.
        int row;
        std::error_code reason;
    };
    const Case cases[] = {
        {"a runtime file is missing", {"TITLE: \"Demo\""}, true, "Tarnwell system file", "C:\\Prog\\prolog.exe", -1, {}},
        {"two lines share a container",
         {"TITLE: \"Demo\"", "FILE: \"APP.000\", From=\"C:\\Src\\app.exe\"", "FILE: \"APP.000\", From=\"C:\\Src\\b.exe\""},
         false, "", "", 2, {}},
        {"a source that cannot be read, nobody watching",
         {"TITLE: \"Demo\"", "FILE: \"NONE.000\", From=\"C:\\Src\\none.exe\""}, false, "Cannot open file",
         "C:\\Src\\none.exe", -1, std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    fromCommandLine(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes = {};
        if (c.runtimeMissing)
            std::filesystem::remove(host("Prog/prolog.exe"));
        start(c.lines);
        run();
        // Taken by value before the reset below destroys the pipeline it comes from.
        const halden::BuildResult result = build->Result();
        build.reset();
        EXPECT_EQ(result.outcome, BuildOutcome::Stopped);
        // ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(result.error.text, boxes.boxes().back().text);
        // rfind with position 0 can match only at the start, so this is a prefix test. The rest of
        // the message may vary.
        EXPECT_EQ(result.error.text.rfind(c.textStart, 0), 0u) << result.error.text;
        EXPECT_EQ(result.error.path, c.path);
        EXPECT_EQ(result.error.row, c.row);
        // Error codes are equal only when value and category both agree, so the missing source has
        // to be reported in the generic category that make_error_code gives.
        EXPECT_EQ(result.error.reason, c.reason);
        EXPECT_EQ(result.exitCode, 1002);
        EXPECT_TRUE(result.exitAtOnce);
        // Put back so that the cases after this one stop for their own reason and not for the
        // missing stub.
        if (c.runtimeMissing)
            makeHostFile("Prog/prolog.exe", "MZ stub" + std::string(16, '\0'));
    }
}

} // namespace
