// The bits of the imploded stream as our encoder writes them: the fixed codes as whole fields
// and their costs in bits, the bits of one segment, and the joiner that puts the segments' bits
// together into the one stream with its two leading bytes and its end code. The layout and a
// worked example are at the top of implodestream.cpp.
#pragma once

#include "containers/imploder.h"
#include "containers/implodecodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace halden::implode {

constexpr unsigned kWindow = 4096;     // dictionary size: the farthest distance
constexpr unsigned kShortMatchMaxDistance = 256; // a length-2 match keeps only 2 low bits
constexpr std::size_t kOutSize = 16384; // output collected before it goes to the sink

// Per match length 2..519: the flag bit, the length code and its extra bits as one field.
struct LengthField {
    std::uint32_t value;
    std::uint8_t bits;
};
inline constexpr std::array<LengthField, kMaxMatch + 2> kLengthFields = [] {
    std::array<LengthField, kMaxMatch + 2> fields{};
    for (unsigned length = kMinMatch; length <= kMaxMatch + 1; ++length) {
        unsigned symbol = 0;
        while (symbol + 1 < kLengthCodes.size() && kLengthCodes[symbol + 1].base <= length)
            ++symbol;
        const LengthSymbol& s = kLengthCodes[symbol];
        std::uint32_t value = 1u | std::uint32_t(s.code.value) << 1
                              | std::uint32_t(length - s.base) << (1 + s.code.bits);
        fields[length] = {value, std::uint8_t(1 + s.code.bits + s.extra)};
    }
    return fields;
}();

// Per match length, the longest length whose field has as many bits.
constexpr std::array<std::uint16_t, kMaxMatch + 1> kSameBitsUpTo = [] {
    std::array<std::uint16_t, kMaxMatch + 1> upTo{};
    for (unsigned length = kMaxMatch + 1; length-- > kMinMatch;)
        upTo[length] = length < kMaxMatch && kLengthFields[length + 1].bits == kLengthFields[length].bits
                           ? upTo[length + 1] : std::uint16_t(length);
    return upTo;
}();

constexpr unsigned lowDistanceBits(unsigned length) { return length == kMinMatch ? 2 : 6; }

constexpr unsigned kLiteralCost = 9;

// Bits a match costs, from its length field and the distance's code and low bits.
constexpr unsigned matchCost(unsigned length, unsigned distance)
{
    unsigned low = lowDistanceBits(length);
    return kLengthFields[length].bits + kDistanceCodes[(distance - 1) >> low].bits + low;
}

struct Field {
    std::uint32_t value;
    unsigned bits;
};

// The bits of a match of `length` at `distance`, first bit out in bit 0.
constexpr Field matchField(unsigned length, unsigned distance)
{
    const LengthField& field = kLengthFields[length];
    unsigned low = lowDistanceBits(length);
    const Code& code = kDistanceCodes[(distance - 1) >> low];
    std::uint32_t value = field.value
                          | (code.value | ((distance - 1) & ((1u << low) - 1)) << code.bits) << field.bits;
    return {value, field.bits + code.bits + low};
}

// Bits of a stream or of one segment of it: whole bytes, and up to 31 bits after them, first bit
// out in bit 0 of `bits`. Only the bytes written are touched: a segment's bits are made room for
// once, from its size, and that room is never filled in advance.
struct Bits {
    std::unique_ptr<std::uint8_t[]> bytes = std::make_unique_for_overwrite<std::uint8_t[]>(kOutSize + 8);
    std::size_t capacity = kOutSize + 8;
    std::size_t used = 0;
    std::uint64_t bits = 0;
    unsigned count = 0;

    void clear()
    {
        used = 0;
        bits = 0;
        count = 0;
    }

    // Makes room for at least `size` bytes, keeping those written.
    void reserve(std::size_t size)
    {
        if (size <= capacity)
            return;
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        std::memcpy(larger.get(), bytes.get(), used);
        bytes = std::move(larger);
        capacity = size;
    }
};

// Bytes the bits of `size` input bytes take at most: every byte a literal of kLiteralCost bits
// (no parse costs more), and the room put() keeps free.
constexpr std::size_t bitsBound(std::size_t size) { return (size * kLiteralCost + 7) / 8 + 8; }

// Joins the segments' bits into the one stream and hands it to the sink in pieces of kOutSize.
// A segment's bits start where the one before ended, so its bytes are shifted by the bits of an
// unfinished byte before them.
struct Joiner {
    std::vector<std::uint8_t> out = std::vector<std::uint8_t>(kOutSize + 8);
    std::size_t outUsed = 0;
    std::uint32_t pending = 0;  // bits of an unfinished byte, fewer than 8
    unsigned pendingCount = 0;
    const ImplodeSink* sink = nullptr;
    bool failed = false;        // the sink refused bytes: nothing more is read or written

    void start(const ImplodeSink& s);
    void flush();
    void byte(std::uint8_t b);
    // Appends `count` (<= 32) bits, first bit out in bit 0 of `value`.
    void put(std::uint64_t value, unsigned count);
    // Appends whole bytes, shifted past the pending bits.
    void append(const std::uint8_t* data, std::size_t size);
    // Appends a segment's bits, and leaves them cleared.
    void take(Bits& b);
    // The end code, the padding of the last byte, and everything still held to the sink.
    void finish();
};

} // namespace halden::implode
