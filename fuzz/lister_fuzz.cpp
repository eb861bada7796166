// The look-inside lister on a folder of hostile parts: the input's first four pieces between
// 0xFF bytes are the container C:\BOX\APP.ZPK and its parts APP.001, APP.002, ...; copies of
// the container also stand beside the folder and in another, under the names of its parts. The
// listing must end, and every file it opens or looks at lies in the container's own folder.
#include "containers/memoryfiles.h"
#include "containers/partname.h"
#include "containers/zpklister.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "platform/asciicase.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace halden;

namespace {

constexpr std::string_view kFolder = "C:\\BOX\\";

// Passes every call on, checking first that the path names a file of the container's folder.
class FolderGuard : public ContainerFiles {
public:
    explicit FolderGuard(ContainerFiles& files) : m_files(files) {}

    Opened<ContainerFile> openRead(std::string_view path) override { return m_files.openRead(checked(path)); }
    Opened<ContainerFile> create(std::string_view path) override { return m_files.create(checked(path)); }
    Opened<ContainerFile> openReadWrite(std::string_view path) override
    {
        return m_files.openReadWrite(checked(path));
    }
    Opened<ReplacementFile> replace(std::string_view path) override
    {
        return m_files.replace(checked(path));
    }
    platform::FileResult remove(std::string_view path) override { return m_files.remove(checked(path)); }
    FileFacts facts(std::string_view path) override { return m_files.facts(checked(path)); }
    std::optional<platform::FileStatus> status(std::string_view path) override { return m_files.status(checked(path)); }

private:
    static std::string_view checked(std::string_view path)
    {
        if (!platform::startsWithNoCase(path, kFolder))
            std::fprintf(stderr, "opened outside the folder: %.*s\n", static_cast<int>(path.size()), path.data());
        FUZZ_CHECK(platform::startsWithNoCase(path, kFolder));
        const std::string_view name = path.substr(kFolder.size());
        FUZZ_CHECK(!name.empty() && name != "." && name != "..");
        FUZZ_CHECK(name.find_first_of(std::string_view("\\/\0", 3)) == std::string_view::npos);
        return path;
    }

    ContainerFiles& m_files;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces = fuzzinput::Split(input, '\xff');
    if (pieces.size() > 4)
        pieces.resize(4);

    test::MemoryFiles files;
    const std::string path = std::string(kFolder) + "APP.ZPK";
    files.put(path, pieces[0]);
    for (std::size_t k = 1; k < pieces.size(); ++k)
        files.put(MakePartName(path, static_cast<int>(k)), pieces[k]);
    for (int k = 1; k <= 3; ++k) {
        const std::string part = MakePartName(path, k).substr(kFolder.size());
        files.put("C:\\" + part, pieces[0]);
        files.put("C:\\OTHER\\" + part, pieces[0]);
    }
    FolderGuard guarded(files);
    const ZpkListing listing = ListContainer(guarded, path);
    FUZZ_CHECK(listing.messageId == 0 || listing.messageId == 25 || listing.messageId == 26 || listing.messageId == 27);
    return 0;
}
