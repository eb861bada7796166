// The placing rule on its edges: a container that just fits, one byte more, a disk with just
// room for a part's header and record, and the lines that always go onto the disk being filled.
#include "builder/diskplacement.h"
#include "containers/zpkformat.h"

#include <gtest/gtest.h>

namespace {

using halden::DiskPlacement;
using halden::PlaceOnDisk;

TEST(DiskPlacement, ContainersFitStartTheNextDiskOrSplit)
{
    constexpr std::int64_t head = static_cast<std::int64_t>(kZpkFirstDataOffset);
    constexpr std::int64_t disk = 100000;
    const struct {
        const char* name;
        std::int64_t used, length;
        bool wildcard, nobind;
        DiskPlacement expected;
    } cases[] = {
        {"empty disk, fits", 0, 5000, false, false, DiskPlacement::ThisDisk},
        {"fills the disk exactly", disk - 5000, 5000, false, false, DiskPlacement::ThisDisk},
        {"one byte more: split", disk - 5000, 5001, false, false, DiskPlacement::Split},
        {"larger than a disk: split", 0, 3 * disk, false, false, DiskPlacement::Split},
        {"room for more than a header: split", disk - head - 1, 5000, false, false, DiskPlacement::Split},
        {"room for just a header: next disk", disk - head, 5000, false, false, DiskPlacement::NextDisk},
        {"disk full: next disk", disk, 1, false, false, DiskPlacement::NextDisk},
        {"disk overfull: next disk", disk + 10, 1, false, false, DiskPlacement::NextDisk},
        {"empty container on a full disk", disk, 0, false, false, DiskPlacement::ThisDisk},
        {"wildcard line, however large", disk, 3 * disk, true, false, DiskPlacement::ThisDisk},
        {"nobind line, however large", disk, 3 * disk, false, true, DiskPlacement::ThisDisk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnDisk(c.used, c.length, disk, c.wildcard, c.nobind), c.expected) << c.name;
}

} // namespace
