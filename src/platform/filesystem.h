// Files named by Windows paths: status, attributes, whole-file reads and atomic writes, an open
// file, copying with time stamps, deleting and making folders. Every call maps its path as
// paths.h says; a path that maps to nothing is a missing file. "In use by another program"
// cannot be told on this host: a file that can be opened is never in use.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace halden::platform {

class ByteSource;
class HostReplacement;

// Windows file attribute bits. Read-only stands for "the owner may not write"; regular files
// carry archive; hidden and system do not exist here.
constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x01;
constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr std::uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x20;

// A last-write time: seconds since 1970-01-01 00:00 UTC and nanoseconds, ordered.
struct FileTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    auto operator<=>(const FileTime&) const = default;
};

struct FileStatus {
    bool isFolder = false;
    std::uint64_t size = 0; // bytes; 0 for a folder
    FileTime modified;
    std::uint32_t attributes = 0;
};

// The outcome of a file call that changes the disk: success, or why it failed as the system
// tells it (an errno value of the generic category, whose message() is the system's reason).
// It tests true on success.
struct FileResult {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// The outcome of a file call that gives a value (a count, an offset, a size): the value on
// success, or why it failed as FileResult has it (then never empty, and the value is T{}). It
// tests true on success; *result is the value.
template <class T>
struct FileValue {
    T value{};
    std::error_code error;

    FileValue() = default;
    // A success with anything that converts to T (an open file of a class of its own, where T
    // owns the interface).
    template <class U = T>
        requires std::is_convertible_v<U, T>
    FileValue(U&& success) : value(std::forward<U>(success))
    {
    }
    FileValue(std::error_code failure) : error(failure) {}

    explicit operator bool() const { return !error; }
    const T& operator*() const& { return value; }
    T& operator*() & { return value; }
    // The value moved out of a result that goes (an open file, which only moves).
    T&& operator*() && { return std::move(value); }
    const T* operator->() const { return &value; }
    T* operator->() { return &value; }
    // Equal to a value only when it succeeded with that value, as an optional is.
    friend bool operator==(const FileValue& result, const T& value) { return !result.error && result.value == value; }
};

// Whether a replaced file waits until its bytes are on the disk before it takes its target's
// place. What the user alone holds (a script, the profile, a container made with Zolpak) is
// flushed; a build's own outputs need not wait, as a build never takes again what a crash of
// the system may have cut short of them (see StartMark).
enum class Flush { ToDisk, No };

// The status of the file or folder a path names (links followed); nullopt when it is missing.
std::optional<FileStatus> fileStatus(std::string_view windowsPath);

// The bytes of a regular file; nullopt when it is missing, a folder or unreadable.
std::optional<std::string> readFile(std::string_view windowsPath);

// Replaces (or creates) a file with `bytes` through a temporary file beside it and a rename:
// a failed write keeps the old file whole. False when the folder is missing, the target is a
// folder or read-only, or the write fails. The file keeps its permission bits.
FileResult writeFileAtomic(std::string_view windowsPath, std::string_view bytes);

// Whether the path names a regular file that can be opened for reading; when not, why: ENOENT
// (missing, a dangling link, a path that maps to nothing), ELOOP (links that loop), EACCES,
// EISDIR (a folder), or notRegularFile() (a pipe, a device or a socket). Never blocks on a pipe.
FileResult canOpenForReading(std::string_view windowsPath);

// The same, with the status of the file that open found (read from the open file) when it can.
FileValue<FileStatus> readableStatus(std::string_view windowsPath);

// The reason for an entry that is neither a regular file nor a folder ("not a regular file").
std::error_code notRegularFile();

// Copies a regular file to the target (created or replaced through a temporary file, so a
// failed copy keeps the old target), then gives the target the source's last-write and access
// times (to the nanosecond) and its read-only attribute. When source and target are one file
// (same device and inode, under any spelling or link) nothing is written and the result is
// true. False, with the target untouched, when the source cannot be read, the target's folder
// is missing or the target is read-only; false also when reading, writing or setting the times
// fails.
FileResult copyFileKeepTime(std::string_view sourcePath, std::string_view targetPath);

// What makes an existing file or folder the one it is under any spelling or link: its device
// and inode. nullopt when the path names nothing.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(std::string_view windowsPath);

// Both paths name one existing file or folder (the same FileIdentity).
bool sameFile(std::string_view a, std::string_view b);

// Whether the path's own entry is a symbolic link (the link itself, not what it names); false
// when the path names nothing.
bool isLink(std::string_view windowsPath);

// Whether new files can be made in an existing folder; when not, why: EACCES for a folder the
// owner may not write (read-only, whoever asks, as for files), EROFS on a read-only medium,
// ENOTDIR, ENOENT.
FileResult canWriteFolder(std::string_view windowsFolder);

// Deletes a file (read-only or not; a link itself, not what it names). False for a folder or a
// missing file.
FileResult deleteFile(std::string_view windowsPath);

// Removes from a folder the new files of replacements (File::Mode::Replace) whose process has
// ended: what a build killed while it wrote them left there. Those of a living process stay.
// The caller holds the folder (FolderLock), so no build that has yet to begin makes new ones.
void removeOrphanedTemporaries(std::string_view windowsFolder);

// Makes a folder whose parent exists. False when the name exists in any case, or on failure.
FileResult makeFolder(std::string_view windowsPath);

// Removes an empty folder (not a link to one). False when it is missing, not a folder or not
// empty.
FileResult removeFolder(std::string_view windowsPath);

// Moves a file (or a link itself) to another name on the same drive in one step: a file at the
// target, whose name may exist in another case, is replaced by it, so the target is always
// either the old file or the new one. False, with both as they were, for a missing source, a
// folder at either end, a missing target folder or another drive's file system (EXDEV).
FileResult moveFile(std::string_view fromPath, std::string_view toPath);

// Sets or clears the read-only attribute: setting removes every write permission, clearing
// gives the owner write permission and keeps the other bits. False when the path is missing.
FileResult setReadOnly(std::string_view windowsPath, bool readOnly);

// The start of the system a folder was marked with. The files written into a folder marked
// with this start are there as they were written, flushed or not, since no crash of the system
// can have come between; of a folder marked with an earlier start, what was not flushed may
// have been lost since. None: never marked, or by a program that flushed everything it wrote.
enum class StartMark { None, ThisStart, EarlierStart };
StartMark folderStartMark(std::string_view windowsFolder);
// Marks an existing folder with this start of the system; false when its file system cannot
// carry the mark or the system does not tell its start.
bool markFolderWithThisStart(std::string_view windowsFolder);

// A hold on a folder that one holder at a time may have, in this process or any other: taken
// without waiting, given up when destroyed or when the process ends, also when it is killed.
// Nothing is written into the folder.
class FolderLock {
public:
    // Takes the hold on an existing folder; nullopt with `error` set when the folder cannot be
    // opened, or EWOULDBLOCK when another holder has it.
    static std::optional<FolderLock> take(std::string_view windowsFolder, std::error_code& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

// An open file, owned: closed when destroyed. Reading and writing go straight to the host.
class File {
public:
    enum class Mode {
        Read,   // an existing regular file, read only
        Create, // created, or an existing one truncated (never a read-only one); read and write
        Update, // an existing regular file, not read-only; read and write
        // A new file beside the target under a temporary name, read and write, that takes the
        // target's place at commit(); closed without it, it is removed and the target stays as
        // it was. Refused for a folder or a read-only target, as Create is. A link at the target
        // is replaced itself: what it names is never written.
        Replace,
    };
    enum class Origin { Begin, Current, End };

    // Opens a file, or why it cannot be: ENOENT when the path maps to nothing (the folder, for
    // Create), EISDIR for a folder, EINVAL for a file to read that is no regular file, EACCES
    // for a read-only file to write, or what the host says. A file to read is opened without
    // waiting for a pipe's writer.
    static FileValue<File> open(std::string_view windowsPath, Mode mode);

    // A file that is not open, as a failed open holds it: every call but close fails (EBADF).
    File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to `size` bytes: the number read, 0 at the end.
    FileValue<std::size_t> read(void* buffer, std::size_t size);

    // Writes every byte; some may have been written when it fails.
    FileResult write(std::string_view bytes);

    // Moves the position: the new offset from the start.
    FileValue<std::uint64_t> seek(std::int64_t offset, Origin origin = Origin::Begin);

    // Cuts or extends the file to `size` bytes (extended with zero bytes); the position stays
    // where it was. Fails for a file opened to read.
    FileResult truncate(std::uint64_t size);

    // The status of the open file.
    FileValue<FileStatus> status() const;

    // For a file opened to read (Mode::Read): its status as its open found it, of the very file
    // opened, without a call to the host; nullopt for the other modes.
    const std::optional<FileStatus>& openedStatus() const { return m_opened; }

    // Closes the file; the host's reason when it reports an error. Later calls do nothing. A
    // replacement not committed is removed.
    FileResult close();

    // Puts a file opened with Mode::Replace in its target's place, complete (and on disk first
    // for Flush::ToDisk), and closes it. The outcome; a failure leaves the target as it was.
    FileResult commit(Flush flush);
    // Puts a file opened with Mode::Replace on disk beside its target (flushed first for
    // Flush::ToDisk) and closes it: a later commit(), also on another thread, only puts it in
    // place. The outcome; on a failure the new file is gone. Only commit() may follow.
    FileResult park(Flush flush);

private:
    friend class ByteSource; // reads an open file at offsets, the position left alone

    explicit File(int fd);
    int m_fd = -1;
    std::unique_ptr<HostReplacement> m_replacement; // Mode::Replace only
    std::optional<FileStatus> m_opened;             // Mode::Read only
};

} // namespace halden::platform
