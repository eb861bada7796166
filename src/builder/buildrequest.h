// What a build is asked to do and what it hands back: the whole interface between the program
// that starts a build (its window, the command line, the tests) and the build itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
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
    int compressWorkers = 0;          // threads compressing ahead of the steps; 0 one per CPU,
                                      // 1 none: each container is made at its step
    std::string runtimeFolder;        // the suite's runtime files (stub, engines), ending in a
                                      // backslash: the program's own folder
    std::string setupBitmap;          // the user's runtime bitmap (Setup/Bitmap); empty or
                                      // backdrop.bmp: the suite's own
};

enum class BuildOutcome {
    Running,   // not ended yet
    Completed, // the distribution is written
    Stopped,   // cancelled, or given up after a message
    Declined,  // the user kept the one-file executable that was there
};

// Why a build gave up, as its message told the user.
struct BuildError {
    std::string text;       // the message shown
    std::string path;       // the file or folder it concerns; empty for none
    int row = -1;           // the script row it concerns; -1 for none
    std::error_code reason; // the system's reason; empty when there is none
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::Running;
    int diskCount = 0;      // the last disk or pack bound
    std::string runTarget;  // the executable Run starts; empty when this build made none
    BuildMode mode = BuildMode::Disks; // the mode built
    std::string buildDir;   // the build folder, ending in a backslash
    // The code the program is to end with because of this build (a command-line build that
    // completed, was declined or given up); nullopt: the program goes on.
    std::optional<int> exitCode;
    // The program ends at once, from inside the step that cancelled the build, rather than once
    // control is back in its event loop: a command-line build nobody watches.
    bool exitAtOnce = false;
    // The first message that stopped the build; empty text when none did.
    BuildError error;
};

} // namespace halden
