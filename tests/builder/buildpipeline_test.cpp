// The build on real files with a recording window: a script of three files into a disk set read
// back without the program's code (bound records, containers decoded by libdynamite, the copy
// unscrambled), splitting over disks, Cancel inside a compression, one build at a time, the
// messages and questions word for word, the up-to-date test and the ends of unattended builds.
#include "builder/buildpipeline.h"

#include "buildfixture.h"
#include "distribution.h"
#include "statuscalls.h"
#include "platform/pefixtures.h"
#include "containers/zpkrecords.h"

#include <gmock/gmock.h>

#include <map>
#include <sys/xattr.h>

using halden::BuildPipeline;
using namespace halden::platform;
using namespace halden::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {


TEST_F(Build, AScriptOfThreeFilesBuildsIntoTheDiskSet)
{
    const std::string app = randomBytes(20000, 1) + textOf(300);
    const std::string manual = textOf(2000);
    source("app.exe", app);
    source("manual.txt", manual);
    source("setup.ini", "[Setup]\r\nLang=1\r\n");
    const std::vector<std::string> lines = {
        "TITLE: \"Demo\"",
        "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.exe\"",
        "  FILE: \"$DEFAULTDIR$\\manual.000\", From=\"C:\\Src\\manual.txt\"",
        "FILE: \"$DEFAULTDIR$\\SETUP.000\", From=\"C:\\Src\\setup.ini\", nozolpak",
        "FILE: \"$DEFAULTDIR$\\DOCS\\\"",
    };
    start(lines);
    run();

    EXPECT_TRUE(boxes.boxes().size() == 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Build completed. Your distribution files are located in C:\\Out\\Disks\\"});
    EXPECT_EQ(boxes.boxes()[0].caption, "Done");
    EXPECT_EQ(window.endedWith, 1);
    EXPECT_EQ(window.result.runTarget, "C:\\Out\\Disks\\setup.exe");

    bool ok = false;
    const auto disk = halden::test::boundRecords(contents(host("Out/Disks/Disk1.bnd")), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk[0].name, "APP.000");
    EXPECT_EQ(disk[1].name, "MANUAL.000");
    EXPECT_EQ(disk[2].name, "SETUP.000");
    EXPECT_TRUE(unpacked(disk[0].bytes, false) == app);
    EXPECT_TRUE(unpacked(disk[1].bytes, false) == manual);
    EXPECT_EQ(unpacked(disk[2].bytes, true), "[Setup]\r\nLang=1\r\n");

    const std::string exe = contents(host("Out/Disks/setup.exe"));
    EXPECT_EQ(exe.substr(0, 7), "MZ stub");
    const auto records = halden::test::boundRecords(exe, ok);
    ASSERT_TRUE(ok);
    std::vector<std::string> names;
    for (const auto& r : records)
        names.push_back(r.name);
    EXPECT_THAT(names, ElementsAre("setup.cfg", "cmdbox.pif", "eng32.zpk", "Temp.zpk"));
    EXPECT_EQ(records[3].bytes, contents(host("Out/Temp/Temp.zpk")));

    const std::vector<std::string> copy = copyLines("Out/Temp/setup.cfg");
    EXPECT_EQ(records[0].bytes, contents(host("Out/Temp/setup.cfg")));
    EXPECT_THAT(copy, ElementsAre(lines[0],
                                  lines[1] + ", Name=\"app.exe\", time=\"20010512131509\", size=" + std::to_string(app.size()),
                                  "FILE: \"$DEFAULTDIR$\\manual.000\", From=\"C:\\Src\\manual.txt\", Name=\"manual.txt\", "
                                  "time=\"20010512131509\", size=" + std::to_string(manual.size()),
                                  lines[3] + ", Name=\"setup.ini\", time=\"20010512131509\", size=17", lines[4]));
    // The extra files: the runtime bitmap alone.
    int count = 0;
    const auto extras = halden::test::records(contents(host("Out/Temp/Temp.zpk")), count);
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0].entry.storedPathText(), "backdrop.bmp");
}

// Each source path is looked up on the host once per build, however often the steps ask about
// it: a FILE: line more adds a bounded number of lookups, on one core and on several, fresh and
// into a build folder that an earlier build filled.
TEST_F(Build, EachFileLineAddsABoundedNumberOfHostLookups)
{
    for (const int workers : {1, 4}) {
        for (const int rebuild : {1, 0}) {
            SCOPED_TRACE("workers " + std::to_string(workers) + ", rebuild " + std::to_string(rebuild));
            request.compressWorkers = workers;
            std::map<int, std::uint64_t> lookups;
            for (const int count : {10, 40}) {
                start(deepFileLines(count), rebuild);
                run();
                EXPECT_EQ(window.endedWith, 1);
                lookups[count] = build->Paths().hostLookups();
                build.reset();
            }
            // A few per line (its source, its container), never one per step that asks.
            EXPECT_LE(lookups[40] - lookups[10], 30u * 4u);
        }
    }
}

// A source's status is read before and after its bytes are, and every other look at a source or
// a container comes from the open that reads it: a FILE: line more adds at most a dozen status
// calls (of a path or of an open file) to a build into an empty build folder, on one core and on
// several.
TEST_F(Build, EachFileLineAddsABoundedNumberOfStatusCalls)
{
    for (const int workers : {1, 4}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        request.compressWorkers = workers;
        std::map<int, std::uint64_t> calls;
        for (const int count : {10, 40}) {
            std::filesystem::remove_all(host("Out"));
            makeHostFolder("Out");
            const std::vector<std::string> lines = deepFileLines(count);
            const std::uint64_t before = statusCalls();
            start(lines, 1);
            run();
            calls[count] = statusCalls() - before;
            EXPECT_EQ(window.endedWith, 1);
            build.reset();
        }
        // More lines cost more calls: they are counted at all.
        EXPECT_GT(calls[40], calls[10]);
        EXPECT_LE(calls[40] - calls[10], 30u * 12u);
    }
}

TEST_F(Build, AContainerThatDoesNotFitIsSplitOverTheNextDisks)
{
    // Incompressible: the container is a little larger than the file and needs three disks.
    const std::string big = randomBytes(70000, 7);
    source("big.dat", big);
    source("small.txt", "small");
    const std::vector<std::string> lines = {
        "FILE: \"$DEFAULTDIR$\\BIG.000\", From=\"C:\\Src\\big.dat\"",
        "FILE: \"$DEFAULTDIR$\\SMALL.000\", From=\"C:\\Src\\small.txt\"",
    };
    start(lines, 0, 40000, 30000);
    run();
    ASSERT_EQ(window.endedWith, 3) << ::testing::PrintToString(texts());

    bool ok = false;
    std::string reassembled;
    std::vector<std::vector<std::string>> names;
    for (int n = 1; n <= 3; ++n) {
        const auto recs = halden::test::boundRecords(contents(host("Out/Disks/Disk" + std::to_string(n) + ".bnd")), ok);
        ASSERT_TRUE(ok);
        names.emplace_back();
        for (const auto& r : recs) {
            names.back().push_back(r.name);
            if (r.name.starts_with("BIG"))
                reassembled += reassembled.empty() ? r.bytes : r.bytes.substr(58);
            EXPECT_LE(r.bytes.size(), n == 1 ? 40000u : 30000u);
        }
    }
    EXPECT_THAT(names, ElementsAre(ElementsAre("BIG.001"), ElementsAre("BIG.002"), ElementsAre("BIG.003", "SMALL.000")));
    EXPECT_FALSE(exists("Out/Disks/Disk4.bnd"));
    // The parts went straight from the container into the disks: Temp holds no second copy.
    for (const char* part : {"Out/Temp/BIG.001", "Out/Temp/BIG.002", "Out/Temp/BIG.003"})
        EXPECT_FALSE(exists(part)) << part;
    // Part 1's header names part 2; put back together the parts are the container.
    std::string container = contents(host("Out/Temp/BIG.000"));
    EXPECT_TRUE(reassembled.substr(58) == container.substr(58));
    EXPECT_TRUE(unpacked(container, false) == big);

    const auto copy = copyLines("Out/Temp/setup.cfg");
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_THAT(copy[0], HasSubstr("FILE: \"$DEFAULTDIR$\\BIG.001\", From=\"C:\\Src\\big.dat\", Name=\"big.dat\""));
    EXPECT_EQ(copy[1], "Insertdisk: \"2\"");
    EXPECT_EQ(copy[2], "Insertdisk: \"3\"");
    EXPECT_THAT(copy[3], HasSubstr("SMALL.000"));
}

TEST_F(Build, CancelDuringACompressionLeavesNoContainerAndNoLayout)
{
    // On one core, where the pumps are the encoder's (the pool's Cancel: compressionpool_test).
    request.compressWorkers = 1;
    struct Case {
        const char* name;
        std::string bytes;
        int cancelAt; // the pump that presses Cancel
    };
    // The third pump comes while the encoder works on a file of one piece. Of a file of three
    // segments the first is read in 4 KiB pieces and the later ones whole: pump 258 comes
    // while segments are in flight on the encoder's threads.
    const Case cases[] = {{"one piece", textOf(40000), 3}, {"segments in flight", randomBytes(3 << 20, 4), 258}};
    for (const auto& [name, bytes, cancelAt] : cases)
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(std::string(name) + (unattended ? ", command line, show 0" : ", interactive"));
        source("manual.txt", bytes);
        request.fromCommandLine = unattended;
        request.windowShown = !unattended;
        window = {};
        window.onPump = [this, cancelAt = cancelAt](int pump) {
            if (pump == cancelAt)
                build->Cancel();
        };
        start({"FILE: \"$DEFAULTDIR$\\MANUAL.000\", From=\"C:\\Src\\manual.txt\""}, 1);
        run();
        EXPECT_FALSE(exists("Out/Temp/MANUAL.000"));
        EXPECT_FALSE(exists("Out/Disks"));
        EXPECT_EQ(window.endedWith, 0);
        EXPECT_FALSE(window.cancelEnabled);
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(window.terminations, unattended ? std::vector<int>{1002} : std::vector<int>{});
        EXPECT_EQ(window.quits, unattended ? std::vector<int>{1002} : std::vector<int>{});
        build.reset();
    }
}

TEST_F(Build, OneBuildAtATimeAndNoStepInsideAnother)
{
    source("manual.txt", textOf(20000));
    // On one core the step itself compresses, so it lets messages through while it works.
    request.compressWorkers = 1;
    start({"FILE: \"$DEFAULTDIR$\\MANUAL.000\", From=\"C:\\Src\\manual.txt\""});
    EXPECT_TRUE(BuildPipeline::IsRunning());
    EXPECT_EQ(BuildPipeline::Create(window, files), nullptr);
    // Steps that arrive while a step lets messages through return at once.
    int stageInside = -9;
    window.onPump = [&](int) {
        build->Step();
        stageInside = build->Stage();
    };
    build->Step(); // collect
    build->Step(); // compresses the file, pumping
    EXPECT_EQ(stageInside, BuildPipeline::STAGE_ZOLPAK);
    EXPECT_GT(window.pumps, 0);
    window.onPump = nullptr;
    run();
    EXPECT_EQ(window.endedWith, 1);
    build.reset();
    EXPECT_FALSE(BuildPipeline::IsRunning());
    EXPECT_NE(BuildPipeline::Create(window, files), nullptr);
}

// Every message and question of collecting and compressing, with the answer given.
TEST_F(Build, MessagesAndQuestionsAreShownWordForWord)
{
    source("app.exe", "app");
    makeHostFolder("Src/folder.exe");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> answers;
        std::vector<std::string> texts; // the boxes, "Build completed" last when it completes
        std::vector<std::string> captions;
        int disks;
    };
    const std::string done = "Build completed. Your distribution files are located in C:\\Out\\Disks\\";
    const Case cases[] = {
        {"no From twice: asked once", {"FILE: \"A.000\"", "FILE: \"B.000\"", "FILE: \"C.000\", From=\"C:\\Src\\app.exe\""},
         {IDYES},
         {"Some files don't have the \"From=\" phrase or don't exist, do you wish to continue?", done},
         {"Warning", "Done"}, 1},
        {"no From, No", {"FILE: \"A.000\""}, {IDNO},
         {"Some files don't have the \"From=\" phrase or don't exist, do you wish to continue?"}, {"Warning"}, 0},
        {"missing source, Yes", {"FILE: \"A.000\", From=\"C:\\Src\\gone.exe\""}, {IDYES},
         {"The following file is not found:\r\nC:\\Src\\gone.exe\r\nDo you want to continue?", done}, {"Warning", "Done"}, 1},
        {"missing source with source=: silent", {"FILE: \"A.000\", From=\"C:\\Src\\gone.exe\", source=\"x\""}, {},
         {done}, {"Done"}, 1},
        {"missing resource, No", {"INTROSCREEN: \"C:\\Src\\intro.bmp\"", "FILE: \"A.000\", From=\"C:\\Src\\app.exe\""}, {IDNO},
         {"The following file is not found:\r\nC:\\Src\\intro.bmp\r\nDo you want to continue?"}, {"Warning"}, 0},
        {"a folder as the source: what failed and why", {"FILE: \"A.000\", From=\"C:\\Src\\folder.exe\""}, {},
         {"Cannot open file\r\nC:\\Src\\folder.exe\r\n(Is a directory)"}, {"Zolpak Error"}, 0},
        {"extra file missing", {"FILE: \"A.000\", From=\"C:\\Src\\gone.txt\", temp"}, {},
         {"\"C:\\Src\\gone.txt\" doesn't exist!"}, {"Error !"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes = {};
        window = {};
        boxes.answerWith({});
        for (int a : c.answers)
            boxes.answerWith({a});
        buildAll(c.lines, 1);
        EXPECT_EQ(texts(), c.texts);
        std::vector<std::string> captions;
        for (const auto& box : boxes.boxes())
            captions.push_back(box.caption);
        EXPECT_EQ(captions, c.captions);
        // A disk whose containers were all left out is counted, though not written.
        EXPECT_EQ(window.endedWith, c.disks);
    }
}

TEST_F(Build, MissingRuntimeFileAndUnwritableOutputsStopTheBuild)
{
    source("app.exe", "app");
    const std::vector<std::string> lines = {"FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""};

    std::filesystem::remove(host("Prog/eng32.zpk"));
    buildAll(lines);
    EXPECT_EQ(texts(), std::vector<std::string>{"Tarnwell system file \"C:\\Prog\\eng32.zpk\" doesn't exist in your "
                                                "working directory. please reinstall Tarnwell to this directory."});
    EXPECT_EQ(boxes.boxes()[0].flags, MB_ICONERROR);
    EXPECT_FALSE(exists("Out/Disks/setup.exe"));
    makeHostFile("Prog/eng32.zpk", "stand-in");

    // A folder stands where the container goes: it cannot be created.
    boxes = {};
    std::filesystem::remove(host("Out/Temp/APP.000"));
    makeHostFolder("Out/Temp/APP.000");
    buildAll(lines, 1);
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_EQ(boxes.boxes()[0].text, "Output file name is invalid!\r\nC:\\Out\\Temp\\APP.000\r\n(Is a directory)");
    EXPECT_EQ(boxes.boxes()[0].caption, "Zolpak Error");
    EXPECT_EQ(window.endedWith, 0);
    EXPECT_FALSE(exists("Out/Disks/setup.exe"));
}

TEST_F(Build, AScriptCopyThatCannotBeWrittenIsAFailure)
{
    source("app.exe", "app");
    // A folder where the copy goes: it cannot be written, and the build must not say it is done.
    makeHostFolder("Out/Temp/setup.cfg");
    fromCommandLine(0);
    buildAll({"FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""});
    EXPECT_EQ(texts(), std::vector<std::string>{"File read/write error!\r\nC:\\Out\\Temp\\setup.cfg\r\n(Is a directory)"});
    EXPECT_EQ(window.terminations, std::vector<int>{1002});
}

TEST_F(Build, UnattendedBuildsEndWithAnExitCode)
{
    source("app.exe", "app");
    const std::vector<std::string> lines = {"FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""};
    struct Case {
        const char* name;
        int show;
        bool runtimeMissing;
        std::vector<int> quits;
        std::vector<int> terminations;
        bool completed; // otherwise the program's later builds are interactive ones
    };
    const Case cases[] = {
        {"completes, show 0", 0, false, {1}, {}, true},
        {"completes, show 2", 2, false, {1}, {}, true},
        {"gives up, show 0", 0, true, {1002}, {1002}, false},
        // The program stays open; its next builds are interactive ones.
        {"gives up, show 1", 1, true, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes = {};
        window = {};
        fromCommandLine(c.show);
        if (c.runtimeMissing)
            std::filesystem::remove(host("Prog/prolog.exe"));
        else
            makeHostFile("Prog/prolog.exe", "MZ stub" + std::string(16, '\0'));
        buildAll(lines);
        EXPECT_EQ(window.quits, c.quits);
        EXPECT_EQ(window.terminations, c.terminations);
        EXPECT_EQ(window.result.outcome == halden::BuildOutcome::Completed, c.completed);
        // A completed command-line build shows no completion message.
        for (const auto& box : boxes.boxes())
            EXPECT_THAT(box.text, ::testing::Not(HasSubstr("Build completed")));
    }
}

TEST_F(Build, ABuildReusesUpToDateContainersOnlyInTheFormTheLineAsks)
{
    const std::string text = textOf(500);
    source("readme.txt", text);
    const std::string plain = "FILE: \"README.000\", From=\"C:\\Src\\readme.txt\"";
    buildAll({plain});
    const std::string packed = contents(host("Out/Temp/README.000"));
    setTime(host("Out/Temp/README.000"), kMay2001 + 60);

    // Nothing changed: the container stays as it is.
    buildAll({plain});
    struct stat st {};
    ::stat(host("Out/Temp/README.000").c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, kMay2001 + 60);

    // nozolpak now: the container is made again, stored.
    buildAll({plain + ", nozolpak"});
    EXPECT_TRUE(unpacked(contents(host("Out/Temp/README.000")), true) == text);
    // And back: imploded again.
    buildAll({plain});
    EXPECT_TRUE(contents(host("Out/Temp/README.000")) == packed);

    // A line whose source is gone no longer ships the container of the earlier build.
    std::filesystem::remove(host("Src/readme.txt"));
    boxes.answerWith({IDYES});
    buildAll({plain});
    EXPECT_FALSE(exists("Out/Temp/README.000"));
    bool ok = false;
    EXPECT_TRUE(halden::test::boundRecords(contents(host("Out/Disks/setup.exe")), ok).size() == 4);
    EXPECT_FALSE(exists("Out/Disks/Disk1.bnd"));
}

// Containers are not flushed one by one: Temp carries the start of the system they were written
// in, and what a build of an earlier start left is made again, as a crash since may have cut it
// short.
TEST_F(Build, ContainersOfAnEarlierStartOfTheSystemAreMadeAgain)
{
    source("readme.txt", textOf(500));
    const std::vector<std::string> lines = {"FILE: \"README.000\", From=\"C:\\Src\\readme.txt\""};
    buildAll(lines);
    const std::string temp = host("Out/Temp");
    char mark[64];
    const ssize_t length = ::getxattr(temp.c_str(), "user.halden.start", mark, sizeof mark);
    if (length < 0 && errno == ENOTSUP) {
        GTEST_SKIP() << "the file system of the test folder carries no marks";
    }
    ASSERT_GT(length, 0) << "a build marks Temp with this start";
    const auto modified = [&] {
        struct stat st {};
        ::stat(host("Out/Temp/README.000").c_str(), &st);
        return st.st_mtim.tv_sec;
    };
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "earlier start" : "this start");
        setTime(host("Out/Temp/README.000"), kMay2001 + 60);
        if (earlier) {
            ASSERT_EQ(::setxattr(temp.c_str(), "user.halden.start", "an earlier start", 16, 0), 0);
        }
        buildAll(lines);
        EXPECT_EQ(modified() == kMay2001 + 60, !earlier) << "taken again only when written in this start";
        EXPECT_EQ(::getxattr(temp.c_str(), "user.halden.start", mark, sizeof mark), length);
        EXPECT_EQ(window.result.outcome, halden::BuildOutcome::Completed);
    }
}

TEST_F(Build, SourcesInsideTheBuildFolderSurviveTheBuild)
{
    // A precompressed file kept in Temp and a nobind file kept in Disks, with Rebuild All.
    makeHostFile("Out/Temp/PRE.000", "already a container");
    makeHostFile("Out/Disks/big.cab", "cabinet");
    makeHostFile("Out/Disks/old.bnd", "old");
    buildAll({"FILE: \"PRE.000\", From=\"C:\\Out\\Temp\\PRE.000\", compressed",
              "FILE: \"CAB.000\", From=\"C:\\Out\\Disks\\big.cab\", nobind"},
             1);
    EXPECT_EQ(contents(host("Out/Temp/PRE.000")), "already a container");
    EXPECT_EQ(contents(host("Out/Disks/big.cab")), "cabinet");
    EXPECT_FALSE(exists("Out/Disks/old.bnd"));
    EXPECT_EQ(window.endedWith, 1);

    // A line whose container would be written over its own source is refused.
    boxes = {};
    makeHostFile("Out/Temp/SELF.000", "self");
    buildAll({"FILE: \"SELF.000\", From=\"C:\\Out\\Temp\\SELF.000\""});
    EXPECT_EQ(contents(host("Out/Temp/SELF.000")), "self");
    EXPECT_THAT(texts(), ElementsAre("Output file name is invalid!\r\nC:\\Out\\Temp\\SELF.000"));
}

// A source written to while it is compressed fails the build and leaves no container; one
// changed after it was compressed is described in the script copy as the bytes compressed.
TEST_F(Build, ASourceThatChangesWhileCompressedFailsTheBuild)
{
    const std::string text = textOf(40000);
    source("manual.txt", text);
    const std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\MANUAL.000\", From=\"C:\\Src\\manual.txt\""};
    fromCommandLine(0);
    // On one core, where the pumps are the encoder's (on four: compressionpool_test).
    request.compressWorkers = 1;
    window.onPump = [this](int pump) {
        if (pump == 3)
            makeHostFile("Src/manual.txt", "rewritten");
    };
    buildAll(lines, 1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_THAT(texts()[0], HasSubstr("The file changed while it was compressed"));
    EXPECT_EQ(window.terminations, std::vector<int>{1002});
    EXPECT_FALSE(exists("Out/Temp/MANUAL.000"));
    EXPECT_FALSE(exists("Out/Disks/setup.exe"));

    boxes = {};
    window = {};
    source("manual.txt", text);
    start(lines, 1);
    while (!build->Ended() && build->Stage() < BuildPipeline::STAGE_EXTRAS)
        build->Step();
    makeHostFile("Src/manual.txt", "changed after");
    run();
    ASSERT_EQ(window.quits, std::vector<int>{1}) << ::testing::PrintToString(texts());
    const auto copy = copyLines("Out/Temp/setup.cfg");
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_THAT(copy[0], HasSubstr("time=\"20010512131509\", size=" + std::to_string(text.size())));
}

// The script copy describes the bytes the build took, version too. On several cores the facts
// read when the line was offered (which the container's record holds) give it: so does a file
// replaced or gone before the copy is written, a version or none. On one core the step's own
// compression reads none, and the copy reads the file as it is then.
TEST_F(Build, TheScriptCopyGivesTheVersionOfTheBytesTheBuildTook)
{
    const std::vector<unsigned char> exe = readFixtureBytes(peFixturePath("app32.exe"));
    const std::string versioned(exe.begin(), exe.end());
    const std::string plain = "no version resource";
    const std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.exe\""};
    struct Case {
        const char* name;
        int workers;
        const std::string& built;      // the source compressed
        const std::string* afterwards; // what replaces it before the copy; nullptr: it is deleted
        bool dll;                      // the copy gives DLL="393216 1"
    };
    const Case cases[] = {
        {"four cores, replaced by a file without one", 4, versioned, &plain, true},
        {"four cores, deleted", 4, versioned, nullptr, true},
        {"four cores, none, replaced by one with one", 4, plain, &versioned, false},
        {"one core, unchanged", 1, versioned, &versioned, true},
    };
    fromCommandLine(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes = {};
        window = {};
        request.compressWorkers = c.workers;
        source("app.exe", c.built);
        start(lines, 1);
        while (!build->Ended() && build->Stage() < BuildPipeline::STAGE_EXTRAS)
            build->Step();
        if (!c.afterwards)
            std::filesystem::remove(host("Src/app.exe"));
        else if (c.afterwards != &c.built)
            makeHostFile("Src/app.exe", *c.afterwards);
        run();
        ASSERT_EQ(window.quits, std::vector<int>{1}) << ::testing::PrintToString(texts());
        const auto copy = copyLines("Out/Temp/setup.cfg");
        ASSERT_EQ(copy.size(), 1u);
        const std::string described = "time=\"20010512131509\", size=" + std::to_string(c.built.size());
        if (c.dll)
            EXPECT_THAT(copy[0], HasSubstr(described + ", DLL=\"393216 1\""));
        else
            EXPECT_THAT(copy[0], ::testing::EndsWith(described));
        build.reset();
    }
}

// One build per build folder: one that another build holds is refused, unattended with 1002.
TEST_F(Build, ABuildFolderThatAnotherBuildHoldsIsRefused)
{
    source("app.exe", "app");
    std::error_code error;
    std::optional<FolderLock> held = FolderLock::take("C:\\Out", error);
    ASSERT_TRUE(held);
    fromCommandLine(0);
    buildAll({"FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""});
    EXPECT_EQ(texts(), std::vector<std::string>{"The build folder C:\\Out\\ cannot be used: another build is using it."});
    EXPECT_EQ(window.terminations, std::vector<int>{1002});
    EXPECT_FALSE(exists("Out/Temp"));
    held.reset();
    boxes = {};
    window = {};
    buildAll({"FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""});
    EXPECT_EQ(window.quits, std::vector<int>{1});
}

// Unattended, a missing source or resource ends the build; interactive builds still ask.
TEST_F(Build, UnattendedBuildsNeverGoOnWithoutANamedFile)
{
    source("app.exe", "app");
    const std::vector<std::vector<std::string>> scripts = {
        {"FILE: \"GONE.000\", From=\"C:\\Src\\gone.exe\"", "FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""},
        {"INTROSCREEN: \"C:\\Src\\intro.bmp\"", "FILE: \"APP.000\", From=\"C:\\Src\\app.exe\""},
    };
    for (const auto& lines : scripts) {
        SCOPED_TRACE(lines[0]);
        boxes = {};
        window = {};
        fromCommandLine(0);
        buildAll(lines, 1);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_THAT(texts()[0], HasSubstr("Cannot open file\r\nC:\\Src\\"));
        EXPECT_THAT(texts()[0], HasSubstr("(No such file or directory)"));
        EXPECT_EQ(window.terminations, std::vector<int>{1002});
        EXPECT_FALSE(exists("Out/Disks/setup.exe"));
    }
}

// What the collecting step takes from each line, as it always took it: the packed files of the
// first keyword the line begins with, without regard to case, and nothing inside a registry
// block. The lines go through one pipeline in order, so the registry-block flag carries over.
TEST_F(Build, EachLineGivesWhatItsKeywordPacks)
{
    const struct {
        const char* line;
        PackedFiles packed;
    } cases[] = {
        {"INTROSCREEN: \"logo.bmp\", waittime=5", PackedFiles::FirstArgument},
        {"introsound: \"start.wav\"", PackedFiles::FirstArgument},
        {"BoxGraphic: \"box.bmp\"", PackedFiles::FirstArgument},
        {"SCREENGRAPHIC: \"back.bmp\", topleft", PackedFiles::FirstArgument},
        // A name is the keyword with its colon.
        {"INTROSCREEN \"logo.bmp\"", PackedFiles::Nothing},
        {"SCREENGRAPHICS: \"back.bmp\"", PackedFiles::Nothing},
        {"BEGINFIRSTSCREEN caption=\"Welcome\", bmpfile=\"w.bmp\"", PackedFiles::BitmapAndTextOptions},
        {"BeginLastScreen bmpfile=\"end.bmp\"", PackedFiles::BitmapAndTextOptions},
        {"BEGINGROUP , bmpfile=\"g.bmp\"", PackedFiles::BitmapAndTextOptions},
        {"ASK1: \"\", txtfile=\"t.txt\"", PackedFiles::BitmapAndTextOptions},
        {"ask3: Yesno", PackedFiles::BitmapAndTextOptions},
        // An alias prefix takes every line that begins with it.
        {"ASKING", PackedFiles::BitmapAndTextOptions},
        {"DEFAULTDIR: \"C:\\App\"", PackedFiles::BitmapAndTextOptions},
        {"dir2: \"C:\\Data\"", PackedFiles::BitmapAndTextOptions},
        {"DIRECTORY: \"C:\\Data\"", PackedFiles::BitmapAndTextOptions},
        {"DIR", PackedFiles::BitmapAndTextOptions},
        {"ANIMATION: \"a.bmp\", \"b.bmp\"", PackedFiles::EveryArgument},
        {"Animation \"a.bmp\"", PackedFiles::Nothing},
        {"FILE: \"APP.000\", From=\"C:\\app.exe\"", PackedFiles::FileLine},
        {"file: \"x.000\"", PackedFiles::FileLine},
        {"FILES: \"x.000\"", PackedFiles::Nothing},
        {"FILE \"x.000\"", PackedFiles::Nothing},
        // Commands whose files the build does not take, and lines of no command.
        {"TITLE: \"Demo\", bmpfile=\"t.bmp\"", PackedFiles::Nothing},
        {"EXITMESSAGE bmpfile=\"x.bmp\"", PackedFiles::Nothing},
        {"UNINSTALL: yes", PackedFiles::Nothing},
        {"REM FILE: \"x.000\"", PackedFiles::Nothing},
        {"", PackedFiles::Nothing},
        // Nothing inside a registry block: its begin and end rows are the whole rows.
        {"BEGINREGISTRY", PackedFiles::Nothing},
        {"FILE: \"inside.000\"", PackedFiles::Nothing},
        {"INTROSCREEN: \"inside.bmp\"", PackedFiles::Nothing},
        {"ENDREGISTRY ", PackedFiles::Nothing},
        {"ASK1: \"\", bmpfile=\"inside.bmp\"", PackedFiles::Nothing},
        {"EndRegistry", PackedFiles::Nothing},
        {"FILE: \"after.000\"", PackedFiles::FileLine},
        {"BEGINREGISTRY x", PackedFiles::Nothing},
        {"FILE: \"no block.000\"", PackedFiles::FileLine},
        {"beginregistry", PackedFiles::Nothing},
        {"BEGINREGISTRY", PackedFiles::Nothing},
        {"ENDREGISTRY", PackedFiles::Nothing},
        {"ENDREGISTRY", PackedFiles::Nothing},
        {"ANIMATION: \"c.bmp\"", PackedFiles::EveryArgument},
    };
    start({});
    for (const auto& c : cases)
        EXPECT_EQ(build->ClassifyLine(c.line), c.packed) << c.line;
}

} // namespace
