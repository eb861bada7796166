// Make Diskettes without its window: the prompts and files of each disk, one-file mode, a disk
// set without .bnd files, the destination's normalisation, and a full or refused medium, which
// asks for a good diskette and copies the same disk again.
#include "builder/diskettecopier.h"

#include "containers/memoryfiles.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

using halden::BuildMode;
using halden::DisketteCopier;
using halden::DisketteSource;
using halden::test::MemoryFiles;

namespace {

// Drives DisketteCopier over an in-memory file system and checks its prompts, status lines,
// message boxes and copied bytes. The copier and the tests work on the same `files` object: a test
// puts the source tree there, calls Copy once per disk and reads the destination back from it.
// Messages go to a recording sink that is in place before a test body runs, so no box waits for an
// answer.
struct DisketteFixture : ::testing::Test {
    MemoryFiles files;
    halden::platform::RecordingMessageSink messages;
    // Must stay below `messages`: members are built in declaration order and destroyed in reverse,
    // so the recorder exists before the sink refers to it and outlives it.
    halden::platform::ScopedMessageSink sink{messages};

    // File n gets 100 * n bytes of the digit n, so Disk2.bnd is 200 times '2'. Both length and
    // content then tell which disk a copy came from. A count of 0 leaves setup.exe alone.
    void putDiskSet(int count)
    {
        files.put("C:\\Build\\Disks\\setup.exe", "MZ start");
        for (int n = 1; n <= count; ++n)
            files.put("C:\\Build\\Disks\\Disk" + std::to_string(n) + ".bnd", std::string(100 * static_cast<std::size_t>(n), char('0' + n)));
    }
    // Keeps the boxes in the order they were shown and drops their flags, which a test has to
    // check on the box itself.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& box : messages.boxes())
            out.push_back(box.text);
        return out;
    }
};

TEST(DisketteDestination, NormalisedAsTyped)
{
    // A drive letter ends up as letter and colon whether it was typed bare, with a colon or with a
    // backslash. A path that goes on after the drive is left as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "A:"}, {"A:\\", "A:"}, {"A:", "A:"}, {"C:\\Floppy", "C:\\Floppy"}, {"", ":"}};
    for (const auto& [typed, normal] : cases)
        EXPECT_EQ(DisketteCopier::NormalizeDestination(typed), normal) << typed;
}

TEST_F(DisketteFixture, ThreeDisksEachWithItsFilesThenTheClosingMessage)
{
    putDiskSet(3);
    // The destination is typed as a bare "A", yet the prompts below must say "A:", so the
    // constructor's input is normalised before it is used.
    DisketteCopier copier(files, {BuildMode::Disks, "C:\\Build\\", 3, "setup"}, "A");
    std::vector<std::string> prompts, statuses;
    while (!copier.Finished()) {
        // Read before Copy, because a successful Copy moves on and the prompt would already name
        // the next disk.
        prompts.push_back(copier.Prompt());
        // ASSERT ends the test on a failed copy. With EXPECT a copy that keeps failing would never
        // reach Finished and the loop would not end.
        ASSERT_TRUE(copier.Copy([&](const std::string& status, const std::string&) { statuses.push_back(status); }));
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{"Enter floppy disk #1 in drive A:", "Enter floppy disk #2 in drive A:",
                                                 "Enter floppy disk #3 in drive A:"}));
    // One status per file, not per disk: disk 1 carries setup.exe and Disk1.bnd, so three disks
    // give four lines.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Copying to floppy disk #1", "Copying to floppy disk #1",
                                                  "Copying to floppy disk #2", "Copying to floppy disk #3"}));
    EXPECT_EQ(files.bytes("A:\\setup.exe"), "MZ start");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(files.bytes("A:\\Disk" + std::to_string(n) + ".bnd"), files.bytes("C:\\Build\\Disks\\Disk" + std::to_string(n) + ".bnd"));
    EXPECT_EQ(texts(), std::vector<std::string>{"All distribution files copied."});
}

TEST_F(DisketteFixture, OneFileAndEmptyDiskSetsFinish)
{
    files.put("C:\\Build\\Onefile\\setup.exe", "MZ one");
    // The folder has no closing backslash here, unlike the disk sets in the other tests. The disk
    // count of 4 has no effect in one-file mode: a single Copy finishes the run.
    DisketteCopier one(files, {BuildMode::OneFile, "C:\\Build", 4, "setup"}, "D:\\Out");
    EXPECT_EQ(one.Prompt(), "Copy one distribution file.");
    EXPECT_TRUE(one.Copy());
    EXPECT_TRUE(one.Finished());
    EXPECT_EQ(files.bytes("D:\\Out\\setup.exe"), "MZ one");

    // A script without FILE: lines binds no disk: disk 1 gets the executable and the run ends.
    putDiskSet(0);
    DisketteCopier none(files, {BuildMode::Disks, "C:\\Build\\", 0, "setup"}, "A:");
    EXPECT_TRUE(none.Copy());
    EXPECT_TRUE(none.Finished());
    EXPECT_EQ(none.DiskIndex(), 1);
}

TEST_F(DisketteFixture, AFullMediumAsksForAGoodDisketteAndStaysAtTheDisk)
{
    putDiskSet(2);
    DisketteCopier copier(files, {BuildMode::Disks, "C:\\Build\\", 2, "setup"}, "A:");
    ASSERT_TRUE(copier.Copy());
    // Disk 2 is too small for its file: the write fails and nothing is left of it.
    files.setCreateWriteLimit(50);
    // Disk2.bnd holds 200 bytes against a limit of 50. The limit is set after disk 1 has been
    // copied, so only the second disk meets it.
    EXPECT_FALSE(copier.Copy());
    // The index counts from 0 and the prompt from 1: index 1 belongs to "floppy disk #2".
    EXPECT_EQ(copier.DiskIndex(), 1);
    EXPECT_FALSE(files.exists("A:\\Disk2.bnd"));
    EXPECT_EQ(copier.Prompt(), "Enter floppy disk #2 in drive A:");
    // A medium that cannot be written at all gives the same question.
    files.setCreateWriteLimit(UINT64_MAX);
    // The size limit has just been lifted, so the refusal alone can make this copy fail.
    files.refuse("A:\\Disk2.bnd");
    EXPECT_FALSE(copier.Copy());
    EXPECT_EQ(copier.DiskIndex(), 1);
    // ASSERT, because the next check indexes the first box and needs it to exist.
    ASSERT_EQ(texts(), (std::vector<std::string>{"Please insert a good diskette into drive A:",
                                                 "Please insert a good diskette into drive A:"}));
    EXPECT_EQ(messages.boxes()[0].flags, halden::platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(messages.beeps().size(), 2u);

    MemoryFiles good;
    // Disk 2's source is taken out of `files` before the assignment below replaces everything in
    // it, the refusal included. setup.exe is left out on purpose of the check: the copy can
    // succeed only if the copier repeats disk 2 and does not start again at disk 1.
    good.put("C:\\Build\\Disks\\Disk2.bnd", files.bytes("C:\\Build\\Disks\\Disk2.bnd"));
    files = good;
    EXPECT_TRUE(copier.Copy());
    EXPECT_TRUE(copier.Finished());
    EXPECT_EQ(files.bytes("A:\\Disk2.bnd"), std::string(200, '2'));
}

TEST_F(DisketteFixture, MissingSourcesAndFoldersAreSaid)
{
    DisketteCopier noFolder(files, {BuildMode::Disks, "", 1, "setup"}, "A:");
    EXPECT_FALSE(noFolder.Copy());
    DisketteCopier noFile(files, {BuildMode::Disks, "C:\\Build\\", 1, "setup"}, "A:");
    // No disk set was put, and the message below names setup.exe: the executable is opened before
    // Disk1.bnd.
    EXPECT_FALSE(noFile.Copy());
    EXPECT_EQ(noFile.DiskIndex(), 0);
    // Both copiers report to the fixture's one recorder, so the texts stand in the order of the
    // two Copy calls.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Unable to locate path to location of disk files!",
                                                 "Unable to open file C:\\Build\\Disks\\setup.exe for reading!"}));
}

} // namespace
