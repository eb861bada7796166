// Listing what a container holds without unpacking it: its records one after another, and for
// a split set those of every part, following each part's header to the next. The look-inside
// tool shows the list; a truncated or corrupt set ends the list with a message id instead of
// looping or reading data as records.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zpkformat.h"

#include <string_view>
#include <vector>

namespace halden {

struct ZpkListing {
    std::vector<ZpkDirEntry> records; // in container order, also those before a failure
    int messageId = 0;                // 0, or the string to show: IDS_CANNOT_OPEN_FILE (25),
                                      // IDS_NOT_COMPRESSED (26), IDS_READING_ERROR (27)
};

// Lists the container at `path` (Windows form); a path without any dot gets ".zpk", and a
// path that cannot be opened is tried as the first part of a split set (its last four
// characters replaced by ".001"). Later parts are looked for beside the first; a part name
// that is not a bare file name, or that names a part already read, is refused with 27.
ZpkListing ListContainer(ContainerFiles& files, std::string_view path);

} // namespace halden
