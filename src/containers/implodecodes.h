// The fixed prefix codes of the imploded stream (binary literals), which our encoder writes and
// our decoder reads: the stream's layout and a worked example are at the top of implodestream.cpp.
// Each code is kept as its bits go out, the first bit in the least significant place.
#pragma once

#include <array>
#include <cstdint>

namespace halden::implode {

constexpr unsigned kMinMatch = 2;
constexpr unsigned kMaxMatch = 518;
// The end code: the length code of kMaxMatch + 1 (the last symbol with extra bits 0xFF).
constexpr unsigned kEndLength = kMaxMatch + 1;

struct Code {
    std::uint8_t value; // the code's bits, first bit out in bit 0
    std::uint8_t bits;
};

// Length codes: {code, extra bits, base length} per symbol; symbol 15 with extra 255 ends.
struct LengthSymbol {
    Code code;
    std::uint8_t extra;
    std::uint16_t base;
};
constexpr std::array<LengthSymbol, 16> kLengthCodes = {{
    {{0x05, 3}, 0, 2},   {{0x03, 2}, 0, 3},   {{0x01, 3}, 0, 4},   {{0x06, 3}, 0, 5},
    {{0x0A, 4}, 0, 6},   {{0x02, 4}, 0, 7},   {{0x0C, 4}, 0, 8},   {{0x14, 5}, 0, 9},
    {{0x04, 5}, 1, 10},  {{0x18, 5}, 2, 12},  {{0x08, 5}, 3, 16},  {{0x30, 6}, 4, 24},
    {{0x10, 6}, 5, 40},  {{0x20, 6}, 6, 72},  {{0x40, 7}, 7, 136}, {{0x00, 7}, 8, 264},
}};

// Distance codes for the high bits (D-1) >> s, 0..63.
constexpr std::array<Code, 64> kDistanceCodes = {{
    {0x03, 2}, {0x0D, 4}, {0x05, 4}, {0x19, 5}, {0x09, 5}, {0x11, 5}, {0x01, 5}, {0x3E, 6},
    {0x1E, 6}, {0x2E, 6}, {0x0E, 6}, {0x36, 6}, {0x16, 6}, {0x26, 6}, {0x06, 6}, {0x3A, 6},
    {0x1A, 6}, {0x2A, 6}, {0x0A, 6}, {0x32, 6}, {0x12, 6}, {0x22, 6}, {0x42, 7}, {0x02, 7},
    {0x7C, 7}, {0x3C, 7}, {0x5C, 7}, {0x1C, 7}, {0x6C, 7}, {0x2C, 7}, {0x4C, 7}, {0x0C, 7},
    {0x74, 7}, {0x34, 7}, {0x54, 7}, {0x14, 7}, {0x64, 7}, {0x24, 7}, {0x44, 7}, {0x04, 7},
    {0x78, 7}, {0x38, 7}, {0x58, 7}, {0x18, 7}, {0x68, 7}, {0x28, 7}, {0x48, 7}, {0x08, 7},
    {0xF0, 8}, {0x70, 8}, {0xB0, 8}, {0x30, 8}, {0xD0, 8}, {0x50, 8}, {0x90, 8}, {0x10, 8},
    {0xE0, 8}, {0x60, 8}, {0xA0, 8}, {0x20, 8}, {0xC0, 8}, {0x40, 8}, {0x80, 8}, {0x00, 8},
}};

} // namespace halden::implode
