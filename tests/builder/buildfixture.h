// The build on real files for the build tests: a scratch drive C: with stand-ins of the runtime
// files in C:\Prog, sources in C:\Src, the build folder C:\Out, a recording window whose pump
// can act inside a step, recorded message boxes, and readers of what the build wrote.
#pragma once

#include "builder/buildpipeline.h"
#include "builder/headlessbuild.h"
#include "containers/platformfiles.h"
#include "distribution.h"
#include "containers/explodeoracle.h"
#include "containers/testinputs.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "script/scriptcopykey.h"
#include "containers/zpkrecords.h"

#include <functional>
#include <optional>

namespace halden::test {

using halden::BuildHost;
using halden::BuildPipeline;
using namespace halden::platform;

inline constexpr std::int64_t kMay2001 = 989673309; // 2001-05-12 13:15:09 UTC

inline std::string textOf(std::size_t lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += "Line " + std::to_string(i % 97) + " of the manual.\r\n";
    return text;
}

struct RecordingHost : BuildHost {
    std::vector<std::string> captions;
    std::string status1, status2;
    int pumps = 0;
    std::function<void(int pump)> onPump;
    std::vector<int> quits;        // exit codes the program is to end with, in the order asked
    std::vector<int> terminations; // of them, those to end it at once, inside a step
    int endedWith = -1;
    halden::BuildResult result; // of the last build ended
    bool cancelEnabled = true;

    void SetCaption(std::string_view text) override { captions.emplace_back(text); }
    void SetStatus(StatusLine line, std::string_view text) override
    {
        (line == StatusLine::First ? status1 : status2) = text;
    }
    void ShowStatus(StatusLine, bool) override {}
    void EnableCancel(bool enable) override { cancelEnabled = enable; }
    void PumpMessages() override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
    }
    void BuildEnded(const halden::BuildResult& ended) override
    {
        if (ended.exitCode && !ended.exitAtOnce)
            quits.push_back(*ended.exitCode);
        endedWith = ended.diskCount;
        result = ended;
    }
    // The program would end here; the recorder lets the build go on to its end.
    void BuildAbandoned(const halden::BuildResult& abandoned) override
    {
        quits.push_back(*abandoned.exitCode);
        terminations.push_back(*abandoned.exitCode);
    }
};

struct Build : HostFolder {
    halden::PlatformFiles files;
    halden::ContainerFiles* buildFiles = &files; // what start() builds through
    RecordingHost window;
    RecordingMessageSink boxes;
    std::optional<ScopedMessageSink> sinkScope;
    std::unique_ptr<BuildPipeline> build;
    int mode = 0; // the build mode of start()
    // What start() builds besides its arguments: the script's name and who started it.
    halden::BuildRequest request;

    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("TZ", "UTC0");
        ::tzset();
        setEnv("HALDEN_PROGRAMDIR", "C:\\Prog");
        reloadHostSettings();
        // Stand-ins of the runtime files: small, with a stub whose last 16 bytes are its trailer slot.
        makeHostFile("Prog/prolog.exe", "MZ stub" + std::string(16, '\0'));
        for (const char* name : {"eng16.zpk", "eng32.zpk", "rmv16.zpk", "rmv32.zpk", "relay.exe", "cmdbox.pif",
                                 "backdrop.bmp"})
            makeHostFile(std::string("Prog/") + name, std::string("stand-in ") + name);
        makeHostFolder("Out");
        sinkScope.emplace(boxes);
        request = {};
        request.scriptPath = "C:\\Src\\setup.cfg";
        withProgramSettings(request);
    }
    void TearDown() override
    {
        build.reset();
        sinkScope.reset();
        HostFolder::TearDown();
        ::tzset();
    }

    // What the program puts into every request: its folder's runtime files and the runtime bitmap.
    static void withProgramSettings(halden::BuildRequest& started)
    {
        started.runtimeFolder = programFolder();
        started.setupBitmap = ProfileFile::program().getString("Setup", "Bitmap");
    }

    void source(const std::string& name, const std::string& bytes)
    {
        makeHostFile("Src/" + name, bytes);
        setTime(host("Src/" + name), kMay2001);
    }

    // A script of `count` FILE: lines, each naming a small source file of its own in a deep
    // folder.
    std::vector<std::string> deepFileLines(int count)
    {
        makeHostFolder("Src/Deep/Down");
        std::vector<std::string> lines = {"TITLE: \"Demo\""};
        for (int i = 0; i < count; ++i) {
            const std::string name = "F" + std::to_string(i) + ".TXT";
            makeHostFile("Src/Deep/Down/" + name, textOf(3 + i % 5));
            lines.push_back("FILE: \"$DEFAULTDIR$\\F" + std::to_string(i) + ".000\", From=\"C:\\Src\\Deep\\Down\\" +
                            name + "\"");
        }
        return lines;
    }

    // The next builds come from the command line, their window shown (show 1 or 2) or not.
    void fromCommandLine(int show)
    {
        request.fromCommandLine = true;
        request.windowShown = show != 0;
    }

    // Starts a build of `lines` into C:\Out in `mode`, 32-bit, with the given capacities.
    void start(const std::vector<std::string>& lines, int rebuild = 0, std::int64_t first = 1424560,
               std::int64_t other = 1424560, int type = 2)
    {
        build = BuildPipeline::Create(window, *buildFiles);
        ASSERT_TRUE(build);
        request.lines = lines;
        request.buildDir = "C:\\Out";
        request.mode = static_cast<halden::BuildMode>(mode);
        request.targets = static_cast<halden::BuildTargets>(type);
        request.rebuild = rebuild != 0;
        request.firstCapacity = first;
        request.otherCapacity = other;
        build->Configure(request);
    }
    // Steps the build until it ends, as a headless build does.
    void run()
    {
        halden::RunToEnd(*build);
        ASSERT_TRUE(build->Ended());
    }
    void buildAll(const std::vector<std::string>& lines, int rebuild = 0)
    {
        start(lines, rebuild);
        run();
        build.reset();
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& box : boxes.boxes())
            out.push_back(box.text);
        return out;
    }
    std::vector<std::string> captions() const
    {
        std::vector<std::string> out;
        for (const auto& box : boxes.boxes())
            out.push_back(box.caption);
        return out;
    }
    std::vector<std::string> copyLines(const std::string& relative)
    {
        std::string marker;
        const auto lines = halden::test::unscrambleCopy(contents(host(relative)), halden::kScrambleKey, marker);
        EXPECT_EQ(marker, halden::kScriptCopyMarker);
        return lines;
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(host(relative)); }
};

// The one file a container holds, as the engine will get it back.
inline std::string unpacked(const std::string& container, bool stored)
{
    int count = 0;
    const auto recs = halden::test::records(container, count);
    EXPECT_EQ(count, 1);
    if (recs.size() != 1)
        return {};
    if (stored)
        return recs[0].data;
    std::string out;
    const auto result = halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, recs[0].data,
                                                  recs[0].entry.originalSize + 1, out);
    EXPECT_TRUE(result.ok) << result.failure;
    return out;
}

} // namespace halden::test
