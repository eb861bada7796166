// The Run command's stand-in: a Windows program handed to the runner as an argument list.
#include "platform/runner.h"

#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <cerrno>
#include <string>

namespace halden::platform {

// Settles on a runner, turns the Windows path into a host path and starts the runner with that
// path as its argument. The runner is looked for first, so without one the message box comes up
// even for a path that has no host counterpart; that case is otherwise returned as ENOENT, without
// a box.
RunResult runWindowsProgram(std::string_view windowsPath, std::string_view caption)
{
    std::string runner = hostSettings().value(HostKey::Runner);
    if (runner.empty() && findProgram("wine"))
        runner = "wine";
    if (runner.empty()) {
        MessageBox("Cannot start " + std::string(windowsPath) +
                       ": no program to run Windows programs was found. Install wine or name one "
                       "with the setting Runner.",
                   caption, MB_OK | MB_ICONEXCLAMATION);
        return {RunResult::Outcome::NoRunner};
    }
    auto program = hostPathOf(windowsPath);
    if (!program)
        return {RunResult::Outcome::Failed, ENOENT};
    int err = startProgram({runner, *program});
    return err ? RunResult{RunResult::Outcome::Failed, err} : RunResult{RunResult::Outcome::Started};
}

} // namespace halden::platform
