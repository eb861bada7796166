// Make Diskettes without its window: copying the distribution of the last disk or one-file
// build to a medium disk by disk, each disk after the "insert disk" prompt. The diskette drive
// is a drive letter of the Drives setting (a mounted medium or a folder). Every failure is told
// through the message-box sink and leaves the copier at the same disk; a failed write asks for
// a good diskette and removes what it left on the medium.
#pragma once

#include "builder/buildrequest.h"
#include "containers/containerfiles.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

// What the last build left to copy.
struct DisketteSource {
    BuildMode mode = BuildMode::Disks;
    std::string buildDir;  // Windows form, the build folder
    int diskCount = 0;     // disks bound; 0 when the script had no FILE: lines
    std::string baseName;  // the script's file name without folder and extension
};

class DisketteCopier {
public:
    // The destination as typed: a text shorter than 2 characters gets ":" (A becomes A:), a
    // text of 3 characters holding a backslash is cut to 2 (A:\ becomes A:).
    static std::string NormalizeDestination(std::string_view typed);

    // Files are read and written through `files` (which must outlive the copier).
    DisketteCopier(ContainerFiles& files, DisketteSource source, std::string_view destination);

    // The prompt before the next Copy: "Copy one distribution file." in one-file mode, else
    // "Enter floppy disk #N in drive D".
    std::string Prompt() const;
    // Every disk is copied ("All distribution files copied." has been said).
    bool Finished() const { return m_finished; }
    // The disk asked for next, from 0.
    int DiskIndex() const { return m_index; }
    int DiskCount() const { return m_count; }

    // The files of one disk: source and destination paths.
    struct FileCopy {
        std::string source;
        std::string destination;
    };
    std::vector<FileCopy> FilesOfDisk(int index) const;

    // Copy: the files of the disk asked for. `showing` receives the status line ("Copying to
    // floppy disk #N", "Copying to: D") and the source before each file. True when the disk
    // was copied and the copier moved on; false after a message, at the same disk.
    using Progress = std::function<void(const std::string& status, const std::string& source)>;
    bool Copy(const Progress& showing = {});

private:
    bool CopyOne(const FileCopy& file, const Progress& showing);
    // A failure message with the exclamation icon and its beep; false.
    static bool Warn(const std::string& text);

    ContainerFiles& m_files;
    DisketteSource m_source;
    std::string m_destination;
    int m_index = 0;
    int m_count = 0;
    bool m_finished = false;
};

} // namespace halden
