// MZ, then PE or NE: header checks and the RVA map of a PE image.
#include "platform/exeimage.h"

#include <algorithm>

namespace halden::platform {

namespace {
constexpr std::uint32_t kPeSignature = 0x00004550; // "PE\0\0"
constexpr std::uint16_t kMagicPe32 = 0x10B;
constexpr std::uint16_t kMagicPe32Plus = 0x20B;
constexpr std::uint32_t kMaxDirectories = 16; // what the format defines; more are ignored
} // namespace

ExeImage::ExeImage(const ByteSource& source)
{
    // The MZ header in one read: its signature and, at its end, the offset of the new header.
    auto mz = source.read(0, 0x40);
    if (!mz || le16(mz->data()) != 0x5A4D) // "MZ"
        return;
    m_newHeader = le32(mz->data() + 0x3C);
    auto sig = source.u16(m_newHeader);
    if (sig && *sig == 0x454E) { // "NE"
        m_kind = Kind::Ne;
        return;
    }
    readPe(source);
}

void ExeImage::readPe(const ByteSource& source)
{
    auto header = source.read(m_newHeader, 24);
    if (!header || le32(header->data()) != kPeSignature)
        return;
    const unsigned char* h = header->data();
    std::uint16_t machine = le16(h + 4);
    std::uint16_t sectionCount = le16(h + 6);
    std::uint16_t optionalSize = le16(h + 20);
    std::uint64_t optional = m_newHeader + 24;

    auto opt = source.read(optional, optionalSize);
    if (!opt || optionalSize < 2)
        return;
    std::uint16_t magic = le16(opt->data());
    std::size_t countAt = magic == kMagicPe32 ? 92 : magic == kMagicPe32Plus ? 108 : 0;
    if (countAt == 0 || optionalSize < countAt + 4)
        return;
    std::uint32_t count = std::min(le32(opt->data() + countAt), kMaxDirectories);
    // Only the directories the optional header really holds count.
    count = std::min<std::uint32_t>(count, static_cast<std::uint32_t>((optionalSize - countAt - 4) / 8));
    std::vector<Directory> directories;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* d = opt->data() + countAt + 4 + 8 * i;
        directories.push_back({le32(d), le32(d + 4)});
    }

    auto table = source.read(optional + optionalSize, 40ull * sectionCount);
    if (!table)
        return;
    std::vector<Section> sections;
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const unsigned char* s = table->data() + 40 * i;
        std::uint32_t virtualSize = le32(s + 8);
        std::uint32_t rawSize = le32(s + 16);
        // A section maps its file data up to its virtual size; a zero virtual size means the raw size.
        std::uint32_t span = virtualSize == 0 ? rawSize : std::min(virtualSize, rawSize);
        sections.push_back({le32(s + 12), span, le32(s + 20)});
    }

    m_kind = magic == kMagicPe32 ? Kind::Pe32 : Kind::Pe32Plus;
    m_machine = machine;
    m_directories = std::move(directories);
    m_sections = std::move(sections);
}

ExeImage::Directory ExeImage::directory(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_directories.size())
        return {};
    return m_directories[static_cast<std::size_t>(index)];
}

std::optional<std::uint64_t> ExeImage::fileOffset(std::uint32_t rva, std::uint32_t length) const
{
    for (const Section& s : m_sections) {
        std::uint64_t delta = std::uint64_t{rva} - s.rva;
        if (rva >= s.rva && delta + length <= s.span)
            return std::uint64_t{s.rawData} + delta;
    }
    return std::nullopt;
}

} // namespace halden::platform
