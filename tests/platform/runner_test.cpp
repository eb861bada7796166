// Starting programs as argument lists: the Run command's runner and the help viewer, each a
// small script here that writes the arguments it got into a file.
#include "platform/runner.h"

#include "hostfolder.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <chrono>
#include <thread>

using namespace halden::platform;

// Runs programs through shell scripts that stand in for the real runner and viewer, on the scratch
// host folder of HostFolder. A test points an environment variable at a script, calls
// reloadHostSettings so that the change takes effect, and starts the program. The start returns
// before the script is done, so awaitFile polls for the record the script leaves. Message boxes go
// to `boxes` for the whole life of the fixture, so the tests can count them.
class RunnerTest : public HostFolder {
protected:
    // A script that writes its arguments, one a line, into `record`.
    std::string recorderScript(const std::string& name, const std::string& record)
    {
        // The script writes to a .part file and renames it at the end. awaitFile looks only for
        // the file's existence, so without the rename it could read a half-written record. The
        // single quotes mean `record` must not contain one itself.
        makeHostFile("bin/" + name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record +
                                        ".part'\nmv '" + record + ".part' '" + record + "'\n");
        ::chmod(host("bin/" + name).c_str(), 0755);
        return host("bin/" + name);
    }

    // The file the started program writes; waits for it, as the start does not.
    std::string awaitFile(const std::string& path)
    {
        // Waits at most 1000 times 10 ms, about ten seconds. After that the file is read
        // regardless, so a start that never happened shows up in the caller's comparison.
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return contents(path);
    }

    RecordingMessageSink boxes;
    // Must stay below `boxes`: members are built in order and destroyed in reverse, so the sink
    // outlives the scope that refers to it.
    ScopedMessageSink useBoxes{boxes};
};

TEST_F(RunnerTest, TheRunnerGetsTheProgramAsOneArgumentWithoutAShell)
{
    setEnv("HALDEN_RUNNER", recorderScript("runner", host("args.txt")));
    reloadHostSettings();
    // A shell would run the touch, split the name at the spaces and the semicolon, or trip over
    // the lone quote.
    const std::string name = "Setup $(touch pwned) `x`; 'q.exe";
    makeHostFile("out/" + name, "MZ");
    RunResult result = runWindowsProgram("C:\\OUT\\" + name, "Halden");
    EXPECT_EQ(result.outcome, RunResult::Outcome::Started);
    // One line in the record means one argument. It is the host path, with the folder's real
    // spelling `out` although the call said OUT.
    EXPECT_EQ(awaitFile(host("args.txt")), host("out/" + name) + "\n");
    // If the touch had run, the file would be in the program's folder or the host root. The record
    // has arrived by now, so the check is not too early.
    EXPECT_FALSE(std::filesystem::exists(host("out/pwned")));
    EXPECT_FALSE(std::filesystem::exists(host("pwned")));
    EXPECT_TRUE(boxes.boxes().empty());

    result = runWindowsProgram("C:\\out\\missing.exe", "Halden");
    EXPECT_EQ(result.outcome, RunResult::Outcome::Failed);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_TRUE(boxes.boxes().empty()); // a failed start is not shown
}

TEST_F(RunnerTest, WithoutARunnerItSaysSo)
{
    makeHostFile("out/setup.exe", "MZ");
    makeHostFolder("emptybin");
    setEnv("HALDEN_RUNNER", "");
    // Must come before reloadHostSettings, like the runner's own variable.
    setEnv("PATH", host("emptybin")); // no wine to fall back on
    reloadHostSettings();
    RunResult result = runWindowsProgram("C:\\out\\setup.exe", "Halden");
    EXPECT_EQ(result.outcome, RunResult::Outcome::NoRunner);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "Halden");
    EXPECT_NE(boxes.boxes()[0].text.find("C:\\out\\setup.exe"), std::string::npos);

    // A runner that is named but missing is a failed start, not NoRunner. setup.exe exists, so
    // ENOENT can only be about the runner.
    setEnv("HALDEN_RUNNER", host("bin/no-such-runner"));
    reloadHostSettings();
    result = runWindowsProgram("C:\\out\\setup.exe", "Halden");
    EXPECT_EQ(result.outcome, RunResult::Outcome::Failed);
    EXPECT_EQ(result.error, ENOENT);

    EXPECT_EQ(startProgram({}), EINVAL);
    // The error of a program that can't be found comes back from the start call itself.
    EXPECT_EQ(startProgram({"no-such-program-anywhere"}), ENOENT);
}

TEST_F(RunnerTest, HelpIsRecordedAndHandedToTheViewerOrRefused)
{
    makeHostFile("bin/Halden.hlp", "help");
    // The request is recorded even though no viewer shows it, with the path just as the caller
    // wrote it.
    showHelp("C:\\bin\\HALDEN.HLP", 3004, "Halden");
    ASSERT_TRUE(lastHelpRequest());
    EXPECT_EQ(lastHelpRequest()->file, "C:\\bin\\HALDEN.HLP");
    EXPECT_EQ(lastHelpRequest()->context, 3004u);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Help is not available. Set HelpViewer in the Host section of the profile (or "
                                     "HALDEN_HELPVIEWER) to a program that shows the help file.");

    setEnv("HALDEN_HELPVIEWER", recorderScript("viewer", host("help.txt")));
    reloadHostSettings();
    showHelp("C:\\bin\\halden.hlp", 0, "Halden");
    // The viewer gets two arguments: the host path in its real spelling, then the context as a
    // decimal number, passed even when it is 0.
    EXPECT_EQ(awaitFile(host("help.txt")), host("bin/Halden.hlp") + "\n0\n");
    EXPECT_EQ(lastHelpRequest()->context, 0u);
    // Still the one box from the first call: a viewer that starts adds none.
    EXPECT_EQ(boxes.boxes().size(), 1u);
}
