// The imploded stream our encoder writes, checked against two independent decoders: exact bytes
// of the worked example, every match length and distance code (with the exact stream size a
// single match implies), the window's edge, the cheaper parses around long matches and behind
// many nearer candidates, a period found behind many nearer repeats, inputs from empty to larger than 64 MiB, inputs of several segments
// on any number of workers, and the streaming contract of the source and the sink.
#include "containers/imploder.h"

#include "explodeoracle.h"
#include "testinputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <vector>

using namespace halden;
using namespace halden::test;

namespace {

using halden::test::implodeAll;

std::string implodeAll(std::string_view input)
{
    Imploder imploder;
    return implodeAll(imploder, input);
}

constexpr unsigned kWorkerCounts[] = {1, 2, 8};
constexpr std::size_t kSegment = Imploder::kSegmentSize;

std::string hex(std::string_view bytes)
{
    std::string text;
    char cell[4];
    for (unsigned char c : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", c);
        text += cell;
    }
    return text;
}

// Every oracle must give back exactly `input` from `stream`. StormLib's decoder refuses the
// stream of an empty input (00 06 01 FF, which the container writer never stores), so only
// dynamite judges that one.
void expectRoundTrip(std::string_view input, const std::string& stream, const std::string& label)
{
    for (ExplodeOracle oracle : kExplodeOracles) {
        if (input.empty() && oracle != ExplodeOracle::Dynamite)
            continue;
        std::string out;
        Exploded r = explodeWith(oracle, stream, input.size(), out);
        EXPECT_TRUE(r.ok) << label << ", " << oracleName(oracle) << ": " << r.failure;
        EXPECT_TRUE(out == input) << label << ", " << oracleName(oracle) << ": output differs ("
                                  << out.size() << " bytes of " << input.size() << ")";
    }
}

// Bytes in which no two neighbours repeat an earlier pair of neighbours, so the only match the
// data offer is the one a case builds in on purpose.
std::string pairUniqueBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<bool> used(65536);
    std::string s(1, static_cast<char>(rng()));
    while (s.size() < n) {
        unsigned last = static_cast<unsigned char>(s.back());
        unsigned next = rng() & 255;
        while (used[last << 8 | next])
            next = (next + 1) & 255;
        used[last << 8 | next] = true;
        s.push_back(static_cast<char>(next));
    }
    return s;
}

bool pairOccurs(std::string_view s, char a, char b)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == a && s[i + 1] == b)
            return true;
    return false;
}

// Pair-unique bytes, then `length` bytes copied from `distance` back (overlapping when the
// distance is shorter). `before` extra bytes precede the copy's source.
std::string withOneMatch(unsigned length, unsigned distance, unsigned before, unsigned seed)
{
    for (;; ++seed) {
        std::string s = pairUniqueBytes(before + distance, seed);
        // The pair where the copy begins must be new too, or it would offer a second match.
        if (pairOccurs(s, s.back(), s[before]))
            continue;
        for (unsigned k = 0; k < length; ++k)
            s.push_back(s[s.size() - distance]);
        return s;
    }
}

// An input put together from pieces of pair-unique bytes: `clean` stays true while every pair of
// neighbours that a piece does not repeat on purpose is new.
struct Pieces {
    std::string input;
    bool clean = true;

    // Appends a byte whose pair with the last one is meant to be new.
    void fresh(char next)
    {
        clean = clean && !pairOccurs(input, input.back(), next);
        input.push_back(next);
    }

    // Appends z[from, from + n), the copy of a piece: its first pair is meant to be new.
    void copy(std::string_view z, std::size_t from, std::size_t n)
    {
        fresh(z[from]);
        input += z.substr(from + 1, n - 1);
    }

    // Appends z[from, from + n), bytes that no piece repeats: every pair is meant to be new.
    void unique(std::string_view z, std::size_t from, std::size_t n)
    {
        for (std::size_t k = from; k < from + n; ++k)
            fresh(z[k]);
    }

    // The input, when it is clean and `also` holds; none otherwise.
    std::optional<std::string> cleanIf(bool also) const
    {
        if (clean && also)
            return input;
        return std::nullopt;
    }

    // The first byte whose pair with the last one is new, and whose pair with `before` too.
    char newByte(std::optional<char> before = std::nullopt) const
    {
        unsigned v = 0;
        while (v < 255 && (pairOccurs(input, input.back(), char(v)) || (before && pairOccurs(input, char(v), *before))))
            ++v;
        return char(v);
    }
};

// Bits of a match in the format's fixed codes, from the format's tables (see implodestream.cpp).
unsigned matchBits(unsigned length, unsigned distance)
{
    struct Range { unsigned first, bits; };
    static constexpr Range kLengthBits[] = {{2, 3}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5},
                                            {10, 6}, {12, 7}, {16, 8}, {24, 10}, {40, 11}, {72, 12},
                                            {136, 14}, {264, 15}};
    static constexpr unsigned kDistanceBits[64] = {
        2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
        7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    unsigned lengthBits = 0;
    for (const Range& r : kLengthBits)
        if (length >= r.first)
            lengthBits = r.bits;
    unsigned low = length == 2 ? 2 : 6;
    return 1 + lengthBits + kDistanceBits[(distance - 1) >> low] + low;
}

// Size of a stream of `literals` literals and matches costing `matchBitsTotal`: header, items,
// the 16-bit end code, padding.
std::size_t streamSize(std::size_t literals, std::size_t matchBitsTotal)
{
    return 2 + (9 * literals + matchBitsTotal + 16 + 7) / 8;
}

// A program's table of symbol names: length-prefixed parts of a few names, each entry ended by a
// NUL byte, so that the table repeats runs of itself at many distances.
std::string symbolTable(std::size_t size, unsigned seed)
{
    static const char* const kParts[] = {"Graphics", "Scene", "Mouse", "Wheel", "Event",
                                         "Widget",   "set",   "Pos",   "Buttons", "Item"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < size) {
        s += rng() % 3 ? "_ZN" : "_ZNK";
        for (unsigned k = 0, n = 2 + rng() % 3; k < n; ++k) {
            std::string part = std::string("Q") + kParts[rng() % std::size(kParts)];
            if (rng() % 2)
                part += kParts[rng() % std::size(kParts)];
            s += std::to_string(part.size()) + part;
        }
        s += rng() % 2 ? "Ev" : "ERK6QPoint";
        s.push_back('\0');
    }
    s.resize(size);
    return s;
}

// `block` over and over, `size` bytes.
std::string repeated(const std::string& block, std::size_t size)
{
    std::string s;
    while (s.size() < size)
        s += block;
    s.resize(size);
    return s;
}

// A parse of a case: its literals and the bits of its matches.
struct Parse {
    std::size_t literals;
    unsigned matchBits;
};

// Encodes the input that `build` makes for the first seed it can, and expects the stream of the
// `better` parse, one byte or more smaller than that of the `worse` one.
void expectParse(const std::string& label, Parse better, Parse worse,
                 const std::function<std::optional<std::string>(unsigned seed)>& build)
{
    const std::size_t size = streamSize(better.literals, better.matchBits);
    ASSERT_LT(size, streamSize(worse.literals, worse.matchBits)); // the case tells them apart
    for (unsigned seed = 1;; ++seed) {
        const std::optional<std::string> input = build(seed);
        if (!input)
            continue;
        std::string stream = implodeAll(*input);
        EXPECT_EQ(stream.size(), size) << label << ", seed " << seed;
        expectRoundTrip(*input, stream, label);
        return;
    }
}

} // namespace

TEST(Imploder, WorkedExampleGivesItsBytesAndDecodes)
{
    const std::string input = "AIAIAIAIAIAIA";
    std::string stream = implodeAll(input);
    EXPECT_EQ(hex(stream), "00 06 82 24 25 0F 02 FE 01 ");
    expectRoundTrip(input, stream, "worked example");
}

TEST(Imploder, EveryMatchLengthIsOneMatch)
{
    for (unsigned length = 2; length <= 518; ++length) {
        unsigned distance = 1 + (length * 97) % (length == 2 ? 256 : 4096);
        std::string input = withOneMatch(length, distance, 5, length);
        std::string stream = implodeAll(input);
        std::string label = "length " + std::to_string(length) + " distance " + std::to_string(distance);
        EXPECT_EQ(stream.size(), streamSize(input.size() - length, matchBits(length, distance))) << label;
        expectRoundTrip(input, stream, label);
    }
}

TEST(Imploder, EveryDistanceCodeReachingBackToTheFirstByte)
{
    // The copy's source is the first byte of the input: one further would be before the start.
    for (unsigned high = 0; high < 64; ++high) {
        struct Case { unsigned length, distance; };
        for (Case c : {Case{2, high * 4 + 1 + high % 4}, Case{3 + high % 5, high * 64 + 1 + high}}) {
            std::string input = withOneMatch(c.length, c.distance, 0, high);
            std::string stream = implodeAll(input);
            std::string label = "length " + std::to_string(c.length) + " distance " + std::to_string(c.distance);
            EXPECT_EQ(stream.size(), streamSize(input.size() - c.length, matchBits(c.length, c.distance))) << label;
            expectRoundTrip(input, stream, label);
        }
    }
}

TEST(Imploder, MatchesStayInsideTheWindow)
{
    // 4096 bytes back is the farthest a match reaches: a copy from 4097 back stays literals.
    struct Case { unsigned distance; std::size_t size; };
    for (Case c : {Case{4096, streamSize(4096, matchBits(100, 4096))}, Case{4097, streamSize(4197, 0)}}) {
        std::string input = withOneMatch(100, c.distance, 0, 7);
        std::string stream = implodeAll(input);
        std::string label = "copy from " + std::to_string(c.distance) + " back";
        EXPECT_EQ(stream.size(), c.size) << label;
        expectRoundTrip(input, stream, label);
    }
}

TEST(Imploder, AMatchFoundAfterALongOneMayStartInsideIt)
{
    // Z is pair-unique. After Z[0..400): a copy of Z[23] Z[300..316), then of Z[0..24) (a long
    // match), then of Z[300..316) again and Z[400..422). Right after the long match, Z[300..316)
    // is 40 back, where Z[23] precedes it as here: the long match cut to 23 bytes and a match
    // of 17 at 40 cost 2 bits less than the long match whole and a match of 16.
    const std::size_t literals = 400 + 1 + 22;
    const unsigned cut = matchBits(16, 101) + matchBits(23, 417) + matchBits(17, 40);
    const unsigned whole = matchBits(16, 101) + matchBits(24, 417) + matchBits(16, 40);
    expectParse("match starting inside a long one", {literals, cut}, {literals, whole},
                [](unsigned seed) -> std::optional<std::string> {
                    const std::string z = pairUniqueBytes(600, seed);
                    Pieces p{z.substr(0, 400)};
                    p.copy(z, 23, 1);
                    p.copy(z, 300, 16);
                    p.copy(z, 0, 24);
                    p.input += z.substr(300, 16);
                    p.unique(z, 400, 22);
                    // The match after the long one reaches back exactly one byte.
                    return p.cleanIf(z[22] != z[399]);
                });
}

TEST(Imploder, AMatchAfterALongOneMayLeaveItOnlyItsFirstByte)
{
    // Z is pair-unique. After Z[0..400): a copy of Z[1..24) Z[300..316), then of Z[0..24) (a long
    // match, 439 back), then of Z[300..316) again and Z[400..421). Right after the long match,
    // Z[300..316) is 40 back, preceded there by Z[1..24) as here: the first byte of the long
    // match as a literal and a match of 39 at 40 cost 5 bits less than the long match cut to 3
    // bytes and a match of 37.
    const std::size_t literals = 400 + 1 + 21;
    const unsigned taken = matchBits(23, 399) + matchBits(16, 123) + matchBits(39, 40);
    const unsigned cut = matchBits(23, 399) + matchBits(16, 123) + matchBits(3, 439) + matchBits(37, 40);
    expectParse("match taking over a long one", {literals, taken}, {literals - 1, cut},
                [](unsigned seed) -> std::optional<std::string> {
                    const std::string z = pairUniqueBytes(600, seed);
                    Pieces p{z.substr(0, 400)};
                    p.copy(z, 1, 23);
                    p.copy(z, 300, 16);
                    p.copy(z, 0, 24);
                    p.input += z.substr(300, 16);
                    p.unique(z, 400, 21);
                    // The match after the long one reaches back to its second byte, and no further.
                    return p.cleanIf(z[0] != z[399]);
                });
}

TEST(Imploder, ANearerShorterMatchBesideALongOneMayLeadTheParse)
{
    // Z is pair-unique. After Z[0..400): a copy of Z[112..120) Z[300..316), then of Z[100..112)
    // and a byte of its own, then of Z[100..120) Z[300..316) and Z[400..421). There, Z[100..112)
    // is 13 back and Z[100..120) (a long match) 337 back; the bytes after the first 12 repeat
    // from 49 back: the match of 12 at 13 and a match of 24 at 49 cost 2 bits less than the long
    // match whole and a match of 16, or cut to 12 bytes.
    const std::size_t literals = 400 + 1 + 21;
    const unsigned before = matchBits(8, 288) + matchBits(16, 108) + matchBits(12, 324);
    const unsigned shorter = before + matchBits(12, 13) + matchBits(24, 49);
    const unsigned longOne =
        before + std::min(matchBits(20, 337) + matchBits(16, 49), matchBits(12, 337) + matchBits(24, 49));
    expectParse("shorter match beside a long one", {literals, shorter}, {literals, longOne},
                [](unsigned seed) -> std::optional<std::string> {
                    const std::string z = pairUniqueBytes(600, seed);
                    Pieces p{z.substr(0, 400)};
                    p.copy(z, 112, 8);
                    p.copy(z, 300, 16);
                    p.copy(z, 100, 12);
                    p.fresh(p.newByte(z[100]));
                    p.copy(z, 100, 20);
                    p.input += z.substr(300, 16);
                    p.unique(z, 400, 21);
                    // The match at 49 reaches back to the 13th byte, and no further.
                    return p.cleanIf(z[111] != z[399]);
                });
}

TEST(Imploder, AFarMatchIsFoundBehindManyNearerOnesThatStopAtTheSameByte)
{
    // Z is pair-unique; W = Z[100..107). After Z[0..300): 100 copies of W's first 6 bytes, each
    // followed by a byte of its own, then W whole and 8 bytes more. Every copy is one match of 6,
    // and so is each nearer candidate for the last W, far more of them than a chain is walked
    // deep; only Z's own W, 900 back, gives 7.
    constexpr unsigned kCopies = 100;
    const std::size_t literals = 300 + kCopies + 8;
    const unsigned copies = matchBits(6, 200) + (kCopies - 1) * matchBits(6, 7);
    const unsigned far = copies + matchBits(7, 900);
    const unsigned near = copies + matchBits(6, 7); // and W's last byte as a literal
    expectParse("far match behind nearer ones", {literals, far}, {literals + 1, near},
                [](unsigned seed) -> std::optional<std::string> {
                    const std::string z = pairUniqueBytes(300, seed);
                    Pieces p{z};
                    for (unsigned k = 0; k < kCopies; ++k) {
                        p.copy(z, 100, 6);
                        p.fresh(p.newByte(z[100]));
                    }
                    p.copy(z, 100, 7);
                    for (unsigned k = 0; k < 8; ++k)
                        p.fresh(p.newByte());
                    return p.cleanIf(true);
                });
}

TEST(Imploder, APeriodBehindManyNearerRepeatsIsFound)
{
    // A table repeated: inside one copy its entries repeat each other far more often than a
    // chain is walked deep, so only its own period gives the longest matches. Once the first
    // copy is spelled, the rest takes one longest match at the period per 518 bytes at most.
    struct Case { std::size_t period; unsigned seed; };
    for (Case c : {Case{3000, 4}, Case{3900, 3}}) {
        const std::string label = "period " + std::to_string(c.period);
        const std::string block = symbolTable(c.period, c.seed);
        const std::string input = repeated(block, 200000);
        const std::size_t matches = (input.size() - c.period + 517) / 518;
        const std::size_t bound = implodeAll(block).size() + (matches * matchBits(518, unsigned(c.period)) + 7) / 8;
        const std::string stream = implodeAll(input);
        EXPECT_LE(stream.size(), bound) << label;
        expectRoundTrip(input, stream, label);
    }
}

TEST(Imploder, RoundTripsFromEmptyToManyBlocks)
{
    std::string text;
    std::mt19937 rng(11);
    static const char* const kWords[] = {"installer", "the", "script", "file", "of", "disk", "build",
                                         "component", "registry", "and", "folder", "\r\n", "setup"};
    while (text.size() < 300000)
        text += std::string(kWords[rng() % std::size(kWords)]) + (rng() % 3 ? " " : ", ");
    std::string allBytes;
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b)
            allBytes.push_back(static_cast<char>(b * (round + 1)));
    // A relocation table: records at one distance apart that differ in a byte or two, across
    // segments and blocks, so the last match's distance is taken up again and again.
    std::string relocations;
    for (std::uint32_t offset = 0x1000; relocations.size() < 200000; offset += 4 + rng() % 3 * 4) {
        for (int shift = 0; shift < 32; shift += 8)
            relocations.push_back(static_cast<char>(offset >> shift));
        relocations += std::string("\x03\x00\x00\x00\x10\x40\x00\x00", 8);
    }
    // Log lines: long matches at many distances, each line taking up parts of several earlier
    // ones, so that a match often starts inside a long one and runs on past it.
    std::string log;
    static const char* const kStates[] = {"unpacked", "half-configured", "half-installed", "installed",
                                          "triggers-pending", "config-files"};
    static const char* const kPackages[] = {"libsystemd0", "libudev1", "libc-bin", "perl-base", "zlib1g"};
    while (log.size() < 150000) {
        char line[128];
        std::snprintf(line, sizeof line, "2025-06-24 14:%02u:%02u status %s %s:amd64 %u.%u-%u\n", unsigned(rng() % 3),
                      unsigned(rng() % 60), kStates[rng() % std::size(kStates)],
                      kPackages[rng() % std::size(kPackages)], 250 + unsigned(rng() % 3), unsigned(rng() % 40),
                      unsigned(rng() % 3));
        log += line;
    }
    // Log lines of one pattern with counters: a far match often stops at a digit where a nearer
    // one, begun inside it, runs on.
    std::string counters;
    for (unsigned n = 1, ms = 0; counters.size() < 120000; ++n) {
        char line[128];
        ms += 1 + rng() % 40;
        std::snprintf(line, sizeof line, "%02u:%02u.%03u copy #%u: %u bytes to data%u.bin ok\n", ms / 60000 % 60,
                      ms / 1000 % 60, ms % 1000, n, unsigned(rng() % 100000), n % 64);
        counters += line;
    }
    std::string mixed = randomBytes(70000, 3) + text.substr(0, 50000) + std::string(2000, 'x') + randomBytes(9000, 4)
                        + text.substr(100000, 30000);

    struct Case { const char* name; std::string input; };
    const Case cases[] = {
        {"empty", ""},
        {"one byte", "Z"},
        {"two equal bytes", "zz"},
        {"zeros longer than one match", std::string(100000, '\0')},
        {"run of 519", std::string(519, 'r')},
        {"alternating pair", [] { std::string s; while (s.size() < 5001) s += "ab"; return s; }()},
        {"every byte value", allBytes},
        {"random (incompressible)", randomBytes(100000, 1)},
        {"text over many blocks", text},
        {"random, text and runs", mixed},
        {"relocation table", relocations},
        {"log lines", log},
        {"log lines with counters", counters},
        {"table of symbol names repeated", repeated(symbolTable(2500, 9), 150000)},
    };
    for (const Case& c : cases) {
        std::string stream = implodeAll(c.input);
        ASSERT_GE(stream.size(), 4u) << c.name;
        EXPECT_EQ(stream.substr(0, 2), std::string("\x00\x06", 2)) << c.name;
        // Never worse than all literals.
        EXPECT_LE(stream.size(), streamSize(c.input.size(), 0)) << c.name;
        EXPECT_LE(stream.size(), halden::MaxImplodedSize(c.input.size())) << c.name;
        expectRoundTrip(c.input, stream, c.name);
    }
    EXPECT_EQ(hex(implodeAll("")), "00 06 01 FF ");
}

TEST(Imploder, StreamDependsOnlyOnTheInputBytes)
{
    std::string input = randomBytes(20000, 5) + std::string(3000, 'q') + randomBytes(50000, 5);
    Imploder fresh;
    std::string reference = implodeAll(fresh, input);
    Imploder reused;
    implodeAll(reused, randomBytes(90000, 6)); // leaves its tables full of another input
    EXPECT_EQ(implodeAll(reused, input), reference) << "after another stream";
    for (std::size_t piece : {1, 7, 1000, 4095}) {
        Imploder imploder;
        EXPECT_EQ(implodeAll(imploder, input, piece), reference) << "source giving " << piece << " bytes at a time";
    }
}

TEST(Imploder, SourceIsNotAskedAgainAfterItsEnd)
{
    int calls = 0, callsAfterEnd = 0;
    bool ended = false;
    Imploder imploder;
    std::string out;
    EXPECT_EQ(imploder.implode(
                  [&](unsigned char* buffer, std::size_t) {
                      ++calls;
                      if (ended)
                          ++callsAfterEnd;
                      ended = calls > 3;
                      if (ended)
                          return std::size_t(0);
                      buffer[0] = 'k';
                      return std::size_t(1);
                  },
                  [&](const unsigned char* data, std::size_t size) {
                      out.append(reinterpret_cast<const char*>(data), size);
                      return true;
                  }),
              kImplodeOk);
    EXPECT_EQ(callsAfterEnd, 0);
    expectRoundTrip("kkk", out, "three single-byte reads");
}

TEST(Imploder, RefusedWriteStopsTheEncoder)
{
    // Enough input for several sink calls, and with more workers more than the segments they
    // read ahead; the sink refuses its second call.
    struct Case { unsigned workers; std::size_t size; };
    for (Case c : {Case{1, 200000}, Case{2, 6 * kSegment}, Case{8, 18 * kSegment}}) {
        std::string input = randomBytes(c.size, 8);
        std::size_t at = 0, readsAfterRefusal = 0;
        int sinkCalls = 0;
        Imploder imploder(c.workers);
        ImplodeResult rc = imploder.implode(
            [&](unsigned char* buffer, std::size_t size) {
                if (sinkCalls >= 2)
                    ++readsAfterRefusal;
                std::size_t n = std::min(size, input.size() - at);
                std::memcpy(buffer, input.data() + at, n);
                at += n;
                return n;
            },
            [&](const unsigned char*, std::size_t) { return ++sinkCalls < 2; });
        std::string label = std::to_string(c.workers) + " workers";
        EXPECT_EQ(rc, kImplodeWriteFailed) << label;
        EXPECT_EQ(sinkCalls, 2) << label;
        EXPECT_EQ(readsAfterRefusal, 0u) << label;
        EXPECT_LT(at, input.size()) << label;
    }
}

TEST(Imploder, SegmentsGiveOneStreamWhateverTheWorkers)
{
    std::string text;
    std::mt19937 rng(21);
    static const char* const kWords[] = {"setup", "copies", "the", "files", "to", "your", "disk", "\r\n",
                                         "registry", "key", "value", "folder", "program", "group"};
    while (text.size() < 2 * kSegment + 70000)
        text += std::string(kWords[rng() % std::size(kWords)]) + (rng() % 4 ? " " : ". ");
    // A pattern of 1000 bytes over and over: every segment boundary falls inside a match that
    // its dictionary must serve.
    std::string pattern = randomBytes(1000, 22), repeating;
    while (repeating.size() < 3 * kSegment + 500)
        repeating += pattern;
    std::string logLines;
    for (unsigned n = 0; logLines.size() < kSegment + 300000; n += 7)
        logLines += "2024-05-0" + std::to_string(n % 9 + 1) + " 10:" + std::to_string(10 + n % 50)
                    + " status installed libpkg" + std::to_string(n % 97) + ":amd64 " + std::to_string(n) + "\n";

    struct Case { const char* name; std::string input; };
    const Case cases[] = {
        {"text", text},
        {"random", randomBytes(2 * kSegment + 4321, 23)},
        {"zeros", std::string(3 * kSegment + 17, '\0')},
        {"repeating pattern", repeating},
        {"log lines", logLines},
        {"exactly one segment", randomBytes(kSegment, 24)},
        {"one byte short of a segment", text.substr(0, kSegment - 1)},
        {"one byte over a segment", text.substr(0, kSegment + 1)},
        {"exactly two segments", repeating.substr(0, 2 * kSegment)},
        {"one byte over two segments", repeating.substr(3, 2 * kSegment + 1)},
    };
    for (const Case& c : cases) {
        std::string reference;
        for (unsigned workers : kWorkerCounts) {
            Imploder imploder(workers);
            std::string stream = implodeAll(imploder, c.input);
            if (reference.empty())
                reference = stream;
            else
                EXPECT_TRUE(stream == reference) << c.name << ": " << workers << " workers give another stream";
        }
        Imploder uneven(8);
        EXPECT_TRUE(implodeAll(uneven, c.input, 1000) == reference) << c.name << ": source giving 1000 bytes at a time";
        EXPECT_LE(reference.size(), streamSize(c.input.size(), 0)) << c.name;
        expectRoundTrip(c.input, reference, c.name);
    }
}

TEST(Imploder, CancelInsideASegmentEndsAValidStream)
{
    // The source ends early (as the container writer's does on Cancel) in the middle of the third
    // segment: the stream holds exactly the bytes it gave.
    std::string input = randomBytes(kSegment, 31) + std::string(kSegment, 'z') + randomBytes(kSegment, 32);
    const std::size_t taken = 2 * kSegment + kSegment / 3 + 5;
    std::string reference;
    for (unsigned workers : kWorkerCounts) {
        std::size_t at = 0;
        int callsAfterEnd = 0;
        bool ended = false;
        std::string stream;
        Imploder imploder(workers);
        ImplodeResult rc = imploder.implode(
            [&](unsigned char* buffer, std::size_t size) {
                callsAfterEnd += ended;
                std::size_t n = std::min(size, taken - at);
                ended = n == 0;
                std::memcpy(buffer, input.data() + at, n);
                at += n;
                return n;
            },
            [&](const unsigned char* data, std::size_t size) {
                stream.append(reinterpret_cast<const char*>(data), size);
                return true;
            });
        std::string label = std::to_string(workers) + " workers";
        EXPECT_EQ(rc, kImplodeOk) << label;
        EXPECT_EQ(callsAfterEnd, 0) << label;
        if (reference.empty()) {
            reference = stream;
            expectRoundTrip(std::string_view(input).substr(0, taken), stream, label);
        } else {
            EXPECT_TRUE(stream == reference) << label << " give another stream";
        }
    }
}

TEST(Imploder, StreamsMoreThan64MiB)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
    // Words picked by a fixed generator, produced and checked piece by piece with a running hash.
    constexpr std::uint64_t kSize = (64u << 20) + 12345;
    static const char* const kWords[] = {"alpha ", "beta ", "gamma ", "delta\r\n", "epsilon ", "zeta, ",
                                         "eta ", "theta ", "iota ", "kappa. ", "lambda ", "mu "};
    struct Hash {
        std::uint64_t value = 1469598103934665603u;
        void add(std::string_view bytes)
        {
            for (unsigned char c : bytes)
                value = (value ^ c) * 1099511628211u;
        }
    };
    Hash sourceHash;
    std::uint64_t produced = 0;
    std::uint32_t state = 12345;
    std::string pending;
    std::string stream;
    Imploder imploder;
    ImplodeResult rc = imploder.implode(
        [&](unsigned char* buffer, std::size_t size) {
            while (pending.size() < size && produced + pending.size() < kSize) {
                state = state * 1103515245u + 12345u;
                pending += kWords[(state >> 16) % std::size(kWords)];
            }
            std::size_t n = std::min<std::uint64_t>({size, pending.size(), kSize - produced});
            std::memcpy(buffer, pending.data(), n);
            sourceHash.add(std::string_view(pending.data(), n));
            pending.erase(0, n);
            produced += n;
            return n;
        },
        [&](const unsigned char* data, std::size_t size) {
            stream.append(reinterpret_cast<const char*>(data), size);
            return true;
        });
    ASSERT_EQ(rc, kImplodeOk);
    ASSERT_EQ(produced, kSize);
    for (ExplodeOracle oracle : kExplodeOracles) {
        Hash outputHash;
        Exploded r = explodeWith(oracle, stream, kSize, [&](std::string_view piece) { outputHash.add(piece); }, 120);
        EXPECT_TRUE(r.ok) << oracleName(oracle) << ": " << r.failure;
        EXPECT_EQ(r.size, kSize) << oracleName(oracle);
        EXPECT_EQ(outputHash.value, sourceHash.value) << oracleName(oracle);
    }
}
