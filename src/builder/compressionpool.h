// The build's containers compressed ahead of the steps that need them, one per core: worker
// threads, each with a container writer of its own, pack sources into containers in memory and,
// where the job names the container's file, write each beside that file under a new name for its
// step to put in place (a small one's bytes come back too, for the layout to bind from memory);
// a container an earlier build left for a job is first read through, and kept when it holds
// the source.
// Small sources go to the workers in batches, so a worker is woken once for many of them, and
// come back in batches: a worker wakes the build's thread only for the job it waits for, and
// what has ended by then is handed over with it under one lock. The batch a step waits for is
// begun first, then the largest full one, then the oldest: a large source begun last would keep
// one core busy while the others have nothing left. A worker shows nothing, lets no
// messages through and replaces no file: everything the build says or asks, and every file put in
// place, still happens on the build's thread, at the step of the line concerned, which puts the
// written container in place, adds the one held in memory (ZpkWriter::PackAddPacked), or leaves it
// unused, and its new file goes.
#pragma once

#include "containers/containerfiles.h"
#include "containers/keptcontainers.h"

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
    // Jobs handed over and not yet taken or dropped, at most, per worker: enough that the
    // memory bound, not the count, limits how far ahead of a slow step the workers run.
    static constexpr std::size_t kJobsPerWorker = 256;
    // Source bytes of those jobs together, at most: it bounds what the containers not yet taken
    // come to, written beside their files or held in memory (imploded data is at most an eighth
    // larger than its source).
    static constexpr std::uint64_t kMaxBytes = 256ull << 20;
    // A larger source is left to its step, which compresses it as a build on one core does.
    static constexpr std::uint64_t kMaxJobBytes = 32ull << 20;
    // A batch goes to the workers once its sources come to this many bytes or jobs, or at Flush.
    static constexpr std::uint64_t kBatchBytes = 256ull << 10;
    static constexpr std::size_t kBatchJobs = 32;

    // A source to pack: its Windows path, stored or imploded, and its size as the build's thread
    // found it. The worker's one open of it tells the facts its record is given.
    struct Job {
        std::string source;
        bool store = false;
        std::uint64_t size = 0; // bytes of the source
        // The container's file, when the worker is to write it (ReplacementFile::park), and
        // how it goes to disk; nothing is written for an empty one.
        std::string container;
        platform::Flush flush = platform::Flush::ToDisk;
        // A container of an earlier build at `container` whose record describes the source:
        // the worker first tests that record against the facts its open of the source tells,
        // and reads it to its last byte (ContainerHolds); one that still holds the source is left
        // as it is.
        // Otherwise the job packs the source (ThenPack), or leaves that to its step (Only: a
        // source too large for the pool, whose test holds no memory).
        enum class Check { None, ThenPack, Only };
        Check check = Check::None;
    };
    // A job's outcome: PackAddFile's result and, for PACK_OK, the container of the one file,
    // written beside the job's container file (`written`) or, where the job named none or it
    // could not be written, in memory (for PackAddPacked, whose writes then say what fails);
    // else the system's reason for the failure.
    struct Packed {
        int result = 0;
        std::unique_ptr<ReplacementFile> written;
        std::string container;
        std::error_code reason;
        // The facts its record was given, as the worker's open of the source told them.
        FileFacts facts;
        // A written container of at most KeptContainers::kMaxContainerBytes: its bytes and its
        // file's status as written, for the build to keep once it is in place.
        std::optional<KeptContainer> kept;
        // The job's container of an earlier build holds its source: nothing was packed.
        bool holds = false;
    };

    // `workers` threads (at least one) open sources through `files`, which must be safe to use
    // from several threads at once and must outlive the pool. They start with the first job: a
    // build that gives the pool none (one large file, on every core at its step) starts none.
    CompressionPool(ContainerFiles& files, int workers);
    // Aborts and waits for the workers.
    ~CompressionPool();
    CompressionPool(const CompressionPool&) = delete;
    CompressionPool& operator=(const CompressionPool&) = delete;

    // The number of threads to compress on: `workers`, or when it is 0 one per CPU the process
    // may run on (platform::usableCpuCount).
    static int WorkersFor(int workers);

    // A job of `size` bytes (at most kMaxJobBytes; 0 for Check::Only) may be handed over now:
    // the jobs not yet taken leave room for it.
    bool HasRoomFor(std::uint64_t size) const;
    // Hands a job over under `key`, which no job not yet taken has. It joins the batch being
    // gathered, which goes to the workers once full.
    void Submit(std::size_t key, Job job);
    // Hands the batch being gathered to the workers, full or not.
    void Flush();
    // Whether the job of `key` has ended having opened its source: it read all it reads of it,
    // a regular file it could open, before this call.
    bool EndedReading(std::size_t key) const;
    // Waits until the job of `key` has ended (a job still being gathered goes to the workers
    // first), calling `pump` now and then (at least once), and hands its outcome over; the job
    // is gone afterwards. nullopt when there is no such job, or it was dropped by Abort before
    // it began.
    std::optional<Packed> Take(std::size_t key, const std::function<void()>& pump);
    // Forgets the job of `key`, if any: its outcome, once it has one, is thrown away.
    void Drop(std::size_t key);
    // Ends every job: the running ones at their next read of the source (they fail), the
    // waiting ones at once. No job may be handed over afterwards.
    void Abort();
    // Aborts, waits until no job runs, and removes every container the workers wrote that no
    // step took: for a build that ends at once, with nothing of the program run after it.
    void Discard();

private:
    enum class State { Waiting, Running, Ended };
    struct Entry {
        Job job;
        State state = State::Waiting;
        bool dropped = false;
        Packed packed;
    };

    // A worker's loop: the jobs of the oldest waiting batch, packed in turn, until the pool
    // stops.
    void Work();
    // The bytes of memory a job's outcome may hold: its source's, unless it only tests.
    static std::uint64_t HeldBytes(const Job& job) { return job.check == Job::Check::Only ? 0 : job.size; }
    // Removes an entry, with its bytes; the lock is held.
    void Forget(std::map<std::size_t, Entry>::iterator at);
    // Moves every job that has ended to m_handed; the lock is held.
    void HandOverEnded();
    // Queues the batch being gathered, if any; the lock is held. True when one was queued: the
    // caller then wakes one worker.
    bool QueueGathered();

    ContainerFiles& m_files;
    int m_workerCount;
    std::size_t m_maxJobs;
    std::atomic<bool> m_abort{false}; // read by the workers' sources at every read
    mutable std::mutex m_lock;        // guards everything below
    std::condition_variable m_queued; // a batch was queued, or the pool stops: for the workers
    // The awaited job ended, or a job ended while Discard waits, or the pool aborts: for the
    // build's thread.
    std::condition_variable m_ended;
    std::map<std::size_t, Entry> m_jobs; // every job not yet handed over or forgotten
    std::vector<std::size_t> m_endedKeys;       // jobs of m_jobs that ended since the last hand-over
    std::optional<std::size_t> m_awaited;       // the job a Take waits for
    bool m_awaitingAll = false;                 // Discard waits for every running job
    std::vector<std::size_t> m_gathering;         // keys of the batch not yet queued
    std::uint64_t m_gatheringBytes = 0;           // their source bytes
    struct Batch {
        std::vector<std::size_t> keys;
        std::uint64_t bytes = 0; // of their sources
        bool awaited = false;    // a step waits for one of its jobs
    };
    std::deque<Batch> m_batches;         // queued batches no worker has begun, oldest first
    std::uint64_t m_bytes = 0;           // source bytes of m_jobs
    bool m_stopping = false;
    std::vector<std::thread> m_workers;  // started by the first Submit, on the build's thread
    // Ended jobs handed over to the build's thread, which alone touches these, without the lock;
    // their bytes and count still count against the bounds of HasRoomFor.
    std::map<std::size_t, Entry> m_handed;
    std::uint64_t m_handedBytes = 0;
};

} // namespace halden
