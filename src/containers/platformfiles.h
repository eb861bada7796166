// The container code's files in the program: ContainerFiles over the platform layer, so the
// writer, the splitter and the binder reach real files by Windows paths (matched without
// regard to case, a created file reusing an entry that differs only in case).
#pragma once

#include "containers/containerfiles.h"

namespace halden {

class PlatformFiles : public ContainerFiles {
public:
    // A file to read, whose size() is the one its open found: this program never writes a file
    // it reads, and a change by another process is seen by the next open.
    Opened<ContainerFile> openRead(std::string_view path) override;
    Opened<ContainerFile> create(std::string_view path) override;
    Opened<ContainerFile> openReadWrite(std::string_view path) override;
    Opened<ReplacementFile> replace(std::string_view path) override;
    platform::FileResult remove(std::string_view path) override;
    // The attributes, the DOS date and time of the last write, and the file version of the
    // version resource, which counts only when its file type is known (not 0).
    FileFacts facts(std::string_view path) override;
    std::optional<platform::FileStatus> status(std::string_view path) override;
};

} // namespace halden
