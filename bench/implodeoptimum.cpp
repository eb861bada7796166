// The optimum parse of the imploded stream. Every item's price is fixed by the format: a literal
// costs 9 bits; a match of length L at distance D costs 1 flag bit, L's length code and extra
// bits, then the code of (D-1) >> s and s low bits (s = 2 for L = 2, which reaches 256 bytes
// back at most; s = 6 otherwise, up to 4096). The parse runs from the end of the input to its
// start: best[i] is the cheapest spelling of data[i..n), and from i the only thing that matters
// per distance is the longest match there, since every shorter length is on offer as well.
#include "implodeoptimum.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace halden {
namespace {

constexpr unsigned kWindow = 4096;
constexpr unsigned kMinMatch = 2;
constexpr unsigned kMaxMatch = 518;
constexpr unsigned kShortReach = 256; // farthest distance of a length-2 match
constexpr unsigned kLiteralBits = 9;
constexpr unsigned kEndCodeBits = 16; // flag, the 7-bit code of length 519, 8 extra bits
constexpr unsigned kHeaderBytes = 2;

// The length codes: per symbol its first length, code length and extra bits.
struct LengthSymbol {
    unsigned base, codeBits, extraBits;
};
constexpr std::array<LengthSymbol, 16> kLengthSymbols = {{
    {2, 3, 0},  {3, 2, 0},  {4, 3, 0},  {5, 3, 0},  {6, 4, 0},   {7, 4, 0},   {8, 4, 0},   {9, 5, 0},
    {10, 5, 1}, {12, 5, 2}, {16, 5, 3}, {24, 6, 4}, {40, 6, 5}, {72, 6, 6}, {136, 7, 7}, {264, 7, 8},
}};

// Code lengths of the distance's high part, 0..63.
constexpr std::array<unsigned, 64> kDistanceCodeBits = [] {
    std::array<unsigned, 64> bits{};
    constexpr unsigned kFirstOfLength[] = {0, 1, 3, 7, 22, 48, 64}; // high parts of 2, 4, 5, 6, 7, 8 bits
    constexpr unsigned kLengths[] = {2, 4, 5, 6, 7, 8};
    for (unsigned c = 0; c < 6; ++c)
        for (unsigned h = kFirstOfLength[c]; h < kFirstOfLength[c + 1]; ++h)
            bits[h] = kLengths[c];
    return bits;
}();

// Flag, length code and extra bits of each match length.
constexpr std::array<unsigned, kMaxMatch + 1> kLengthBits = [] {
    std::array<unsigned, kMaxMatch + 1> bits{};
    for (unsigned length = kMinMatch; length <= kMaxMatch; ++length) {
        unsigned s = 0;
        while (s + 1 < kLengthSymbols.size() && kLengthSymbols[s + 1].base <= length)
            ++s;
        bits[length] = 1 + kLengthSymbols[s].codeBits + kLengthSymbols[s].extraBits;
    }
    return bits;
}();

constexpr unsigned lowBits(unsigned length) { return length == kMinMatch ? 2 : 6; }

constexpr unsigned matchBits(unsigned length, unsigned distance)
{
    return kLengthBits[length] + kDistanceCodeBits[(distance - 1) >> lowBits(length)] + lowBits(length);
}

// Distances (as D-1) that cost alike, in order of price: the runs of equal code length.
struct DistanceClass {
    unsigned first, end; // D-1 in [first, end)
    unsigned bits;       // distance code and low bits
};
template <unsigned kLow, unsigned kReach>
constexpr auto distanceClasses()
{
    std::array<DistanceClass, 6> classes{};
    unsigned c = 0;
    for (unsigned h = 0; h < kReach >> kLow; ++h) {
        if (h > 0 && kDistanceCodeBits[h] != kDistanceCodeBits[h - 1])
            ++c;
        if (classes[c].end == 0)
            classes[c].first = h << kLow;
        classes[c].end = (h + 1) << kLow;
        classes[c].bits = kDistanceCodeBits[h] + kLow;
    }
    return classes;
}
constexpr auto kLongClasses = distanceClasses<6, kWindow>();
constexpr auto kShortClasses = distanceClasses<2, kShortReach>();
static_assert(kLongClasses.back().end == kWindow && kShortClasses.back().end == kShortReach);

} // namespace

// Built for the widest vectors the machine has, picked when the program starts.
__attribute__((target_clones("arch=skylake-avx512", "avx2", "default")))
std::uint64_t optimumImplodedBits(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // reversed[size - i + j] is data[i - 1 - j], the byte at distance j + 1 before position i:
    // per position the window is one forward run of memory, of the match lengths' type so that
    // the loop below vectorises (signed: SSE2 compares and takes maxima of signed 16-bit lanes).
    std::vector<std::int16_t> reversed(data, data + size);
    std::reverse(reversed.begin(), reversed.end());
    // match[j]: length of the match at distance j + 1 from the current position, at most
    // kMaxMatch; valid for j < the position.
    std::array<std::int16_t, kWindow> match{};
    std::vector<std::uint64_t> best(size + 1);
    for (std::size_t i = size; i-- > 0;) {
        const std::int16_t c = data[i];
        const std::int16_t* back = reversed.data() + (size - i);
        const unsigned reach = unsigned(std::min<std::size_t>(i, kWindow));
        std::array<unsigned, kLongClasses.size()> longest{}; // per class, its longest match
        unsigned top = 0;
        for (std::size_t k = 0; k < kLongClasses.size(); ++k) {
            const unsigned end = std::min(kLongClasses[k].end, reach);
            std::int16_t m = 0;
            for (unsigned j = kLongClasses[k].first; j < end; ++j) {
                const auto longer = std::min(std::int16_t(match[j] + 1), std::int16_t(kMaxMatch));
                const std::int16_t now = back[j] == c ? longer : std::int16_t(0);
                match[j] = now;
                m = std::max(m, now);
            }
            longest[k] = unsigned(m);
            top = std::max(top, longest[k]);
        }

        std::uint64_t cost = kLiteralBits + best[i + 1];
        // Length 2: the nearest distance with a match is the cheapest.
        const unsigned shortReach = std::min(reach, kShortReach);
        for (unsigned j = 0; j < shortReach; ++j)
            if (match[j] >= std::int16_t(kMinMatch)) {
                unsigned k = 0;
                while (j >= kShortClasses[k].end)
                    ++k;
                cost = std::min(cost, kLengthBits[kMinMatch] + kShortClasses[k].bits + best[i + kMinMatch]);
                break;
            }
        // Longer: per length, the cheapest class that holds a match of that length.
        std::size_t k = 0;
        for (unsigned length = kMinMatch + 1; length <= top; ++length) {
            while (longest[k] < length)
                ++k;
            cost = std::min(cost, kLengthBits[length] + kLongClasses[k].bits + best[i + length]);
        }
        best[i] = cost;
    }
    return best[0];
}

std::uint64_t exhaustiveImplodedBits(const unsigned char* data, std::size_t size)
{
    std::vector<std::uint64_t> cost(size + 1, std::numeric_limits<std::uint64_t>::max());
    cost[0] = 0;
    for (std::size_t i = 0; i < size; ++i) {
        cost[i + 1] = std::min(cost[i + 1], cost[i] + kLiteralBits);
        for (std::size_t distance = 1; distance <= std::min<std::size_t>(i, kWindow); ++distance) {
            std::size_t length = 0;
            while (i + length < size && length < kMaxMatch && data[i + length] == data[i + length - distance])
                ++length;
            for (std::size_t l = kMinMatch; l <= length; ++l)
                if (l > kMinMatch || distance <= kShortReach)
                    cost[i + l] = std::min(cost[i + l], cost[i] + matchBits(unsigned(l), unsigned(distance)));
        }
    }
    return cost[size];
}

std::uint64_t implodedStreamBytes(std::uint64_t bits)
{
    return kHeaderBytes + (bits + kEndCodeBits + 7) / 8;
}

} // namespace halden
