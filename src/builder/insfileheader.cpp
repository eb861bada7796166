// The .ins file's head: its random fields and its 16 bytes.
#include "builder/insfileheader.h"

namespace halden {

void InsFileHeader::Randomize(const std::function<int()>& next)
{
    // The remainder stays within 0 to 9 only because the generator's values are not negative: 27
    // gives 7.
    randomDigit = static_cast<std::uint8_t>(next() % 10);
    for (std::uint8_t& byte : randomBytes)
        byte = static_cast<std::uint8_t>(next() & 0xFF);
}

platform::FileResult InsFileHeader::WriteTo(ContainerFile& file) const
{
    // Each field is put at its file offset by hand, so the head does not depend on the struct's
    // layout in memory.
    std::array<std::uint8_t, kSize> bytes{};
    for (std::size_t i = 0; i < magic.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(magic[i]);
    bytes[4] = formatVersion;
    bytes[5] = randomDigit;
    for (std::size_t i = 0; i < randomBytes.size(); ++i)
        bytes[6 + i] = randomBytes[i];
    return file.write(bytes.data(), bytes.size());
}

} // namespace halden
