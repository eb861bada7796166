// The rule that places the script's containers on the disks (packs) one after another: a
// container goes on the disk being filled when it fits, starts the next disk when not even a
// part's header and first record would fit, and is split over this and the next disks
// otherwise.
#pragma once

#include <cstdint>

namespace halden {

enum class DiskPlacement {
    ThisDisk, // onto the disk being filled
    NextDisk, // the disk is bound as it stands; the container is placed again on an empty one
    Split,    // split: part 1 fills this disk, the others follow
};

// Where a container of `length` bytes goes when `used` of the `capacity` bytes of the disk are
// taken. A wildcard line's container and a nobind line (which has none to place) always go onto
// this disk.
DiskPlacement PlaceOnDisk(std::int64_t used, std::int64_t length, std::int64_t capacity, bool wildcard, bool nobind);

} // namespace halden
