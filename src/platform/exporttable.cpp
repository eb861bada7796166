// The export name table of a PE32 image, searched the way the loader searches it.
#include "platform/exporttable.h"

#include "platform/bytesource.h"
#include "platform/exeimage.h"

#include <optional>

namespace halden::platform {

namespace {

// The name at `rva` compared with `name`: <0, 0 or >0 as strcmp would say; nullopt when the
// name runs out of the file before it can be told apart.
std::optional<int> compareName(const ByteSource& source, const ExeImage& image, std::uint32_t rva,
                               std::string_view name)
{
    // The byte at the name's own NUL position always decides, so the loop ends there at the latest.
    for (std::size_t i = 0;; ++i) {
        std::uint64_t r = std::uint64_t{rva} + i;
        if (r > 0xFFFFFFFFull)
            return std::nullopt;
        auto at = image.fileOffset(static_cast<std::uint32_t>(r), 1);
        if (!at)
            return std::nullopt;
        auto byte = source.read(*at, 1);
        if (!byte)
            return std::nullopt;
        int have = (*byte)[0];
        int want = i < name.size() ? static_cast<unsigned char>(name[i]) : 0;
        if (have != want)
            return have - want;
        if (have == 0)
            return 0;
    }
}

// A u32 or u16 at the RVA `base + 4*index` (or 2*index), through the section map.
std::optional<std::uint32_t> tableEntry(const ByteSource& source, const ExeImage& image, std::uint32_t base,
                                        std::uint64_t index, unsigned width)
{
    std::uint64_t rva = base + index * width;
    if (rva > 0xFFFFFFFFull)
        return std::nullopt;
    auto at = image.fileOffset(static_cast<std::uint32_t>(rva), width);
    if (!at)
        return std::nullopt;
    if (width == 2)
        return source.u16(*at);
    return source.u32(*at);
}

bool exportsFrom(const ByteSource& source, std::string_view name)
{
    ExeImage image(source);
    if (image.kind() != ExeImage::Kind::Pe32 || image.machine() != ExeImage::kMachineI386)
        return false;
    auto dir = image.directory(ExeImage::kExportDirectory);
    auto at = image.fileOffset(dir.rva, 40);
    if (dir.rva == 0 || !at)
        return false;
    auto header = source.read(*at, 40);
    if (!header)
        return false;
    std::uint32_t functionCount = le32(header->data() + 20);
    std::uint32_t nameCount = le32(header->data() + 24);
    std::uint32_t functions = le32(header->data() + 28);
    std::uint32_t names = le32(header->data() + 32);
    std::uint32_t ordinals = le32(header->data() + 36);

    std::uint64_t low = 0, high = nameCount; // the name, if present, has an index in [low, high)
    while (low < high) {
        std::uint64_t mid = low + (high - low) / 2;
        auto nameRva = tableEntry(source, image, names, mid, 4);
        if (!nameRva)
            return false;
        auto order = compareName(source, image, *nameRva, name);
        if (!order)
            return false;
        if (*order < 0) {
            low = mid + 1;
        } else if (*order > 0) {
            high = mid;
        } else {
            auto index = tableEntry(source, image, ordinals, mid, 2);
            if (!index || *index >= functionCount)
                return false;
            auto address = tableEntry(source, image, functions, *index, 4);
            return address && *address != 0;
        }
    }
    return false;
}

} // namespace

bool exportsEntryPoint(std::span<const unsigned char> bytes, std::string_view name)
{
    return exportsFrom(ByteSource(bytes), name);
}

bool fileExportsEntryPoint(const std::string& hostPath, std::string_view name)
{
    auto source = ByteSource::openFile(hostPath);
    return source && exportsFrom(*source, name);
}

} // namespace halden::platform
