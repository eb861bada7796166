// File operations on Windows paths over POSIX calls; see filesystem.h for the contracts.
#include "platform/filesystem.h"

#include "platform/folderindex.h"
#include "platform/hostfile.h"
#include "platform/paths.h"

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace halden::platform {

namespace {

// A regular file of 10 bytes with mode 0444 gets size 10 and attributes 0x21 (archive and
// read-only); a folder with mode 0755 gets size 0 and 0x10. A pipe or device gets size 0 and
// neither the folder nor the archive bit, so callers that care must test the mode themselves.
FileStatus statusOf(const struct stat& st)
{
    FileStatus status;
    status.isFolder = S_ISDIR(st.st_mode);
    status.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    status.modified = {st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
    // Only the owner's bit counts: mode 0464 is read-only here although the group may write.
    if (!(st.st_mode & S_IWUSR))
        status.attributes |= FILE_ATTRIBUTE_READONLY;
    if (status.isFolder)
        status.attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if (S_ISREG(st.st_mode))
        status.attributes |= FILE_ATTRIBUTE_ARCHIVE;
    return status;
}

// Follows links, and leaves errno as stat set it, so that callers can pass it on.
bool statHost(const std::string& hostPath, struct stat& st)
{
    return ::stat(hostPath.c_str(), &st) == 0;
}

// chmod sets the whole mode at once, so the caller hands in a fresh stat for the bits to keep.
// Setting turns 0664 into 0444; clearing turns 0444 into 0644, not back into 0664, as the lost
// group bit is recorded nowhere.
bool changeWriteBits(const std::string& hostPath, const struct stat& st, bool readOnly)
{
    // Drops the file type bits and keeps setuid, setgid and sticky.
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
    return ::chmod(hostPath.c_str(), mode) == 0;
}

// The error must not be 0, which would read as success. Functions that return a FileValue pass on
// only the .error of this result.
FileResult failure(int error)
{
    return {std::error_code(error, std::generic_category())};
}

// The outcome of the system call just made: success, or its errno.
FileResult outcome(bool succeeded)
{
    return succeeded ? FileResult{} : failure(errno);
}

// The folder attribute that holds the start mark, and the system's name for its start: a new
// one at every start, and so after every crash.
constexpr const char* kStartMarkAttribute = "user.halden.start";
constexpr const char* kStartIdFile = "/proc/sys/kernel/random/boot_id";

// This start's name; empty when the system does not tell it.
const std::string& thisStart()
{
    // Read once per process, on first use: the start cannot change while the process lives.
    static const std::string id = [] {
        std::string text = readHostFile(kStartIdFile).value_or(std::string());
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text;
    }();
    return id;
}

} // namespace

StartMark folderStartMark(std::string_view windowsFolder)
{
    const std::optional<std::string> host = hostPathOf(windowsFolder);
    // getxattr fails with ERANGE for a longer value. It adds no terminating zero, so the
    // comparison below goes by the length returned.
    char mark[64];
    const ssize_t length = host ? ::getxattr(host->c_str(), kStartMarkAttribute, mark, sizeof mark) : -1;
    if (length < 0)
        return errno == ERANGE ? StartMark::EarlierStart : StartMark::None;
    const std::string& now = thisStart();
    // Without the test for an empty name, an empty mark would equal an unknown start. When the
    // start is unknown, a mark that was read counts as an earlier one, the careful answer.
    return !now.empty() && std::string_view(mark, static_cast<std::size_t>(length)) == now ? StartMark::ThisStart
                                                                                            : StartMark::EarlierStart;
}

// Flags of 0 let setxattr create the mark or overwrite an older one, so a folder can be marked
// again at each start.
bool markFolderWithThisStart(std::string_view windowsFolder)
{
    const std::optional<std::string> host = hostPathOf(windowsFolder);
    const std::string& now = thisStart();
    return host && !now.empty() && ::setxattr(host->c_str(), kStartMarkAttribute, now.data(), now.size(), 0) == 0;
}

std::optional<FileStatus> fileStatus(std::string_view windowsPath)
{
    struct stat st {};
    bool told = false;
    const std::optional<std::string> host = hostPathOf(windowsPath, st, told);
    // The path lookup may have filled st already, which told reports; stat is called only when it
    // has not.
    if (!host || (!told && !statHost(*host, st)))
        return std::nullopt;
    return statusOf(st);
}

std::optional<std::string> readFile(std::string_view windowsPath)
{
    auto host = hostPathOf(windowsPath);
    return host ? readHostFile(*host) : std::nullopt;
}

FileResult writeFileAtomic(std::string_view windowsPath, std::string_view bytes)
{
    auto host = hostPathForCreate(windowsPath);
    if (!host)
        return failure(ENOENT);
    const int error = writeHostFileAtomic(*host, bytes);
    if (error != 0)
        return failure(error);
    // Noted after the file is in place, because the index then takes the folder's stamp as it is
    // now. Noted earlier, the stamp would miss the change and the next lookup would list the whole
    // folder again. A name the index already holds is left alone, so replacing a file needs no
    // special case.
    noteHostEntryAdded(*host);
    return {};
}

FileResult canOpenForReading(std::string_view windowsPath)
{
    return {readableStatus(windowsPath).error};
}

FileValue<FileStatus> readableStatus(std::string_view windowsPath)
{
    auto host = hostPathOf(windowsPath);
    if (!host)
        return failure(ENOENT).error;
    struct stat st {};
    const int fd = openHostToRead(*host, st);
    if (fd < 0)
        return failure(errno).error;
    ::close(fd);
    // Opening a folder for reading succeeds on POSIX, so the type has to be tested after the open.
    if (S_ISDIR(st.st_mode))
        return failure(EISDIR).error;
    if (!S_ISREG(st.st_mode))
        return notRegularFile();
    return statusOf(st);
}

std::error_code notRegularFile()
{
    class Category : public std::error_category {
    public:
        const char* name() const noexcept override { return "halden.file"; }
        std::string message(int) const override { return "not a regular file"; }
    };
    // Error categories are compared by address, so there is one static object for the life of the
    // program. The value 1 beside it only has to differ from 0, or the error would test as
    // success.
    static const Category category;
    return {1, category};
}

FileResult copyFileKeepTime(std::string_view sourcePath, std::string_view targetPath)
{
    auto source = hostPathOf(sourcePath);
    auto target = hostPathForCreate(targetPath);
    if (!source || !target)
        return failure(ENOENT);
    int in = ::open(source->c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failure(errno);
    struct stat from {};
    struct stat to {};
    if (::fstat(in, &from) != 0 || !S_ISREG(from.st_mode)) {
        const int error = S_ISREG(from.st_mode) ? errno : EISDIR;
        ::close(in);
        return failure(error);
    }
    // Inode numbers are unique only within one device: two disks may each have an inode 42, so
    // both fields must agree.
    if (statHost(*target, to) && to.st_dev == from.st_dev && to.st_ino == from.st_ino) {
        ::close(in); // the target is the source itself: it already is its own copy
        return {};
    }
    // The callback can only answer false, so the reason for a failed read is kept here and
    // preferred below to the error replaceHostFile returns.
    int readError = 0;
    const int error = replaceHostFile(*target, [in, &readError](int out) {
        char block[65536];
        for (;;) {
            ssize_t got = ::read(in, block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                readError = errno;
            // 0 is the end of the source and a success; a negative count is a failure that makes
            // replaceHostFile give up.
            if (got <= 0)
                return got == 0;
            if (!writeAll(out, std::string_view(block, static_cast<std::size_t>(got))))
                return false;
        }
    });
    ::close(in);
    if (error != 0)
        return failure(readError != 0 ? readError : error);
    noteHostEntryAdded(*target);
    // Set after the bytes are written, since writing would move the last-write time again.
    struct timespec times[2] = {from.st_atim, from.st_mtim};
    if (::utimensat(AT_FDCWD, target->c_str(), times, 0) != 0)
        return failure(errno);
    if (from.st_mode & S_IWUSR)
        return {};
    // The target is looked at afresh: what `to` held before described the old file, or nothing,
    // and its mode could be wrong for the new one.
    return outcome(statHost(*target, to) && changeWriteBits(*target, to, true));
}

namespace {

std::optional<FileIdentity> hostIdentity(const std::string& hostPath)
{
    struct stat st {};
    if (!statHost(hostPath, st))
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

} // namespace

std::optional<FileIdentity> fileIdentity(std::string_view windowsPath)
{
    const auto host = hostPathOf(windowsPath);
    return host ? hostIdentity(*host) : std::nullopt;
}

bool sameFile(std::string_view a, std::string_view b)
{
    // A path that maps to nothing names no file: neither is looked at then (the usual case of a
    // build's output that does not exist yet).
    const auto hostA = hostPathOf(a);
    const auto hostB = hostA ? hostPathOf(b) : std::nullopt;
    if (!hostB)
        return false;
    const auto identityA = hostIdentity(*hostA);
    // Two missing identities would compare equal, so the first must exist before they are
    // compared.
    return identityA && identityA == hostIdentity(*hostB);
}

bool isLink(std::string_view windowsPath)
{
    const auto host = hostPathOf(windowsPath);
    struct stat st {};
    return host && ::lstat(host->c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

FileResult canWriteFolder(std::string_view windowsFolder)
{
    const auto host = hostPathOf(windowsFolder);
    struct stat st {};
    if (!host || !statHost(*host, st))
        return failure(host ? errno : ENOENT);
    if (!S_ISDIR(st.st_mode))
        return failure(ENOTDIR);
    // Tested apart from access(), which lets root write into a folder of mode 0555.
    if (!(st.st_mode & S_IWUSR))
        return failure(EACCES);
    // Making an entry needs search permission on the folder as well as write permission.
    return outcome(::access(host->c_str(), W_OK | X_OK) == 0);
}

FileResult deleteFile(std::string_view windowsPath)
{
    auto host = hostPathOf(windowsPath);
    if (!host)
        return failure(ENOENT);
    struct stat st {};
    // lstat, so that a link to a folder counts as a link and can be deleted. The file's own write
    // bits play no part in unlink, so a read-only file needs no change first.
    if (::lstat(host->c_str(), &st) != 0)
        return failure(errno);
    if (S_ISDIR(st.st_mode))
        return failure(EISDIR);
    if (::unlink(host->c_str()) != 0)
        return failure(errno);
    noteHostEntryRemoved(*host);
    return {};
}

void removeOrphanedTemporaries(std::string_view windowsFolder)
{
    // Each file removed is also taken out of the folder's index, which would otherwise go on
    // offering names that are gone while a path cache trusts it.
    if (const auto host = hostPathOf(windowsFolder))
        for (const std::string& removed : removeOrphanedHostTemporaries(*host))
            noteHostEntryRemoved(removed);
}

FileResult makeFolder(std::string_view windowsPath)
{
    auto host = hostPathForCreate(windowsPath);
    if (!host)
        return failure(ENOENT);
    struct stat st {};
    // lstat also finds a link that leads nowhere, whose name is taken all the same.
    if (::lstat(host->c_str(), &st) == 0)
        return failure(EEXIST);
    if (::mkdir(host->c_str(), 0777) != 0)
        return failure(errno);
    noteHostEntryAdded(*host);
    return {};
}

FileResult removeFolder(std::string_view windowsPath)
{
    auto host = hostPathOf(windowsPath);
    if (!host)
        return failure(ENOENT);
    // rmdir itself refuses a file, a link and a folder with entries, so nothing is tested
    // beforehand.
    if (::rmdir(host->c_str()) != 0)
        return failure(errno);
    noteHostEntryRemoved(*host);
    return {};
}

FileResult moveFile(std::string_view fromPath, std::string_view toPath)
{
    const auto from = hostPathOf(fromPath);
    const auto to = hostPathForCreate(toPath);
    if (!from || !to)
        return failure(ENOENT);
    struct stat st {};
    if (::lstat(from->c_str(), &st) != 0)
        return failure(errno);
    // rename would move a folder too, so a folder as source is refused here; one at the target is
    // refused by rename.
    if (S_ISDIR(st.st_mode))
        return failure(EISDIR);
    if (::rename(from->c_str(), to->c_str()) != 0)
        return failure(errno);
    // Removal first: when both paths are the same entry, rename changes nothing and the name must
    // end up in the index. The other order would drop it.
    noteHostEntryRemoved(*from);
    noteHostEntryAdded(*to);
    return {};
}

FileResult setReadOnly(std::string_view windowsPath, bool readOnly)
{
    auto host = hostPathOf(windowsPath);
    if (!host)
        return failure(ENOENT);
    struct stat st {};
    // Both calls set errno, so the outcome carries the reason of whichever failed.
    return outcome(statHost(*host, st) && changeWriteBits(*host, st, readOnly));
}

std::optional<FolderLock> FolderLock::take(std::string_view windowsFolder, std::error_code& error)
{
    auto host = hostPathOf(windowsFolder);
    if (!host) {
        error = failure(ENOENT).error;
        return std::nullopt;
    }
    // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the open
    // folder and keep the hold after this process had ended. O_DIRECTORY makes a path to a file
    // fail.
    const int fd = ::open(host->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = failure(errno).error;
        return std::nullopt;
    }
    // flock belongs to the open folder: a second open of it, here or in another process, is
    // refused, and the system lets go when the descriptor goes with the process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close, which may overwrite it.
        error = failure(errno).error;
        ::close(fd);
        return std::nullopt;
    }
    error.clear();
    return FolderLock(fd);
}

// The source must forget the descriptor, or its destructor would close it and give up the hold the
// new object has just taken over.
FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    // Without this test, assigning a lock to itself would close its own descriptor.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Read takes a path of its own, with type and status from the opened descriptor. The writing modes
// first look at the entry by path and refuse folders, special files and read-only files; then
// Replace starts a new file beside the target, while Create and Update open the target itself.
FileValue<File> File::open(std::string_view windowsPath, Mode mode)
{
    // These two modes may name a file that does not exist yet, so their path is mapped by its
    // folder.
    const bool creates = mode == Mode::Create || mode == Mode::Replace;
    auto host = creates ? hostPathForCreate(windowsPath) : hostPathOf(windowsPath);
    if (!host)
        return failure(ENOENT).error;
    struct stat st {};
    if (mode == Mode::Read) {
        // The status of the file opened, not of what the path may name a moment later.
        const int fd = openHostToRead(*host, st);
        if (fd < 0)
            return failure(errno).error;
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL).error;
        }
        File file(fd);
        file.m_opened = statusOf(st);
        return file;
    }
    // For Replace, a link counts as no existing file: it is neither refused for what it names nor
    // a source of permission bits. Given a link to a folder, Replace goes on and Create fails with
    // EISDIR. An Update of a missing file passes the tests below and gets ENOENT from open.
    bool exists = mode == Mode::Replace ? ::lstat(host->c_str(), &st) == 0 && !S_ISLNK(st.st_mode) : statHost(*host, st);
    if (exists && !S_ISREG(st.st_mode))
        return failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL).error;
    if (exists && !(st.st_mode & S_IWUSR))
        return failure(EACCES).error; // read-only, whoever asks
    if (mode == Mode::Replace) {
        // The entry at the target (a link itself, not what it names) was looked at above, once.
        auto replacement = std::make_unique<HostReplacement>();
        int fd = -1;
        // An existing target of mode 0640 passes 0640 on to its replacement; a new name or a link
        // passes nothing.
        const std::optional<unsigned> keptMode = exists ? std::optional<unsigned>(st.st_mode & 07777) : std::nullopt;
        if (const int error = replacement->begin(*host, fd, keptMode))
            return failure(error).error;
        File file(fd);
        file.m_replacement = std::move(replacement);
        return file;
    }
    int flags = mode == Mode::Create ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR;
    // The 0666 is used only when the file is created, and the process's umask cuts it down.
    int fd = ::open(host->c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(errno).error;
    // Truncating an existing file leaves the folder's names as they were, so only a new name is
    // noted.
    if (!exists && mode == Mode::Create)
        noteHostEntryAdded(*host);
    return File(fd);
}

File::File() = default;

File::File(int fd) : m_fd(fd) {}

File::File(File&& other) noexcept
    : m_fd(other.m_fd), m_replacement(std::move(other.m_replacement)), m_opened(other.m_opened)
{
    // Two objects with one descriptor would close it twice, and the second close could hit an
    // unrelated file that had been given the same number.
    other.m_fd = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // Ends what this object held first: an uncommitted replacement is dropped, and an error
        // from closing is not reported.
        close();
        m_fd = other.m_fd;
        m_replacement = std::move(other.m_replacement);
        m_opened = other.m_opened;
        other.m_fd = -1;
    }
    return *this;
}

File::~File()
{
    close();
}

// May return fewer bytes than asked before the end of the file, so a caller that needs them all
// must loop until it has them or gets 0. A read interrupted by a signal is tried again.
FileValue<std::size_t> File::read(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            return failure(errno).error;
    }
}

FileResult File::write(std::string_view bytes)
{
    if (m_fd < 0)
        return failure(EBADF);
    // A write that takes no byte sets no errno.
    errno = 0;
    return writeAll(m_fd, bytes) ? FileResult{} : failure(errno != 0 ? errno : EIO);
}

FileValue<std::uint64_t> File::seek(std::int64_t offset, Origin origin)
{
    // With End, an offset of -4 in a file of 10 bytes gives position 6. A result before the start
    // of the file fails and leaves the position unchanged.
    int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(m_fd, offset, whence);
    if (at < 0)
        return failure(errno).error;
    return static_cast<std::uint64_t>(at);
}

FileResult File::truncate(std::uint64_t size)
{
    if (m_fd < 0)
        return failure(EBADF);
    // A larger size would turn negative in the cast to off_t.
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return failure(EINVAL);
    for (;;) {
        if (::ftruncate(m_fd, static_cast<off_t>(size)) == 0)
            return {};
        if (errno != EINTR)
            return failure(errno);
    }
}

// Asks the host at each call, so the size follows writes made since the open, unlike
// openedStatus().
FileValue<FileStatus> File::status() const
{
    struct stat st {};
    if (m_fd < 0)
        return failure(EBADF).error;
    if (::fstat(m_fd, &st) != 0)
        return failure(errno).error;
    return statusOf(st);
}

FileResult File::close()
{
    if (m_fd < 0)
        return {};
    int fd = m_fd;
    // Cleared before closing, so that a later call or the destructor cannot close the number
    // again, even when the host reports an error.
    m_fd = -1;
    const FileResult closed = outcome(::close(fd) == 0);
    // Dropped only after the descriptor is closed; this removes a replacement that was not
    // committed.
    m_replacement.reset();
    return closed;
}

FileResult File::commit(Flush flush)
{
    if (!m_replacement)
        return failure(EBADF);
    // A missing descriptor beside a replacement means the file was parked, since close() drops
    // both. Otherwise the descriptor passes to the replacement and this object must not close it.
    const int fd = m_fd;
    m_fd = -1;
    // A parked file is on disk already, flushed as its park asked.
    const int error = fd < 0 ? m_replacement->commitParked() : m_replacement->commit(fd, flush);
    // The target's name comes from the replacement, so this has to precede the reset. After the
    // reset, success or not, a second commit() fails with EBADF.
    if (error == 0)
        noteHostEntryAdded(m_replacement->target());
    m_replacement.reset();
    return error == 0 ? FileResult{} : failure(error);
}

// On success the replacement stays while the descriptor is gone, the state commit() recognises as
// parked. The folder's index is not told yet, as the target has not changed.
FileResult File::park(Flush flush)
{
    if (m_fd < 0 || !m_replacement)
        return failure(EBADF);
    const int fd = m_fd;
    m_fd = -1;
    if (const int error = m_replacement->park(fd, flush)) {
        // Leaves nothing for a later commit() to put in place: it fails with EBADF.
        m_replacement.reset();
        return failure(error);
    }
    return {};
}

} // namespace halden::platform
