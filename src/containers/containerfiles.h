// What the container writer, the splitter and the binder need of files, as one small interface:
// the platform layer's files stand behind it in the program, and the tests put in-memory files
// behind it that can fail a read or a write at a chosen byte. Paths are in Windows form.
#pragma once

#include "platform/filesystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace halden {

// What the records say about a source file; every field 0 when the system does not tell it.
struct FileFacts {
    std::uint32_t attributes = 0; // read-only 1, hidden 2, system 4, archive 32, normal 128
    std::uint16_t dosDate = 0;    // last write time in local time; 0 and 0 outside 1980-2107
    std::uint16_t dosTime = 0;
    std::uint32_t versionMS = 0;  // file version of the version resource; 0 and 0 without one
    std::uint32_t versionLS = 0;  // (or when its file type is 0, "unknown")
    // What the version fields tell: only a file's own resource, or its lack, read from the file
    // itself tells a version 0.0 from none.
    enum class VersionTold : std::uint8_t { Untold, None, Found };
    VersionTold versionTold = VersionTold::Untold;
};

// The facts that a file's status tells: its attributes and DOS time, no version.
FileFacts statusFactsOf(const platform::FileStatus& status);

// An open file with one position, as a Win32 file handle has. Every call gives the system's
// reason when it fails.
class ContainerFile {
public:
    virtual ~ContainerFile() = default;
    // Up to `size` bytes at the position; fewer only at the end.
    virtual platform::FileValue<std::size_t> read(void* buffer, std::size_t size) = 0;
    // All `size` bytes at the position, or a failure (a disk full, a write error).
    virtual platform::FileResult write(const void* data, std::size_t size) = 0;
    virtual platform::FileResult seek(std::uint64_t offset) = 0;
    virtual platform::FileResult seekEnd() = 0;
    virtual platform::FileValue<std::uint64_t> tell() = 0;
    virtual platform::FileValue<std::uint64_t> size() = 0;
    // Cuts the file to `size` bytes; the position is unspecified afterwards.
    virtual platform::FileResult truncate(std::uint64_t size) = 0;
    // The facts of the file as it was opened to read, when it tells them without a second look
    // at its path; nullopt otherwise (see ContainerFiles::openReadWithFacts).
    virtual std::optional<FileFacts> facts() { return std::nullopt; }
    // The status of a file opened to read, as its open found it; nullopt when it does not tell.
    virtual std::optional<platform::FileStatus> openedStatus() { return std::nullopt; }
    // The status of the file now, its writes included; nullopt when it does not tell.
    virtual std::optional<platform::FileStatus> status() { return std::nullopt; }
};

// A file that passes every call on to another: a wrapper overrides the calls it changes.
class ContainerFileFilter : public ContainerFile {
public:
    explicit ContainerFileFilter(std::unique_ptr<ContainerFile> file) : m_file(std::move(file)) {}
    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override { return m_file->read(buffer, size); }
    platform::FileResult write(const void* data, std::size_t size) override { return m_file->write(data, size); }
    platform::FileResult seek(std::uint64_t offset) override { return m_file->seek(offset); }
    platform::FileResult seekEnd() override { return m_file->seekEnd(); }
    platform::FileValue<std::uint64_t> tell() override { return m_file->tell(); }
    platform::FileValue<std::uint64_t> size() override { return m_file->size(); }
    platform::FileResult truncate(std::uint64_t size) override { return m_file->truncate(size); }
    std::optional<FileFacts> facts() override { return m_file->facts(); }
    std::optional<platform::FileStatus> openedStatus() override { return m_file->openedStatus(); }
    std::optional<platform::FileStatus> status() override { return m_file->status(); }

private:
    std::unique_ptr<ContainerFile> m_file;
};

// A new file being written beside its target under a temporary name: it takes the target's
// place only by commit(), complete; destroyed without it, it is removed and the target (an old
// output) stays as it was.
class ReplacementFile : public ContainerFile {
public:
    // Puts the file in its target's place and closes it, on disk first for Flush::ToDisk; the
    // system's reason when that failed (the target is then as it was). No call may follow.
    virtual platform::FileResult commit(platform::Flush flush) = 0;
    // Puts the file on disk beside its target (flushed first for Flush::ToDisk) and closes it,
    // so that commit() only puts it in place, later and on any thread; only commit() may
    // follow. The system's reason when that failed (the new file is then gone). Files that
    // cannot do so stay open until commit().
    virtual platform::FileResult park(platform::Flush) { return {}; }
};

// An open of a ContainerFiles: the open file, or the system's reason why it cannot be opened
// (the file is then nullptr).
template <class F>
using Opened = platform::FileValue<std::unique_ptr<F>>;

// How a copy between two files ended.
enum class CopyOutcome {
    Copied,
    ShortRead,   // a read failed, or the source ended before the bytes asked for
    WriteFailed,
};

// A copy's outcome and, when a read or a write failed, the system's reason (empty for a source
// that ended early). It tests true when every byte was copied.
struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Copied;
    std::error_code error;
    explicit operator bool() const { return outcome == CopyOutcome::Copied; }
};

// Copies exactly `n` bytes from the position of `from` to the position of `to`, in pieces of up
// to 1 MiB: the containers of a build are copied whole into disks and parts, and small pieces
// cost a system call each.
CopyResult CopyBytes(ContainerFile& from, ContainerFile& to, std::uint64_t n);

// Whether a file call (its platform::FileResult or FileValue, or a CopyResult) succeeded; when
// not, `reason` takes the system's reason, so calls joined by && keep the reason of the one
// that failed.
template <class Result>
bool succeeded(const Result& call, std::error_code& reason)
{
    if (!call)
        reason = call.error;
    return static_cast<bool>(call);
}

class ContainerFiles {
public:
    virtual ~ContainerFiles() = default;
    // An existing file for reading.
    virtual Opened<ContainerFile> openRead(std::string_view path) = 0;
    // The same; when the file opens, `facts` takes its facts: those the file opened tells
    // (ContainerFile::facts), else those facts() gives for the path. With Version::Skipped the
    // caller needs no version (a bound record holds none): a file that tells its status gives
    // the rest from it, and its version stays 0.
    enum class Version { Read, Skipped };
    Opened<ContainerFile> openReadWithFacts(std::string_view path, FileFacts& facts, Version version = Version::Read);
    // The file created or truncated, for reading and writing.
    virtual Opened<ContainerFile> create(std::string_view path) = 0;
    // An existing file for reading and writing.
    virtual Opened<ContainerFile> openReadWrite(std::string_view path) = 0;
    // A new file that replaces `path` once committed (see ReplacementFile); refused as create
    // is (a read-only old file is refused, and stays).
    virtual Opened<ReplacementFile> replace(std::string_view path) = 0;
    // Deletes the file; the system's reason when it could not be deleted.
    virtual platform::FileResult remove(std::string_view path) = 0;
    virtual FileFacts facts(std::string_view path) = 0;
    // The status of the file at `path`, as a look at it finds it (an open would find the same
    // size); nullopt when nothing is there or the system does not tell.
    virtual std::optional<platform::FileStatus> status(std::string_view path) = 0;
};

} // namespace halden
