// The build's containers compressed ahead of the steps that need them, one per core: worker
// threads, each with a container writer of its own, pack sources into containers held in
// memory, in the order they were handed over. A worker only reads its source and fills memory:
// it shows nothing, lets no messages through and writes no file, so everything the build says,
// asks or writes still happens on the build's thread, at the step of the line concerned, which
// takes the finished container (ZpkWriter::PackAddPacked) or leaves it unused.
#pragma once

#include "containers/containerfiles.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace halden {

class CompressionPool {
public:
    // Jobs handed over and not yet taken or dropped, at most, per worker.
    static constexpr std::size_t kJobsPerWorker = 16;
    // Source bytes of those jobs together, at most: what the finished containers held in memory
    // come to (imploded data is at most an eighth larger than its source).
    static constexpr std::uint64_t kMaxBytes = 256ull << 20;
    // A larger source is left to its step, which compresses it as a build on one core does.
    static constexpr std::uint64_t kMaxJobBytes = 32ull << 20;

    // A source to pack: its Windows path, stored or imploded, and what the build's thread read
    // of it (its facts go into the record, so no worker asks the platform for them).
    struct Job {
        std::string source;
        bool store = false;
        FileFacts facts;
        std::uint64_t size = 0; // bytes of the source
    };
    // A job's outcome: PackAddFile's result and, for PACK_OK, the container of the one file
    // (for PackAddPacked), else the system's reason for the failure.
    struct Packed {
        int result = 0;
        std::string container;
        std::error_code reason;
    };

    // `workers` threads (at least one) open sources through `files`, which must be safe to use
    // from several threads at once and must outlive the pool.
    CompressionPool(ContainerFiles& files, int workers);
    // Aborts and waits for the workers.
    ~CompressionPool();
    CompressionPool(const CompressionPool&) = delete;
    CompressionPool& operator=(const CompressionPool&) = delete;

    // The number of threads to compress on: `workers`, or one per core when it is 0.
    static int WorkersFor(int workers);

    // A job of `size` bytes (at most kMaxJobBytes) may be handed over now: the jobs not yet
    // taken leave room for it.
    bool HasRoomFor(std::uint64_t size) const;
    // Hands a job over under `key`, which no job not yet taken has.
    void Submit(std::size_t key, Job job);
    // Waits until the job of `key` has ended, calling `pump` now and then (at least once), and
    // hands its outcome over; the job is gone afterwards. nullopt when there is no such job, or
    // it was dropped by Abort before it began.
    std::optional<Packed> Take(std::size_t key, const std::function<void()>& pump);
    // Forgets the job of `key`, if any: its outcome, once it has one, is thrown away.
    void Drop(std::size_t key);
    // Ends every job: the running ones at their next read of the source (they fail), the
    // waiting ones at once. No job may be handed over afterwards.
    void Abort();

private:
    enum class State { Waiting, Running, Ended };
    struct Entry {
        Job job;
        State state = State::Waiting;
        bool dropped = false;
        Packed packed;
    };

    // A worker's loop: the oldest waiting job, packed, until the pool stops.
    void Work();
    // Removes an entry, with its bytes; the lock is held.
    void Forget(std::map<std::size_t, Entry>::iterator at);

    ContainerFiles& m_files;
    std::size_t m_maxJobs;
    std::atomic<bool> m_abort{false}; // read by the workers' sources at every read
    mutable std::mutex m_lock;        // guards everything below
    std::condition_variable m_changed; // a job was handed over or ended, or the pool stops
    std::map<std::size_t, Entry> m_jobs; // every job not yet taken or forgotten
    std::deque<std::size_t> m_waiting;   // keys of the jobs no worker has begun, oldest first
    std::uint64_t m_bytes = 0;           // source bytes of m_jobs
    bool m_stopping = false;
    std::vector<std::thread> m_workers;  // last: they start once the rest is made
};

} // namespace halden
