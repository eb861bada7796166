// The imploded stream as our encoder writes it: the joiner that puts the segments' bits together
// into the one stream, after its two leading bytes and before its end code.
//
// Layout, as the decoders read it (described after zlib's contrib/blast):
//   byte 0   0  literals are stored as plain 8-bit values ("binary" mode)
//   byte 1   6  the dictionary holds 4096 bytes (4 and 5 would be 1024 and 2048)
//   then a bit stream, filled from the least significant bit of each byte up; the last byte is
//   padded with 0 bits. Each item of the stream is
//   - a literal: bit 0, then the byte's 8 bits, least significant first;
//   - a match of length L (2..518) at distance D: bit 1, the length code, L minus the code's base
//     in its extra bits, then the distance code of (D-1) >> s and the low s bits of D-1, where
//     s = 2 for L = 2 (so D <= 256) and s = 6 otherwise (D <= 4096). D never exceeds the number
//     of bytes already produced; L may exceed D (the copy overlaps itself);
//   - the end code: bit 1 and the length code of 519 (the last length code, extra bits 0xFF).
//   The length and distance codes are fixed prefix codes; kLengthCodes and kDistanceCodes
//   (implodecodes.h, shared with our decoder) hold them as the bits go out, first bit in the
//   least significant place.
//
// Worked example (also the first test): "AIAIAIAIAIAIA" is the literals A and I, then a match of
// length 11 at distance 2, then the end code:
//   0 10000010 | 0 10010010 | 1 00100 1 | 11 100000 | 1 0000000 11111111
//   literal A    literal I    len 10+1    dist hi 0   end: code of 264.., extra 255
//   = 00 06 82 24 25 0F 02 FE 01
//
// What it never writes: a distance beyond the bytes produced or beyond the window, a length
// outside 2..518, a byte after the end code's padding.
#include "containers/implodestream.h"

#include <algorithm>

namespace halden::implode {

void Joiner::start(const ImplodeSink& s)
{
    sink = &s;
    failed = false;
    outUsed = 0;
    pending = 0;
    pendingCount = 0;
    out[outUsed++] = 0; // binary literals
    out[outUsed++] = 6; // 4096-byte dictionary
}

void Joiner::flush()
{
    if (!failed && outUsed && !(*sink)(out.data(), outUsed))
        failed = true;
    outUsed = 0;
}

void Joiner::byte(std::uint8_t b)
{
    out[outUsed++] = b;
    if (outUsed >= kOutSize)
        flush();
}

void Joiner::put(std::uint64_t value, unsigned count)
{
    std::uint64_t all = pending | (value & ((std::uint64_t(1) << count) - 1)) << pendingCount;
    unsigned total = pendingCount + count;
    for (; total >= 8; total -= 8, all >>= 8)
        byte(std::uint8_t(all));
    pending = std::uint32_t(all);
    pendingCount = total;
}

void Joiner::append(const std::uint8_t* data, std::size_t size)
{
    if (pendingCount == 0) {
        while (size && !failed) {
            std::size_t n = std::min(size, kOutSize - outUsed);
            std::memcpy(out.data() + outUsed, data, n);
            outUsed += n;
            data += n;
            size -= n;
            if (outUsed >= kOutSize)
                flush();
        }
        return;
    }
    for (std::size_t k = 0; k < size && !failed; ++k) {
        std::uint32_t all = pending | std::uint32_t(data[k]) << pendingCount;
        byte(std::uint8_t(all));
        pending = all >> 8;
    }
}

void Joiner::take(Bits& b)
{
    append(b.bytes.get(), b.used);
    put(b.bits, b.count);
    b.clear();
}

void Joiner::finish()
{
    const LengthField& end = kLengthFields[kMaxMatch + 1];
    put(end.value, end.bits);
    if (pendingCount)
        byte(std::uint8_t(pending));
    flush();
}

} // namespace halden::implode
