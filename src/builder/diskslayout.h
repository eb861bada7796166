// The disk set (build mode 0): the script's containers placed disk by disk into Disks\DiskN.bnd,
// a container that does not fit split over the next disks, the annotated script copy with an
// Insertdisk: line at every disk change, and the start executable bound from the stub, the copy
// and the suite's runtime files.
#pragma once

#include "builder/layout.h"

#include <string>
#include <vector>

namespace halden {

class DisksLayout : public Layout {
protected:
    bool Lay() override;
};

} // namespace halden
