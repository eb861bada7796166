// The FILE: step: each STAGE_ZOLPAK tick handles the next script line that names files, taking
// its resource files (resourcefiles.cpp) and compressing a FILE: line's source into a container
// of its own under Temp, or taking the one the pool made ahead (compressahead.cpp).
#include "builder/buildpipeline.h"

#include "commands/fieldcheck.h"
#include "containers/containercheck.h"
#include "containers/zpkoutput.h"
#include "containers/zpksplitter.h"
#include "containers/zpkwriter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

using platform::MB_ICONERROR;
using platform::MB_ICONEXCLAMATION;
using platform::MB_OK;
using platform::MB_YESNO;
using platform::MessageBox;

// Lines scanned between two pumps.
constexpr int kScanPumpInterval = 101;

constexpr std::string_view kSourceChanged = "The file changed while it was compressed; build again once nothing writes it:";

// The container being written, refusing every write that would take it past `limit` bytes
// (none: no limit): a container the disks or packs can no longer hold is compressed no further.
class LimitedFile : public ContainerFile {
public:
    LimitedFile(ContainerFile& file, std::optional<std::uint64_t> limit) : m_file(file), m_limit(limit) {}
    platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
    {
        m_at.reset();
        return m_file.read(buffer, size);
    }
    platform::FileResult write(const void* data, std::size_t size) override
    {
        if (!m_limit)
            return m_file.write(data, size);
        if (!m_at) {
            const platform::FileValue<std::uint64_t> at = m_file.tell();
            if (!at)
                return {at.error};
            m_at = *at;
        }
        if (*m_at + size > *m_limit) {
            m_passed = true;
            return {std::make_error_code(std::errc::file_too_large)};
        }
        const platform::FileResult written = m_file.write(data, size);
        if (written)
            *m_at += size;
        else
            m_at.reset();
        return written;
    }
    platform::FileResult seek(std::uint64_t offset) override
    {
        const platform::FileResult placed = m_file.seek(offset);
        m_at = placed ? std::optional<std::uint64_t>(offset) : std::nullopt;
        return placed;
    }
    platform::FileResult seekEnd() override
    {
        m_at.reset();
        return m_file.seekEnd();
    }
    platform::FileValue<std::uint64_t> tell() override { return m_file.tell(); }
    platform::FileValue<std::uint64_t> size() override { return m_file.size(); }
    platform::FileResult truncate(std::uint64_t size) override
    {
        m_at.reset();
        return m_file.truncate(size);
    }
    // A write was refused for the limit.
    bool passedLimit() const { return m_passed; }

private:
    ContainerFile& m_file;
    std::optional<std::uint64_t> m_limit;
    std::optional<std::uint64_t> m_at; // the position, while it is known without asking
    bool m_passed = false;
};

} // namespace

BuildPipeline::FileLineWords::FileLineWords(const CScriptString& line)
    : temp(line.HasWord("temp")), copy(line.HasWord("compressed") || line.HasWord("self-extract")),
      store(line.HasWord("nozolpak")), nobind(line.HasWord("nobind"))
{
    line.GetArg(0, target, ':', ',');
    line.GetOption("From", from);
}

std::string BuildPipeline::WithoutLeadingBlanks(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string() : std::string(line.substr(start));
}

void BuildPipeline::ShowZolpakError(int id, std::string_view path, const std::error_code& reason)
{
    // The reason goes into the text itself: every sink shows it.
    std::string text = std::string(LoadString(id)) + "\r\n" + std::string(path);
    if (reason)
        text += "\r\n(" + reason.message() + ")";
    GiveUp({std::move(text), std::string(path), -1, reason}, LoadString(IDS_ZOLPAK_ERROR), MB_OK);
}

void BuildPipeline::ShowPackFailure(int result, const std::error_code& reason, std::string_view src,
                                    std::string_view out)
{
    switch (result) {
    case PACK_ERR_OPEN:
        ShowZolpakError(IDS_CANNOT_OPEN_FILE, src, reason);
        break;
    case PACK_ERR_READ:
        ShowZolpakError(IDS_READING_ERROR, src, reason);
        break;
    case PACK_ERR_WRITE:
        ShowZolpakError(IDS_WRITE_ERROR, out, reason);
        break;
    case PACK_ERR_TOO_LARGE:
        GiveUp({std::string(kTooLargeForContainer) + "\r\n" + std::string(src), std::string(src), -1, {}},
               LoadString(IDS_ZOLPAK_ERROR), MB_OK);
        break;
    default:
        ShowZolpakError(IDS_CONTAINER_INCOMPLETE, out);
        break;
    }
}

bool BuildPipeline::AskFileNotFound(std::string_view path)
{
    if (UnattendedWithoutWindow()) {
        ReportUnreadable(path, platform::canOpenForReading(path).error);
        return false;
    }
    return MessageBox(FormatString(IDS_FILE_NOT_FOUND_CONTINUE, path), "Warning", MB_YESNO | MB_ICONEXCLAMATION) ==
           platform::IDYES;
}

bool BuildPipeline::AskMissingFrom()
{
    // Nobody can answer: a build nobody watches never drops the files on its own, and its box
    // says No is the answer it takes.
    const unsigned noWhenUnattended = UnattendedWithoutWindow() ? platform::MB_DEFBUTTON2 : 0;
    const int answer = MessageBox(LoadString(IDS_MISSING_FROM_CONTINUE), "Warning",
                                  MB_YESNO | MB_ICONEXCLAMATION | noWhenUnattended);
    if (answer != platform::IDYES || UnattendedWithoutWindow())
        return false;
    m_askMissingFrom = 0;
    return true;
}

bool BuildPipeline::RefuseUnwritableName(std::string_view path)
{
    const std::optional<std::string> refusal = CheckScriptValue(path);
    if (!refusal)
        return false;
    GiveUp({std::string(LoadString(IDS_CANNOT_OPEN_FILE)) + "\r\n" + std::string(path) + "\r\n" + *refusal,
            std::string(path), -1, {}},
           LoadString(IDS_ZOLPAK_ERROR), MB_OK | MB_ICONERROR);
    Cancel();
    return true;
}

void BuildPipeline::ReportUnreadable(std::string_view path, const std::error_code& reason)
{
    // The reason goes into the text itself: every sink shows it, not only the headless one.
    std::string text = std::string(LoadString(IDS_CANNOT_OPEN_FILE)) + "\r\n" + std::string(path);
    if (reason)
        text += "\r\n(" + reason.message() + ")";
    GiveUp({std::move(text), std::string(path), -1, reason}, LoadString(IDS_ZOLPAK_ERROR), MB_OK | MB_ICONERROR);
}

void BuildPipeline::ZolpakNextFile(std::string& line)
{
    m_busy = 1;
    if (m_stop) {
        m_busy = 0;
        Cancel();
        return;
    }
    if (m_tickCount == 0) {
        const CScriptString temp(m_buildDir + "Temp");
        // What builds of an earlier start of the system left unflushed may have been cut short
        // by a crash since: none of it is taken again.
        if (temp.Exists() &&
            (m_request.rebuild || platform::folderStartMark(temp) == platform::StartMark::EarlierStart))
            DeleteBuildFiles(temp + "\\*.*", m_lines, m_sourceFolder);
        else
            platform::makeFolder(temp);
        // A folder that cannot carry the mark gets every container on disk as it is finished.
        m_flush = platform::markFolderWithThisStart(temp) ? platform::Flush::No : platform::Flush::ToDisk;
        if (m_copyBitmap)
            CopySetupBitmap();
        m_scanPosition = 0;
        m_inRegistryBlock = false;
        if (const int workers = CompressionPool::WorkersFor(m_request.compressWorkers); workers > 1)
            m_pool = std::make_unique<CompressionPool>(m_files, workers);
        m_aheadPosition = 0;
        m_aheadInRegistryBlock = false;
    }
    ++m_tickCount;
    CompressAhead();

    PackedFiles kind = PackedFiles::Nothing;
    std::ptrdiff_t found = -1;
    for (int scanned = 1; m_scanPosition >= 0 && m_scanPosition < static_cast<std::ptrdiff_t>(m_lines.size());
         ++scanned) {
        if (scanned % kScanPumpInterval == 0)
            PumpMessages();
        const std::string trimmed = WithoutLeadingBlanks(m_lines[static_cast<std::size_t>(m_scanPosition)]);
        kind = ClassifyLine(trimmed);
        if (kind != PackedFiles::Nothing) {
            found = m_scanPosition;
            break;
        }
        if (platform::startsWithNoCase(trimmed, "UNINSTALL"))
            m_removerSeen = 1;
        ++m_scanPosition;
    }
    m_scanPosition = found < 0 ? -1 : found + 1;

    if (found >= 0) {
        const auto index = static_cast<std::size_t>(found);
        line = WithoutLeadingBlanks(m_lines[index]);
        TakeLineResources(index, line, kind);
        if (kind == PackedFiles::FileLine) {
            // A build told to stop compresses nothing more.
            if (!m_stop)
                ZolpakFileLine(index, line);
            DropAhead(index);
        }
    }
    m_busy = 0;
    if (m_scanPosition < 0) {
        m_stage = STAGE_EXTRAS;
        m_pool.reset();
    }
}

void BuildPipeline::ZolpakFileLine(std::size_t index, const std::string& text)
{
    const CScriptString line(text);
    const FileLineWords words(line);
    const std::string& from = words.from;
    if (words.temp) {
        m_extraFiles.push_back(SourcePath(from));
        return;
    }
    if (words.target.empty() || words.target.back() == '\\')
        return;
    const std::string out = TempFolder() + GetFileNameExt(words.target);
    if (RefuseUnwritableName(from))
        return;
    const std::string src = SourcePath(from);

    // One open says whether the source can be read, and how it is before its bytes are read. A
    // source whose job opened and read it, unchanged since the pool was given it, could be
    // read: a look at it says as much.
    const platform::FileValue<platform::FileStatus> readable = [&]() -> platform::FileValue<platform::FileStatus> {
        if (const auto ahead = m_ahead.find(index); ahead != m_ahead.end() && ahead->second.src == src) {
            // Asked first: the looks come after.
            ahead->second.endedBeforeLook = m_pool->EndedReading(index);
            if (const std::optional<platform::FileStatus> now =
                    ahead->second.endedBeforeLook ? platform::fileStatus(src) : std::nullopt;
                now && ahead->second.stillAsBefore(*now))
                return *now;
        }
        return platform::readableStatus(src);
    }();
    if (!readable && !CScriptString(src).Exists()) {
        const bool namesSource = line.FindNoCase("source=") >= 0;
        bool goOn = true;
        if (!namesSource && m_askMissingFrom && src.empty()) {
            goOn = AskMissingFrom();
        } else if (!namesSource && !src.empty()) {
            goOn = AskFileNotFound(src);
        }
        if (!goOn) {
            Cancel();
            return;
        }
        // The line is left out of this build: a container of an earlier one must not ship.
        DropStaleContainer(out, src);
        return;
    }
    // Nothing on this host holds a file against reading: a source that cannot be opened is a
    // folder, a pipe or a device, or one the system refuses, and the message says which.
    if (!readable) {
        ReportUnreadable(src, readable.error);
        Cancel();
        return;
    }
    if (!words.copy && words.nobind) {
        // The layouts take such a file from its source; nothing of it belongs in Temp.
        DropStaleContainer(out, src);
        return;
    }
    std::optional<platform::FileStatus> before = *readable;
    if (!m_request.rebuild) {
        if (UpToDate(index, src, out, words.copy, words.store)) {
            if (const std::optional<platform::FileStatus> status = platform::fileStatus(src))
                m_compressed[from] = {*status, std::nullopt};
            ShowZolpakStatus(src, out);
            return;
        }
        // Cancel was pressed while the pool tested the kept container: nothing more is written.
        if (m_stop)
            return;
        // The up-to-date test has looked at the source meanwhile: its bytes are read as it is now.
        before = platform::fileStatus(src);
    }
    if (words.copy) {
        // A source that is the output itself is its own copy.
        if (const platform::FileResult copied = CopyFileKeepTime(src, out); !copied) {
            ShowZolpakError(IDS_WRITE_ERROR, out, copied.error);
            Cancel();
        } else if (!SameSource(src, before)) {
            DropStaleContainer(out, src);
            GiveUpChangedSource(src);
        } else {
            m_compressed[from] = {*before, std::nullopt};
        }
        return;
    }
    PackFileLine(index, from, out, words.store, before);
}

bool BuildPipeline::SameSource(const std::string& src, const std::optional<platform::FileStatus>& before,
                               const AheadJob* job)
{
    // For a job that had ended before the step's first look, every look the step took, `before`
    // among them, came after the job's reads, and MadeAhead found it as it was at the offer.
    if (job && job->endedBeforeLook)
        return true;
    const std::optional<platform::FileStatus> after = platform::fileStatus(src);
    return before && after && before->size == after->size && before->modified == after->modified;
}

void BuildPipeline::GiveUpChangedSource(const std::string& src)
{
    GiveUp({std::string(kSourceChanged) + "\r\n" + src, src, -1, {}}, LoadString(IDS_ZOLPAK_ERROR), MB_OK | MB_ICONERROR);
    Cancel();
}

bool BuildPipeline::UpToDate(std::size_t index, const std::string& src, const std::string& out, bool copy, bool store)
{
    const CScriptString source(src);
    if (!CScriptString(out).Exists() || source.CompareFileTimes(out) > 0)
        return false;
    if (copy)
        return source.CompareFileTimes(out) == 0 && source.GetFileLen() == CScriptString(out).GetFileLen();
    if (const std::optional<bool> tested = TestedAhead(index, src, store))
        return *tested;
    return ContainerHolds(m_files, out, src, source.GetFileLen(), m_files.facts(src), store, ContainerLook::Data);
}

void BuildPipeline::PackFileLine(std::size_t index, const std::string& from, const std::string& out, bool store,
                                 const std::optional<platform::FileStatus>& before)
{
    const std::string src = SourcePath(from);
    // Creating the container would empty the source it is to hold.
    if (platform::sameFile(src, out)) {
        ShowZolpakError(IDS_OUTPUT_NAME_INVALID, out);
        Cancel();
        return;
    }
    ZpkWriter& writer = Writer();
    // A container made ahead is taken first; one its worker wrote only takes its place. (No
    // other line names a container of this name in any case: the script's checks refuse that.)
    std::optional<CompressionPool::Packed> packed;
    std::optional<AheadJob> ahead = MadeAhead(index, src, store, before);
    if (ahead) {
        ShowZolpakStatus(src, out);
        m_containerInWork = out;
        // Taken already when the pool tested the container kept for the line first.
        packed = ahead->taken ? std::move(ahead->taken) : TakeAhead(index, writer);
        if (packed && packed->written && !writer.PackGetAbort()) {
            PlaceWritten(from, src, out, *packed, before, *ahead);
            return;
        }
    }
    ZpkOutput output(m_files, writer);
    if (const platform::FileResult begun = output.Begin(out); !begun) {
        m_containerInWork.clear();
        ShowZolpakError(IDS_OUTPUT_NAME_INVALID, out, begun.error);
        Cancel();
        return;
    }
    if (!ahead)
        ShowZolpakStatus(src, out);
    m_containerInWork = out;
    std::error_code reason;
    LimitedFile limited(output.file(), m_largestContainer);
    const int added = ahead ? AddTaken(limited, writer, packed, reason) : AddSource(limited, writer, src, store, reason);
    if (limited.passedLimit()) {
        // What it wrote goes: it could never be split over the disks or packs.
        output.Discard();
        m_containerInWork.clear();
        GiveUp({SplitSizeTooSmall(out), out, -1, {}}, ProgramTitle(), MB_OK | MB_ICONEXCLAMATION);
        Cancel();
        return;
    }
    if (added == PACK_OK && !writer.PackGetAbort() && !SameSource(src, before, ahead ? &*ahead : nullptr)) {
        // The container would hold bytes that are neither the file's old nor its new ones.
        output.Discard();
        m_containerInWork.clear();
        GiveUpChangedSource(src);
        return;
    }
    bool cancelled = false;
    const int result = EndContainer(output, writer, added, reason, src, cancelled);
    if (result == PACK_OK && !cancelled)
        m_compressed[from] = {*before, ahead && packed ? std::optional<FileFacts>(packed->facts) : std::nullopt};
    if (result != PACK_OK) {
        Cancel();
    } else if (cancelled) {
        m_cancelPressed = 1;
        m_stop = 1;
    }
}

int BuildPipeline::AddSource(ContainerFile& out, ZpkWriter& writer, const std::string& src, bool store,
                             std::error_code& reason)
{
    const int added = writer.PackAddFile(out, src, "", store);
    reason = writer.reason();
    return added;
}

void BuildPipeline::ShowZolpakStatus(const std::string& src, const std::string& out)
{
    m_host.SetCaption(LoadString(IDS_ZOLPAKING));
    m_host.SetStatus(StatusLine::First, std::string(LoadString(IDS_ZOLPAK_FROM)) + CScriptString(src).AbbreviatePath(35));
    m_host.SetStatus(StatusLine::Second, std::string(LoadString(IDS_ZOLPAK_TO)) + CScriptString(out).AbbreviatePath(35));
}

int BuildPipeline::EndContainer(ZpkOutput& output, ZpkWriter& writer, int result, std::error_code reason,
                                const std::string& src, bool& cancelled)
{
    cancelled = result == PACK_OK && writer.PackGetAbort();
    if (result != PACK_OK || cancelled) {
        output.Discard();
    } else if (const platform::FileResult finished = output.Finish(m_flush); !finished) {
        result = PACK_ERR_WRITE;
        reason = finished.error;
    }
    const std::string out = m_containerInWork;
    m_containerInWork.clear();
    if (result != PACK_OK)
        ShowPackFailure(result, reason, src, out);
    return result;
}

ZpkWriter& BuildPipeline::Writer()
{
    if (!m_writer)
        m_writer = std::make_unique<ZpkWriter>(m_files, [this] { PumpMessages(); }, m_packAbort);
    return *m_writer;
}

void BuildPipeline::DropStaleContainer(const std::string& out, const std::string& src)
{
    if (CScriptString(out).Exists() && !platform::sameFile(out, src))
        platform::deleteFile(out);
}

} // namespace halden
