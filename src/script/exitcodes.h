// The exit codes of a run started from the command line, which the scripts that run the program
// unattended test.
#pragma once

namespace halden {

// A command-line build completed.
inline constexpr int kExitCompleted = 1;
// The script named on the command line is missing or cannot be read.
inline constexpr int kExitScriptMissing = 1001;
// The build was cancelled or gave up.
inline constexpr int kExitCancelled = 1002;
// The one-file executable was there already and was not replaced.
inline constexpr int kExitNotOverwritten = 1003;
// The build was refused before it started: values no build can take, a script error or an old
// stub.
inline constexpr int kExitBuildRefused = 1004;

} // namespace halden
