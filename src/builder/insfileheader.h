// The head of the Internet set's .ins file, which the installer engine reads before the
// scrambled script copy that follows it:
//
//   offset size  field
//   0      4     magic          "KVQM"
//   4      1     formatVersion  1
//   5      1     randomDigit    a value 0 to 9 (a byte value, not a character)
//   6      10    randomBytes    ten values 0 to 255
//   16     16    text field     "99999999" LF CR, one zero byte, five blanks (kInsTextField)
//   32     rest  the scrambled script copy, byte for byte
//
// The first 16 bytes are InsFileHeader. Nothing in this program reads the random values back.
#pragma once

#include "containers/containerfiles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace halden {

inline constexpr std::string_view kInsTextField{"99999999\n\r\0     ", 16};

struct InsFileHeader {
    static constexpr std::size_t kSize = 16;

    std::array<char, 4> magic = {'K', 'V', 'Q', 'M'};
    std::uint8_t formatVersion = 1;
    std::uint8_t randomDigit = 0;
    std::array<std::uint8_t, 10> randomBytes{};

    // Draws randomDigit (the next value modulo 10), then the ten random bytes in order (each
    // the next value's low 8 bits), from `next`, a generator of non-negative values.
    void Randomize(const std::function<int()>& next);
    // Writes the 16 bytes; the write's result.
    platform::FileResult WriteTo(ContainerFile& file) const;
};

} // namespace halden
