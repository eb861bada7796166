// What a build is asked to do and what it hands back: the whole interface between the program
// that starts a build (its window, the command line, the tests) and the build itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halden {

// The build mode; the numbers are the command line's type and the Build Install dialog's order.
enum class BuildMode : int { Disks = 0, OneFile = 1, Internet = 2 };
// The engines a build carries; the numbers are the command line's ver plus one.
enum class BuildTargets : int { Win16 = 1, Win32 = 2, Both = 3 };

constexpr bool HasWin16(BuildTargets targets) { return targets == BuildTargets::Win16 || targets == BuildTargets::Both; }
constexpr bool HasWin32(BuildTargets targets) { return targets == BuildTargets::Win32 || targets == BuildTargets::Both; }

struct BuildRequest {
    std::vector<std::string> lines;   // copied: the document's own lines are never changed
    std::string buildDir;             // Windows form; the temporary folder when empty
    BuildMode mode = BuildMode::Disks;
    BuildTargets targets = BuildTargets::Win32;
    bool rebuild = false;             // compress every file again
    std::int64_t firstCapacity = 0;   // usable bytes of disk (pack) 1
    std::int64_t otherCapacity = 0;   // usable bytes of every later disk (pack)
    std::string scriptPath;           // the script built, which names the outputs
    bool fromCommandLine = false;     // the command line's build: no completion box, an exit code
    bool windowShown = true;          // false: a command-line build with show 0, nobody watching
    int compressWorkers = 0;          // threads compressing ahead of the steps; 0 one per core,
                                      // 1 none: each container is made at its step
};

enum class BuildOutcome {
    Running,   // not ended yet
    Completed, // the distribution is written
    Stopped,   // cancelled, or given up after a message
    Declined,  // the user kept the one-file executable that was there
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::Running;
    int diskCount = 0;      // the last disk or pack bound
    std::string runTarget;  // the executable Run starts; empty when this build made none
    BuildMode mode = BuildMode::Disks; // the mode built
    std::string buildDir;   // the build folder, ending in a backslash
};

} // namespace halden
