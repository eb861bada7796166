// The placing rule of the disk and Internet layouts.
#include "builder/diskplacement.h"

#include "containers/zpkformat.h"

namespace halden {

DiskPlacement PlaceOnDisk(std::int64_t used, std::int64_t length, std::int64_t capacity, bool wildcard, bool nobind)
{
    if (wildcard || nobind || used + length <= capacity)
        return DiskPlacement::ThisDisk;
    // No room for even a part's header and record: the container starts on the next disk.
    if (capacity - used <= static_cast<std::int64_t>(kZpkFirstDataOffset))
        return DiskPlacement::NextDisk;
    return DiskPlacement::Split;
}

} // namespace halden
