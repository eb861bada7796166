// Reading containers back: the sum of their files' sizes, and cutting one into split parts so a
// container that does not fit on the current disk or pack goes on over the next ones. Every part
// starts with a copy of the container's header naming the next part (the last names itself,
// partMark 117 from part 2 on); a record never straddles two parts, data may straddle many.
// Reassembled, header ‖ part1[58:] ‖ part2[58:] ‖ ... is the container again, so a part is its
// header and a range of the container: the layouts bind the parts planned (PlanSplit) straight
// from the container.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zpkformat.h"
#include "containers/zpkreader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The sum of originalSize over the records of the container at `path`, when it is a whole
// container (or a first part holding all its records); `fallback` for anything else: a file
// that cannot be opened, a bad header, fewer records than entryCount. Never reads past a field.
std::int64_t GetContainerOriginalSize(halden::ContainerFiles& files, std::string_view path, std::int64_t fallback);

namespace halden {

// "Disk or pack size too small to split file" about the container at `path`, with the reason
// the user can act on: a container is split into at most 35 parts.
std::string SplitSizeTooSmall(std::string_view path);

// The most bytes a container split into at most 35 parts can have when part 1 holds at most
// `first` bytes and every later part `later` (each part carries its own copy of the container's
// header); a larger one can never be split so. 0 when a part of either size holds no record.
std::uint64_t LargestSplittable(std::int64_t first, std::int64_t later);

// Splits one container at a time; its owner (the disk and Internet layouts) keeps it for the
// build. Files are opened through `files`, which must outlive the splitter. Its messages are
// message boxes (the platform's sink) with OK and the program's title.
class ZpkSplitter {
public:
    // Part k of a split: the header that begins it, then `length` bytes of the container from
    // offset `from`. Put together, the container's header and every part's range are the
    // container again.
    struct Part {
        std::string path;      // MakePartName(container, k)
        ZpkHeaderBytes header; // names part k + 1; the last part names itself
        std::uint64_t from = 0;
        std::uint64_t length = 0;
        std::uint64_t size() const { return header.size() + length; }
    };

    explicit ZpkSplitter(ContainerFiles& files);

    // Cuts the container at `path` into parts named by MakePartName (same folder): part 1 at
    // most `first` bytes, the others at most `later` bytes. Returns the number of parts, 0 after
    // a message when it failed, with the parts it wrote removed. `lastSize`, when given, receives the
    // last part's length, 0 when everything went into part 1.
    // Refused with a message: capacities of 226 bytes or less (a part could not hold a header and
    // a record, and later parts would never end), more than 35 parts (a disk or pack too small for
    // the container, told as such), a part name too long for
    // the header or naming the container itself, and a container that ends before the records
    // its header counts or the data its records announce.
    int SplitContainer(std::string_view path, std::int64_t first, std::int64_t later, std::uint64_t* lastSize);

    // What a plan does with a part that would have the container's own name: refuses it as
    // SplitContainer does, or plans it for a caller that refuses it with a message of its own.
    enum class OwnName { Refused, Planned };

    // The parts SplitContainer would write, in order, writing nothing: the same refusals with the
    // same messages (none is about writing a part). Empty after a message.
    std::vector<Part> PlanSplit(std::string_view path, std::int64_t first, std::int64_t later,
                                OwnName ownName = OwnName::Refused);

private:
    enum class Fill { Failed, Done, NextPart };

    Fill FillSplitPart(std::int64_t budget);
    // Passes over n bytes of the container; false after a message when it has fewer.
    bool SkipSplitBytes(std::int64_t n);
    bool readRecord(bool& complete);
    void placeRecord();
    void message(std::string_view text) const;
    // The text of string `id`; a part that cannot be created or written is named, with the
    // system's reason when there is one.
    void message(int id, const std::error_code& reason = {}) const;

    ContainerFiles& m_files;                        // opens the container and the parts
    ZpkReader m_reader;                             // the container being read
    std::unique_ptr<ContainerFile> m_part;          // the part being written
    std::string m_partPath;                         // its path (the one being created)
    ZpkHeader m_header;                             // the container's, partName/partMark per part
    ZpkDirEntryBytes m_record{};                    // the record being placed
    int m_recordsLeft = 0;                          // records not yet placed (entryCount is signed)
    std::int64_t m_dataLeft = 0;                    // data of the current record not yet placed
    std::uint64_t m_at = 0;                         // the container's bytes placed so far
    std::uint64_t m_end = 0;                        // the container's size
};

} // namespace halden
