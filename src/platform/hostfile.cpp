// Host-path primitives: whole-file reads, replacement through a temporary file and a rename,
// and sorted folder listings with the names in the code page.
#include "platform/hostfile.h"

#include "platform/asciicase.h"
#include "platform/codepage.h"
#include "platform/paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halden::platform {

namespace {

// A host name in the code page as far as it goes: each character the code page lacks, each byte
// that is not UTF-8, each backslash and each control character becomes '?' (a message that shows
// the name never carries a line break or a terminal's control sequence).
std::string shownName(std::string_view name)
{
    std::string shown;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The lead byte alone sets the length: 0xC3 gives 2, 0xE2 gives 3. A continuation byte
        // with no lead before it (0x80 to 0xBF) is taken as a sequence of 1.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view sequence = name.substr(at, length);
        // substr stops at the end of the name, so a sequence cut off there is shorter than
        // `length` and does not count as whole.
        const bool whole = sequence.size() == length && std::all_of(sequence.begin() + 1, sequence.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        });
        const std::optional<std::string> character = whole ? utf8ToCp1252(sequence) : std::nullopt;
        const bool shows = character && *character != "\\" && static_cast<unsigned char>(character->front()) >= 0x20;
        shown += shows ? *character : std::string("?");
        // After a broken sequence only its lead byte is skipped, so the bytes behind it are still
        // looked at: 0xC3 followed by "A" shows as "?A".
        at += whole ? length : 1;
    }
    return shown;
}

// The file a path names once links are followed; the path itself when it names nothing yet.
std::string followLinks(const std::string& path)
{
    // Given a null buffer, realpath allocates the result, which is copied and must then be freed.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

// The new file of a replacement is ".NAME" + kTemporaryMark + "PID-N" beside its target.
constexpr std::string_view kTemporaryMark = ".tmp";

// The process that made the new file of a replacement called `name`; nullopt for any other
// name.
std::optional<pid_t> temporaryOwner(std::string_view name)
{
    // The last mark counts, since NAME may contain ".tmp" itself: ".a.tmp.tmp123-4" has the tail
    // "123-4" and the owner 123. A mark at position 0 leaves no room for the dot and name in front
    // and is refused.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark == 0)
        return std::nullopt;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = tail.find('-');
    const auto digits = [](std::string_view text) {
        // At most nine digits, so the largest number is 999999999: stol cannot throw on it and it
        // fits a 32-bit pid_t.
        return !text.empty() && text.size() < 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1)))
        return std::nullopt;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(tail.substr(0, dash))));
    // 0 is refused because kill takes it as the caller's own process group, not as one process.
    return pid > 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

// Creates a new temporary file beside `target`: its path and descriptor, or the errno value.
int createTemporaryBeside(const std::string& target, std::string& tmpPath, int& fd)
{
    auto slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    static std::atomic<unsigned> counter{0}; // the pool's workers make new files too
    static const std::string pid = std::to_string(::getpid()); // asked once: a build makes thousands
    // A file left by an ended process that had the same id can hold the name already; each attempt
    // then takes the next counter value.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpPath = folder + "/." + base + std::string(kTemporaryMark) + pid + "-" + std::to_string(++counter);
        // O_EXCL makes the call fail on an existing name, a link included, so no other file is
        // opened or overwritten. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
        fd = ::open(tmpPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return 0;
        // An error such as a missing folder would recur under each new name, so it ends the loop
        // at once.
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

} // namespace

int openHostToRead(const std::string& hostPath, struct stat& st)
{
    // Non-blocking, so a named pipe or a device is refused by its status instead of waiting for
    // a writer; reads of a regular file never block anyway.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Two results leave here: -1 with the errno of open, or the descriptor once fstat has filled
    // `st`.
    if (fd < 0 || ::fstat(fd, &st) == 0)
        return fd;
    // close may change errno, so the value of fstat is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

std::optional<std::string> readHostFile(const std::string& hostPath)
{
    struct stat st {};
    int fd = openHostToRead(hostPath, st);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    if (S_ISREG(st.st_mode)) {
        // Engaged before the first read, so an empty file gives an empty string and not nullopt.
        bytes.emplace();
        char buffer[65536];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                // An error midway drops what was read so far: the caller gets the whole file or
                // nothing.
                bytes.reset();
                break;
            }
            if (got == 0)
                break;
            bytes->append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return bytes;
}

std::string joinHostPath(const std::string& folder, std::string_view name)
{
    // The root already ends in a slash: "/" and "a" give "/a", while "/tmp" and "a" give "/tmp/a".
    return (folder == "/" ? folder : folder + "/") + std::string(name);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure too; retrying it could loop without end.
        if (put <= 0)
            return false;
        // After a short write only the rest remains: 4 of 10 bytes written leaves 6 for the next
        // round.
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

HostReplacement::~HostReplacement()
{
    // A path still held here means the file was created but neither renamed nor removed, as after
    // a failed fchmod or a writer that gave up.
    if (!m_tmpPath.empty())
        ::unlink(m_tmpPath.c_str());
}

int HostReplacement::begin(const std::string& hostPath, int& fd)
{
    // Resolving first puts the new file in the real file's folder, so the rename stays within that
    // folder and the link itself survives.
    m_target = followLinks(hostPath);
    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    // rename asks for write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && !(old.st_mode & S_IWUSR))
        return EACCES;
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    return createBeside(fd, exists ? std::optional<unsigned>(old.st_mode & 07777) : std::nullopt);
}

int HostReplacement::begin(const std::string& target, int& fd, std::optional<unsigned> keptMode)
{
    m_target = target;
    return createBeside(fd, keptMode);
}

int HostReplacement::createBeside(int& fd, std::optional<unsigned> keptMode)
{
    if (int err = createTemporaryBeside(m_target, m_tmpPath, fd)) {
        // The failed call leaves the last name it tried in m_tmpPath. That name may belong to
        // another file, which the destructor would then remove.
        m_tmpPath.clear();
        return err;
    }
    // Set after creation because the umask cuts the mode given to open: with umask 022, a kept
    // mode of 0664 would come out as 0644.
    if (keptMode && ::fchmod(fd, static_cast<mode_t>(*keptMode)) != 0) {
        const int err = errno;
        ::close(fd);
        // The caller gets no open descriptor on failure. m_tmpPath stays set, so the destructor
        // removes the file.
        fd = -1;
        return err;
    }
    return 0;
}

int HostReplacement::commit(int fd, Flush flush)
{
    // An error in park ends the commit before the rename, so the target keeps its old contents.
    const int err = park(fd, flush);
    return err ? err : commitParked();
}

int HostReplacement::park(int fd, Flush flush)
{
    int err = 0;
    // The contents must reach the disk before commitParked gives them the target's name; in the
    // other order a crash could leave that name on an incomplete file.
    if (flush == Flush::ToDisk && ::fsync(fd) != 0)
        err = errno;
    // close can report a write error that came late, so its result counts; an earlier fsync error
    // takes precedence.
    if (::close(fd) != 0 && !err)
        err = errno;
    if (err && !m_tmpPath.empty()) {
        ::unlink(m_tmpPath.c_str());
        m_tmpPath.clear();
    }
    return err;
}

int HostReplacement::commitParked()
{
    // No new file is waiting: begin or park failed, or the file was committed already.
    if (m_tmpPath.empty())
        return EBADF;
    // On failure the path is kept, so the destructor still removes the new file.
    if (::rename(m_tmpPath.c_str(), m_target.c_str()) != 0)
        return errno;
    m_tmpPath.clear();
    return 0;
}

int replaceHostFile(const std::string& hostPath, const std::function<bool(int fd)>& write)
{
    HostReplacement replacement;
    int fd = -1;
    if (int err = replacement.begin(hostPath, fd))
        return err;
    // Cleared so that a writer returning false without setting errno yields EIO below and not a
    // stale value from an earlier call.
    errno = 0;
    if (!write(fd)) {
        // Read before close can change it. The new file itself goes when `replacement` is
        // destroyed on return.
        const int err = errno ? errno : EIO;
        ::close(fd);
        return err;
    }
    return replacement.commit(fd, Flush::ToDisk);
}

int writeHostFileAtomic(const std::string& hostPath, std::string_view bytes)
{
    // The lambda holds only a view of the bytes; that is enough because it runs before this call
    // returns.
    return replaceHostFile(hostPath, [bytes](int fd) { return writeAll(fd, bytes); });
}

const HostEntry* findHostEntry(const std::vector<HostEntry>& entries, std::string_view windowsName)
{
    const HostEntry* other = nullptr;
    for (const HostEntry& entry : entries) {
        if (entry.windowsName == windowsName)
            return &entry;
        // The first case-blind match is only remembered, as an exact one may follow: with "README"
        // and "ReadMe" listed, "ReadMe" finds the second and "readme" the first.
        if (!other && equalsNoCase(entry.windowsName, windowsName))
            other = &entry;
    }
    return other;
}

bool comesBefore(std::string_view a, std::string_view b)
{
    // Unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    auto upper = [](char c) { return static_cast<unsigned char>(toUpperAscii(c)); };
    auto folded = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                               [&](char x, char y) { return upper(x) < upper(y); });
    // The reverse comparison tells "after" from "equal": if either direction holds, the folded
    // names differ and decide. "a" comes before "B" this way, though its byte is the larger.
    if (folded || std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                               [&](char x, char y) { return upper(x) < upper(y); }))
        return folded;
    // Names equal but for case get here. Ordering them by their bytes keeps the sort independent
    // of the order readdir gives.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::optional<std::vector<HostEntry>> readHostFolder(const std::string& hostFolder, std::vector<HostEntry>* unnamed)
{
    DIR* dir = ::opendir(hostFolder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<HostEntry> entries;
    // This descriptor belongs to `dir` and is closed by closedir; it lets fstatat look up bare
    // names without joining paths.
    int dirFd = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        auto windowsName = windowsNameOf(name);
        const bool named = windowsName.has_value();
        // Skipped before the status calls, which would be wasted on an entry nobody asked for.
        if (!named && !unnamed)
            continue;
        struct stat st {};
        // Stays Other when the status cannot be read, for example when the entry vanished after
        // readdir returned it.
        EntryKind kind = EntryKind::Other;
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            bool link = S_ISLNK(st.st_mode);
            // The second call follows the link and overwrites `st`, so the tests below see what it
            // names, while `link` still keeps a linked folder from counting as Folder.
            if (link && ::fstatat(dirFd, name.c_str(), &st, 0) != 0)
                st.st_mode = 0; // a dangling link
            if (S_ISREG(st.st_mode))
                kind = EntryKind::File;
            else if (S_ISDIR(st.st_mode) && !link)
                kind = EntryKind::Folder;
        }
        if (named) {
            entries.push_back({std::move(name), std::move(*windowsName), kind});
        } else {
            // Made before the push because that moves `name` away.
            std::string shown = shownName(name);
            unnamed->push_back({std::move(name), std::move(shown), kind});
        }
    }
    ::closedir(dir);
    const auto inOrder = [](const HostEntry& a, const HostEntry& b) {
        return comesBefore(a.windowsName, b.windowsName);
    };
    std::sort(entries.begin(), entries.end(), inOrder);
    if (unnamed)
        std::sort(unnamed->begin(), unnamed->end(), inOrder);
    return entries;
}

std::vector<std::string> removeOrphanedHostTemporaries(const std::string& hostFolder)
{
    std::vector<std::string> removed;
    DIR* dir = ::opendir(hostFolder.c_str());
    if (!dir)
        return removed;
    // Paths are gathered first and removed after closedir, so the folder does not change under
    // readdir.
    std::vector<std::string> orphaned;
    while (const dirent* entry = ::readdir(dir)) {
        // Signal 0 sends nothing and only tests whether the process exists. A failure with EPERM
        // means it lives under another user, so only ESRCH marks the file as left behind.
        const std::optional<pid_t> owner = temporaryOwner(entry->d_name);
        // A process that lives may still commit its file: only one that has ended leaves it.
        if (owner && ::kill(*owner, 0) != 0 && errno == ESRCH)
            orphaned.push_back(joinHostPath(hostFolder, entry->d_name));
    }
    ::closedir(dir);
    for (const std::string& path : orphaned) {
        struct stat st {};
        // lstat does not follow links, so a link or folder with a matching name stays. A path is
        // reported only if its unlink succeeded.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            removed.push_back(path);
    }
    return removed;
}

} // namespace halden::platform
