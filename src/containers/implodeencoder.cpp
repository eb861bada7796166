// Our encoder of one segment of the imploded stream: hash chains over the 4096-byte window (one
// on 3 bytes, one on 8 for the long matches) and a parse that picks, block by block, the cheapest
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
#include "containers/implodeencoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace halden::implode {
namespace {

// Search effort, per position: kShortDepth candidates of the 3-byte chain, kChainDepth of the
// chain of kLongHash bytes (lines of log text share long starts). The parse passes over a match
// of kNiceLength or more (at 6, running text lost more than the quicker parse was worth; at 8,
// text took a twentieth longer for a few bits).
constexpr unsigned kNiceLength = 7;
constexpr unsigned kShortDepth = 24;
constexpr unsigned kChainDepth = 32;
constexpr unsigned kNearEnd = 2; // a long match's byte, before its end, that is searched too
constexpr unsigned kNearDepth = 8; // candidates tried there, all nearer than the long match
constexpr unsigned kNearFrom = 128;  // the nearest long match that is searched so
constexpr unsigned kNearReach = 256; // the farthest nearer match looked for
constexpr unsigned kSlack = 0; // a position goes unsearched when the next costs at most this many bits more
constexpr std::size_t kPrefetchAhead = 8; // positions ahead whose table entries are fetched early
constexpr std::size_t kReachAhead = 32;   // costs of a stretch set unreached at a time, at least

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

// Whether the 3 bytes at a and b are the same: a match of the stream's length codes beyond 2
// must repeat them, and most tries fail on them (the buffer has room to read past its last byte).
inline bool sameFirst3(const std::uint8_t* a, const std::uint8_t* b)
{
    std::uint32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    if constexpr (std::endian::native == std::endian::big)
        return ((x ^ y) >> 8) == 0;
    return ((x ^ y) & 0xFFFFFF) == 0;
}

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

} // namespace

// Starts a segment as if the tables were empty, so that its stream depends only on its bytes and
// its dictionary: its offsets start more than a window past every offset the tables hold, so
// that no entry reads as a position in the window (the zeros of new tables neither). The tables
// are cleared only when the offsets would run out.
void Encoder::reset()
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
void Encoder::took(unsigned distance)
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
bool Encoder::encodeSegment(const ImplodeSource& source)
{
    reset();
    std::size_t filled = current; // buffer index after the last byte read
    std::size_t remaining = Imploder::kSegmentSize;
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
            std::size_t got = source(buffer.data() + filled, std::min({Imploder::kReadSize, room - filled, remaining}));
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
void Encoder::drain()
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
[[gnu::always_inline]] inline void Encoder::put(std::uint32_t value, unsigned count, std::uint64_t& bits,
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

// Asks the cache for the table entries of the position at `index`, read and written soon.
void Encoder::prefetch(std::size_t index) const
{
    const std::uint8_t* p = buffer.data() + index;
    __builtin_prefetch(&head3[hash3(p)]);
    __builtin_prefetch(&head8[hash8(p)]);
    __builtin_prefetch(&lastPair[pairOf(p)]);
}

// Enters the positions before `index` (and before `enterable`) not in the tables yet. This, the
// chains' walk and the search run at nearly every position: inlined, not called, they take
// about a tenth less time.
[[gnu::always_inline]] inline void Encoder::enterUpTo(std::size_t index)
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
        lastPair[pairOf(p)] = std::uint16_t(offset);
    }
}

// The positions a long match passes over enter the tables here, out of line: a second inlined
// copy of the loop makes the whole parse slower.
[[gnu::noinline]] void Encoder::enterPast(std::size_t index)
{
    enterUpTo(index);
}

// One search at a position: the matches found so far, nearest first, each longer than the one
// before.
struct Encoder::Search {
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
[[gnu::always_inline]] inline void Encoder::follow(Search& s, const Table<std::uint32_t>& head,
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
[[gnu::always_inline]] inline unsigned Encoder::find(std::size_t index, std::size_t end, Match* met,
                                                                bool& cutShort) const
{
    // Most positions of data that does not repeat have no candidate in the window at all.
    const std::uint32_t offset = base + std::uint32_t(index);
    const std::uint32_t reach = index < kWindow ? std::uint32_t(index) : kWindow;
    if (offset - head3[hash3(buffer.data() + index)] - 1 >= reach) {
        cutShort = false;
        return 0;
    }
    Search s{buffer.data() + index, offset, reach, unsigned(std::min<std::size_t>(kMaxMatch, end - index)), kMinMatch,
             0, met};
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
// alike, as in a run. The long match begins at buffer index `from`.
inline unsigned Encoder::nearerReach(std::size_t from, std::size_t after, unsigned distance) const
{
    if (distance < kNearFrom || buffer[after] == buffer[after - distance])
        return 0;
    const unsigned farthest = std::min(distance - 1, kNearReach);
    const std::uint8_t* p = buffer.data() + after - 1;
    const std::uint32_t pairDistance = std::uint16_t(base + std::uint32_t(after - 1) - lastPair[pairOf(p)]);
    // An entry that lies before the long match and holds the pair is the pair's newest occurrence.
    const bool pairNear = pairDistance - 1 < farthest && pairDistance >= after - from
                          && p[-std::ptrdiff_t(pairDistance)] == p[0] && p[1 - std::ptrdiff_t(pairDistance)] == p[1];
    return pairNear || p[0] == p[1] ? farthest : 0;
}

// The matches at `index` no farther than `farthest` that are longer than every nearer one,
// nearest first, from the first kNearDepth candidates of the 3-byte chain: a plain walk, as the
// matches sought are short and near.
[[gnu::noinline]] unsigned Encoder::findNearer(std::size_t index, std::size_t end, Match* met,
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
// (length 0 when none). Inlined: it runs at every position.
[[gnu::always_inline]] inline Match Encoder::nearestPair(std::size_t index) const
{
    const std::uint8_t* p = buffer.data() + index;
    std::uint32_t reach = index < kShortMatchMaxDistance ? std::uint32_t(index) : kShortMatchMaxDistance;
    std::uint32_t distance = std::uint16_t(base + std::uint32_t(index) - lastPair[pairOf(p)]);
    if (distance - 1 < reach && p[-std::ptrdiff_t(distance)] == p[0] && p[1 - std::ptrdiff_t(distance)] == p[1])
        return {std::uint16_t(kMinMatch), std::uint16_t(distance)};
    return {0, 0};
}

// Makes `way`, a match at `c` bits, the step to stretch position `at` when it is the cheapest yet.
[[gnu::always_inline]] inline void Encoder::improve(std::size_t at, std::uint32_t c, Match way)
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
[[gnu::always_inline]] inline void Encoder::offer(std::size_t at, std::uint32_t reached, unsigned distance,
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
[[gnu::noinline]] void Encoder::followBack(std::size_t begin, std::size_t i, std::size_t lowest,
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
void Encoder::emit(std::size_t begin, std::size_t steps)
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
std::size_t Encoder::encode(std::size_t begin, std::size_t stop, std::size_t end)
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
            if (const unsigned onPath = recent[i]; onPath != 0 && onPath <= std::min<std::size_t>(index, kWindow)
                                                   && sameFirst3(buffer.data() + index - onPath, buffer.data() + index)) {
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
                if (const unsigned nearer = nearerReach(begin + i, begin + i + taken.length, taken.distance)) {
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

} // namespace halden::implode
