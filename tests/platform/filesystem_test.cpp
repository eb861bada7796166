// File status and attributes, the atomic write, copying with time stamps (also onto itself),
// deleting, and open files.
#include "platform/filesystem.h"

#include "hostfolder.h"
#include "pefixtures.h"
#include "platform/hostfile.h"
#include "platform/versioninfo.h"

using namespace halden::platform;

using FilesystemTest = HostFolder;

TEST_F(FilesystemTest, AttributesComeFromTheOwnersWriteBit)
{
    makeHostFile("a.txt", "12345");
    makeHostFolder("dir");
    auto file = fileStatus("C:\\A.TXT");
    ASSERT_TRUE(file);
    // A plain file carries the archive attribute and a folder the directory attribute alone.
    // Read-only is added to the archive bit and taken away again without disturbing it.
    EXPECT_EQ(file->attributes, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(file->size, 5u);
    EXPECT_FALSE(file->isFolder);
    EXPECT_TRUE(setReadOnly("C:\\a.txt", true));
    EXPECT_EQ(fileStatus("C:\\a.txt")->attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(setReadOnly("C:\\a.txt", false));
    EXPECT_EQ(fileStatus("C:\\a.txt")->attributes, FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(fileStatus("C:\\Dir")->attributes, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(fileStatus("C:\\Dir")->isFolder);
    EXPECT_TRUE(canOpenForReading("C:\\a.txt"));
    // A folder exists but does not count as a file that can be opened, so callers may use this as
    // a test for a readable file.
    EXPECT_FALSE(canOpenForReading("C:\\dir"));
    EXPECT_FALSE(canOpenForReading("C:\\none"));
}

TEST_F(FilesystemTest, AFailedWriteKeepsTheOldFile)
{
    makeHostFile("keep.cfg", "old script");
    ::chmod(host("keep.cfg").c_str(), 0640);
    // The writer fails half-way: the target is untouched and no temporary file stays.
    int err = replaceHostFile(host("keep.cfg"), [](int fd) {
        // Four bytes are written before the failure, so there is a partial file to clean up. errno
        // is set last, after writeAll, because it is the reason replaceHostFile hands back.
        writeAll(fd, "half");
        errno = ENOSPC;
        return false;
    });
    EXPECT_EQ(err, ENOSPC);
    EXPECT_EQ(contents(host("keep.cfg")), "old script");
    // The folder must hold keep.cfg and nothing else; a leftover temporary file would make the
    // count 2. The profile and the Wine prefix that the fixture names are never created, so they
    // do not count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);

    // The path differs in case from the file on the disk, and the existing keep.cfg gets the new
    // text instead of a second file appearing beside it.
    EXPECT_TRUE(writeFileAtomic("C:\\Keep.cfg", "new script"));
    EXPECT_EQ(contents(host("keep.cfg")), "new script");
    struct stat st {};
    ::stat(host("keep.cfg").c_str(), &st);
    // The new file takes over the old one's permissions. The mask drops the file type bits, so a
    // regular file's mode 0100640 compares as 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A read-only target is refused, as on Windows, whoever runs the program.
    ::chmod(host("keep.cfg").c_str(), 0444);
    // Putting a new file in the place of an old one needs write permission on the folder, not on
    // the file, so the system itself would not refuse this. The read-only bit has to be looked at
    // beforehand.
    EXPECT_FALSE(writeFileAtomic("C:\\keep.cfg", "lost"));
    EXPECT_EQ(contents(host("keep.cfg")), "new script");

    // Through a link the linked file is replaced and the link stays a link.
    makeHostFile("real.ini", "a");
    std::filesystem::create_symlink(host("real.ini"), host("link.ini"));
    EXPECT_TRUE(writeFileAtomic("C:\\link.ini", "b"));
    EXPECT_TRUE(std::filesystem::is_symlink(host("link.ini")));
    EXPECT_EQ(contents(host("real.ini")), "b");
}

TEST_F(FilesystemTest, CopyKeepsTimesToTheNanosecondAndTheReadOnlyBit)
{
    makeHostFile("src/data.bin", std::string(100000, 'd'));
    // The odd nanoseconds show up any rounding: a stamp kept in Windows' units of 100 ns would
    // come back as 123456700.
    setTime(host("src/data.bin"), 1000000000, 123456789);
    makeHostFolder("out");
    ASSERT_TRUE(copyFileKeepTime("C:\\Src\\DATA.BIN", "C:\\out\\Data.bin"));
    EXPECT_EQ(contents(host("out/Data.bin")), std::string(100000, 'd'));
    EXPECT_EQ(fileStatus("C:\\out\\data.bin")->modified, (FileTime{1000000000, 123456789}));

    ::chmod(host("src/data.bin").c_str(), 0444);
    makeHostFile("out/ro.bin", "old");
    // The read-only bit of the source does not hinder the copy; it is passed on to the target,
    // which was writable until then and is overwritten under its existing name ro.bin.
    ASSERT_TRUE(copyFileKeepTime("C:\\src\\data.bin", "C:\\out\\RO.BIN"));
    EXPECT_EQ(fileStatus("C:\\out\\ro.bin")->attributes & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    // Now the target itself is read-only: refused, nothing copied.
    makeHostFile("src/other.bin", "other");
    EXPECT_FALSE(copyFileKeepTime("C:\\src\\other.bin", "C:\\out\\ro.bin"));
    EXPECT_EQ(contents(host("out/ro.bin")), std::string(100000, 'd'));

    EXPECT_FALSE(copyFileKeepTime("C:\\src\\missing.bin", "C:\\out\\m.bin"));
    // A missing source must be noticed before the target is created, or an empty m.bin would be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(host("out/m.bin")));
    EXPECT_FALSE(copyFileKeepTime("C:\\src\\other.bin", "C:\\nowhere\\o.bin"));
}

TEST_F(FilesystemTest, CopyOntoTheSameFileLeavesItIntact)
{
    makeHostFile("build/SETUP.000", "precompressed");
    std::filesystem::create_symlink(host("build/SETUP.000"), host("build/alias.000"));
    // The same file under its own spelling, in another case, by a roundabout path and through a
    // link. Comparing the path texts would miss the last three, and a copy that empties its target
    // first would then destroy the source before reading it. The answer is success with the
    // contents unchanged.
    for (const char* target : {"C:\\build\\SETUP.000", "C:\\Build\\setup.000", "C:\\build\\.\\..\\build\\Setup.000",
                               "C:\\build\\alias.000"}) {
        EXPECT_TRUE(copyFileKeepTime("C:\\build\\SETUP.000", target)) << target;
        EXPECT_EQ(contents(host("build/SETUP.000")), "precompressed") << target;
    }
}

TEST_F(FilesystemTest, DeleteTakesFilesOnlyAndMakeFolderNeedsTheParent)
{
    makeHostFile("d/ro.txt");
    ::chmod(host("d/ro.txt").c_str(), 0444);
    makeHostFolder("d/sub");
    // The read-only bit does not protect a file from deletion here, unlike in writeFileAtomic and
    // copyFileKeepTime, which refuse such a target.
    EXPECT_TRUE(deleteFile("C:\\D\\RO.TXT"));
    EXPECT_FALSE(std::filesystem::exists(host("d/ro.txt")));
    EXPECT_FALSE(deleteFile("C:\\d\\sub"));
    EXPECT_FALSE(deleteFile("C:\\d\\ro.txt"));
    // One level is made at a time: a missing parent is a failure and is not created on the way.
    EXPECT_FALSE(makeFolder("C:\\d\\missing\\new"));
    EXPECT_TRUE(makeFolder("C:\\d\\New"));
    EXPECT_TRUE(std::filesystem::is_directory(host("d/New")));
}

// A move replaces the target in one step, under the name the target had in another case and
// whatever its attributes; a folder goes only when empty.
TEST_F(FilesystemTest, AMoveReplacesItsTargetAndAFolderGoesOnlyEmpty)
{
    makeHostFile("new/DISK1.BND", "new disk");
    makeHostFile("new/extra.dat", "new extra");
    makeHostFile("old/disk1.bnd", "old disk");
    ::chmod(host("old/disk1.bnd").c_str(), 0444);
    // Three spellings are in play: the source DISK1.BND, the requested Disk1.bnd and the existing
    // disk1.bnd. The existing one is replaced and keeps its spelling, although it is read-only.
    EXPECT_TRUE(moveFile("C:\\new\\DISK1.BND", "C:\\old\\Disk1.bnd"));
    EXPECT_EQ(contents(host("old/disk1.bnd")), "new disk");
    EXPECT_FALSE(std::filesystem::exists(host("new/DISK1.BND")));
    // This fails when the requested spelling is there and the old one is gone. Asking for both
    // keeps it true on a host folder that ignores case, where either name would be found.
    EXPECT_FALSE(std::filesystem::exists(host("old/Disk1.bnd")) && !std::filesystem::exists(host("old/disk1.bnd")));
    // extra.dat is still inside, so the folder stays. Once that file has been moved out too, the
    // same call succeeds below.
    EXPECT_EQ(removeFolder("C:\\new").error, std::errc::directory_not_empty);
    EXPECT_TRUE(moveFile("C:\\new\\extra.dat", "C:\\old\\extra.dat"));
    EXPECT_EQ(contents(host("old/extra.dat")), "new extra");
    EXPECT_TRUE(removeFolder("C:\\NEW"));
    EXPECT_FALSE(std::filesystem::exists(host("new")));
    EXPECT_TRUE(fileStatus("C:\\old\\EXTRA.DAT").has_value());
}

TEST_F(FilesystemTest, OpenFilesReadWriteAndSeekByMode)
{
    makeHostFolder("dir");
    // The system lets a program open a folder for reading, so the refusal has to come from a check
    // of the kind of file.
    EXPECT_FALSE(File::open("C:\\dir", File::Mode::Read));
    EXPECT_FALSE(File::open("C:\\dir", File::Mode::Create));
    // Update needs an existing file; Create is the mode that makes one.
    EXPECT_FALSE(File::open("C:\\absent.bin", File::Mode::Update));

    auto part = File::open("C:\\Part.001", File::Mode::Create);
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->write("HEADER-body"));
    // seek returns the new position. The six bytes written next overwrite HEADER in place and
    // leave "-body" standing, so the length stays 6 + 5 = 11.
    EXPECT_EQ(part->seek(0), 0u);
    EXPECT_TRUE(part->write("header"));
    EXPECT_EQ(part->seek(0, File::Origin::End), 11u);
    EXPECT_EQ(part->status()->size, 11u);
    EXPECT_TRUE(part->close());
    EXPECT_EQ(contents(host("Part.001")), "header-body");

    auto update = File::open("C:\\part.001", File::Mode::Update);
    ASSERT_TRUE(update);
    char buffer[16] = {};
    // A read that asks for more than is left returns what there is, 11 of 16 bytes, and the next
    // one returns 0 for the end of the file. Reading and writing share one position, so the "+"
    // lands behind the last byte.
    EXPECT_EQ(update->read(buffer, sizeof buffer), 11);
    EXPECT_EQ(update->read(buffer, sizeof buffer), 0);
    EXPECT_TRUE(update->write("+"));
    update->close();
    EXPECT_EQ(contents(host("Part.001")), "header-body+");

    ::chmod(host("Part.001").c_str(), 0444);
    // Both writing modes refuse a read-only file, while reading it stays possible.
    EXPECT_FALSE(File::open("C:\\part.001", File::Mode::Create));
    EXPECT_FALSE(File::open("C:\\part.001", File::Mode::Update));
    EXPECT_TRUE(File::open("C:\\part.001", File::Mode::Read));
}

// A replacement is a file of its own until it is committed: the old file stays whole until then,
// nothing of it stays when it is closed without a commit, a read-only target is refused, and a
// link at the target is replaced itself, never written through.
TEST_F(FilesystemTest, AReplacementTakesItsTargetsPlaceOnlyWhenCommitted)
{
    makeHostFile("Setup.exe", "old executable");
    {
        // The block ends without a commit, so closing the file throws the half-written replacement
        // away.
        auto given = File::open("C:\\setup.exe", File::Mode::Replace);
        ASSERT_TRUE(given);
        EXPECT_TRUE(given->write("half of a new one"));
    }
    EXPECT_EQ(contents(host("Setup.exe")), "old executable");
    auto replacement = File::open("C:\\setup.exe", File::Mode::Replace);
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(replacement->write("new executable"));
    // A replacement can be read back before it is committed, while the path still leads to the old
    // contents.
    EXPECT_EQ(replacement->seek(0), 0u);
    char buffer[4] = {};
    EXPECT_EQ(replacement->read(buffer, sizeof buffer), 4);
    EXPECT_EQ(contents(host("Setup.exe")), "old executable");
    EXPECT_TRUE(replacement->commit(Flush::ToDisk));
    EXPECT_EQ(contents(host("Setup.exe")), "new executable");
    // A commit uses up the replacement: the second call fails and changes nothing.
    EXPECT_FALSE(replacement->commit(Flush::ToDisk)) << "committed once";
    // This runs after one abandoned and one committed replacement, so it covers the cleaning up of
    // both.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << ": no temporary file stays";

    ::chmod(host("Setup.exe").c_str(), 0444);
    // The value is kept in a variable because it carries the reason for the failure next to the
    // missing file.
    const FileValue<File> readOnly = File::open("C:\\setup.exe", File::Mode::Replace);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(readOnly.error, std::errc::permission_denied);

    makeHostFile("victim.txt", "someone's file");
    // writeFileAtomic follows a link and changes the linked file; the Replace mode puts the new
    // file where the link was and leaves the linked file alone.
    std::filesystem::create_symlink(host("victim.txt"), host("Linked.exe"));
    auto overLink = File::open("C:\\Linked.exe", File::Mode::Replace);
    ASSERT_TRUE(overLink);
    EXPECT_TRUE(overLink->write("new"));
    EXPECT_TRUE(overLink->commit(Flush::ToDisk));
    EXPECT_EQ(contents(host("victim.txt")), "someone's file");
    EXPECT_FALSE(std::filesystem::is_symlink(host("Linked.exe")));
    EXPECT_EQ(contents(host("Linked.exe")), "new");
}

TEST_F(FilesystemTest, ANamedPipeIsNoFileAndNeverBlocksTheReader)
{
    // Opening a pipe for reading normally waits until some program opens it for writing. Nobody
    // does so here, so a reader that opened it in the plain way would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(host("pipe.cfg").c_str(), 0600), 0);
    // Each returns at once: no writer is waited for.
    EXPECT_FALSE(readFile("C:\\pipe.cfg"));
    EXPECT_FALSE(readHostFile(host("pipe.cfg")));
    const FileValue<File> pipe = File::open("C:\\pipe.cfg", File::Mode::Read);
    EXPECT_FALSE(pipe);
    EXPECT_EQ(pipe.error, std::errc::invalid_argument);
    EXPECT_EQ(readableStatus("C:\\pipe.cfg").error, notRegularFile());
    EXPECT_FALSE(fileVersionOf("C:\\pipe.cfg", "Halden"));
    FixedFileInfo info;
    EXPECT_EQ(readFixedFileInfoOfFile(host("pipe.cfg"), info), VersionStatus::NoResource);
}

// What is read of a file open to read is of the file opened, also once another file has taken
// its name (as an editor saves): its status and its version resource.
TEST_F(FilesystemTest, AnOpenFileIsReadAsItWasOpenedWhateverThePathNamesLater)
{
    std::filesystem::copy_file(peFixturePath("app32.exe"), host("App.exe"));
    makeHostFile("later.exe", "MZ no resources");
    // The size is taken before the rename, since afterwards the path leads to the other file.
    const auto size = std::filesystem::file_size(host("App.exe"));
    const FileValue<File> file = File::open("C:\\app.exe", File::Mode::Read);
    ASSERT_TRUE(file);
    // The rename takes the name App.exe away from the opened file, but its data lives on as long
    // as the handle is open.
    std::filesystem::rename(host("later.exe"), host("App.exe"));
    EXPECT_EQ(file->openedStatus()->size, size);
    EXPECT_EQ(file->status()->size, size);
    const std::optional<FileVersion> version = fileVersionOf(*file, "Halden");
    ASSERT_TRUE(version);
    // Each half packs two 16-bit numbers: 0x00060000 is 6 and 0, 0x00000001 is 0 and 1, which
    // makes version 6.0.0.1.
    EXPECT_EQ(version->mostSignificant, 0x00060000u);
    EXPECT_EQ(version->leastSignificant, 0x00000001u);
    // By its path the file is now the 15 bytes of later.exe, which hold no version resource.
    EXPECT_FALSE(fileVersionOf("C:\\app.exe", "Halden"));
    EXPECT_EQ((*readableStatus("C:\\app.exe")).size, std::string_view("MZ no resources").size());
}

TEST_F(FilesystemTest, TruncateCutsAnOpenFileAndKeepsItsPosition)
{
    makeHostFile("Cont.zpk", "0123456789");
    auto file = File::open("C:\\CONT.ZPK", File::Mode::Update);
    ASSERT_TRUE(file);
    // The position is put behind the coming cut on purpose. After truncate(4) the file is "0123"
    // while the position is still 7, so the "x" lands at offset 7 and offsets 4 to 6 become zero.
    EXPECT_EQ(file->seek(7), 7u);
    EXPECT_TRUE(file->truncate(4));
    EXPECT_EQ(file->status()->size, 4u);
    EXPECT_EQ(file->seek(0, File::Origin::Current), 7u);
    // Writing past the end fills the gap with zero bytes, as after a cut on Windows.
    EXPECT_TRUE(file->write("x"));
    // truncate also lengthens: the file has 8 bytes at this point and gets two more zero bytes.
    EXPECT_TRUE(file->truncate(10));
    EXPECT_TRUE(file->close());
    // The length 10 is given because the text contains zero bytes; without it the string would end
    // after "0123".
    EXPECT_EQ(contents(host("Cont.zpk")), std::string("0123\0\0\0x\0\0", 10));

    auto reader = File::open("C:\\Cont.zpk", File::Mode::Read);
    ASSERT_TRUE(reader);
    // A file opened to read cannot be cut, and its size is unchanged afterwards.
    EXPECT_FALSE(reader->truncate(0));
    EXPECT_EQ(reader->status()->size, 10u);
}

// A failed call keeps the system's reason; a call that succeeds has none.
TEST_F(FilesystemTest, FailuresCarryTheSystemsError)
{
    makeHostFile("d/file.txt", "x");
    makeHostFile("d/ro.txt", "x");
    makeHostFolder("d/sub");
    ASSERT_TRUE(setReadOnly("C:\\d\\ro.txt", true));
    // The calls run while the table is being filled, from top to bottom, so the order of the rows
    // matters. The rows that succeed come last: the copy needs file.txt, and so do the failing
    // moves above it, before the final row deletes it.
    const struct {
        const char* name;
        FileResult result;
        int error; // 0: success
    } cases[] = {
        {"delete a folder", deleteFile("C:\\d\\sub"), EISDIR},
        {"delete a missing file", deleteFile("C:\\d\\gone.txt"), ENOENT},
        {"make a folder that exists", makeFolder("C:\\d\\SUB"), EEXIST},
        {"make a folder without its parent", makeFolder("C:\\d\\missing\\new"), ENOENT},
        {"write over a read-only file", writeFileAtomic("C:\\d\\ro.txt", "y"), EACCES},
        {"write into a missing folder", writeFileAtomic("C:\\d\\missing\\x.txt", "y"), ENOENT},
        {"copy a missing file", copyFileKeepTime("C:\\d\\gone.txt", "C:\\d\\copy.txt"), ENOENT},
        {"copy a folder", copyFileKeepTime("C:\\d\\sub", "C:\\d\\copy.txt"), EISDIR},
        {"read-only on a missing file", setReadOnly("C:\\d\\gone.txt", true), ENOENT},
        {"remove a missing folder", removeFolder("C:\\d\\gone"), ENOENT},
        {"remove a file as a folder", removeFolder("C:\\d\\file.txt"), ENOTDIR},
        {"move a missing file", moveFile("C:\\d\\gone.txt", "C:\\d\\moved.txt"), ENOENT},
        {"move a folder", moveFile("C:\\d\\sub", "C:\\d\\moved"), EISDIR},
        {"move a file onto a folder", moveFile("C:\\d\\file.txt", "C:\\d\\sub"), EISDIR},
        {"move into a missing folder", moveFile("C:\\d\\file.txt", "C:\\d\\missing\\x.txt"), ENOENT},
        {"open a missing file", {File::open("C:\\d\\gone.txt", File::Mode::Read).error}, ENOENT},
        {"open a folder to write", {File::open("C:\\d\\sub", File::Mode::Update).error}, EISDIR},
        {"create over a read-only file", {File::open("C:\\d\\ro.txt", File::Mode::Create).error}, EACCES},
        {"create in a missing folder", {File::open("C:\\d\\missing\\x.txt", File::Mode::Create).error}, ENOENT},
        {"write a file opened to read", File::open("C:\\d\\ro.txt", File::Mode::Read)->write("y"), EBADF},
        {"copy a file", copyFileKeepTime("C:\\d\\file.txt", "C:\\d\\copy.txt"), 0},
        {"delete a file", deleteFile("C:\\d\\file.txt"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<bool>(c.result), c.error == 0) << c.name;
        EXPECT_EQ(c.result.error.value(), c.error) << c.name;
        // The value alone is a bare number. Comparing with std::errc also checks that the error's
        // category gives that number its usual meaning, which callers rely on when they test for a
        // named error.
        if (c.error != 0) {
            EXPECT_EQ(c.result.error, std::errc(c.error)) << c.name;
        }
    }
}
