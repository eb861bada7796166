// The Zolpak tool without its window: the queue's order and merges, the folder walk (no link
// loops, pipes or dot folders), the output name rules, and the run: files in, Cancel, a full
// disk, and a queued file that cannot be read, which never leaves a container behind.
#include "containers/zolpakqueue.h"
#include "containers/zolpakrun.h"

#include "explodeoracle.h"
#include "memoryfiles.h"
#include "platform/filesystem.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "zpkrecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using halden::QueueEntry;
using halden::ZolpakQueue;
using halden::ZolpakRun;
using halden::test::MemoryFiles;

namespace {

TEST(ZolpakQueue, KeepsItsOrderWithoutRepeats)
{
    ZolpakQueue queue;
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\b.txt", "APP"));
    EXPECT_FALSE(queue.AddToQueue("C:\\SRC\\B.TXT", "APP")) << "the same file, another case";
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\b.txt", "APP\\SUB"));
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\a.txt", "APP"));
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\z.txt", ""));
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\y.txt", "app")) << "destinations compare with case";
    EXPECT_FALSE(queue.AddToQueue("C:\\" + std::string(130, 'x'), ""));
    // Sorted by destination first and then by source, not by the order of adding. Upper case sorts
    // before lower, so "app" comes after "APP\SUB".
    const std::vector<QueueEntry> expected = {{"C:\\src\\z.txt", ""},
                                              {"C:\\src\\a.txt", "APP"},
                                              {"C:\\src\\b.txt", "APP"},
                                              {"C:\\src\\b.txt", "APP\\SUB"},
                                              {"C:\\src\\y.txt", "app"}};
    EXPECT_EQ(queue.Entries(), expected);
    // The row shows the bare name in upper case and the destination in lower case, whatever case
    // the entry keeps; without a destination the tab and brackets are left out.
    EXPECT_EQ(ZolpakQueue::ListLine(queue.Entries()[3]), "B.TXT\t[app\\sub]");
    EXPECT_EQ(ZolpakQueue::ListLine(queue.Entries()[0]), "Z.TXT");

    // Both B.TXT entries moved to one folder become one; removing goes by the rows given.
    queue.SetDestination({2, 3}, "\\NEW");
    // Rows 2 and 3 were b.txt for APP and for APP\SUB. With the same destination they are repeats,
    // so five entries become four, and the leading backslash of "\NEW" is dropped.
    EXPECT_EQ(queue.Entries().size(), 4u);
    EXPECT_EQ(queue.Entries()[2], (QueueEntry{"C:\\src\\b.txt", "NEW"}));
    // Both rows count in the list as it stands before the call: z.txt at 0 and y.txt at 3 go.
    // Removing row 0 first and then counting afresh would leave no row 3.
    queue.RemoveEntries({3, 0});
    EXPECT_EQ(queue.Entries(), (std::vector<QueueEntry>{{"C:\\src\\a.txt", "APP"}, {"C:\\src\\b.txt", "NEW"}}));
}

TEST(ZolpakOutputName, RulesAndCompletion)
{
    // The file name itself is held to eight characters, one dot and three more, without spaces,
    // semicolons or quotes. Folders may be long and hold spaces, and a drive must be a letter.
    const std::pair<const char*, bool> valid[] = {
        {"C:\\OUT\\SETUP.ZPK", true},          {"SETUP", true},           {"/home/someone12/APP.ZPK", false},
        {"C:\\a long folder\\APP.ZPK", true}, {"C:\\OUT\\NINECHARS.ZPK", false}, {"C:\\OUT\\A.ZPKS", false},
        {"C:\\OUT\\A.B.C", false},             {"C:\\OUT\\", false},       {"1:\\A.ZPK", false},
        {"C:\\OUT\\A B.ZPK", false},           {"C:\\OUT\\A;B.ZPK", false}, {"C:\\OUT\\A\"B.ZPK", false},
    };
    for (const auto& [name, ok] : valid)
        EXPECT_EQ(halden::IsValidOutputName(name), ok) << name;
    // The folders keep their case: host names are matched by it first. A name without a
    // drive counts from the listed folder.
    const std::pair<const char*, const char*> completed[] = {
        {"c:\\out\\setup.txt", "c:\\out\\SETUP.ZPK"},
        {"packed", "D:\\list\\PACKED.ZPK"},
        {"sub\\packed.txt", "D:\\list\\sub\\PACKED.ZPK"},
        {"\\top", "D:\\TOP.ZPK"},
        {"c:\\out\\", ""},
        {"", ""},
    };
    // The name is put in upper case and its extension becomes .ZPK, whatever was typed. A leading
    // backslash counts from the root of the listed folder's drive, and a path that ends in a
    // folder gives an empty result.
    for (const auto& [typed, normal] : completed)
        EXPECT_EQ(halden::NormalizeOutputName(typed, "D:\\list"), normal) << typed;
}

class ZolpakFolders : public HostFolder {};

TEST_F(ZolpakFolders, AFolderTreeQueuesRegularFilesOnlyAndEnds)
{
    makeHostFile("APP/a.txt");
    makeHostFile("APP/SUB/b.txt");
    makeHostFile("APP/.git/x");
    makeHostFile("APP/SUB/DEEP/c.txt");
    // LOOP leads back to the top of the tree, so a walk that followed it would not end; `self`
    // points to itself and cannot be resolved at all.
    std::filesystem::create_directory_symlink(host("APP"), host("APP/SUB/LOOP"));
    std::filesystem::create_symlink(host("APP/SUB/self"), host("APP/SUB/self"));
    // Opening a pipe to read would wait for a writer, so the walk must leave it out by its type,
    // without opening it.
    ASSERT_EQ(::mkfifo(host("APP/pipe").c_str(), 0600), 0);
    ZolpakQueue queue;
    queue.AddFolderTree("C:\\", "APP");
    // The destination of each file mirrors its folder below the base, so the tree is rebuilt when
    // unpacked.
    const std::vector<QueueEntry> expected = {{"C:\\APP\\a.txt", "APP"},
                                              {"C:\\APP\\SUB\\b.txt", "APP\\SUB"},
                                              {"C:\\APP\\SUB\\DEEP\\c.txt", "APP\\SUB\\DEEP"}};
    EXPECT_EQ(queue.Entries(), expected);
    EXPECT_FALSE(queue.FirstMissingSource());

    // A pipe or a looping link queued by name counts as missing.
    queue.AddToQueue("C:\\APP\\PIPE", "");
    EXPECT_EQ(queue.FirstMissingSource(), "C:\\APP\\PIPE");
}

TEST_F(ZolpakFolders, NamesThatDifferInCaseAreOneEntryOnlyForOneHostFile)
{
    makeHostFile("SRC/note.txt", "lower");
    makeHostFile("SRC/NOTE.TXT", "upper");
    makeHostFile("SRC/a.txt", "one file");
    ZolpakQueue queue;
    EXPECT_TRUE(queue.AddToQueue("C:\\SRC\\note.txt", ""));
    EXPECT_TRUE(queue.AddToQueue("C:\\SRC\\NOTE.TXT", "")) << "a second file beside the first";
    EXPECT_FALSE(queue.AddToQueue("C:\\SRC\\note.txt", ""));
    EXPECT_TRUE(queue.AddToQueue("C:\\src\\A.TXT", ""));
    EXPECT_FALSE(queue.AddToQueue("C:\\SRC\\a.txt", "")) << "the same file, another case";
    // Each entry names the file picked, so each reads as that file.
    const std::vector<QueueEntry> expected = {{"C:\\src\\A.TXT", ""}, {"C:\\SRC\\note.txt", ""}, {"C:\\SRC\\NOTE.TXT", ""}};
    ASSERT_EQ(queue.Entries(), expected);
    EXPECT_EQ(halden::platform::readFile(queue.Entries()[1].source), "lower");
    EXPECT_EQ(halden::platform::readFile(queue.Entries()[2].source), "upper");
    // The list shows names in upper case, so these two rows look the same although they stand for
    // different files.
    EXPECT_EQ(ZolpakQueue::ListLine(queue.Entries()[1]), "NOTE.TXT");
}

// `sink` must come after `messages`, which it refers to. The order of `queue` matters to the
// tests: B.BIN is the second file, the one they make fail, and C.TXT is the last.
struct ZolpakRunFixture : ::testing::Test {
    MemoryFiles files;
    halden::platform::RecordingMessageSink messages;
    halden::platform::ScopedMessageSink sink{messages};
    std::vector<QueueEntry> queue{{"C:\\SRC\\A.TXT", "APP"}, {"C:\\SRC\\B.BIN", ""}, {"C:\\SRC\\C.TXT", "APP\\SUB"}};

    void SetUp() override
    {
        files.put("C:\\SRC\\A.TXT", "alpha alpha alpha alpha");
        // The pattern repeats every 251 bytes and runs to 20000, well beyond the offset 5000 at
        // which a test lets the read fail.
        std::string b;
        for (int i = 0; i < 20000; ++i)
            b += static_cast<char>((i * 7) % 251);
        files.put("C:\\SRC\\B.BIN", b);
        files.put("C:\\SRC\\C.TXT", "");
    }
    // The bound of 100 keeps a run that never finishes from hanging the tests; the state is then
    // still Running and the caller's check fails.
    static void runToEnd(ZolpakRun& run)
    {
        for (int tick = 0; tick < 100 && run.GetState() == ZolpakRun::State::Running; ++tick)
            run.Tick();
    }
};

TEST_F(ZolpakRunFixture, EveryQueuedFileIsInTheContainerAndDecodes)
{
    ZolpakRun run(files, queue, [] {});
    ASSERT_TRUE(run.Begin("C:\\OUT\\SETUP.ZPK"));
    runToEnd(run);
    EXPECT_EQ(run.GetState(), ZolpakRun::State::Done);
    const std::string message = run.Conclude();
    const std::string& container = files.bytes("C:\\OUT\\SETUP.ZPK");
    EXPECT_EQ(message, std::to_string(container.size()) + " bytes written to file C:\\OUT\\SETUP.ZPK");
    int count = 0;
    const auto records = halden::test::records(container, count);
    ASSERT_EQ(count, 3);
    const char* names[] = {"APP\\A.TXT", "B.BIN", "APP\\SUB\\C.TXT"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[static_cast<std::size_t>(i)].entry.storedPathText(), names[i]);
        const std::string& source = files.bytes(queue[static_cast<std::size_t>(i)].source);
        // An empty source has a record without data, so there is no stream to give to the decoder.
        if (source.empty()) {
            EXPECT_TRUE(records[static_cast<std::size_t>(i)].data.empty());
            continue;
        }
        std::string decoded;
        EXPECT_TRUE(halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite,
                                              records[static_cast<std::size_t>(i)].data, source.size() + 1, decoded)
                        .ok);
        EXPECT_EQ(decoded, source) << names[i];
    }
}

TEST_F(ZolpakRunFixture, EndsWithoutAContainer)
{
    struct Case {
        const char* name;
        std::function<void(ZolpakRunFixture&, ZolpakRun&)> during; // after the first file
        ZolpakRun::State state;
        std::string message;
    };
    const Case cases[] = {
        {"cancelled between files", [](ZolpakRunFixture&, ZolpakRun& run) { run.Cancel(); }, ZolpakRun::State::Cancelled,
         "Zolpak Aborted."},
        {"a queued file that cannot be opened",
         [](ZolpakRunFixture& f, ZolpakRun&) { f.files.refuse("C:\\SRC\\B.BIN"); }, ZolpakRun::State::Cancelled,
         "Cannot open file C:\\SRC\\B.BIN\n\r\n\rZolpak Aborted."},
        {"a queued file that fails while read",
         [](ZolpakRunFixture& f, ZolpakRun&) { f.files.entry("C:\\SRC\\B.BIN").failReadAt = 5000; },
         ZolpakRun::State::Cancelled, "Cannot open file C:\\SRC\\B.BIN\n\r\n\rZolpak Aborted."},
        {"a full disk", [](ZolpakRunFixture& f, ZolpakRun&) { f.files.limitPending("C:\\OUT\\SETUP.ZPK", 400); },
         ZolpakRun::State::Cancelled, "The output file could not be written completely."},
    };
    // A container of an earlier run stays as it was: the new one replaces it only complete.
    for (const bool earlier : {false, true}) {
        for (const Case& c : cases) {
            // Fills the files again, because the end of each case replaces them with an empty set.
            SetUp();
            if (earlier)
                files.put("C:\\OUT\\SETUP.ZPK", "an earlier container");
            ZolpakRun run(files, queue, [] {});
            ASSERT_TRUE(run.Begin("C:\\OUT\\SETUP.ZPK")) << c.name;
            // One tick packs A.TXT, so the change below strikes with a good record already
            // written. Begin has opened the replacement by then, which limitPending needs.
            run.Tick();
            c.during(*this, run);
            runToEnd(run);
            EXPECT_EQ(run.GetState(), c.state) << c.name;
            // All four cases end as Cancelled; only the message tells a full disk from a cancel or
            // an unreadable file.
            EXPECT_EQ(run.Conclude(), c.message) << c.name;
            if (earlier)
                EXPECT_EQ(files.bytes("C:\\OUT\\SETUP.ZPK"), "an earlier container") << c.name;
            else
                EXPECT_FALSE(files.exists("C:\\OUT\\SETUP.ZPK")) << c.name;
            files = MemoryFiles();
        }
    }
}

TEST_F(ZolpakRunFixture, CancelDuringTheLastFileEndsAsProcessedButAborted)
{
    // Large enough that packing the last file calls the pump at least three times.
    std::string big(300000, 'q');
    files.put("C:\\SRC\\C.TXT", big);
    // The callback is made before the run it has to cancel, so it reaches it through this pointer,
    // which stays null until the run exists.
    ZolpakRun* running = nullptr;
    int pumps = 0;
    ZolpakRun run(files, queue, [&] {
        if (++pumps == 3 && running && running->FilesLeft() == 0)
            running->Cancel();
    });
    running = &run;
    ASSERT_TRUE(run.Begin("C:\\OUT\\SETUP.ZPK"));
    run.Tick();
    run.Tick();
    // Two ticks have dealt with A.TXT and B.BIN; counting from here makes the third pump fall
    // within the last file.
    pumps = 0;
    runToEnd(run);
    // The queue is used up, so the state is Done even though the run was cancelled. Whoever looks
    // at the state must ask Aborted as well before taking the container as written.
    EXPECT_EQ(run.GetState(), ZolpakRun::State::Done);
    EXPECT_TRUE(run.Aborted());
    EXPECT_FALSE(run.WriteFailed());
    EXPECT_EQ(run.Conclude(), "Zolpak Aborted.");
    EXPECT_FALSE(files.exists("C:\\OUT\\SETUP.ZPK"));
}

} // namespace
