// Windows-1252 conversion: bytes 0x00-0x7F and 0xA0-0xFF are their own code points; the
// 0x80-0x9F row comes from the table below.
#include "platform/codepage.h"

#include <array>

namespace halden::platform {

namespace {

// Code points of bytes 0x80-0x9F. The unassigned bytes keep their own value (C1 controls).
constexpr std::array<char16_t, 32> kHighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighRow[byte - 0x80];
    return byte;
}

// Reverses cp1252ToUnicode. The result is an int so that -1 stays distinct from the byte values 0
// to 255.
int unicodeToCp1252(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    // Units outside the identity ranges are looked up by position: U+20AC stands at index 0 and
    // gives 0x80. The unassigned bytes are found here too, so U+0081 at index 1 gives 0x81.
    for (std::size_t i = 0; i < kHighRow.size(); ++i)
        if (kHighRow[i] == unit)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::u16string decodeCp1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.push_back(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

std::string encodeCp1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // The low half is skipped only when it really follows, so a pair gives one '?' and a lone
        // half of either kind gives one of its own.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i; // one character outside the BMP: one '?'
        int byte = unicodeToCp1252(unit);
        bytes.push_back(byte < 0 || high ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        char16_t unit = cp1252ToUnicode(static_cast<unsigned char>(c));
        // The length follows the code point: 0x41 stays one byte, 0xE9 becomes C3 A9, and 0x80,
        // which is U+20AC, becomes E2 82 AC. No unit from the table or the identity ranges is a
        // surrogate, so three bytes are enough.
        if (unit < 0x80) {
            text.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            text.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            text.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return text;
}

std::optional<std::string> utf8ToCp1252(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Every character the code page holds lies in the BMP: one to three bytes.
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        // Length 0 marks a stray continuation byte or a lead byte of a longer sequence. The second
        // test keeps the inner loop from reading past a sequence cut off at the end of the text.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The lead byte keeps only its payload bits, and each continuation byte adds six: E2 82 AC
        // goes 0x2, 0x82, 0x20AC, which is byte 0x80.
        char32_t point = length == 1 ? lead : length == 2 ? (lead & 0x1F) : (lead & 0x0F);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // An overlong form spells a character in more bytes than it needs: C1 81 would decode to
        // 0x41, below 0x80, and is refused instead of passing as 'A'.
        bool overlong = (length == 2 && point < 0x80) || (length == 3 && point < 0x800);
        if (overlong || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        // The cast loses nothing, since three bytes carry at most 16 bits.
        int byte = unicodeToCp1252(static_cast<char16_t>(point));
        if (byte < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(byte));
        i += length;
    }
    return bytes;
}

} // namespace halden::platform
