// Reading containers back and cutting them into split parts.
#include "containers/zpksplitter.h"

#include "containers/partname.h"
#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <string>
#include <vector>

std::int64_t GetContainerOriginalSize(halden::ContainerFiles& files, std::string_view path, std::int64_t fallback)
{
    halden::ZpkReader reader;
    if (reader.Open(files, path) != halden::ZpkReadResult::Ok)
        return fallback;
    return reader.OriginalSize().value_or(fallback);
}

namespace halden {

namespace {

// A part must hold its header and one record with room to spare, or the parts never end.
constexpr auto kSmallestPart = static_cast<std::int64_t>(kZpkFirstDataOffset);

} // namespace

std::string SplitSizeTooSmall(std::string_view path)
{
    // Ours: the refused capacities have no text of their own in the string table.
    return "Disk or pack size too small to split file\r\n" + std::string(path) + "\r\nA container is split into at most " +
           std::to_string(kMaxSplitParts) + " parts.";
}

std::uint64_t LargestSplittable(std::int64_t first, std::int64_t later)
{
    if (first <= kSmallestPart || later <= kSmallestPart)
        return 0;
    // The container's header once, then what each part holds after its own copy of it.
    const auto header = static_cast<std::int64_t>(kZpkHeaderSize);
    return static_cast<std::uint64_t>(first + (kMaxSplitParts - 1) * (later - header));
}

ZpkSplitter::ZpkSplitter(ContainerFiles& files) : m_files(files) {}

void ZpkSplitter::message(std::string_view text) const
{
    // As the framework's own boxes: OK, the program's title and the exclamation icon.
    platform::MessageBox(text, ProgramTitle(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void ZpkSplitter::message(int id, const std::error_code& reason) const
{
    std::string text(LoadString(id));
    if ((id == IDS_WRITE_ERROR || id == IDS_CANNOT_CREATE_OUTPUT) && reason)
        text += "\r\n" + m_partPath + "\r\n(" + reason.message() + ")";
    message(text);
}

int ZpkSplitter::SplitContainer(std::string_view path, std::int64_t first, std::int64_t later, std::uint64_t* lastSize)
{
    const std::vector<Part> parts = PlanSplit(path, first, later);
    if (parts.empty())
        return 0;
    // The parts this split has created: a failed split removes them, so nothing that looks
    // like a finished part set is left behind.
    std::vector<std::string> created;
    // Fails after the message of string `id`, with the system's reason when there is one.
    const auto fail = [this, &created](int id, const std::error_code& reason = {}) {
        message(id, reason);
        m_part.reset();
        for (const std::string& part : created)
            m_files.remove(part);
        return 0;
    };
    Opened<ContainerFile> opened = m_files.openRead(path);
    if (!opened)
        return fail(IDS_CANNOT_OPEN_FILE, opened.error);
    const std::unique_ptr<ContainerFile> container = *std::move(opened);
    for (const Part& part : parts) {
        m_partPath = part.path;
        Opened<ContainerFile> partFile = m_files.create(part.path);
        if (!partFile)
            return fail(IDS_CANNOT_CREATE_OUTPUT, partFile.error);
        m_part = *std::move(partFile);
        created.push_back(part.path);
        if (const platform::FileResult written = m_part->write(part.header.data(), part.header.size()); !written)
            return fail(IDS_WRITE_ERROR, written.error);
        // A container that changed since it was planned ends short: the part would otherwise
        // hold bytes that are no part of it.
        const CopyResult copied = container->seek(part.from) ? CopyBytes(*container, *m_part, part.length)
                                                             : CopyResult {CopyOutcome::ShortRead, {}};
        switch (copied.outcome) {
        case CopyOutcome::Copied:
            break;
        case CopyOutcome::ShortRead:
            return fail(IDS_INVALID_ZOLPAKED);
        case CopyOutcome::WriteFailed:
            return fail(IDS_WRITE_ERROR, copied.error);
        }
        m_part.reset();
    }
    if (lastSize)
        *lastSize = parts.size() == 1 ? 0 : parts.back().size();
    return static_cast<int>(parts.size());
}

std::vector<ZpkSplitter::Part> ZpkSplitter::PlanSplit(std::string_view path, std::int64_t first, std::int64_t later,
                                                      OwnName ownName)
{
    std::vector<Part> parts;
    // Fails after the message of string `id`; none when a message was shown already.
    const auto fail = [this](int id) {
        if (id != 0)
            message(id);
        m_reader.Close();
        return std::vector<Part>{};
    };
    if (first <= kSmallestPart || later <= kSmallestPart) {
        message(SplitSizeTooSmall(path));
        return fail(0);
    }
    switch (m_reader.Open(m_files, path)) {
    case ZpkReadResult::CannotOpen: return fail(IDS_CANNOT_OPEN_FILE);
    case ZpkReadResult::NotContainer: return fail(IDS_NOT_ZOLPAKED);
    case ZpkReadResult::Ok: break;
    }
    const platform::FileValue<std::uint64_t> end = m_reader.File().size();
    if (!end)
        return fail(IDS_INVALID_ZOLPAKED);
    m_end = *end;
    m_at = kZpkHeaderSize;
    m_header = m_reader.Header();

    // Part k's name; empty when it has none, or when it is the container's own (part 14 of
    // SETUP.EXE is SETUP.EXe, the same file where names match without regard to case), which
    // creating the part would destroy.
    const auto partName = [path, ownName](int part) {
        std::string n = MakePartName(path, part);
        return ownName == OwnName::Refused && platform::equalsNoCase(n, path) ? std::string() : n;
    };
    m_recordsLeft = m_header.entryCount;
    m_dataLeft = 0;
    int k = 1;
    std::string name = partName(k);
    for (;;) {
        if (name.empty())
            return fail(IDS_CANNOT_CREATE_OUTPUT);
        m_header.setPartName(platform::fileNameExt(name));
        if (k == 2)
            m_header.partMark = kZpkPartMarkLater;
        Part part{name, m_header.toBytes(), m_at, 0};
        std::int64_t budget = later - static_cast<std::int64_t>(kZpkHeaderSize);
        if (k == 1) {
            bool complete = false;
            if (!readRecord(complete))
                return fail(0);
            if (!complete)
                return fail(IDS_INVALID_ZOLPAKED);
            placeRecord();
            budget = first - kSmallestPart;
        }
        const Fill filled = FillSplitPart(budget);
        if (filled == Fill::Failed)
            return fail(0);
        part.length = m_at - part.from;
        parts.push_back(std::move(part));
        if (filled == Fill::Done) {
            m_reader.Close();
            return parts;
        }
        ++k;
        // Part names run out after 35 parts: the disk or pack is too small for this container.
        if (k > kMaxSplitParts) {
            message(SplitSizeTooSmall(path));
            return fail(0);
        }
        name = partName(k);
        if (name.empty())
            return fail(IDS_CANNOT_CREATE_OUTPUT);
        // The finished part now names the next one.
        m_header.setPartName(platform::fileNameExt(name));
        parts.back().header = m_header.toBytes();
    }
}

ZpkSplitter::Fill ZpkSplitter::FillSplitPart(std::int64_t budget)
{
    std::int64_t placed = 0;
    if (m_dataLeft > budget) {
        m_dataLeft -= budget;
        return SkipSplitBytes(budget) ? Fill::NextPart : Fill::Failed;
    }
    if (m_dataLeft > 0) {
        if (!SkipSplitBytes(m_dataLeft))
            return Fill::Failed;
        placed = m_dataLeft;
        m_dataLeft = 0;
    }
    for (;;) {
        if (m_recordsLeft <= 0)
            return Fill::Done;
        if (placed + static_cast<std::int64_t>(kZpkDirEntrySize) >= budget)
            return Fill::NextPart;
        bool complete = false;
        if (!readRecord(complete))
            return Fill::Failed;
        if (!complete) {
            // Fewer records than the header counts: every part would still count them, and a
            // reader would look for them past the last part, which names itself.
            message(IDS_INVALID_ZOLPAKED);
            return Fill::Failed;
        }
        placeRecord();
        placed += static_cast<std::int64_t>(kZpkDirEntrySize);
        const std::int64_t room = budget - placed;
        if (room < m_dataLeft) {
            m_dataLeft -= room;
            return SkipSplitBytes(room) ? Fill::NextPart : Fill::Failed;
        }
        placed += m_dataLeft;
        const std::int64_t n = m_dataLeft;
        m_dataLeft = 0;
        if (!SkipSplitBytes(n))
            return Fill::Failed;
    }
}

bool ZpkSplitter::readRecord(bool& complete)
{
    const platform::FileResult placed = m_reader.File().seek(m_at);
    const platform::FileValue<std::size_t> got = placed ? m_reader.File().read(m_record.data(), m_record.size())
                                                        : platform::FileValue<std::size_t>(placed.error);
    if (!got) {
        message(IDS_INVALID_ZOLPAKED);
        return false;
    }
    complete = *got == m_record.size();
    m_at += *got;
    return true;
}

void ZpkSplitter::placeRecord()
{
    --m_recordsLeft;
    m_dataLeft = ZpkDirEntry::fromBytes(m_record).storedSize;
}

bool ZpkSplitter::SkipSplitBytes(std::int64_t n)
{
    // A container that ends before the data its records announce is not split: a part would
    // otherwise hold bytes that are no part of the container.
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0));
    if (count > m_end - std::min(m_at, m_end)) {
        message(IDS_INVALID_ZOLPAKED);
        return false;
    }
    m_at += count;
    return true;
}

} // namespace halden
