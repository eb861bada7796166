// ContainerFiles over the platform layer's open files, attributes, DOS times and version
// resources.
#include "containers/platformfiles.h"


#include "platform/dostime.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/versioninfo.h"
#include "strings/stringtable.h"

#include <cerrno>
#include <limits>

namespace halden {

namespace {

using platform::File;

// The reason the host gave for the call that just failed.
std::error_code hostError() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

// The same as a failed call's result.
platform::FileResult failed() { return {hostError()}; }

// The facts of a file open to read: its status and its version resource as its open found
// them, without a second look at its path.
FileFacts factsOf(const File& file)
{
    FileFacts facts;
    const platform::FileStatus& status = *file.openedStatus();
    facts.attributes = status.attributes;
    if (const std::optional<platform::DosDateTime> dos = platform::dosDateTimeOf(status.modified.seconds)) {
        facts.dosDate = dos->date;
        facts.dosTime = dos->time;
    }
    if (const std::optional<platform::FileVersion> version = platform::fileVersionOf(file, ProgramTitle())) {
        facts.versionMS = version->mostSignificant;
        facts.versionLS = version->leastSignificant;
    }
    return facts;
}

// A platform file behind the container code's file interface; commit() serves a file opened
// with File::Mode::Replace.
class OpenFile : public ReplacementFile {
public:
    explicit OpenFile(File file) : m_file(std::move(file)) {}

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        // The host may hand out less than asked before the end: read on until the end.
        std::size_t done = 0;
        while (done < size) {
            errno = 0;
            const std::int64_t got = m_file.read(static_cast<char*>(buffer) + done, size - done);
            if (got < 0)
                return {hostError()};
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        errno = 0;
        return m_file.write(std::string_view(static_cast<const char*>(data), size)) ? platform::FileResult{} : failed();
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        errno = 0;
        return offset <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
                       m_file.seek(static_cast<std::int64_t>(offset))
                   ? platform::FileResult{}
                   : failed();
    }
    platform::FileResult seekEnd() override
    {
        errno = 0;
        return m_file.seek(0, File::Origin::End) ? platform::FileResult{} : failed();
    }
    platform::FileValue<std::uint64_t> tell() override
    {
        errno = 0;
        const std::optional<std::uint64_t> at = m_file.seek(0, File::Origin::Current);
        return at ? platform::FileValue<std::uint64_t>(*at) : platform::FileValue<std::uint64_t>(hostError());
    }
    platform::FileValue<std::uint64_t> size() override
    {
        // A file opened to read: the size its open found (see openRead).
        if (const std::optional<platform::FileStatus>& opened = m_file.openedStatus())
            return opened->size;
        errno = 0;
        const std::optional<platform::FileStatus> status = m_file.status();
        return status ? platform::FileValue<std::uint64_t>(status->size)
                      : platform::FileValue<std::uint64_t>(hostError());
    }
    platform::FileResult truncate(std::uint64_t size) override
    {
        errno = 0;
        return m_file.truncate(size) ? platform::FileResult{} : failed();
    }
    platform::FileResult commit(platform::Flush flush) override { return m_file.commit(flush); }
    std::optional<FileFacts> facts() override
    {
        return m_file.openedStatus() ? std::optional<FileFacts>(factsOf(m_file)) : std::nullopt;
    }

private:
    File m_file;
};

std::unique_ptr<OpenFile> openAs(std::string_view path, File::Mode mode)
{
    errno = 0;
    std::optional<File> file = File::open(path, mode);
    if (!file) {
        SetLastFileError(hostError());
        return nullptr;
    }
    return std::make_unique<OpenFile>(std::move(*file));
}

} // namespace

std::unique_ptr<ContainerFile> PlatformFiles::openRead(std::string_view path) { return openAs(path, File::Mode::Read); }

std::unique_ptr<ContainerFile> PlatformFiles::create(std::string_view path) { return openAs(path, File::Mode::Create); }

std::unique_ptr<ContainerFile> PlatformFiles::openReadWrite(std::string_view path)
{
    return openAs(path, File::Mode::Update);
}

std::unique_ptr<ReplacementFile> PlatformFiles::replace(std::string_view path)
{
    return openAs(path, File::Mode::Replace);
}

platform::FileResult PlatformFiles::remove(std::string_view path) { return platform::deleteFile(path); }

FileFacts PlatformFiles::facts(std::string_view path)
{
    if (const std::optional<File> file = File::open(path, File::Mode::Read))
        return factsOf(*file);
    // The time of a file that cannot be opened is not told, as getDosDateTime has it.
    FileFacts facts;
    if (const std::optional<platform::FileStatus> status = platform::fileStatus(path))
        facts.attributes = status->attributes;
    return facts;
}

} // namespace halden
