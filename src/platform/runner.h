// Starting a built Windows program (the Run command). The program is started by the runner:
// the setting Runner (one program, by name or path; no arguments of its own), else wine when it
// is on PATH, with the program's host path as its one argument; never through a shell.
#pragma once

#include <string_view>

namespace halden::platform {

struct RunResult {
    enum class Outcome { Started, NoRunner, Failed } outcome;
    int error = 0; // for Failed: the errno value (ENOENT when the program or the runner is missing)
};

// Starts a Windows program and does not wait for it. With no runner it says so in a message
// box with `caption` and returns NoRunner; any other failure is only returned.
RunResult runWindowsProgram(std::string_view windowsPath, std::string_view caption);

} // namespace halden::platform
