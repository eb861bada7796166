// Compressing ahead: the FILE: lines after the step's one are handed to the compression pool as
// far as it has room, and each step takes what the pool made of its line (or the test of the
// container an earlier build kept) when the source is still as it was offered.
#include "builder/buildpipeline.h"

#include "commands/fieldcheck.h"
#include "containers/containercheck.h"
#include "containers/zpkformat.h"
#include "containers/zpkwriter.h"
#include "platform/filesystem.h"
#include "script/scriptstring.h"

namespace halden {

bool BuildPipeline::AheadJob::stillAsBefore(const platform::FileStatus& now) const
{
    return before.size == now.size && before.modified == now.modified && before.attributes == now.attributes &&
           before.isFolder == now.isFolder;
}

std::optional<bool> BuildPipeline::TestedAhead(std::size_t index, const std::string& src, bool store)
{
    using Check = CompressionPool::Job::Check;
    const auto ahead = m_ahead.find(index);
    if (ahead == m_ahead.end() || ahead->second.check == Check::None || ahead->second.src != src ||
        ahead->second.store != store)
        return std::nullopt;
    // The pool tested the source as it was offered, before and after its reads: one changed
    // since is tested here.
    const auto unchanged = [&] {
        const std::optional<platform::FileStatus> now = platform::fileStatus(src);
        return now && ahead->second.stillAsBefore(*now);
    };
    if (!unchanged()) {
        DropAhead(index);
        return std::nullopt;
    }
    AheadJob& job = ahead->second;
    job.taken = TakeAhead(index, Writer());
    // Dropped by a Cancel before it began: the build ends without it.
    if (!job.taken) {
        m_ahead.erase(ahead);
        return false;
    }
    const bool holds = job.taken->holds;
    if (holds && !unchanged()) {
        m_ahead.erase(ahead);
        return std::nullopt;
    }
    // Nothing was packed: the step packs the source itself.
    if (holds || job.check == Check::Only)
        m_ahead.erase(ahead);
    return holds;
}

void BuildPipeline::PlaceWritten(const std::string& from, const std::string& src, const std::string& out,
                                 CompressionPool::Packed& packed, const std::optional<platform::FileStatus>& before,
                                 const AheadJob& job)
{
    if (!SameSource(src, before, &job)) {
        // The container would hold bytes that are neither the file's old nor its new ones; the
        // new file goes with the job's outcome.
        m_containerInWork.clear();
        GiveUpChangedSource(src);
        return;
    }
    const platform::FileResult placed = packed.written->commit(m_flush);
    m_containerInWork.clear();
    if (!placed) {
        ShowPackFailure(PACK_ERR_WRITE, placed.error, src, out);
        Cancel();
        return;
    }
    if (packed.kept)
        m_files.Keep(out, std::move(*packed.kept));
    m_compressed[from] = {*before, packed.facts};
}

std::optional<BuildPipeline::AheadJob> BuildPipeline::MadeAhead(std::size_t index, const std::string& src, bool store,
                                                                const std::optional<platform::FileStatus>& now)
{
    const auto ahead = m_ahead.find(index);
    if (ahead == m_ahead.end() || ahead->second.src != src || ahead->second.store != store || !now ||
        !ahead->second.stillAsBefore(*now)) {
        // Nothing made ahead, or made of another source or of the file as it was before.
        DropAhead(index);
        return std::nullopt;
    }
    AheadJob job = std::move(ahead->second);
    m_ahead.erase(ahead);
    return job;
}

std::optional<CompressionPool::Packed> BuildPipeline::TakeAhead(std::size_t index, ZpkWriter& writer)
{
    // As PackAddFile does: a Cancel while the container is made ahead is one during this addition.
    writer.PackSetAbort(0);
    std::optional<CompressionPool::Packed> packed = m_pool->Take(index, [this] { PumpMessages(); });
    if (!packed) // dropped by a Cancel before it began
        writer.PackSetAbort(1);
    return packed;
}

int BuildPipeline::AddTaken(ContainerFile& out, ZpkWriter& writer, const std::optional<CompressionPool::Packed>& packed,
                            std::error_code& reason)
{
    if (writer.PackGetAbort())
        return PACK_OK;
    if (packed->result != PACK_OK) {
        reason = packed->reason;
        return packed->result;
    }
    const int added = writer.PackAddPacked(out, packed->container);
    reason = writer.reason();
    return added;
}

void BuildPipeline::CompressAhead()
{
    if (!m_pool || m_stop)
        return;
    if (static_cast<std::ptrdiff_t>(m_aheadPosition) < m_scanPosition) {
        m_aheadPosition = static_cast<std::size_t>(m_scanPosition);
        m_aheadInRegistryBlock = m_inRegistryBlock;
    }
    for (; m_aheadPosition < m_lines.size(); ++m_aheadPosition) {
        const std::string line = WithoutLeadingBlanks(m_lines[m_aheadPosition]);
        if (ClassifyLine(line, m_aheadInRegistryBlock) == PackedFiles::FileLine && !OfferAhead(m_aheadPosition, line))
            break; // offered again next time: a FILE: line leaves the registry-block flag alone
    }
    m_pool->Flush();
}

bool BuildPipeline::OfferAhead(std::size_t index, const std::string& text)
{
    // The step's own tests, without their messages: a line it would not compress is not offered.
    const FileLineWords words{CScriptString(text)};
    if (words.temp || words.target.empty() || words.target.back() == '\\' || CheckScriptValue(words.from) ||
        words.copy || words.nobind)
        return true;
    // A pool without room for another job takes none of any size: the line is offered again
    // without a look at its source meanwhile.
    if (!m_pool->HasRoomFor(0))
        return false;
    const std::string src = SourcePath(words.from);
    const std::string out = TempFolder() + GetFileNameExt(words.target);
    const bool store = words.store;
    // One look tells its size. The worker's open tells whether it can be read, and its facts; a
    // folder is never one to open.
    const std::optional<platform::FileStatus> status = m_files.status(src);
    if (!status || status->isFolder)
        return true;
    // A container of an earlier build may be kept: a source too large for the pool to pack
    // is still tested there.
    const bool mayKeep =
        !m_request.rebuild && CScriptString(out).Exists() && CScriptString(src).CompareFileTimes(out) <= 0;
    const bool large = status->size > CompressionPool::kMaxJobBytes;
    if (large && !mayKeep)
        return true;
    // A container that might pass the largest the disks or packs can take is left to its step,
    // which stops compressing it there.
    if (m_largestContainer && kZpkFirstDataOffset + MaxImplodedSize(status->size) > *m_largestContainer)
        return true;
    // The line is offered again once there is room.
    if (!m_pool->HasRoomFor(large ? 0 : status->size))
        return false;
    if (platform::sameFile(src, out))
        return true;
    using Check = CompressionPool::Job::Check;
    // A container whose record describes the source is likely kept: the worker tests it first.
    const bool likelyKept =
        mayKeep && ContainerHolds(m_files, out, src, status->size, m_files.facts(src), store, ContainerLook::Record);
    if (large && !likelyKept)
        return true;
    const Check check = !likelyKept ? Check::None : large ? Check::Only : Check::ThenPack;
    m_ahead[index] = {src, store, *status, false, check, std::nullopt};
    m_pool->Submit(index, {src, store, status->size, out, m_flush, check});
    return true;
}

void BuildPipeline::DropAhead(std::size_t index)
{
    if (m_ahead.erase(index) > 0)
        m_pool->Drop(index);
}

} // namespace halden
