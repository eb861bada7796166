// The binder: joins files into one bound file (boundfile.h), after the start executable's stub
// or after 16 zero bytes. The build's layouts own one and bind the disk, pack and one-file
// executables through it. Every failure is a result with its file and reason, so a layout never
// reports a build complete with a file missing or cut short, and an old bound file is replaced
// only by a complete new one.
#pragma once

#include "containers/boundfile.h"
#include "containers/containerfiles.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace halden {

class Binder {
public:
    // Bound file paths longer than this are refused rather than cut.
    static constexpr std::size_t kPathMax = 127;

    // What a call came to: on a failure the file it concerns (the bound file, the stub or the
    // file being bound) and the system's reason, which is never empty then.
    struct Result {
        std::string path;
        std::error_code reason;
        explicit operator bool() const { return !reason; }
    };

    // Files are opened through `files`; `pump` lets window messages through once before each
    // file is bound. Both must outlive the binder.
    Binder(ContainerFiles& files, std::function<void()> pump);

    // Starts the bound file for `bound` beside it under a temporary name, from the stub at
    // `stub` less its last 16 bytes, or from 16 zero bytes, ends it with an empty trailer and
    // binds `first`. The file takes the place of an old one at `bound` only at Finish: until
    // then, and whatever fails, an old bound file stays as it was. A failure when any of it
    // failed; every BindAppend and Finish until the next BindStart then fails with it too.
    Result BindStart(std::optional<std::string_view> stub, std::string_view first, std::string_view bound);

    // Binds `file` to the end of the bound file of the last successful BindStart: its record
    // goes where the trailer stood, its bytes and a new trailer follow, and the previous record
    // is linked to it. A failure, with the bound file as it was before the call, when the file
    // cannot be read, its name or size cannot be recorded, or the bound file cannot be read or
    // written.
    Result BindAppend(std::string_view file);

    // Puts the complete bound file in place at the path BindStart named. A failure when nothing
    // was started or the file could not be put there (the old one then stays).
    Result Finish();

private:
    Result bindOne(std::string_view file);
    // Why `path` failed (an I/O error when `reason` is empty: a file that ended early), kept as
    // the failure of the bound file when it is the start's.
    Result fail(std::string_view path, std::error_code reason = {});
    // What BindAppend and Finish give with no bound file started: the start's failure.
    Result notStarted() const;

    ContainerFiles& m_files;      // opens the stub, the bound file and the files to bind
    std::function<void()> m_pump; // lets window messages through between files
    std::string m_path;           // the bound file of the last BindStart
    std::unique_ptr<ReplacementFile> m_out; // its new file, while it is being bound
    // Its size as the binder wrote it: known after each file bound, asked of the file once
    // after the start and after a failure.
    std::optional<std::uint64_t> m_end;
    Result m_failure;             // why the last BindStart failed
};

} // namespace halden
