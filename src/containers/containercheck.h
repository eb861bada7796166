// Whether a container kept in Temp from an earlier build may be bound again for its FILE: line
// as it stands: a Build (not Rebuild All) binds it only when it still holds the line's source.
#pragma once

#include "containers/containerfiles.h"

#include <cstdint>
#include <string_view>

namespace halden {

// How far a look at a kept container goes.
enum class ContainerLook {
    Record, // its header and record only: a cheap guess that it is kept
    Data,   // its data too, read to the end: the test before it is bound
};

// The container at `container` is a finished one of the file `source` alone, in the form the
// line asks for (stored for nozolpak, imploded otherwise): one record, whose name, attributes,
// DOS date and time agree with `facts` and whose sizes with `sourceSize` and the container's
// length. With ContainerLook::Data its data are also read: stored ones must be the source's
// bytes, an imploded stream must expand (to its last byte, no more) to exactly those bytes.
// The source is read through `files` too; any failed open or read counts as false.
bool ContainerHolds(ContainerFiles& files, std::string_view container, std::string_view source,
                    std::uint64_t sourceSize, const FileFacts& facts, bool store, ContainerLook look);

} // namespace halden
