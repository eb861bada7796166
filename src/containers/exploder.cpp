// The decoder: a bit reader over the pulled input, the fixed codes looked up by their next 7 or
// 8 bits, and an output buffer that keeps the last 4096 bytes as the window of the next matches.
#include "containers/exploder.h"

#include "containers/implodecodes.h"

#include <array>
#include <cstring>
#include <vector>

namespace halden {

namespace {

using implode::kDistanceCodes;
using implode::kEndLength;
using implode::kLengthCodes;
using implode::kMinMatch;

constexpr std::size_t kInputSize = 16384;
constexpr std::size_t kWindow = 4096;     // the largest dictionary: the farthest distance
constexpr std::size_t kOutputSize = 65536; // output gathered before it goes to the sink
constexpr unsigned kLengthBits = 7;        // the longest length code
constexpr unsigned kDistanceBits = 8;      // the longest distance code

// A code's symbol, by the next bits of the stream; `bits` 0 where no code begins so (none:
// both codes are complete).
struct Entry {
    std::uint8_t symbol = 0;
    std::uint8_t bits = 0;
};
template <unsigned Bits, class Codes, class CodeOf>
constexpr std::array<Entry, 1u << Bits> decodeTable(const Codes& codes, CodeOf codeOf)
{
    std::array<Entry, 1u << Bits> table{};
    for (std::size_t symbol = 0; symbol < codes.size(); ++symbol) {
        const implode::Code code = codeOf(codes[symbol]);
        for (unsigned rest = 0; rest < (1u << (Bits - code.bits)); ++rest)
            table[code.value | rest << code.bits] = {std::uint8_t(symbol), code.bits};
    }
    return table;
}
constexpr auto kLengthTable =
    decodeTable<kLengthBits>(kLengthCodes, [](const implode::LengthSymbol& s) { return s.code; });
constexpr auto kDistanceTable = decodeTable<kDistanceBits>(kDistanceCodes, [](implode::Code c) { return c; });

// The input's bits, least significant first, pulled from the source a piece at a time.
class BitReader {
public:
    explicit BitReader(const ImplodeSource& source) : m_source(source) {}

    // Holds `n` bits (at most 32) unless the input ends first; then as many as are left.
    void fill(unsigned n)
    {
        while (m_count < n) {
            if (m_at == m_end && !pull())
                return;
            m_bits |= std::uint64_t(m_buffer[m_at++]) << m_count;
            m_count += 8;
            ++m_taken;
        }
    }
    // The next `n` bits, fill()ed before; bits past the input's end read as 0.
    unsigned peek(unsigned n) const { return unsigned(m_bits & ((std::uint64_t(1) << n) - 1)); }
    bool holds(unsigned n) const { return m_count >= n; }
    void drop(unsigned n)
    {
        m_bits >>= n;
        m_count -= n;
    }
    // Bytes of input that held a bit read so far.
    std::uint64_t used() const { return m_taken - m_count / 8; }

private:
    bool pull()
    {
        m_at = 0;
        m_end = m_source(m_buffer.data(), m_buffer.size());
        return m_end > 0;
    }

    const ImplodeSource& m_source;
    std::array<unsigned char, kInputSize> m_buffer{};
    std::size_t m_at = 0;
    std::size_t m_end = 0;
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
    std::uint64_t m_taken = 0; // bytes moved into m_bits
};

// The output: the window and the bytes produced since the sink last took some.
class Output {
public:
    explicit Output(const ExplodeSink& sink) : m_sink(sink), m_bytes(kWindow + kOutputSize + kEndLength) {}

    std::uint64_t produced() const { return m_produced; }
    bool put(unsigned char byte)
    {
        m_bytes[m_at++] = byte;
        ++m_produced;
        return m_at < kWindow + kOutputSize || pass();
    }
    // `length` bytes from `distance` back, which may overlap what they produce.
    bool copy(unsigned length, unsigned distance)
    {
        unsigned char* to = m_bytes.data() + m_at;
        const unsigned char* from = to - distance;
        if (distance >= length)
            std::memcpy(to, from, length);
        else
            for (unsigned i = 0; i < length; ++i)
                to[i] = from[i];
        m_at += length;
        m_produced += length;
        return m_at < kWindow + kOutputSize || pass();
    }
    // Hands the bytes not yet taken to the sink, keeping the window.
    bool pass()
    {
        if (m_at > m_passed && !m_sink(m_bytes.data() + m_passed, m_at - m_passed))
            return false;
        if (m_at > kWindow) {
            std::memmove(m_bytes.data(), m_bytes.data() + m_at - kWindow, kWindow);
            m_at = kWindow;
        }
        m_passed = m_at;
        return true;
    }

private:
    const ExplodeSink& m_sink;
    std::vector<unsigned char> m_bytes;
    std::size_t m_at = 0;
    std::size_t m_passed = 0;
    std::uint64_t m_produced = 0;
};

ExplodeResult explodeItems(BitReader& in, Output& out, unsigned dictionaryBits)
{
    for (;;) {
        in.fill(1 + 8);
        if (!in.holds(1))
            return kExplodeTruncated;
        const bool match = in.peek(1) != 0;
        in.drop(1);
        if (!match) {
            if (!in.holds(8))
                return kExplodeTruncated;
            const unsigned char literal = static_cast<unsigned char>(in.peek(8));
            in.drop(8);
            if (!out.put(literal))
                return kExplodeSinkRefused;
            continue;
        }
        in.fill(kLengthBits);
        const Entry lengthCode = kLengthTable[in.peek(kLengthBits)];
        if (!in.holds(lengthCode.bits))
            return kExplodeTruncated;
        in.drop(lengthCode.bits);
        const implode::LengthSymbol& symbol = kLengthCodes[lengthCode.symbol];
        in.fill(symbol.extra);
        if (!in.holds(symbol.extra))
            return kExplodeTruncated;
        const unsigned length = symbol.base + in.peek(symbol.extra);
        in.drop(symbol.extra);
        if (length == kEndLength)
            return kExplodeOk;

        in.fill(kDistanceBits);
        const Entry distanceCode = kDistanceTable[in.peek(kDistanceBits)];
        if (!in.holds(distanceCode.bits))
            return kExplodeTruncated;
        in.drop(distanceCode.bits);
        const unsigned low = length == kMinMatch ? 2 : dictionaryBits;
        in.fill(low);
        if (!in.holds(low))
            return kExplodeTruncated;
        const unsigned distance = (unsigned(distanceCode.symbol) << low | in.peek(low)) + 1;
        in.drop(low);
        if (distance > out.produced())
            return kExplodeBadDistance;
        if (!out.copy(length, distance))
            return kExplodeSinkRefused;
    }
}

} // namespace

ExplodeResult Explode(const ImplodeSource& source, const ExplodeSink& sink, std::uint64_t* inputUsed)
{
    BitReader in(source);
    in.fill(16);
    if (!in.holds(16))
        return kExplodeTruncated;
    const unsigned literals = in.peek(8);
    const unsigned dictionaryBits = in.peek(16) >> 8;
    in.drop(16);
    if (literals != 0 || dictionaryBits < 4 || dictionaryBits > 6)
        return kExplodeBadHeader;
    Output out(sink);
    ExplodeResult result = explodeItems(in, out, dictionaryBits);
    if (result == kExplodeOk && !out.pass())
        result = kExplodeSinkRefused;
    if (inputUsed)
        *inputUsed = in.used();
    return result;
}

} // namespace halden
