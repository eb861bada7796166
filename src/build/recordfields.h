// Fields of the byte records in containers and bound files: little-endian integers (whatever the
// host's byte order) and fixed-size NUL-terminated text fields.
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

inline std::uint16_t getU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t getU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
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
