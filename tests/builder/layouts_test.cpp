// The one-file executable and the Internet set on real files, read back without the program's
// code: bound records in order per build type, containers decoded by libdynamite, the copy
// unscrambled, the .ins file's bytes with a fixed generator, splitting over packs, the overwrite
// question with its exit code, and sizes too small for a part.
#include "buildfixture.h"

#include <gmock/gmock.h>

using namespace halden::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Builds one-file executables, Internet sets and disk sets in a real folder and checks the result
// with readers that share no code with the builder. A test sets the mode, writes its sources,
// calls start and run, and releases the pipeline before it starts another. Recorded boxes and the
// window's results pile up over the builds of one test, so the loops note a count or clear a field
// first. The last part calls a Layout directly, with a context that records messages and can
// cancel, to show what a layout does without a pipeline around it.
std::vector<std::string> recordNames(const std::string& bound)
{
    bool ok = false;
    std::vector<std::string> names;
    for (const BoundRecord& record : boundRecords(bound, ok))
        names.push_back(record.name);
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(ok);
    return names;
}

const std::string kCompletedOnefile = "Build completed. Your distribution files are located in C:\\Out\\Onefile\\";
const std::string kCompletedInternet = "Build completed. Your distribution files are located in C:\\Out\\Internet\\";

class Layouts : public Build {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the base set-up has to be called by hand, and
        // before source() makes use of the fixture.
        Build::SetUp();
        // Random bytes hardly compress and text does, so the container is tried on both kinds of
        // data.
        app = randomBytes(30000, 7) + textOf(200);
        source("app.exe", app);
        source("readme.txt", textOf(40));
        source("extra.dat", "kept beside the executable");
    }
    // Kept so that tests can compare what they unpack with what went in.
    std::string app;
};

TEST_F(Layouts, OneFileExecutableHoldsEverythingInOrder)
{
    // Mode 1 is the one-file executable, 2 the Internet set and 0 the disk set.
    mode = 1;
    // The FILE: lines take different routes: app.000 is compressed and bound, the nozolpak file is
    // bound as it is, and the nobind file is put beside the executable. Two of the seven lines
    // contain the word temp, the TMP.000 line and DEFAULTDIR:, so five remain in the script copy.
    const std::vector<std::string> lines = {
        "TITLE: \"Demo\"",
        "UNINSTALL: yes",
        "FILE: \"$DEFAULTDIR$\\app.000\", From=\"C:\\Src\\app.exe\"",
        "FILE: \"$DEFAULTDIR$\\README.TXT\", From=\"C:\\Src\\readme.txt\", nozolpak",
        "FILE: \"$DEFAULTDIR$\\EXTRA.000\", From=\"C:\\Src\\extra.dat\", nobind",
        "FILE: \"$WINDIR$\\TMP.000\", From=\"C:\\Src\\readme.txt\", temp",
        "DEFAULTDIR: temp",
    };
    struct Case {
        int type;
        std::vector<std::string> runtime;
    };
    // Type 1 binds the 16-bit files, type 2 the 32-bit ones and type 3 both, 16-bit first.
    // cmdbox.pif is bound once even in type 3, and relay.exe comes only with the 16-bit files.
    const Case cases[] = {
        {1, {"cmdbox.pif", "eng16.zpk", "relay.exe", "rmv16.zpk"}},
        {2, {"cmdbox.pif", "eng32.zpk", "rmv32.zpk"}},
        {3, {"cmdbox.pif", "eng16.zpk", "relay.exe", "rmv16.zpk", "eng32.zpk", "rmv32.zpk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this the second case would find the first one's setup.exe and ask whether to
        // overwrite it, which would upset the box count below.
        std::filesystem::remove_all(host("Out/Onefile"));
        const std::size_t before = boxes.boxes().size();
        start(lines, 1, 0, 0, c.type);
        run();
        build.reset();
        ASSERT_EQ(boxes.boxes().size(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, kCompletedOnefile);
        EXPECT_EQ(window.endedWith, 0);
        EXPECT_EQ(window.result.runTarget, "C:\\Out\\Onefile\\setup.exe");

        // The stub, then the copy, the runtime files, the extra files, the FILE: lines' files.
        const std::string exe = contents(host("Out/Onefile/setup.exe"));
        EXPECT_EQ(exe.substr(0, 7), "MZ stub");
        bool ok = false;
        const auto records = boundRecords(exe, ok);
        ASSERT_TRUE(ok);
        std::vector<std::string> expected = {"setup.cfg"};
        expected.insert(expected.end(), c.runtime.begin(), c.runtime.end());
        // The compressed file is bound under the name in its FILE: line. The nozolpak file is
        // bound as readme.txt, the name of its From= file, although its line says README.TXT.
        // extra.dat must not appear, being nobind.
        expected.insert(expected.end(), {"Temp.zpk", "app.000", "readme.txt"});
        EXPECT_EQ(recordNames(exe), expected);
        // The last two records are app.000 and readme.txt. The first must be unpacked before it
        // can be compared, the second holds the plain bytes.
        EXPECT_EQ(unpacked(records[records.size() - 2].bytes, false), app);
        EXPECT_EQ(records.back().bytes, textOf(40));
        EXPECT_EQ(contents(host("Out/Onefile/extra.dat")), "kept beside the executable");

        // The copy: no line with the word temp, the FILE: lines annotated.
        std::string marker;
        const auto copy = unscrambleCopy(records[0].bytes, halden::kScrambleKey, marker);
        EXPECT_EQ(marker, halden::kScriptCopyMarker);
        // The copy bound into the executable must be the same as the one left in the Temp folder.
        EXPECT_EQ(copy, copyLines("Out/Temp/setup.cfg"));
        ASSERT_EQ(copy.size(), 5u);
        EXPECT_EQ(copy[0], "TITLE: \"Demo\"");
        // The size written into the line is that of the source file, not of the compressed
        // container.
        EXPECT_EQ(copy[2], "FILE: \"$DEFAULTDIR$\\app.000\", From=\"C:\\Src\\app.exe\", Name=\"app.exe\", "
                           "time=\"20010512131509\", size=" + std::to_string(app.size()));
    }
}

TEST_F(Layouts, OneFileOverwriteQuestion)
{
    mode = 1;
    const std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\app.000\", From=\"C:\\Src\\app.exe\""};
    // The first build finds no executable and therefore asks nothing. What it writes is the state
    // that a refused build must leave untouched.
    start(lines);
    run();
    build.reset();
    const std::string first = contents(host("Out/Onefile/setup.exe"));
    const std::string firstCopy = contents(host("Out/Temp/setup.cfg"));
    ASSERT_FALSE(first.empty());

    struct Case {
        const char* name;
        bool fromCommandLine;
        int show;
        int answer;
        bool replaced;
        std::vector<int> quits;
    };
    // The three refusals come first because they compare with the first build's executable, which
    // the last case replaces. Exit code 1003 needs both conditions: a build from the command line
    // and no window shown.
    const Case cases[] = {
        {"interactive, Cancel: nothing changes, the program stays", false, 1, IDCANCEL, false, {}},
        {"unattended, Cancel: exit code 1003 after the window", true, 0, IDCANCEL, false, {1003}},
        {"unattended with its window shown, Cancel: the program stays", true, 1, IDCANCEL, false, {}},
        {"OK replaces", false, 1, IDOK, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is added to the source so that a replaced executable is sure to differ
        // from the first. With the same source a rebuild could give equal bytes and pass as
        // unchanged.
        source("app.exe", app + c.name);
        window.quits.clear();
        request.fromCommandLine = c.fromCommandLine;
        request.windowShown = c.show != 0;
        const std::size_t before = boxes.boxes().size();
        // Only the overwrite question needs an answer.
        boxes.answerWith({c.answer});
        start(lines);
        run();
        build.reset();
        // Greater, not exactly one more: after OK the build goes on and shows its completion box
        // too.
        ASSERT_GT(boxes.boxes().size(), before);
        EXPECT_EQ(boxes.boxes()[before].text, "Output file exists.  Overwrite?");
        EXPECT_EQ(boxes.boxes()[before].flags, MB_OKCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(window.quits, c.quits);
        EXPECT_TRUE(window.terminations.empty());
        // A refused command-line build leaves the program to interactive builds.
        if (c.fromCommandLine) {
            // A refusal has an outcome of its own, apart from the Stopped of a build that gives up
            // or is cancelled.
            EXPECT_EQ(window.result.outcome, halden::BuildOutcome::Declined);
        }
        EXPECT_EQ(contents(host("Out/Onefile/setup.exe")) == first, !c.replaced);
        if (!c.replaced) {
            // The source has a new length, and the copy records sizes, so a copy rewritten before
            // the question was asked would show up here.
            EXPECT_EQ(contents(host("Out/Temp/setup.cfg")), firstCopy);
        }
    }
}

TEST_F(Layouts, OneFileStoppedLeavesNoExecutable)
{
    mode = 1;
    struct Case {
        const char* name;
        std::string line;
        // Used up in the order the questions come. In the second case Yes gets the build past
        // collecting, and No then stops it at the binding, so the last text is the binding's
        // question.
        std::initializer_list<int> answers; // while collecting, then at the binding
        std::string question;
    };
    const Case cases[] = {
        // Collecting passes over a line naming a source= without asking.
        {"nobind without From", "FILE: \"$DEFAULTDIR$\\X.000\", source=\"A:\\X.DAT\", nobind", {IDNO},
         "Some files don't have the \"From=\" phrase or don't exist, do you wish to continue?"},
        {"nobind with a missing From file", "FILE: \"$DEFAULTDIR$\\X.000\", From=\"C:\\Src\\gone.dat\", nobind",
         {IDYES, IDNO}, "The following file is not found:\r\nC:\\Src\\gone.dat\r\nDo you want to continue?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(host("Out/Onefile"));
        // Cleared so that the empty run target checked below comes from this build and not from
        // the one before.
        window.result = {};
        boxes.answerWith(c.answers);
        start({c.line});
        run();
        build.reset();
        EXPECT_EQ(texts().back(), c.question);
        EXPECT_FALSE(exists("Out/Onefile/setup.exe"));
        EXPECT_TRUE(window.result.runTarget.empty());
    }
    // A missing runtime file is named before anything is bound.
    std::filesystem::remove(host("Prog/eng32.zpk"));
    // Even a script with no FILE: line needs the runtime files, so the missing one stops this
    // build.
    start({"TITLE: \"Demo\""});
    run();
    EXPECT_EQ(texts().back(), "Tarnwell system file \"C:\\Prog\\eng32.zpk\" doesn't exist in your working directory. "
                              "please reinstall Tarnwell to this directory.");
    EXPECT_FALSE(exists("Out/Onefile/setup.exe"));
}

// .ins bytes 0-31 with a generator that counts 0, 1, 2 ...; then the copy, byte for byte.
TEST_F(Layouts, InternetSetInOnePack)
{
    mode = 2;
    fromCommandLine(2); // no completion box; ends with exit code 1; the question is answered
    // The last argument asks for type 1, which is why rmv16.zpk is expected below and rmv32.zpk is
    // not. A pack of 50 KB has room for the whole container of about 30 KB, so there is no second
    // pack.
    start({"TITLE: \"Demo\"", "UNINSTALL: yes", "FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.exe\"",
           "FILE: \"$DEFAULTDIR$\\EXTRA.000\", From=\"C:\\Src\\extra.dat\", nobind",
           "FILE: \"$DEFAULTDIR$\\X.000\", nobind"},
          0, 50 * 1024, 50 * 1024, 1);
    int value = 0;
    // The lambda refers to the local `value`, which has to live until run() is done. It must be
    // set between start, which creates the build, and run, which draws the numbers.
    build->SetRandomSource([&value] { return 253 + value++; });
    run();
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Some files don't have the \"From=\" phrase or don't exist, do you wish to continue?"});
    EXPECT_EQ(window.quits, std::vector<int>{1});
    // An Internet build ends with its number of packs: 1 here, 3 in the split test below.
    EXPECT_EQ(window.endedWith, 1);

    const std::string ins = contents(host("Out/Internet/setup.ins"));
    const std::string copy = contents(host("Out/Temp/setup.cfg"));
    // ASSERT, because the parts are cut out by position next: 32 bytes of head, then the copy.
    ASSERT_EQ(ins.size(), copy.size() + 32);
    // The first number drawn, 253, is reduced modulo 10 and stored as byte 3. The next ten, 254 to
    // 263, are stored as their low bytes, so 256 becomes 0. Together 5 + 1 + 10 + 16 bytes make
    // 32. The strings carry explicit lengths because they contain NUL bytes, at which a plain
    // literal would end.
    const std::string head = std::string("KVQM\x01", 5) + char(253 % 10) +
                             std::string("\xfe\xff\x00\x01\x02\x03\x04\x05\x06\x07", 10) +
                             std::string("99999999\n\r\0     ", 16);
    EXPECT_EQ(ins.substr(0, 32), head);
    EXPECT_EQ(ins.substr(32), copy);
    // The nobind line without From stays in the copy; the one with From is beside the packs.
    const auto lines = copyLines("Out/Temp/setup.cfg");
    // All five script lines are kept, since none of them contains the word temp.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "FILE: \"$DEFAULTDIR$\\X.000\", nobind");
    EXPECT_EQ(contents(host("Out/Internet/extra.dat")), "kept beside the executable");
    EXPECT_THAT(recordNames(contents(host("Out/Internet/pack1.bnd"))), ElementsAre("APP.000"));
    EXPECT_TRUE(exists("Out/Internet/temp.zpk"));
    EXPECT_TRUE(exists("Out/Internet/rmv16.zpk"));
    EXPECT_FALSE(exists("Out/Internet/rmv32.zpk"));
    EXPECT_FALSE(exists("Out/Internet/pack2.bnd"));
}

TEST_F(Layouts, InternetSetSplitsAContainerOverPacks)
{
    mode = 2;
    // 25000 bytes do not fit two packs of 10240, which hold 20480, but do fit three, which hold
    // 30720. nozolpak keeps the data at its full size, so the number of packs does not depend on
    // compression.
    const std::string big = randomBytes(25000, 3);
    source("big.bin", big);
    start({"FILE: \"$DEFAULTDIR$\\BIG.000\", From=\"C:\\Src\\big.bin\", nozolpak", "TITLE: \"After\""}, 0, 10 * 1024,
          10 * 1024);
    run();
    EXPECT_EQ(texts(), std::vector<std::string>{kCompletedInternet});
    EXPECT_EQ(window.endedWith, 3);
    std::string joined;
    for (int n = 1; n <= 3; ++n) {
        const std::string pack = contents(host("Out/Internet/pack" + std::to_string(n) + ".bnd"));
        // The pack size limits the container's part, not the whole file. The bound file may be
        // larger by the allowance added here, which includes the 276 bytes before a record's data
        // and the 16-byte trailer.
        EXPECT_LE(pack.size(), 10u * 1024 + 16 + 276 + 16);
        bool ok = false;
        const auto records = boundRecords(pack, ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(records.size(), 1u);
        // Parts are numbered in the extension and match their pack: BIG.000 becomes BIG.001 in
        // pack 1 and BIG.003 in pack 3.
        EXPECT_EQ(records[0].name, "BIG.00" + std::to_string(n));
        // Each later part starts with 58 bytes of its own header. They are left out so that the
        // joined bytes read as one container with a single record.
        joined += n == 1 ? records[0].bytes : records[0].bytes.substr(58);
    }
    int count = 0;
    const auto recs = records(joined, count);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].data, big);
    // The script keeps one FILE: line, naming the first part. An Insertdisk: line for each further
    // pack follows it directly, ahead of the next script line.
    EXPECT_THAT(copyLines("Out/Temp/setup.cfg"),
                ElementsAre(::testing::StartsWith("FILE: \"$DEFAULTDIR$\\BIG.001\""), "Insertdisk: \"2\"",
                            "Insertdisk: \"3\"", "TITLE: \"After\""));
    EXPECT_FALSE(exists("Out/Internet/pack4.bnd"));
}

// A command-line build that was cancelled while its window was shown leaves the program open;
// the next build is an interactive one: it reports its completion and leaves the program open.
TEST_F(Layouts, AfterACancelledCommandLineBuildTheNextBuildIsInteractive)
{
    mode = 2;
    const std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.exe\""};
    fromCommandLine(1);
    start(lines, 1);
    // Cancels at the first pump of messages, while the build is still under way.
    window.onPump = [this](int) { build->Cancel(); };
    run();
    build.reset();
    // The hook would cancel the second build as well if it stayed in place.
    window.onPump = nullptr;
    // The build did not complete: the program (BuildSession) makes its later builds interactive.
    EXPECT_EQ(window.result.outcome, halden::BuildOutcome::Stopped);
    request.fromCommandLine = false;
    // A cancelled build shows no box, neither a completion nor an error.
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(exists("Out/Internet/setup.ins"));

    start(lines, 1);
    run();
    EXPECT_EQ(texts(), std::vector<std::string>{kCompletedInternet});
    // Neither build may have asked the program to quit: the cancelled one had its window shown,
    // and the second is interactive.
    EXPECT_TRUE(window.quits.empty());
    EXPECT_TRUE(window.terminations.empty());
    EXPECT_TRUE(exists("Out/Internet/setup.ins"));
}

TEST_F(Layouts, PacksAndDisksTooSmallForAPartAreRefused)
{
    // Pairs of mode and size. The size goes to the disks or packs after the first, while the first
    // keeps a valid one, so a good first disk does not excuse later ones that are too small.
    const std::pair<int, std::int64_t> cases[] = {{2, 0}, {2, 226}, {0, 226}};
    for (const auto& [buildMode, capacity] : cases) {
        SCOPED_TRACE(capacity);
        mode = buildMode;
        const std::size_t before = boxes.boxes().size();
        start({"FILE: \"$DEFAULTDIR$\\APP.000\", From=\"C:\\Src\\app.exe\""}, 0, 1424560, capacity);
        run();
        build.reset();
        // Exactly one box, so the build stops at the refusal and shows no completion message after
        // it.
        ASSERT_EQ(boxes.boxes().size(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, "Invalid disk size. The minimum size is 720KB.");
    }
}

} // namespace

namespace {

// A layout on its own: what it reads comes in, what it says and asks goes out through a context
// that records it, and its result comes back; no build runs around it.
struct RecordingContext : halden::BuildContext {
    explicit RecordingContext(halden::ContainerFiles& files) : files(files) {}
    halden::ContainerFiles& Files() override { return files; }
    // Answers OK to whatever is said, so a layout is never held up by a message.
    int Say(std::string_view text, std::string_view, unsigned) override
    {
        said.emplace_back(text);
        return halden::platform::IDOK;
    }
    // Records the error's text among the other messages and returns false. A failed layout
    // therefore shows up in the message count.
    bool GiveUp(halden::BuildError error, std::string_view, unsigned) override
    {
        said.push_back(error.text);
        return false;
    }
    // Both questions are answered No, so a layout that asked about a missing file would not carry
    // on.
    bool AskFileNotFound(std::string_view) override { return false; }
    bool AskMissingFrom() override { return false; }
    void SetStatus(halden::BuildHost::StatusLine, std::string_view) override {}
    // Cancel pressed while the executable is being bound, when `cancelInside`.
    void PumpMessages() override { stopped = stopped || cancelInside; }
    // Once set by PumpMessages it stays set, so a layout sees the cancel whenever it looks. Each
    // case makes a new context for that reason.
    bool Stopped() const override { return stopped; }

    halden::ContainerFiles& files;
    std::vector<std::string> said;
    bool cancelInside = false;
    bool stopped = false;
};

// Two runs over the same input: the first completes and leaves a disk set, the second is cancelled
// while binding and must leave that set as it was. Every message has to pass through the context.
TEST_F(Build, ALayoutLaysItsInputOutAndRemovesWhatItWroteWhenStopped)
{
    // Made by hand, because no pipeline runs here to prepare the folders.
    makeHostFolder("Out/Temp");
    const std::vector<std::string> lines = {"TITLE: \"Demo\""};
    // Stays empty, as the script has no FILE: line and so no source to compress.
    const std::unordered_map<std::string, TakenSource> compressed;
    // Designated initialisers must follow the order in which the members are declared, so a new
    // field has to be added in its place.
    const halden::LayoutInput input{.mode = halden::BuildMode::Disks,
                                    .targets = halden::BuildTargets::Win32,
                                    .fromCommandLine = false,
                                    .unattended = false,
                                    .scriptPath = "C:\\Src\\setup.cfg",
                                    .buildDir = "C:\\Out\\",
                                    .sourceFolder = "C:\\Src\\",
                                    .runtimeFolder = "C:\\Prog\\",
                                    .lines = lines,
                                    .compressed = compressed,
                                    .removerSeen = false,
                                    .askMissingFrom = true,
                                    .firstCapacity = 1424560,
                                    .otherCapacity = 1424560,
                                    .nextRandom = {}};
    struct Case {
        const char* name;
        bool cancelInside;
        halden::BuildOutcome outcome;
        bool newExecutable;   // else the one of the layout before stays as it was
        std::size_t messages; // the completion box
    };
    // The completed case must come first, because the cancelled one compares with the executable
    // it leaves behind. A cancelled layout reports Running, not Stopped: it gives no final outcome
    // itself.
    const Case cases[] = {
        {"completes", false, halden::BuildOutcome::Completed, true, 1},
        {"stopped while binding: nothing of it stays, the set before does", true, halden::BuildOutcome::Running, false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = exists("Out/Disks/setup.exe") ? contents(host("Out/Disks/setup.exe")) : "";
        RecordingContext context(files);
        context.cancelInside = c.cancelInside;
        const halden::LayoutResult laid = halden::Layout::For(input.mode)->Build(input, context);
        EXPECT_EQ(laid.outcome, c.outcome);
        // The run target is filled in even when the layout was stopped, so a caller has to go by
        // the outcome and not by this path.
        EXPECT_EQ(laid.runTarget, "C:\\Out\\Disks\\setup.exe");
        EXPECT_EQ(context.said.size(), c.messages);
        EXPECT_TRUE(exists("Out/Disks/setup.exe"));
        if (!c.newExecutable) {
            EXPECT_EQ(contents(host("Out/Disks/setup.exe")), before);
        }
        // Neither a completed nor a cancelled layout may leave this folder beside Disks.
        EXPECT_FALSE(exists("Out/Disk~"));
        EXPECT_TRUE(boxes.boxes().empty()) << "every message goes through the context";
    }
}

} // namespace
