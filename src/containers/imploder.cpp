// The imploded stream and our encoder of it: hash chains over the 4096-byte window (one on 3
// bytes, one on 8 for the long matches) and a parse that picks, block by block, the cheapest
// path through the matches found, priced with the stream's fixed code lengths. A position is not
// searched when the parse reaches the next one as cheaply: whatever a match from it offers, the
// same match one byte shorter offers from the next. A chain's walk, once it has a match, goes on
// along the chain of the bytes that end with the one after that match, which a longer match must
// repeat too: in tables and repeated lines, the many nearer candidates that stop at the same byte
// are passed over at no cost. Each search takes the longest match its chains offer; one of
// kNiceLength bytes or more is taken whole and the parse passes over the positions inside it,
// because searching every position inside repeated text (log lines, tables) costs far more time
// than the few bits a finer parse there saves. Most of those bits are won back at the first
// position after it: a match found there often begins inside the long one, so each is followed
// back over the bytes it shares with what precedes it, and offered from where it begins, reached
// by the long match cut short or by the literal that begins it. A nearer match that begins
// inside the long one and runs on past its end, where the far long one stops at a counter's
// digit in log lines, is found by a shallow walk of the nearer candidates of the 3-byte chain a
// few bytes before that end, and followed back the same way. The shorter matches found beside
// the long one are offered at every length, as the parse may need to leave one at any byte
// inside it. A match found right after a position passed over as cheaply reached is followed
// back as far as it goes.
//
// At every position the distance of the last match on the cheapest path is tried as far as it
// goes; where a chain's walk stopped at its depth, so are those of the last two long matches
// taken: a block of a few thousand bytes repeated over and over holds many nearer repeats of its
// own, which fill the chains' few candidates and hide the period; once found, the period stays
// on offer past the nearer matches the parse takes inside the block. A repeat longer than every
// match the chains offer is taken as the longest match found. Where the walks reached the
// window's end they saw every candidate, and no repeat can beat them: there, and at a position
// the parse passes over, the distances are not tried, which keeps their cost off the positions
// where they cannot help.
//
// The input is cut into segments of kSegmentSize bytes, each parsed afresh (as if with empty
// tables, last distances cleared) with the 4096 bytes before it as its dictionary, so that the
// segments can be encoded on several threads at once. Their bit streams are joined into the one
// stream, each shifted by the bits before it; one worker encodes the very same segments in turn,
// so the stream depends only on the input.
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
#include "containers/imploder.h"

#include "containers/implodecodes.h"
#include "platform/cpucount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace halden {
namespace {

using implode::Code;
using implode::kDistanceCodes;
using implode::kLengthCodes;
using implode::kMaxMatch;
using implode::kMinMatch;
using implode::LengthSymbol;

constexpr unsigned kWindow = 4096;     // dictionary size: the farthest distance
constexpr unsigned kShortMatchMaxDistance = 256; // a length-2 match keeps only 2 low bits
constexpr std::size_t kBlock = 32768;  // input parsed at a time, after the window
// The window, a block, and the bytes read past it so that a match can run over the block's end.
constexpr std::size_t kBuffered = kWindow + kBlock + kMaxMatch;
constexpr std::size_t kOutSize = 16384; // output collected before it goes to the sink

// Search effort, per position: kShortDepth candidates of the 3-byte chain, kChainDepth of the
// chain of kLongHash bytes (lines of log text share long starts). The parse passes over a match
// of kNiceLength or more (at 6, running text lost more than the quicker parse was worth; at 8,
// text took a twentieth longer for a few bits).
constexpr unsigned kNiceLength = 7;
constexpr unsigned kShortDepth = 24;
constexpr unsigned kChainDepth = 32;
constexpr unsigned kLongHash = 8; // bytes hashed for the long chain: one 64-bit read
constexpr unsigned kHashBits = 14;
constexpr unsigned kNearEnd = 2; // a long match's byte, before its end, that is searched too
constexpr unsigned kNearDepth = 8; // candidates tried there, all nearer than the long match
constexpr unsigned kNearFrom = 128;  // the nearest long match that is searched so
constexpr unsigned kNearReach = 256; // the farthest nearer match looked for
constexpr unsigned kSlack = 0; // a position goes unsearched when the next costs at most this many bits more
constexpr std::size_t kPrefetchAhead = 8; // positions ahead whose table entries are fetched early
constexpr std::size_t kReachAhead = 32;   // costs of a stretch set unreached at a time, at least

// Per match length 2..519: the flag bit, the length code and its extra bits as one field.
struct LengthField {
    std::uint32_t value;
    std::uint8_t bits;
};
constexpr std::array<LengthField, kMaxMatch + 2> kLengthFields = [] {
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

inline std::uint32_t hash3(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4); // the buffer has room to read past its last byte
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap32(v);
    return ((v & 0xFFFFFF) * 2654435761u) >> (32 - kHashBits);
}

inline std::uint32_t hash8(const std::uint8_t* p)
{
    static_assert(kLongHash == 8);
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return std::uint32_t((v * 0x9E3779B97F4A7C15u) >> (64 - kHashBits));
}

template <unsigned Hashed>
inline std::uint32_t hashOf(const std::uint8_t* p)
{
    static_assert(Hashed == 3 || Hashed == kLongHash);
    if constexpr (Hashed == 3)
        return hash3(p);
    else
        return hash8(p);
}

inline unsigned pairOf(const std::uint8_t* p) { return p[0] | unsigned(p[1]) << 8; }

// Length of the common run of a and b, at most limit bytes.
inline unsigned commonLength(const std::uint8_t* a, const std::uint8_t* b, unsigned limit)
{
    unsigned n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + unsigned(__builtin_ctzll(x ^ y)) / 8;
            break;
        }
        n += 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

// Length of the common run that ends just before a and b, at most limit bytes.
inline unsigned commonLengthBefore(const std::uint8_t* a, const std::uint8_t* b, unsigned limit)
{
    unsigned n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (n + 8 <= limit) {
            std::uint64_t x, y;
            std::memcpy(&x, a - n - 8, 8);
            std::memcpy(&y, b - n - 8, 8);
            if (x != y)
                return n + unsigned(__builtin_clzll(x ^ y)) / 8; // the last byte is the most significant
            n += 8;
        }
    }
    while (n < limit && a[-1 - std::ptrdiff_t(n)] == b[-1 - std::ptrdiff_t(n)])
        ++n;
    return n;
}

struct Match {
    std::uint16_t length; // 0: none
    std::uint16_t distance;
};

// A table of a fixed number of elements, zeros until written. Its memory comes from calloc, which
// clears only memory it reuses: a large block it maps afresh is zeros already, and the system
// maps its pages only as they are first touched, so an encoder of a small input touches a few
// pages of its tables instead of writing every element first (a page costs more to clear than
// the bytes of a small file take to encode).
template <typename T>
class Table {
    static_assert(std::is_trivial_v<T>);

public:
    explicit Table(std::size_t size) : m_data(static_cast<T*>(std::calloc(size ? size : 1, sizeof(T)))), m_size(size)
    {
        if (!m_data)
            throw std::bad_alloc();
    }
    T& operator[](std::size_t i) { return m_data.get()[i]; }
    const T& operator[](std::size_t i) const { return m_data.get()[i]; }
    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T[], Free> m_data;
    std::size_t m_size;
};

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

} // namespace

// Joins the segments' bits into the one stream and hands it to the sink in pieces of kOutSize.
// A segment's bits start where the one before ended, so its bytes are shifted by the bits of an
// unfinished byte before them.
struct Imploder::Joiner {
    std::vector<std::uint8_t> out = std::vector<std::uint8_t>(kOutSize + 8);
    std::size_t outUsed = 0;
    std::uint32_t pending = 0;  // bits of an unfinished byte, fewer than 8
    unsigned pendingCount = 0;
    const ImplodeSink* sink = nullptr;
    bool failed = false;        // the sink refused bytes: nothing more is read or written

    void start(const ImplodeSink& s)
    {
        sink = &s;
        failed = false;
        outUsed = 0;
        pending = 0;
        pendingCount = 0;
        out[outUsed++] = 0; // binary literals
        out[outUsed++] = 6; // 4096-byte dictionary
    }

    void flush()
    {
        if (!failed && outUsed && !(*sink)(out.data(), outUsed))
            failed = true;
        outUsed = 0;
    }

    void byte(std::uint8_t b)
    {
        out[outUsed++] = b;
        if (outUsed >= kOutSize)
            flush();
    }

    // Appends `count` (<= 32) bits, first bit out in bit 0 of `value`.
    void put(std::uint64_t value, unsigned count)
    {
        std::uint64_t all = pending | (value & ((std::uint64_t(1) << count) - 1)) << pendingCount;
        unsigned total = pendingCount + count;
        for (; total >= 8; total -= 8, all >>= 8)
            byte(std::uint8_t(all));
        pending = std::uint32_t(all);
        pendingCount = total;
    }

    // Appends whole bytes, shifted past the pending bits.
    void append(const std::uint8_t* data, std::size_t size)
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

    // Appends a segment's bits, and leaves them cleared.
    void take(Bits& b)
    {
        append(b.bytes.get(), b.used);
        put(b.bits, b.count);
        b.clear();
    }

    // The end code, the padding of the last byte, and everything still held to the sink.
    void finish()
    {
        const LengthField& end = kLengthFields[kMaxMatch + 1];
        put(end.value, end.bits);
        if (pendingCount)
            byte(std::uint8_t(pending));
        flush();
    }
};

// Encodes one segment at a time. Positions in the tables are offsets in the segment modulo 2^32;
// buffer index = offset - base. An entry is only a hint: a candidate is used only when it lies in
// the window, and its match length is always measured on the bytes themselves.
struct Imploder::Encoder {
    // Input.
    // kBuffered bytes, and room for one 8-byte read of the hash past the last byte.
    Table<std::uint8_t> buffer = Table<std::uint8_t>(kBuffered + kLongHash);
    std::uint32_t base = 0;     // offset of buffer[0]
    std::size_t current = 0;    // buffer index of the next byte to encode
    std::size_t inserted = 0;   // buffer index of the next position to enter the tables
    std::size_t enterable = 0;  // buffer index of the first position that cannot enter yet
    // Match finder: per hash of 3 bytes and per hash of kLongHash bytes, a chain of the window's
    // positions, newest first: the newest in head, the next of each in older (by offset % window).
    Table<std::uint32_t> head3 = Table<std::uint32_t>(std::size_t(1) << kHashBits);
    Table<std::uint32_t> older3 = Table<std::uint32_t>(kWindow);
    Table<std::uint32_t> head8 = Table<std::uint32_t>(std::size_t(1) << kHashBits);
    Table<std::uint32_t> older8 = Table<std::uint32_t>(kWindow);
    Table<std::uint32_t> lastPair = Table<std::uint32_t>(65536); // newest offset of each 2-byte value
    // Parse of one stretch (at most the buffer): per position, the cheapest cost to reach it and
    // the step that does.
    Table<std::uint32_t> cost = Table<std::uint32_t>(kBuffered + 1);
    Table<Match> step = Table<Match>(kBuffered + 1); // length 1 means a literal
    Table<std::uint32_t> path = Table<std::uint32_t>(kBuffered + 1);
    // Per position, the distance of the last match on its cheapest path; and the distances of
    // the last two long matches the parse took, newest first. Repetitive data repeats them, and
    // the chains' few candidates may not reach them: a period of a few thousand bytes hides
    // behind the many nearer repeats inside it.
    Table<std::uint16_t> recent = Table<std::uint16_t>(kBuffered + 1);
    std::uint16_t lastDistance = 0; // of the last match written
    std::array<std::uint16_t, 2> lastTaken{};
    // Output: into `own`, handed to the joiner as it fills, or into a segment's bits that grow.
    Bits own;
    Bits* out = &own;
    Joiner* joiner = nullptr;
    const std::atomic<bool>* stop = nullptr; // set when the stream's sink refused bytes

    bool stopped() const { return joiner ? joiner->failed : stop->load(std::memory_order_relaxed); }
    void reset();
    void took(unsigned distance);
    bool encodeSegment(const ImplodeSource& source);
    void drain();
    void put(std::uint32_t value, unsigned count, std::uint64_t& bits, unsigned& held);
    struct Field {
        std::uint32_t value;
        unsigned bits;
    };
    static Field matchField(unsigned length, unsigned distance);
    void enterUpTo(std::size_t index);
    void enterPast(std::size_t index);
    void prefetch(std::size_t index) const;
    struct Search;
    template <unsigned Hashed>
    void follow(Search& s, const Table<std::uint32_t>& head, const Table<std::uint32_t>& chain,
                unsigned depth, unsigned enough) const;
    unsigned find(std::size_t index, std::size_t end, Match* met, bool& cutShort) const;
    unsigned nearerReach(std::size_t after, unsigned distance) const;
    unsigned findNearer(std::size_t index, std::size_t end, Match* met, unsigned farthest) const;
    Match nearestPair(std::size_t index) const;
    // A long match the parse passed over: from stretch position `from`, reached at `cost`.
    struct Passed {
        std::size_t from;
        std::uint32_t cost;
        std::uint16_t distance;
    };
    void followBack(std::size_t begin, std::size_t i, std::size_t lowest, const Passed* cut, unsigned count,
                    const Match* met);
    void improve(std::size_t at, std::uint32_t c, Match way);
    template <bool EveryLength = false>
    void offer(std::size_t at, std::uint32_t reached, unsigned distance, unsigned longest, unsigned length);
    void emit(std::size_t begin, std::size_t steps);
    std::size_t encode(std::size_t begin, std::size_t stop, std::size_t end);
};

// Starts a segment as if the tables were empty, so that its stream depends only on its bytes and
// its dictionary: its offsets start more than a window past every offset the tables hold, so
// that no entry reads as a position in the window (the zeros of new tables neither). The tables
// are cleared only when the offsets would run out.
void Imploder::Encoder::reset()
{
    constexpr std::uint32_t kClearAbove = std::uint32_t(1) << 31;
    const std::uint32_t next = base + std::uint32_t(kBuffered) + kWindow + 1; // past every offset entered
    if (next > kClearAbove) {
        std::fill(head3.begin(), head3.end(), 0);
        std::fill(older3.begin(), older3.end(), 0);
        std::fill(head8.begin(), head8.end(), 0);
        std::fill(older8.begin(), older8.end(), 0);
        std::fill(lastPair.begin(), lastPair.end(), 0);
        base = kWindow + 1;
    } else {
        base = next;
    }
    inserted = 0;
    enterable = 0;
    lastDistance = 0;
    lastTaken = {};
}

// Notes the distance of a long match the parse took.
void Imploder::Encoder::took(unsigned distance)
{
    if (distance != lastTaken[0]) {
        lastTaken[1] = lastTaken[0];
        lastTaken[0] = std::uint16_t(distance);
    }
}

// Encodes one segment: the bytes `source` gives, up to kSegmentSize, after the `current` bytes at
// the start of the buffer (at most kWindow), its dictionary. Returns whether the source ended
// before the segment was full. The last bits stay in `out`; the buffer ends with the window
// that the next segment takes as its dictionary.
bool Imploder::Encoder::encodeSegment(const ImplodeSource& source)
{
    reset();
    std::size_t filled = current; // buffer index after the last byte read
    std::size_t remaining = kSegmentSize;
    bool ended = false;     // the segment's input is complete
    bool sourceEnded = false;
    while (!stopped()) {
        if (current > kWindow) { // keep the window and what is read past `current`
            std::size_t shift = current - kWindow;
            std::memmove(buffer.data(), buffer.data() + shift, filled - shift);
            base += std::uint32_t(shift);
            inserted -= shift;
            current -= shift;
            filled -= shift;
        }
        std::size_t room = buffer.size() - kLongHash;
        while (!ended && filled < room) {
            std::size_t got = source(buffer.data() + filled, std::min({kReadSize, room - filled, remaining}));
            sourceEnded = got == 0;
            filled += got;
            remaining -= got;
            ended = sourceEnded || remaining == 0;
        }
        if (filled == current)
            break;
        // A position enters the tables once the bytes its hashes read are known: the block's
        // last few wait for the next block; at the end, zeros stand for the bytes after the last,
        // so that every position with 3 bytes enters. Before the end, the last kMaxMatch of the
        // positions that can enter are left for the next block's parse, and a match from before
        // them may run on into them.
        std::size_t stop = filled;
        if (ended) {
            std::memset(buffer.data() + filled, 0, kLongHash);
            enterable = filled - std::min<std::size_t>(filled, 2);
        } else {
            enterable = filled - (kLongHash - 1);
            stop = enterable - kMaxMatch;
        }
        current = encode(current, stop, filled);
    }
    return sourceEnded;
}

// Makes room in the output: hands the whole bytes to the joiner, or lets a segment's bits grow.
void Imploder::Encoder::drain()
{
    if (joiner) {
        joiner->append(out->bytes.get(), out->used);
        out->used = 0;
    } else {
        out->reserve(out->capacity * 2);
    }
}

// Appends `count` (<= 32) bits, first bit out in bit 0 of `value`, after the `held` bits of
// `bits` that are not yet a whole word: the output's own, or a copy of them in locals. Inlined:
// it runs once per literal and match written.
[[gnu::always_inline]] inline void Imploder::Encoder::put(std::uint32_t value, unsigned count, std::uint64_t& bits,
                                                          unsigned& held)
{
    bits |= std::uint64_t(value) << held;
    held += count;
    if (held >= 32) {
        Bits& b = *out;
        std::uint32_t word = std::uint32_t(bits);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap32(word);
        std::memcpy(b.bytes.get() + b.used, &word, 4);
        b.used += 4;
        bits >>= 32;
        held -= 32;
        if (b.used + 8 > b.capacity)
            drain();
    }
}

// The bits of a match of `length` at `distance`, first bit out in bit 0.
inline Imploder::Encoder::Field Imploder::Encoder::matchField(unsigned length, unsigned distance)
{
    const LengthField& field = kLengthFields[length];
    unsigned low = lowDistanceBits(length);
    const Code& code = kDistanceCodes[(distance - 1) >> low];
    std::uint32_t value = field.value
                          | (code.value | ((distance - 1) & ((1u << low) - 1)) << code.bits) << field.bits;
    return {value, field.bits + code.bits + low};
}

// Asks the cache for the table entries of the position at `index`, read and written soon.
void Imploder::Encoder::prefetch(std::size_t index) const
{
    const std::uint8_t* p = buffer.data() + index;
    __builtin_prefetch(&head3[hash3(p)]);
    __builtin_prefetch(&head8[hash8(p)]);
    __builtin_prefetch(&lastPair[pairOf(p)]);
}

// Enters the positions before `index` (and before `enterable`) not in the tables yet. This, the
// chains' walk and the search run at nearly every position: inlined, not called, they take
// about a tenth less time.
[[gnu::always_inline]] inline void Imploder::Encoder::enterUpTo(std::size_t index)
{
    for (std::size_t last = std::min(index, enterable); inserted < last; ++inserted) {
        const std::uint8_t* p = buffer.data() + inserted;
        std::uint32_t offset = base + std::uint32_t(inserted);
        std::uint32_t& top3 = head3[hash3(p)];
        older3[offset % kWindow] = top3;
        top3 = offset;
        std::uint32_t& top = head8[hash8(p)];
        older8[offset % kWindow] = top;
        top = offset;
        lastPair[pairOf(p)] = offset;
    }
}

// The positions a long match passes over enter the tables here, out of line: a second inlined
// copy of the loop makes the whole parse slower.
[[gnu::noinline]] void Imploder::Encoder::enterPast(std::size_t index)
{
    enterUpTo(index);
}

// One search at a position: the matches found so far, nearest first, each longer than the one
// before.
struct Imploder::Encoder::Search {
    const std::uint8_t* p;   // the bytes searched for
    std::uint32_t offset;    // their stream offset
    std::uint32_t reach;     // the farthest distance allowed
    unsigned limit;          // the longest length allowed
    unsigned longest = kMinMatch; // a match must be longer than this to count
    unsigned count = 0;
    Match* met;
    bool cutShort = false;   // a walk ran out of candidates to try before the window's end
};

// Tries at most `depth` candidates of the chain of `Hashed` bytes (`head` and `chain`, hashed
// by hashOf), nearest first, adding each longer match to the search until one reaches `enough`.
// A match longer than the one just found repeats the byte after it too, so the walk goes on
// along the chain of the `Hashed` bytes that end with that byte: from that chain's newest entry,
// past the entries no farther than the match found; each candidate is then that entry less the
// `shift` bytes before its hashed bytes.
template <unsigned Hashed>
[[gnu::always_inline]] inline void Imploder::Encoder::follow(Search& s, const Table<std::uint32_t>& head,
                                                           const Table<std::uint32_t>& chain, unsigned depth,
                                                           unsigned enough) const
{
    std::uint32_t shift = 0;
    std::uint32_t candidate = head[hashOf<Hashed>(s.p)];
    for (; depth > 0; --depth) {
        std::uint32_t distance = s.offset - candidate;
        if (distance - 1 >= s.reach)
            return;
        const std::uint8_t* m = s.p - distance;
        if (m[s.longest] == s.p[s.longest]) {
            unsigned length = commonLength(m, s.p, s.limit);
            if (length > s.longest) {
                s.longest = length;
                s.met[s.count++] = {std::uint16_t(length), std::uint16_t(distance)};
                if (length >= enough)
                    return;
                if (length + 1 >= Hashed) { // the byte after it ends a run of `Hashed` bytes
                    shift = length + 1 - Hashed;
                    std::uint32_t entry = head[hashOf<Hashed>(s.p + shift)];
                    for (;;) {
                        std::uint32_t behind = s.offset + shift - entry;
                        if (behind - 1 >= s.reach)
                            return;
                        if (behind > distance)
                            break;
                        if (--depth == 0) {
                            s.cutShort = true;
                            return;
                        }
                        entry = chain[entry % kWindow];
                    }
                    candidate = entry - shift;
                    continue;
                }
            }
        }
        candidate = chain[(candidate + shift) % kWindow] - shift;
    }
    s.cutShort = true;
}

// The matches at `index` (3 bytes or more, ending by `end`) that are longer than every nearer
// one, nearest first, into `met` (returns their number): from the 3-byte chain up to kLongHash
// bytes, then from the chain of kLongHash bytes, up to the longest length allowed; `cutShort`
// tells whether a walk stopped at its depth, so that a longer match may lie farther. All
// positions before `index` must be in the tables.
[[gnu::always_inline]] inline unsigned Imploder::Encoder::find(std::size_t index, std::size_t end, Match* met,
                                                                bool& cutShort) const
{
    Search s{buffer.data() + index, base + std::uint32_t(index), index < kWindow ? std::uint32_t(index) : kWindow,
             unsigned(std::min<std::size_t>(kMaxMatch, end - index)), kMinMatch, 0, met};
    if (s.limit < 3)
        return 0;
    unsigned enough = s.limit;
    bool longHash = s.limit >= kLongHash;
    follow<3>(s, head3, older3, kShortDepth, longHash ? kLongHash : enough);
    // A long match would have shown as a short one; and where the short walk reached the
    // window's end short of kLongHash bytes, there is none.
    if (longHash && s.count && s.longest < enough && (s.cutShort || s.longest >= kLongHash))
        follow<kLongHash>(s, head8, older8, kChainDepth, enough);
    cutShort = s.cutShort;
    return s.count;
}

// How far back a nearer match is looked for behind the long match at `distance` that ends before
// buffer index `after` (0: not at all), the cheap checks first. Only where it stops at a byte it
// does not repeat, so that one nearer may run on; only behind a long match kNearFrom back or
// farther, as one nearer still seldom pays for cutting a near one; at most kNearReach back, where
// nearly all that pay lie (the line before, in log lines); and only where the last byte inside
// and the one after occur together that near before the long match (the pair table does not
// hold the positions inside it yet), as the nearer match repeats them too, or where they are
// alike, as in a run.
inline unsigned Imploder::Encoder::nearerReach(std::size_t after, unsigned distance) const
{
    if (distance < kNearFrom || buffer[after] == buffer[after - distance])
        return 0;
    const unsigned farthest = std::min(distance - 1, kNearReach);
    const std::uint8_t* p = buffer.data() + after - 1;
    const std::uint32_t pairDistance = base + std::uint32_t(after - 1) - lastPair[pairOf(p)];
    return pairDistance - 1 < farthest || p[0] == p[1] ? farthest : 0;
}

// The matches at `index` no farther than `farthest` that are longer than every nearer one,
// nearest first, from the first kNearDepth candidates of the 3-byte chain: a plain walk, as the
// matches sought are short and near.
[[gnu::noinline]] unsigned Imploder::Encoder::findNearer(std::size_t index, std::size_t end, Match* met,
                                                          unsigned farthest) const
{
    const std::uint8_t* p = buffer.data() + index;
    const std::uint32_t offset = base + std::uint32_t(index);
    const std::uint32_t reach = std::uint32_t(std::min<std::size_t>(index, farthest));
    const unsigned limit = unsigned(std::min<std::size_t>(kMaxMatch, end - index));
    unsigned longest = kMinMatch;
    unsigned count = 0;
    std::uint32_t candidate = head3[hash3(p)];
    for (unsigned depth = kNearDepth; depth > 0 && longest < limit; --depth) {
        const std::uint32_t distance = offset - candidate;
        if (distance - 1 >= reach)
            break;
        const std::uint8_t* m = p - distance;
        if (m[longest] == p[longest]) {
            const unsigned length = commonLength(m, p, limit);
            if (length > longest) {
                longest = length;
                met[count++] = {std::uint16_t(length), std::uint16_t(distance)};
            }
        }
        candidate = older3[candidate % kWindow];
    }
    return count;
}

// The nearest earlier occurrence of the 2 bytes at `index` within a length-2 match's reach
// (length 0 when none).
Match Imploder::Encoder::nearestPair(std::size_t index) const
{
    const std::uint8_t* p = buffer.data() + index;
    std::uint32_t reach = index < kShortMatchMaxDistance ? std::uint32_t(index) : kShortMatchMaxDistance;
    std::uint32_t distance = base + std::uint32_t(index) - lastPair[pairOf(p)];
    const std::uint8_t* m = p - distance;
    if (distance - 1 < reach && m[0] == p[0] && m[1] == p[1])
        return {std::uint16_t(kMinMatch), std::uint16_t(distance)};
    return {0, 0};
}

// Makes `way`, a match at `c` bits, the step to stretch position `at` when it is the cheapest yet.
[[gnu::always_inline]] inline void Imploder::Encoder::improve(std::size_t at, std::uint32_t c, Match way)
{
    if (c < cost[at]) {
        cost[at] = c;
        step[at] = way;
        recent[at] = way.distance;
    }
}

// Offers the lengths longest+1..length at `distance` from stretch position `at`, reached at
// `reached` bits: every one, or of those that cost the same, the longest (or the match's own).
template <bool EveryLength>
[[gnu::always_inline]] inline void Imploder::Encoder::offer(std::size_t at, std::uint32_t reached, unsigned distance,
                                                            unsigned longest, unsigned length)
{
    const std::uint32_t c0 = reached + kDistanceCodes[(distance - 1) >> 6].bits + 6;
    for (unsigned from = longest + 1; from <= length; from = EveryLength ? from + 1 : kSameBitsUpTo[from] + 1u) {
        unsigned each = EveryLength ? from : std::min<unsigned>(kSameBitsUpTo[from], length);
        improve(at + each, c0 + kLengthFields[each].bits, {std::uint16_t(each), std::uint16_t(distance)});
    }
}

// Follows each of the `count` matches found at stretch position `i` back over the bytes before it
// that its distance repeats too, down to position `lowest` at most, and offers it from where it
// then begins, when the parse reached that position. When it lies 3 bytes or more inside the
// long match `cut`, the long match cut short there reaches it first. Costs must be set as far
// as the matches reach.
[[gnu::noinline]] void Imploder::Encoder::followBack(std::size_t begin, std::size_t i, std::size_t lowest,
                                                     const Passed* cut, unsigned count, const Match* met)
{
    const std::size_t index = begin + i;
    const std::uint8_t* p = buffer.data() + index;
    for (unsigned k = 0; k < count; ++k) {
        const unsigned distance = met[k].distance;
        const unsigned length = met[k].length;
        if (cut && distance == cut->distance)
            continue; // the long match itself, which runs on
        // Where the match may begin: not before `lowest`, nor before the first byte it copies.
        const std::size_t first = std::max<std::size_t>(begin + lowest, distance);
        if (index <= first)
            continue;
        const unsigned back =
            commonLengthBefore(p, p - distance, unsigned(std::min<std::size_t>(index - first, kMaxMatch - length)));
        if (back == 0)
            continue;
        const std::size_t r = i - back;
        if (cut && r > cut->from + kMinMatch) {
            const unsigned shortened = unsigned(r - cut->from);
            improve(r, cut->cost + matchCost(shortened, cut->distance), {std::uint16_t(shortened), cut->distance});
        }
        if (cost[r] == UINT32_MAX)
            continue; // inside a match passed over, where nothing else ends
        // Lengths that end after `i`, and never 2: its distance may be too far for one.
        offer(r, cost[r], distance, std::max(back, kMinMatch), back + length);
    }
}

// Writes the steps path[0..steps) of the stretch that starts at buffer index `begin`.
void Imploder::Encoder::emit(std::size_t begin, std::size_t steps)
{
    // The bits held in locals, in registers: a store of the output's bytes might be to them.
    Bits& b = *out;
    std::uint64_t bits = b.bits;
    unsigned held = b.count;
    for (std::size_t k = steps; k-- > 0;) {
        std::uint32_t at = path[k];
        const Match& s = step[at];
        if (s.length == 1) {
            put(std::uint32_t(buffer[begin + at - 1]) << 1, kLiteralCost, bits, held);
        } else {
            const Field field = matchField(s.length, s.distance);
            put(field.value, field.bits, bits, held);
        }
    }
    b.bits = bits;
    b.count = held;
}

// Encodes buffer[begin, stop), and the bytes up to `end` that a match from before `stop` runs
// over; returns the buffer index after the last byte encoded. Each position's cheapest way to be
// reached is found from the positions before it (literal, length-2 match, every length of every
// match found, but for a length that a longer one equals in bits); then the cheapest path is
// written. A match of kNiceLength or more is passed over, or closes the stretch when it runs to
// its end.
std::size_t Imploder::Encoder::encode(std::size_t begin, std::size_t stop, std::size_t end)
{
    Match met[kChainDepth + kShortDepth + 1]; // and the longest of the last distances
    while (begin < stop) {
        std::size_t n = stop - begin;
        std::size_t last = n;   // the stretch ends here, or at a long match that runs to its end
        Match closing{0, 0};
        std::size_t initialised = 0;
        Passed passed{0, 0, 0};             // the last long match passed over
        std::size_t afterPassed = SIZE_MAX; // the position after it
        std::size_t afterCheap = SIZE_MAX;  // the position after the last one passed over as cheaply reached
        // Positions up to `to` become reachable: those not yet reached get an unreached cost.
        auto reach = [&](std::size_t to) {
            if (to > initialised) {
                std::size_t upTo = std::max(to, std::min(initialised + kReachAhead, end - begin));
                std::fill(cost.begin() + std::ptrdiff_t(initialised) + 1, cost.begin() + std::ptrdiff_t(upTo) + 1,
                          UINT32_MAX);
                initialised = upTo;
            }
        };
        cost[0] = 0;
        recent[0] = lastDistance;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t here = cost[i];
            reach(i + 1);
            if (here + kLiteralCost < cost[i + 1]) {
                cost[i + 1] = here + kLiteralCost;
                step[i + 1] = {1, 0};
                recent[i + 1] = recent[i];
            }
            // Offers a match from here, the costs set as far as it reaches.
            auto offerHere = [&](unsigned distance, unsigned longest, unsigned length) {
                reach(i + length);
                offer(i, here, distance, longest, length);
            };
            std::size_t index = begin + i;
            if (n - i < kMinMatch)
                continue;
            if (index + kPrefetchAhead < enterable)
                prefetch(index + kPrefetchAhead);
            enterUpTo(index);
            Match pair = nearestPair(index);
            if (pair.length) {
                std::uint32_t c = here + matchCost(kMinMatch, pair.distance);
                reach(i + 2);
                improve(i + 2, c, pair);
            }
            // The distance of the last match on the path, as far as it goes.
            Match again{0, 0};
            if (const unsigned onPath = recent[i]; onPath != 0 && onPath <= std::min<std::size_t>(index, kWindow)) {
                const unsigned limit = unsigned(std::min<std::size_t>(kMaxMatch, end - index));
                const unsigned length = commonLength(buffer.data() + index - onPath, buffer.data() + index, limit);
                if (length > kMinMatch) {
                    offerHere(onPath, kMinMatch, length);
                    again = {std::uint16_t(length), std::uint16_t(onPath)};
                }
            }
            if (cost[i + 1] <= here + kSlack) {
                afterCheap = i + 1;
                continue;
            }
            bool cutShort = false;
            unsigned count = find(index, end, met, cutShort);
            // Where a chain's walk stopped short of the window's end, the distances of the last
            // long matches taken, where one repeats more than every match found (a longer match
            // repeats the byte after the longest yet: most fail on it). The longest counts as
            // found when no chain offers as long a match.
            if (cutShort) {
                const std::uint8_t* p = buffer.data() + index;
                const unsigned limit = unsigned(std::min<std::size_t>(kMaxMatch, end - index));
                const std::size_t farthest = std::min<std::size_t>(index, kWindow);
                for (const unsigned distance : lastTaken) {
                    const unsigned found = count ? met[count - 1].length : 0u;
                    const unsigned longer = std::max<unsigned>(std::max<unsigned>(again.length, found), kNiceLength - 1);
                    if (distance == 0 || distance > farthest || longer >= limit || (p - distance)[longer] != p[longer])
                        continue;
                    const unsigned length = commonLength(p - distance, p, limit);
                    if (length > longer)
                        again = {std::uint16_t(length), std::uint16_t(distance)};
                }
            }
            if (again.length >= kNiceLength && (count == 0 || again.length > met[count - 1].length))
                met[count++] = again;
            if (count && met[count - 1].length >= kNiceLength) {
                Match taken = met[count - 1];
                if (i + taken.length >= n) {
                    last = i;
                    closing = taken;
                    break;
                }
                reach(i + taken.length);
                if (i == afterPassed) [[unlikely]]
                    followBack(begin, i, passed.from, &passed, count, met);
                for (unsigned k = 0, longest = kMinMatch; k + 1 < count; longest = met[k++].length)
                    offer<true>(i, here, met[k].distance, longest, met[k].length);
                improve(i + taken.length, here + matchCost(taken.length, taken.distance), taken);
                passed = {i, here, taken.distance};
                took(taken.distance);
                // A nearer match that began inside this one and runs on past its end shows
                // kNearEnd bytes before that end, and is followed back to where it begins.
                if (const unsigned nearer = nearerReach(begin + i + taken.length, taken.distance)) {
                    const std::size_t nearEnd = i + taken.length - kNearEnd;
                    enterPast(begin + nearEnd);
                    if (unsigned inside = findNearer(begin + nearEnd, end, met, nearer)) {
                        reach(nearEnd + met[inside - 1].length);
                        followBack(begin, nearEnd, i, &passed, inside, met);
                    }
                }
                enterPast(begin + i + taken.length);
                i += taken.length - 1;
                afterPassed = i + 1;
                continue;
            }
            unsigned longest = kMinMatch;
            for (unsigned k = 0; k < count; ++k) {
                offerHere(met[k].distance, longest, met[k].length);
                longest = met[k].length;
            }
            if (count && i == afterPassed) [[unlikely]]
                followBack(begin, i, passed.from, &passed, count, met);
            else if (count && i == afterCheap)
                followBack(begin, i, 0, nullptr, count, met);
        }
        std::size_t steps = 0;
        for (std::size_t at = last; at > 0; at -= step[at].length)
            path[steps++] = std::uint32_t(at);
        emit(begin, steps);
        lastDistance = recent[last];
        if (closing.length) {
            const Field field = matchField(closing.length, closing.distance);
            put(field.value, field.bits, out->bits, out->count);
            lastDistance = closing.distance;
            took(closing.distance);
        }
        begin += last + closing.length;
        enterUpTo(begin);
        if (stopped())
            break;
    }
    return begin;
}

// One segment of an input encoded on the workers: its dictionary and bytes, and its bits.
struct Imploder::Slot {
    // Left unfilled: a slot is made for every worker, and only the bytes read into it are touched.
    std::unique_ptr<std::uint8_t[]> input = std::make_unique_for_overwrite<std::uint8_t[]>(kWindow + kSegmentSize);
    std::size_t dictionarySize = 0; // before kWindow
    std::size_t size = 0;           // from kWindow
    Bits bits;
    bool done = false;
};

// The worker threads of one stream and the segments queued for them.
struct Imploder::Pool {
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable queued;   // a segment was queued, or the pool ends
    std::condition_variable finished; // a segment was encoded
    std::deque<Slot*> queue;
    bool ending = false;
    std::atomic<bool> stop{false};    // the sink refused bytes: what is queued is not encoded

    ~Pool()
    {
        {
            std::lock_guard lock(mutex);
            ending = true;
        }
        queued.notify_all();
        for (std::thread& t : threads)
            t.join();
    }
};

Imploder::Imploder(unsigned workers)
    : workers_(workers ? workers : platform::usableCpuCount()),
      joiner_(std::make_unique<Joiner>())
{
}

Imploder::~Imploder() = default;

Imploder::Encoder& Imploder::encoder(std::size_t index)
{
    if (encoders_.size() <= index)
        encoders_.resize(index + 1);
    if (!encoders_[index])
        encoders_[index] = std::make_unique<Encoder>();
    return *encoders_[index];
}

// One worker: the segments in turn, all on the caller's thread, straight from the source.
void Imploder::implodeHere(const ImplodeSource& source)
{
    Encoder& e = encoder(0);
    e.joiner = joiner_.get();
    e.out = &e.own;
    e.out->clear();
    e.current = 0;
    for (bool ended = false; !ended && !joiner_->failed;) {
        ended = e.encodeSegment(source);
        joiner_->take(e.own);
        // The segment's last window is the next one's dictionary.
        std::size_t keep = std::min<std::size_t>(e.current, kWindow);
        std::memmove(e.buffer.data(), e.buffer.data() + e.current - keep, keep);
        e.current = keep;
    }
}

// Encodes `slot` with `e`, taking its input from memory; the bits go where `e` puts them.
void Imploder::encodeSlot(Encoder& e, const Slot& slot)
{
    std::memcpy(e.buffer.data(), slot.input.get() + kWindow - slot.dictionarySize, slot.dictionarySize);
    e.current = slot.dictionarySize;
    std::size_t at = 0;
    const std::uint8_t* data = slot.input.get() + kWindow;
    e.encodeSegment([&](unsigned char* buffer, std::size_t size) {
        std::size_t n = std::min(size, slot.size - at);
        std::memcpy(buffer, data + at, n);
        at += n;
        return n;
    });
}

// More than one worker: the caller's thread reads each segment into a free slot (after the
// first, in one call of the source where it can) and queues it, while the workers encode the
// queued ones; their bits join the stream in input order. Two slots per worker are in flight, so
// that every worker still has a segment while the caller waits for the oldest. The first segment
// waits until the next read shows whether another follows: an input of one segment (a full one
// too) is encoded on the caller's thread, without starting a thread.
void Imploder::implodeOnWorkers(const ImplodeSource& source)
{
    Joiner& joiner = *joiner_;
    const std::size_t slotCount = 2 * std::size_t(workers_);
    std::vector<std::uint8_t> tail(kWindow); // the last bytes read: the next segment's dictionary
    std::size_t tailSize = 0;
    std::deque<Slot*> inFlight; // in input order
    Slot* first = nullptr;      // the first segment, read but not yet queued
    std::size_t next = 0;
    bool ended = false;
    std::unique_ptr<Pool> pool;
    // The only segment, on the caller's thread.
    auto encodeAlone = [&](const Slot& slot) {
        Encoder& e = encoder(0);
        e.joiner = &joiner;
        e.out = &e.own;
        e.own.clear();
        encodeSlot(e, slot);
        joiner.take(e.own);
    };
    auto queue = [&](Slot& slot) {
        slot.bits.clear();
        slot.bits.reserve(bitsBound(slot.size));
        slot.done = false;
        if (pool->threads.empty()) { // no thread could be started
            Encoder& e = encoder(0);
            e.out = &slot.bits;
            encodeSlot(e, slot);
            slot.done = true;
        } else {
            std::lock_guard lock(pool->mutex);
            pool->queue.push_back(&slot);
        }
        pool->queued.notify_one();
        inFlight.push_back(&slot);
    };
    while (!joiner.failed) {
        if (!ended && inFlight.size() + (first ? 1 : 0) < slotCount) {
            // Made when first needed: a small input takes one.
            if (next == slots_.size())
                slots_.push_back(std::make_unique<Slot>());
            Slot& slot = *slots_[next];
            next = (next + 1) % slotCount;
            std::uint8_t* data = slot.input.get() + kWindow;
            std::memcpy(data - tailSize, tail.data(), tailSize);
            slot.dictionarySize = tailSize;
            slot.size = 0;
            // The first segment in pieces, as on one thread; once the input is known to be
            // larger, a whole segment per call.
            const bool firstSegment = !pool && !first;
            while (slot.size < kSegmentSize) {
                const std::size_t room = kSegmentSize - slot.size;
                std::size_t got = source(data + slot.size, firstSegment ? std::min(kReadSize, room) : room);
                if (got == 0) {
                    ended = true;
                    break;
                }
                slot.size += got;
            }
            if (slot.size == 0) {
                if (first) {
                    encodeAlone(*first);
                    break;
                }
                continue;
            }
            tailSize = std::min<std::size_t>(kWindow, tailSize + slot.size);
            std::memcpy(tail.data(), data + slot.size - tailSize, tailSize);
            if (!pool && !first) {
                if (ended) {
                    encodeAlone(slot);
                    break;
                }
                first = &slot;
                continue;
            }
            if (!pool) {
                pool = startPool();
                queue(*first);
                first = nullptr;
            }
            queue(slot);
            continue;
        }
        if (inFlight.empty())
            break;
        Slot& oldest = *inFlight.front();
        {
            std::unique_lock lock(pool->mutex);
            pool->finished.wait(lock, [&] { return oldest.done; });
        }
        joiner.take(oldest.bits);
        inFlight.pop_front();
    }
    if (pool)
        pool->stop = true;
}

// Starts one thread per worker, each with its own encoder; fewer when the system refuses more.
// A thread makes its encoder when it takes its first segment: an input of a few segments makes
// no more than it needs, and they are made on their threads at once.
std::unique_ptr<Imploder::Pool> Imploder::startPool()
{
    auto pool = std::make_unique<Pool>();
    if (encoders_.size() < workers_)
        encoders_.resize(workers_); // never resized while the threads run
    Encoder& first = encoder(0);    // also the caller's, when no thread can be started
    first.joiner = nullptr;
    first.stop = &pool->stop;
    for (unsigned w = 0; w < workers_; ++w) {
        try {
            pool->threads.emplace_back([this, w, &p = *pool] {
                Encoder* e = nullptr;
                for (;;) {
                    Slot* slot;
                    {
                        std::unique_lock lock(p.mutex);
                        p.queued.wait(lock, [&] { return p.ending || !p.queue.empty(); });
                        if (p.queue.empty())
                            return;
                        slot = p.queue.front();
                        p.queue.pop_front();
                    }
                    if (!e) {
                        e = &encoder(w);
                        e->joiner = nullptr;
                        e->stop = &p.stop;
                    }
                    e->out = &slot->bits;
                    encodeSlot(*e, *slot);
                    {
                        std::lock_guard lock(p.mutex);
                        slot->done = true;
                    }
                    p.finished.notify_all();
                }
            });
        } catch (const std::system_error&) {
            break;
        }
    }
    return pool;
}

ImplodeResult Imploder::implode(const ImplodeSource& source, const ImplodeSink& sink)
{
    Joiner& joiner = *joiner_;
    joiner.start(sink);
    if (workers_ > 1)
        implodeOnWorkers(source);
    else
        implodeHere(source);
    if (!joiner.failed)
        joiner.finish();
    return joiner.failed ? kImplodeWriteFailed : kImplodeOk;
}

} // namespace halden
