// Fields of the byte records in containers and bound files: little-endian integers written
// whatever the host's byte order (platform/bytesource.h reads them back) and fixed-size
// NUL-terminated text fields.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace halden {

inline void putU16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void putU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The text of a fixed char field up to its terminator, or the whole field when it has none
// (fields read from outside files are not trusted to be terminated).
template <std::size_t N>
std::string fixedFieldText(const std::array<char, N>& field)
{
    return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

// Sets the field to `text` and zero-fills the rest. False, leaving the field unchanged, when the
// text does not fit with its terminator or holds a NUL.
template <std::size_t N>
bool setFixedField(std::array<char, N>& field, std::string_view text)
{
    if (text.size() >= N || text.find('\0') != std::string_view::npos)
        return false;
    field.fill('\0');
    std::copy(text.begin(), text.end(), field.begin());
    return true;
}

} // namespace halden
