// The binder: joins files into one bound file (boundfile.h), after the start executable's stub
// or after 16 zero bytes. The build's layouts own one and bind the disk, pack and one-file
// executables through it. Every failure is a result, so a layout never reports a build complete
// with a file missing or cut short.
#pragma once

#include "containers/boundfile.h"
#include "containers/containerfiles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

class Binder {
public:
    // Bound file paths longer than this are refused rather than cut.
    static constexpr std::size_t kPathMax = 127;

    // Files are opened through `files`; `pump` lets window messages through once before each
    // file is bound. Both must outlive the binder.
    Binder(ContainerFiles& files, std::function<void()> pump);

    // Creates the bound file at `bound` afresh (truncating an old one) from the stub at `stub`
    // less its last 16 bytes, or from 16 zero bytes, ends it with an empty trailer and binds
    // `first`. False when any of it failed: then no bound file is left behind (an old one is
    // gone or untouched, never half-written) and every BindAppend until the next BindStart
    // fails too, so nothing is ever appended to a file of an earlier build.
    bool BindStart(std::optional<std::string_view> stub, std::string_view first, std::string_view bound);

    // Binds `file` to the end of the bound file of the last successful BindStart: its record
    // goes where the trailer stood, its bytes and a new trailer follow, and the previous record
    // is linked to it. False, with the bound file as it was before the call, when the file
    // cannot be read, its name or size cannot be recorded, or the bound file cannot be read or
    // written.
    bool BindAppend(std::string_view file);

private:
    bool bindOne(std::string_view file);

    ContainerFiles& m_files;      // opens the stub, the bound file and the files to bind
    std::function<void()> m_pump; // lets window messages through between files
    std::string m_path;           // the bound file of the last BindStart
    bool m_started = false;       // the last BindStart succeeded
};

} // namespace halden
