// Reading containers back and cutting them into split parts.
#include "build/zpksplitter.h"

#include "build/partname.h"

#include <algorithm>
#include <array>

namespace {

// Reads exactly bytes.size() bytes; false on a short read or an error.
template <std::size_t N>
bool readExactly(halden::ContainerFile& file, std::array<std::uint8_t, N>& bytes)
{
    const std::optional<std::size_t> got = file.read(bytes.data(), N);
    return got && *got == N;
}

} // namespace

// Adds up the original sizes from the directory records, hopping from one to the next without
// reading the stored data between them. The caller's fallback comes back whenever the file can't
// be opened or read, isn't a container, or its records don't match the header's count.
std::int64_t GetContainerOriginalSize(halden::ContainerFiles& files, std::string_view path, std::int64_t fallback)
{
    const std::unique_ptr<halden::ContainerFile> file = files.openRead(path);
    ZpkHeaderBytes headerBytes{};
    if (!file || !readExactly(*file, headerBytes))
        return fallback;
    const ZpkHeader header = ZpkHeader::fromBytes(headerBytes);
    if (!header.isContainer())
        return fallback;
    const std::optional<std::uint64_t> size = file->size();
    if (!size)
        return fallback;
    // Signed, because the walk goes on to the end of the file and not to the count: a surplus
    // record takes it below zero, which gives the fallback just as a missing one does.
    int left = header.entryCount;
    std::int64_t sum = 0;
    std::uint64_t at = kZpkHeaderSize;
    ZpkDirEntryBytes recordBytes{};
    // Each record moves `at` forward by at least 168 bytes, so the walk ends at the file's end.
    while (at + kZpkDirEntrySize <= *size && file->seek(at) && readExactly(*file, recordBytes)) {
        const ZpkDirEntry record = ZpkDirEntry::fromBytes(recordBytes);
        sum += record.originalSize;
        --left;
        // The stored data follows its record directly: a record with 1000 stored bytes puts the
        // next one 1168 bytes further on.
        at += kZpkDirEntrySize + record.storedSize;
    }
    return left == 0 ? sum : fallback;
}

namespace halden {

namespace {

// Signed 64-bit like the byte counts it is compared with, since std::min needs both arguments to
// be of one type.
constexpr std::int64_t kCopyPiece = 4096;

// Texts of the splitter's messages (string table 25, 31-34), and ours for the refused sizes.
constexpr const char* kCannotOpen = "Cannot open file";
constexpr const char* kNotZolpaked = "Not a zolpaked file";
constexpr const char* kCannotCreate = "Cannot create output file";
constexpr const char* kInvalidZolpaked = "Invalid zolpaked file";
constexpr const char* kWriteError = "Write file error";
constexpr const char* kSizeTooSmall = "Disk or pack size too small to split file";

} // namespace

ZpkSplitter::ZpkSplitter(ContainerFiles& files, std::function<void(std::string_view text)> show)
    : m_files(files), m_show(std::move(show))
{
}

// Calls m_show without testing it, so the constructor must be given a callable: an empty
// std::function would throw here.
void ZpkSplitter::message(const char* text) const { m_show(text); }

// Copies the container in one forward pass into parts of at most `first` and then `later` bytes,
// headers included. Returns the number of parts, or 0 after a failure, whose message has then been
// shown. What is still to be copied is kept in m_recordsLeft and m_dataLeft, so a file's data can
// break off in one part and go on in the next.
int ZpkSplitter::SplitContainer(std::string_view path, std::int64_t first, std::int64_t later, std::uint64_t* lastSize)
{
    // A null text means that the helper which failed has already shown its message.
    const auto fail = [this](const char* text) {
        if (text)
            message(text);
        m_part.reset();
        m_container.reset();
        return 0;
    };
    // A part must hold its header and one record with room to spare, or the parts never end.
    const auto minimum = static_cast<std::int64_t>(kZpkFirstDataOffset);
    if (first <= minimum || later <= minimum)
        return fail(kSizeTooSmall);
    m_container = m_files.openRead(path);
    if (!m_container)
        return fail(kCannotOpen);
    ZpkHeaderBytes headerBytes{};
    if (!readExactly(*m_container, headerBytes))
        return fail(kNotZolpaked);
    m_header = ZpkHeader::fromBytes(headerBytes);
    if (!m_header.isContainer())
        return fail(kNotZolpaked);

    // Both counters are set anew here, as an earlier split that failed may have left them above
    // zero.
    m_recordsLeft = m_header.entryCount;
    m_dataLeft = 0;
    int k = 1;
    std::string name = MakePartName(path, k);
    for (;;) {
        if (name.empty())
            return fail(kCannotCreate);
        m_part = m_files.create(name);
        if (!m_part)
            return fail(kCannotCreate);
        // m_header lives on from part to part, so each part needs its own name put in again. The
        // last part keeps that name, as no later one replaces it.
        m_header.setPartName(BaseNameOf(name));
        if (k == 2)
            m_header.partMark = kZpkPartMarkLater;
        headerBytes = m_header.toBytes();
        if (!m_part->write(headerBytes.data(), headerBytes.size()))
            return fail(kWriteError);
        std::int64_t budget = later - static_cast<std::int64_t>(kZpkHeaderSize);
        if (k == 1) {
            // Part 1 takes its first record here and not in FillSplitPart, because a missing
            // record means an invalid container here but the normal end there.
            bool complete = false;
            if (!readRecord(complete))
                return fail(nullptr);
            if (!complete)
                return fail(kInvalidZolpaked);
            if (!writeRecord())
                return fail(nullptr);
            // The header and the first record are already written, so both come off the size;
            // later parts lose only the header.
            budget = first - minimum;
        }
        const Fill filled = FillSplitPart(budget);
        if (filled == Fill::Failed)
            return fail(nullptr);
        if (filled == Fill::Done) {
            if (lastSize) {
                // The size has to be asked for before the part is closed below. It is given as 0
                // when there is only one part or the size can't be had.
                const std::optional<std::uint64_t> size = m_part->size();
                *lastSize = k == 1 || !size ? 0 : *size;
            }
            // Called only to close both files; its 0 is ignored.
            fail(nullptr);
            return k;
        }
        ++k;
        name = MakePartName(path, k);
        if (name.empty())
            return fail(kCannotCreate);
        // The finished part now names the next one.
        m_header.setPartName(BaseNameOf(name));
        // The part mark is still that of the finished part, since it changes only at the top of
        // the loop.
        headerBytes = m_header.toBytes();
        if (!m_part->seek(0) || !m_part->write(headerBytes.data(), headerBytes.size()))
            return fail(kWriteError);
        m_part.reset();
    }
}

// Fills the open part with up to `budget` bytes beyond what the caller has written. With a budget
// of 1000 and 300 bytes left over, those and a record make 468; if that record announces 800
// bytes, 532 go here and 268 stay in m_dataLeft for the next part.
ZpkSplitter::Fill ZpkSplitter::FillSplitPart(std::int64_t budget)
{
    std::int64_t placed = 0;
    // Data that fits exactly takes the branch below, so that a container ending there gives Done
    // and no further part holding just a header.
    if (m_dataLeft > budget) {
        m_dataLeft -= budget;
        return CopySplitBytes(budget) ? Fill::NextPart : Fill::Failed;
    }
    if (m_dataLeft > 0) {
        if (!CopySplitBytes(m_dataLeft))
            return Fill::Failed;
        placed = m_dataLeft;
        m_dataLeft = 0;
    }
    for (;;) {
        // Tested before the room, so that a last part filled to the brim still ends the split.
        if (m_recordsLeft <= 0)
            return Fill::Done;
        // A record goes in only if at least one byte stays free after it: at 832 of 1000 bytes it
        // moves to the next part, at 831 it stays.
        if (placed + static_cast<std::int64_t>(kZpkDirEntrySize) >= budget)
            return Fill::NextPart;
        bool complete = false;
        if (!readRecord(complete))
            return Fill::Failed;
        if (!complete)
            return Fill::Done; // fewer records than the header counts: the container ends here
        if (!writeRecord())
            return Fill::Failed;
        placed += static_cast<std::int64_t>(kZpkDirEntrySize);
        const std::int64_t room = budget - placed;
        if (room < m_dataLeft) {
            m_dataLeft -= room;
            return CopySplitBytes(room) ? Fill::NextPart : Fill::Failed;
        }
        placed += m_dataLeft;
        const std::int64_t n = m_dataLeft;
        m_dataLeft = 0;
        if (!CopySplitBytes(n))
            return Fill::Failed;
    }
}

// False only on a read error. A short read, even of no bytes, succeeds with `complete` false, and
// m_record must then not be written.
bool ZpkSplitter::readRecord(bool& complete)
{
    const std::optional<std::size_t> got = m_container->read(m_record.data(), m_record.size());
    if (!got) {
        message(kInvalidZolpaked);
        return false;
    }
    complete = *got == m_record.size();
    return true;
}

// Needs a complete record in m_record. The counters change only once the write has succeeded, and
// m_dataLeft then holds the size of the data that follows the record.
bool ZpkSplitter::writeRecord()
{
    if (!m_part->write(m_record.data(), m_record.size())) {
        message(kWriteError);
        return false;
    }
    --m_recordsLeft;
    m_dataLeft = ZpkDirEntry::fromBytes(m_record).storedSize;
    return true;
}

// Copies from where the container stands, so calls must come in file order. 10000 bytes go as
// 4096, 4096 and 1808; 0 bytes succeed at once. m_dataLeft is left to the caller.
bool ZpkSplitter::CopySplitBytes(std::int64_t n)
{
    std::array<std::uint8_t, kCopyPiece> buffer{};
    while (n > 0) {
        const auto piece = static_cast<std::size_t>(std::min(n, kCopyPiece));
        // A container that ends before the data its records announce is not split: the part
        // would otherwise hold bytes that are no part of the container.
        const std::optional<std::size_t> got = m_container->read(buffer.data(), piece);
        if (!got || *got != piece) {
            message(kInvalidZolpaked);
            return false;
        }
        if (!m_part->write(buffer.data(), piece)) {
            message(kWriteError);
            return false;
        }
        n -= static_cast<std::int64_t>(piece);
    }
    return true;
}

} // namespace halden
