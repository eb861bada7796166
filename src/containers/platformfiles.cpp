// ContainerFiles over the platform layer's open files, attributes, DOS times and version
// resources.
#include "containers/platformfiles.h"


#include "platform/dostime.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "platform/versioninfo.h"
#include "res/stringtable.h"

#include <limits>

namespace halden {

namespace {

using platform::File;

// A platform file behind the container code's file interface.
class OpenFile : public ContainerFile {
public:
    explicit OpenFile(File file) : m_file(std::move(file)) {}

    std::optional<std::size_t> read(void* buffer, std::size_t size) override
    {
        // The host may hand out less than asked before the end: read on until the end.
        std::size_t done = 0;
        while (done < size) {
            const std::int64_t got = m_file.read(static_cast<char*>(buffer) + done, size - done);
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }
    bool write(const void* data, std::size_t size) override
    {
        return m_file.write(std::string_view(static_cast<const char*>(data), size));
    }
    bool seek(std::uint64_t offset) override
    {
        return offset <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) && m_file.seek(static_cast<std::int64_t>(offset));
    }
    bool seekEnd() override { return m_file.seek(0, File::Origin::End).has_value(); }
    std::optional<std::uint64_t> tell() override { return m_file.seek(0, File::Origin::Current); }
    std::optional<std::uint64_t> size() override
    {
        const std::optional<platform::FileStatus> status = m_file.status();
        return status ? std::optional<std::uint64_t>(status->size) : std::nullopt;
    }
    bool truncate(std::uint64_t size) override { return m_file.truncate(size); }

private:
    File m_file;
};

std::unique_ptr<ContainerFile> openAs(std::string_view path, File::Mode mode)
{
    std::optional<File> file = File::open(path, mode);
    return file ? std::make_unique<OpenFile>(std::move(*file)) : nullptr;
}

} // namespace

std::unique_ptr<ContainerFile> PlatformFiles::openRead(std::string_view path) { return openAs(path, File::Mode::Read); }

std::unique_ptr<ContainerFile> PlatformFiles::create(std::string_view path) { return openAs(path, File::Mode::Create); }

std::unique_ptr<ContainerFile> PlatformFiles::openReadWrite(std::string_view path)
{
    return openAs(path, File::Mode::Update);
}

bool PlatformFiles::remove(std::string_view path) { return static_cast<bool>(platform::deleteFile(path)); }

FileFacts PlatformFiles::facts(std::string_view path)
{
    FileFacts facts;
    if (const std::optional<platform::FileStatus> status = platform::fileStatus(path))
        facts.attributes = status->attributes;
    platform::DosDateTime dos; // zeroed when the time cannot be told
    platform::getDosDateTime(path, dos);
    facts.dosDate = dos.date;
    facts.dosTime = dos.time;
    if (const std::optional<platform::FileVersion> version = platform::fileVersionOf(path, ProgramTitle())) {
        facts.versionMS = version->mostSignificant;
        facts.versionLS = version->leastSignificant;
    }
    return facts;
}

} // namespace halden
