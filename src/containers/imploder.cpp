// The imploder's segments and the worker threads that encode them: the encoder of one segment is
// in implodeencoder.cpp, the stream's layout at the top of implodestream.cpp.
//
// The input is cut into segments of kSegmentSize bytes, each parsed afresh (as if with empty
// tables, last distances cleared) with the 4096 bytes before it as its dictionary, so that the
// segments can be encoded on several threads at once. Their bit streams are joined into the one
// stream, each shifted by the bits before it; one worker encodes the very same segments in turn,
// so the stream depends only on the input.
#include "containers/imploder.h"

#include "containers/implodeencoder.h"
#include "containers/implodestream.h"
#include "platform/cpucount.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace halden {

using implode::bitsBound;
using implode::Bits;
using implode::Encoder;
using implode::Joiner;
using implode::kWindow;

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

Encoder& Imploder::encoder(std::size_t index)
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