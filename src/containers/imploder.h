// Our encoder of the imploded stream (binary literals, 4096-byte dictionary) that the container
// writer stores for each compressed file. It pulls its input and pushes its output through two
// callbacks, both called on the caller's thread only, so a file of any size streams through a
// fixed amount of memory: about 1 MiB per worker and, with more than one worker, about 2 MiB per
// segment in flight (two per worker), taken when first needed and kept for the next stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace halden {

namespace implode {
struct Encoder;
struct Joiner;
} // namespace implode

// Copies up to `size` bytes of input to `buffer` and returns how many it copied (never more
// than `size`). Returning 0 ends the input: the source is not called again.
using ImplodeSource = std::function<std::size_t(unsigned char* buffer, std::size_t size)>;

// Takes all `size` bytes at `data`. Returning false means they were not written: the encoder
// then stops at once, reading and writing nothing more.
using ImplodeSink = std::function<bool(const unsigned char* data, std::size_t size)>;

// The most bytes the stream of `n` input bytes can take: the two leading bytes, a 9-bit literal
// for each input byte and the 16-bit end code (a match never takes more bits than the literals
// it stands for).
constexpr std::uint64_t MaxImplodedSize(std::uint64_t n)
{
    return 2 + (9 * n + 16 + 7) / 8;
}

// Result codes of Imploder::implode.
enum ImplodeResult : int {
    kImplodeOk = 0,          // the whole input was encoded and the stream ended with its end code
    kImplodeWriteFailed = 1, // the sink refused bytes; what it took is an unfinished stream
};

class Imploder {
public:
    // Bytes asked of the source per call; with more than one worker, from the second segment
    // on, a whole segment (kSegmentSize) per call. The container writer lets window messages
    // through and checks its abort flag once per call, so this is also the grain of Cancel.
    static constexpr std::size_t kReadSize = 4096;

    // Input of each independent segment: a larger input is encoded as several segments, each
    // parsed on its own with the 4096 bytes before it as its dictionary.
    static constexpr std::size_t kSegmentSize = std::size_t(1) << 20;

    // `workers` threads encode the segments of a large input at once; 0 takes one per CPU the
    // process may run on, 1 encodes everything on the caller's thread. The stream does not
    // depend on it.
    explicit Imploder(unsigned workers = 0);
    ~Imploder();
    Imploder(const Imploder&) = delete;
    Imploder& operator=(const Imploder&) = delete;

    // Encodes everything the source delivers into one stream: the bytes 00 06, the bit stream,
    // the end code. The same Imploder may encode any number of streams, one after the other.
    ImplodeResult implode(const ImplodeSource& source, const ImplodeSink& sink);

private:
    struct Slot;
    struct Pool;
    implode::Encoder& encoder(std::size_t index);
    void implodeHere(const ImplodeSource& source);
    void implodeOnWorkers(const ImplodeSource& source);
    std::unique_ptr<Pool> startPool();
    static void encodeSlot(implode::Encoder& encoder, const Slot& slot);

    unsigned workers_;
    std::vector<std::unique_ptr<implode::Encoder>> encoders_; // one per worker, made when first needed
    std::vector<std::unique_ptr<Slot>> slots_;       // segments in flight, made when first needed
    std::unique_ptr<implode::Joiner> joiner_;
};

} // namespace halden
