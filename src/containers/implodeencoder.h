// Our encoder of one segment of the imploded stream: its input buffer, the hash chains of its
// match search and the parse, which writes the segment's bits. The method is described at the top
// of implodeencoder.cpp.
#pragma once

#include "containers/imploder.h"
#include "containers/implodestream.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace halden::implode {

constexpr std::size_t kBlock = 32768;  // input parsed at a time, after the window
// The window, a block, and the bytes read past it so that a match can run over the block's end.
constexpr std::size_t kBuffered = kWindow + kBlock + kMaxMatch;
constexpr unsigned kLongHash = 8; // bytes hashed for the long chain: one 64-bit read
constexpr unsigned kHashBits = 14;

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

// Encodes one segment at a time. Positions in the tables are offsets in the segment modulo 2^32;
// buffer index = offset - base. An entry is only a hint: a candidate is used only when it lies in
// the window, and its match length is always measured on the bytes themselves.
struct Encoder {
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
    // Newest offset of each 2-byte value, modulo 2^16 (half the cache lines): an entry counts only
    // where the bytes it points at hold that value, which an older offset that wrapped around
    // into the window never shows, as the newer occurrence would have replaced it.
    Table<std::uint16_t> lastPair = Table<std::uint16_t>(65536);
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
    void enterUpTo(std::size_t index);
    void enterPast(std::size_t index);
    void prefetch(std::size_t index) const;
    struct Search;
    template <unsigned Hashed>
    void follow(Search& s, const Table<std::uint32_t>& head, const Table<std::uint32_t>& chain,
                unsigned depth, unsigned enough) const;
    unsigned find(std::size_t index, std::size_t end, Match* met, bool& cutShort) const;
    unsigned nearerReach(std::size_t from, std::size_t after, unsigned distance) const;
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

} // namespace halden::implode
