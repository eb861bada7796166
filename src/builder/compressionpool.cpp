// The workers of the compression pool, the files they see and the memory they pack into.
#include "builder/compressionpool.h"

#include "containers/containercheck.h"
#include "containers/zpkformat.h"
#include "containers/zpkwriter.h"
#include "platform/cpucount.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace halden {

namespace {

// How long a Take waits between two pumps.
constexpr std::chrono::milliseconds kPumpPeriod{10};

// A source as a worker reads it: every read fails once the pool is aborted, so a Cancel ends
// a stored copy as promptly as an imploded one.
class AbortableFile : public ContainerFileFilter {
public:
    AbortableFile(std::unique_ptr<ContainerFile> file, const std::atomic<bool>& abort)
        : ContainerFileFilter(std::move(file)), m_abort(abort)
    {
    }
    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        if (m_abort.load(std::memory_order_relaxed))
            return {std::make_error_code(std::errc::operation_canceled)};
        return ContainerFileFilter::read(buffer, size);
    }
    // The facts its open told are the worker's files' (WorkerFiles::facts), read once.
    std::optional<FileFacts> facts() override { return std::nullopt; }

private:
    const std::atomic<bool>& m_abort;
};

// The files a worker's writer reaches: the build's, read through AbortableFile, with the facts
// of the source as the worker's one open of it told them. The writer creates nothing here.
class WorkerFiles : public ContainerFiles {
public:
    WorkerFiles(ContainerFiles& files, const std::atomic<bool>& abort) : m_files(files), m_abort(abort) {}
    // The facts of the source opened last, for the build to describe the bytes it took.
    const FileFacts& told() const { return m_facts; }

    Opened<ContainerFile> openRead(std::string_view path) override
    {
        m_facts = {};
        Opened<ContainerFile> file = m_files.openRead(path);
        if (!file)
            return file;
        const std::optional<FileFacts> told = (*file)->facts();
        m_facts = told ? *told : m_files.facts(path);
        return std::make_unique<AbortableFile>(*std::move(file), m_abort);
    }
    // The workers only read: nothing they see is theirs to write or delete.
    Opened<ContainerFile> create(std::string_view) override { return kRefused; }
    Opened<ContainerFile> openReadWrite(std::string_view) override { return kRefused; }
    Opened<ReplacementFile> replace(std::string_view) override { return kRefused; }
    platform::FileResult remove(std::string_view) override { return {kRefused}; }
    FileFacts facts(std::string_view) override { return m_facts; }
    std::optional<platform::FileStatus> status(std::string_view path) override { return m_files.status(path); }

private:
    static inline const std::error_code kRefused = std::make_error_code(std::errc::operation_not_permitted);

    ContainerFiles& m_files;
    const std::atomic<bool>& m_abort;
    FileFacts m_facts;
};

// A container in memory: the bytes a writer writes, at one position.
class MemoryFile : public ContainerFile {
public:
    std::string& bytes() { return m_bytes; }

    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        const std::size_t got = m_at < m_bytes.size() ? std::min(size, m_bytes.size() - m_at) : 0;
        std::memcpy(buffer, m_bytes.data() + m_at, got);
        m_at += got;
        return {got};
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        if (m_at > m_bytes.size())
            m_bytes.resize(m_at);
        m_bytes.replace(m_at, std::min(size, m_bytes.size() - m_at), static_cast<const char*>(data), size);
        m_at += size;
        return {};
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        m_at = static_cast<std::size_t>(offset);
        return {};
    }
    platform::FileResult seekEnd() override
    {
        m_at = m_bytes.size();
        return {};
    }
    platform::FileValue<std::uint64_t> tell() override { return {m_at}; }
    platform::FileValue<std::uint64_t> size() override { return {m_bytes.size()}; }
    platform::FileResult truncate(std::uint64_t size) override
    {
        m_bytes.resize(std::min<std::uint64_t>(size, m_bytes.size()));
        return {};
    }

private:
    std::string m_bytes;
    std::size_t m_at = 0;
};

// The container of a finished job written beside the job's container file and parked for its
// step, and a small one's status as written (`status`, else left alone); nullptr when any of it
// failed: the step then writes the container itself, and its writes say what fails, as they do
// on one core.
std::unique_ptr<ReplacementFile> writtenBeside(ContainerFiles& files, ZpkWriter& writer, MemoryFile& container,
                                               const CompressionPool::Job& job,
                                               std::optional<platform::FileStatus>& status)
{
    if (!writer.PackArchiveFinish(container))
        return nullptr;
    std::unique_ptr<ReplacementFile> file = *files.replace(job.container);
    const std::string& bytes = container.bytes();
    if (!file || !file->write(bytes.data(), bytes.size()))
        return nullptr;
    if (bytes.size() <= KeptContainers::kMaxContainerBytes)
        status = file->status();
    if (!file->park(job.flush))
        return nullptr;
    return file;
}

// The job's source packed by `writer` into a container of its own, written beside the job's
// container file through `files` where it names one.
CompressionPool::Packed packJob(ContainerFiles& files, ZpkWriter& writer, const CompressionPool::Job& job)
{
    MemoryFile container;
    // Room for the stream an incompressible source grows into, taken once.
    container.bytes().reserve(static_cast<std::size_t>(kZpkFirstDataOffset + job.size + job.size / 8 + 64));
    CompressionPool::Packed packed;
    packed.result = writer.PackArchiveBegin(container) ? writer.PackAddFile(container, job.source, "", job.store)
                                                       : PACK_ERR_WRITE;
    std::optional<platform::FileStatus> written;
    if (packed.result != PACK_OK)
        packed.reason = writer.reason();
    else if (job.container.empty() || !(packed.written = writtenBeside(files, writer, container, job, written)))
        packed.container = std::move(container.bytes());
    else if (written) // a copy of its own size: the room reserved follows the source's size
        packed.kept = KeptContainer{std::string(container.bytes()), *written};
    return packed;
}

} // namespace

CompressionPool::CompressionPool(ContainerFiles& files, int workers)
    : m_files(files), m_workerCount(std::max(workers, 1)),
      m_maxJobs(kJobsPerWorker * static_cast<std::size_t>(m_workerCount))
{
}

CompressionPool::~CompressionPool()
{
    Abort();
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

int CompressionPool::WorkersFor(int workers)
{
    return workers > 0 ? workers : static_cast<int>(platform::usableCpuCount());
}

bool CompressionPool::HasRoomFor(std::uint64_t size) const
{
    const std::lock_guard lock(m_lock);
    return m_jobs.size() + m_handed.size() < m_maxJobs && m_bytes + m_handedBytes + size <= kMaxBytes;
}

void CompressionPool::Submit(std::size_t key, Job job)
{
    if (m_workers.empty())
        for (int i = 0; i < m_workerCount; ++i)
            m_workers.emplace_back([this] { Work(); });
    bool queued = false;
    {
        const std::lock_guard lock(m_lock);
        m_bytes += HeldBytes(job);
        m_gatheringBytes += job.size;
        m_jobs[key].job = std::move(job);
        m_gathering.push_back(key);
        if (m_gatheringBytes >= kBatchBytes || m_gathering.size() >= kBatchJobs)
            queued = QueueGathered();
    }
    if (queued)
        m_queued.notify_one();
}

void CompressionPool::Flush()
{
    bool queued = false;
    {
        const std::lock_guard lock(m_lock);
        queued = QueueGathered();
    }
    if (queued)
        m_queued.notify_one();
}

bool CompressionPool::QueueGathered()
{
    if (m_gathering.empty())
        return false;
    m_batches.push_back({std::move(m_gathering), m_gatheringBytes});
    m_gathering.clear();
    m_gatheringBytes = 0;
    return true;
}

bool CompressionPool::EndedReading(std::size_t key) const
{
    if (const auto handed = m_handed.find(key); handed != m_handed.end())
        return handed->second.packed.result != PACK_ERR_OPEN;
    const std::lock_guard lock(m_lock);
    const auto at = m_jobs.find(key);
    return at != m_jobs.end() && at->second.state == State::Ended && at->second.packed.result != PACK_ERR_OPEN;
}

void CompressionPool::HandOverEnded()
{
    for (const std::size_t key : m_endedKeys) {
        // Dropped since, or handed over again under the same key and not ended yet.
        const auto at = m_jobs.find(key);
        if (at == m_jobs.end() || at->second.state != State::Ended)
            continue;
        m_bytes -= HeldBytes(at->second.job);
        m_handedBytes += HeldBytes(at->second.job);
        m_handed.insert_or_assign(key, std::move(at->second));
        m_jobs.erase(at);
    }
    m_endedKeys.clear();
}

std::optional<CompressionPool::Packed> CompressionPool::Take(std::size_t key, const std::function<void()>& pump)
{
    const auto takeHanded = [this](std::map<std::size_t, Entry>::iterator at) {
        Packed packed = std::move(at->second.packed);
        m_handedBytes -= HeldBytes(at->second.job);
        m_handed.erase(at);
        return packed;
    };
    if (const auto handed = m_handed.find(key); handed != m_handed.end())
        return takeHanded(handed);
    std::unique_lock lock(m_lock);
    // The job may still be gathered: nobody would begin it otherwise.
    if (std::find(m_gathering.begin(), m_gathering.end(), key) != m_gathering.end() && QueueGathered()) {
        lock.unlock();
        m_queued.notify_one();
        lock.lock();
    }
    // Its batch, not begun yet, goes before the others.
    if (const auto at = m_jobs.find(key); at != m_jobs.end() && at->second.state == State::Waiting)
        for (Batch& batch : m_batches)
            if (std::find(batch.keys.begin(), batch.keys.end(), key) != batch.keys.end())
                batch.awaited = true;
    m_awaited = key;
    for (;;) {
        HandOverEnded();
        if (const auto handed = m_handed.find(key); handed != m_handed.end()) {
            m_awaited.reset();
            return takeHanded(handed);
        }
        if (!m_jobs.contains(key)) {
            m_awaited.reset();
            return std::nullopt;
        }
        // The pump may press Cancel, which aborts the pool and so ends the job.
        lock.unlock();
        pump();
        lock.lock();
        m_ended.wait_for(lock, kPumpPeriod, [&] {
            const auto now = m_jobs.find(key);
            return now == m_jobs.end() || now->second.state == State::Ended;
        });
    }
}

void CompressionPool::Drop(std::size_t key)
{
    if (const auto handed = m_handed.find(key); handed != m_handed.end()) {
        m_handedBytes -= HeldBytes(handed->second.job);
        m_handed.erase(handed);
        return;
    }
    const std::lock_guard lock(m_lock);
    const auto at = m_jobs.find(key);
    if (at == m_jobs.end())
        return;
    if (at->second.state == State::Running) {
        at->second.dropped = true;
        return;
    }
    // A waiting job's key stays in its queued batch: the worker passes over it.
    if (at->second.state == State::Waiting && std::erase(m_gathering, key) > 0)
        m_gatheringBytes -= std::min(m_gatheringBytes, at->second.job.size);
    Forget(at);
}

void CompressionPool::Abort()
{
    m_abort = true;
    {
        const std::lock_guard lock(m_lock);
        for (auto at = m_jobs.begin(); at != m_jobs.end();) {
            const auto next = std::next(at);
            if (at->second.state == State::Waiting)
                Forget(at);
            at = next;
        }
        m_gathering.clear();
        m_gatheringBytes = 0;
        m_batches.clear();
    }
    m_queued.notify_all();
    m_ended.notify_all();
}

void CompressionPool::Discard()
{
    Abort();
    std::unique_lock lock(m_lock);
    m_awaitingAll = true;
    m_ended.wait(lock, [this] {
        return std::none_of(m_jobs.begin(), m_jobs.end(),
                            [](const auto& job) { return job.second.state == State::Running; });
    });
    m_awaitingAll = false;
    for (auto& [key, entry] : m_jobs)
        entry.packed.written.reset();
    for (auto& [key, entry] : m_handed)
        entry.packed.written.reset();
}

void CompressionPool::Forget(std::map<std::size_t, Entry>::iterator at)
{
    m_bytes -= HeldBytes(at->second.job);
    m_jobs.erase(at);
}

void CompressionPool::Work()
{
    WorkerFiles files(m_files, m_abort);
    int abortFlag = 0; // this writer's own: the pool's abort reaches it through failed reads
    // The pool's workers fill the cores already; the files too large for the pool keep the
    // main writer's threads.
    ZpkWriter writer(files, [] {}, abortFlag, 1);
    std::unique_lock lock(m_lock);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stopping || !m_batches.empty(); });
        if (m_stopping)
            return;
        // The batch a step waits for goes first, then the largest full one, then the oldest.
        auto next = std::find_if(m_batches.begin(), m_batches.end(), [](const Batch& each) { return each.awaited; });
        if (next == m_batches.end()) {
            next = m_batches.begin();
            for (auto at = m_batches.begin(); at != m_batches.end(); ++at)
                if (at->bytes >= kBatchBytes && at->bytes > (next->bytes >= kBatchBytes ? next->bytes : 0))
                    next = at;
        }
        const std::vector<std::size_t> batch = std::move(next->keys);
        m_batches.erase(next);
        for (const std::size_t key : batch) {
            // Dropped, or dropped and handed over again under the same key, since it was queued.
            const auto at = m_jobs.find(key);
            if (at == m_jobs.end() || at->second.state != State::Waiting)
                continue;
            Entry& entry = at->second;
            entry.state = State::Running;
            const Job job = entry.job;
            lock.unlock();

            Packed packed;
            if (job.check != Job::Check::None) {
                // The kept record is tested against the facts this worker's own open of the
                // source tells, as a packed one would be given them.
                const bool opened = static_cast<bool>(files.openRead(job.source));
                packed.facts = files.told();
                packed.holds = opened && ContainerHolds(files, job.container, job.source, job.size, packed.facts,
                                                        job.store, ContainerLook::Data);
                if (!opened)
                    packed.result = PACK_ERR_OPEN;
            }
            if (!packed.holds && job.check != Job::Check::Only) {
                packed = packJob(m_files, writer, job);
                packed.facts = files.told();
            }

            lock.lock();
            // Entries never move in the map: `entry` is still this job's.
            if (entry.dropped) {
                Forget(m_jobs.find(key));
            } else {
                entry.packed = std::move(packed);
                entry.state = State::Ended;
                m_endedKeys.push_back(key);
            }
            // Only the build's thread waits, and only for its one job or for all: it is not woken
            // for the others, which it takes with the one it waits for.
            if (m_awaitingAll || m_awaited == key)
                m_ended.notify_one();
        }
    }
}

} // namespace halden
