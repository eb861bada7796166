// Version resources: find the block in the PE resource tree or the NE resource table, then read
// the fixed file information at the start of its value.
#include "platform/versioninfo.h"

#include "platform/bytesource.h"
#include "platform/exeimage.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"

#include <new>
#include <optional>
#include <vector>

namespace halden::platform {

namespace {

constexpr std::uint32_t kTypeVersion = 16;
constexpr std::uint32_t kIdVersionInfo = 1;
constexpr std::uint32_t kSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedSize = 13 * 4;
constexpr std::uint32_t kMaxBlock = 0xFFFF; // wLength is 16 bits: a block is never longer

// Where the version block lies in the file.
struct Block {
    std::uint64_t offset;
    std::uint32_t size;
};

// One resource directory entry as found: the offset (relative to the resource tree) of what it
// points at and whether that is a subdirectory.
struct Entry {
    std::uint32_t offset;
    bool directory;
};

class PeResources {
public:
    PeResources(const ByteSource& source, const ExeImage& image)
        : m_source(source), m_image(image), m_root(image.directory(ExeImage::kResourceDirectory).rva) {}

    std::optional<Block> versionBlock() const
    {
        if (m_root == 0)
            return std::nullopt;
        auto type = find(0, kTypeVersion);
        if (!type || !type->directory)
            return std::nullopt;
        auto name = find(type->offset, kIdVersionInfo);
        if (!name || !name->directory)
            return std::nullopt;
        auto language = first(name->offset);
        if (!language || language->directory)
            return std::nullopt;
        return dataEntry(language->offset);
    }

private:
    // The entries of the directory at `offset`: 16-byte header then 8-byte entries.
    std::optional<std::vector<unsigned char>> entries(std::uint32_t offset, std::uint32_t& count) const
    {
        auto at = fileOffset(offset, 16);
        if (!at)
            return std::nullopt;
        auto header = m_source.read(*at, 16);
        if (!header)
            return std::nullopt;
        count = std::uint32_t{le16(header->data() + 12)} + le16(header->data() + 14);
        auto list = fileOffset(offset + 16ull, 8 * count);
        if (!list)
            return std::nullopt;
        return m_source.read(*list, 8ull * count);
    }

    static Entry entryAt(const unsigned char* e)
    {
        std::uint32_t target = le32(e + 4);
        return {target & 0x7FFFFFFF, (target & 0x80000000) != 0};
    }

    // The entry with integer id `id` (named entries have the top bit of the name set).
    std::optional<Entry> find(std::uint32_t directory, std::uint32_t id) const
    {
        std::uint32_t count = 0;
        auto list = entries(directory, count);
        if (!list)
            return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i)
            if (le32(list->data() + 8 * i) == id)
                return entryAt(list->data() + 8 * i);
        return std::nullopt;
    }

    std::optional<Entry> first(std::uint32_t directory) const
    {
        std::uint32_t count = 0;
        auto list = entries(directory, count);
        if (!list || count == 0)
            return std::nullopt;
        return entryAt(list->data());
    }

    std::optional<Block> dataEntry(std::uint32_t offset) const
    {
        auto at = fileOffset(offset, 16);
        if (!at)
            return std::nullopt;
        auto rva = m_source.u32(*at);
        auto size = m_source.u32(*at + 4);
        if (!rva || !size)
            return std::nullopt;
        std::uint32_t length = std::min(*size, kMaxBlock);
        auto data = m_image.fileOffset(*rva, length);
        if (!data)
            return std::nullopt;
        return Block{*data, length};
    }

    // A tree offset as a file offset, with `length` bytes inside one section.
    std::optional<std::uint64_t> fileOffset(std::uint64_t offset, std::uint64_t length) const
    {
        std::uint64_t rva = m_root + offset;
        if (rva > 0xFFFFFFFFull || length > 0xFFFFFFFFull)
            return std::nullopt;
        return m_image.fileOffset(static_cast<std::uint32_t>(rva), static_cast<std::uint32_t>(length));
    }

    const ByteSource& m_source;
    const ExeImage& m_image;
    std::uint32_t m_root; // RVA of the resource tree
};

std::optional<Block> neVersionBlock(const ByteSource& source, const ExeImage& image)
{
    auto tableOffset = source.u16(image.neHeader() + 0x24);
    if (!tableOffset)
        return std::nullopt;
    std::uint64_t at = image.neHeader() + *tableOffset;
    auto shift = source.u16(at);
    if (!shift || *shift > 16)
        return std::nullopt;
    at += 2;
    // Every record moves `at` forward by at least 8 bytes and must lie in the file: the loop ends.
    for (;;) {
        auto record = source.read(at, 8);
        if (!record)
            return std::nullopt;
        std::uint16_t type = le16(record->data());
        std::uint16_t count = le16(record->data() + 2);
        if (type == 0)
            return std::nullopt;
        auto list = source.read(at + 8, 12ull * count);
        if (!list)
            return std::nullopt;
        if (type == 0x8000 + kTypeVersion) {
            for (std::uint16_t i = 0; i < count; ++i) {
                const unsigned char* e = list->data() + 12 * i;
                if (le16(e + 6) != 0x8000 + kIdVersionInfo)
                    continue;
                std::uint64_t length = std::uint64_t{le16(e + 2)} << *shift;
                return Block{std::uint64_t{le16(e)} << *shift,
                             static_cast<std::uint32_t>(std::min<std::uint64_t>(length, kMaxBlock))};
            }
            return std::nullopt;
        }
        at += 8 + 12ull * count;
    }
}

// The fixed file information at the start of the block's value. `wide`: a 32-bit block (PE),
// whose key is UTF-16 and follows a wType field; otherwise the 16-bit block of NE files.
VersionStatus readRootBlock(const ByteSource& source, Block block, bool wide, FixedFileInfo& info)
{
    auto data = source.read(block.offset, block.size);
    if (!data)
        return VersionStatus::NoResource;
    const std::vector<unsigned char>& b = *data;
    if (b.size() < 4)
        return VersionStatus::NoRootBlock;
    std::size_t length = std::min<std::size_t>(le16(b.data()), b.size());
    std::uint16_t valueLength = le16(b.data() + 2);
    std::size_t unit = wide ? 2 : 1;
    std::size_t key = wide ? 6 : 4;
    while (key + unit <= length && (b[key] != 0 || (wide && b[key + 1] != 0)))
        key += unit;
    std::size_t value = (key + unit + 3) & ~std::size_t{3};
    if (key + unit > length || valueLength < kFixedSize || value + kFixedSize > length)
        return VersionStatus::NoRootBlock;
    const unsigned char* f = b.data() + value;
    if (le32(f) != kSignature)
        return VersionStatus::NoRootBlock;
    std::uint32_t* fields[] = {&info.signature,        &info.strucVersion,  &info.fileVersionMS,
                               &info.fileVersionLS,    &info.productVersionMS, &info.productVersionLS,
                               &info.fileFlagsMask,    &info.fileFlags,     &info.fileOS,
                               &info.fileType,         &info.fileSubtype,   &info.fileDateMS,
                               &info.fileDateLS};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = le32(f + 4 * i);
    return VersionStatus::Found;
}

VersionStatus readFixed(const ByteSource& source, FixedFileInfo& info)
{
    ExeImage image(source);
    std::optional<Block> block;
    if (image.kind() == ExeImage::Kind::Ne)
        block = neVersionBlock(source, image);
    else if (image.kind() != ExeImage::Kind::None)
        block = PeResources(source, image).versionBlock();
    if (!block)
        return VersionStatus::NoResource;
    return readRootBlock(source, *block, image.kind() != ExeImage::Kind::Ne, info);
}

} // namespace

VersionStatus readFixedFileInfo(std::span<const unsigned char> bytes, FixedFileInfo& info)
{
    return readFixed(ByteSource(bytes), info);
}

VersionStatus readFixedFileInfoOfFile(const std::string& hostPath, FixedFileInfo& info)
{
    auto source = ByteSource::openFile(hostPath);
    if (!source)
        return VersionStatus::NoResource;
    return readFixed(*source, info);
}

std::optional<FileVersion> fileVersionOf(std::string_view windowsPath, std::string_view caption)
{
    const FileValue<File> file = File::open(windowsPath, File::Mode::Read);
    return file ? fileVersionOf(*file, caption) : std::nullopt;
}

std::optional<FileVersion> fileVersionOf(const File& file, std::string_view caption)
{
    const std::optional<FileStatus>& opened = file.openedStatus();
    if (!opened)
        return std::nullopt;
    FixedFileInfo info;
    try {
        if (readFixed(ByteSource(file, opened->size), info) != VersionStatus::Found)
            return std::nullopt;
    } catch (const std::bad_alloc&) {
        MessageBox("Insufficient memory.", caption, MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    if (info.fileType == 0)
        return std::nullopt;
    return FileVersion{info.fileVersionMS, info.fileVersionLS};
}

} // namespace halden::platform
