// The build settings of the Build Install dialog without its window: what the dialog shows from
// the profile section Setup, and what its OK checks, writes back and hands to the build (the
// folder, mode, type and the usable bytes of the first and later disks or packs).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halden {

// The dialog's fields.
struct BuildInstallForm {
    int mode = 0;                        // 0 disks, 1 one file, 2 Internet
    int type = 2;                        // 1 16-bit, 2 32-bit, 3 both
    std::string firstDiskSize = "1440";  // KB, as typed
    std::string otherDiskSize = "1440";  // KB, as typed
    std::string packSize = "50";         // KB, as typed
    std::string buildDir;                // Windows form, as typed
};

// What OK leads to.
struct BuildInstallOutcome {
    enum Kind {
        Stay,              // a message was shown; the dialog stays open
        CloseWithoutBuild, // the script to build is gone: the dialog closes, no build starts
        Build,             // start the build with these capacities
    };
    Kind kind = Stay;
    std::string buildDir; // the folder as checked and written
    std::int64_t firstCapacity = 0;
    std::int64_t otherCapacity = 0;
};

class BuildInstallSettings {
public:
    // The dialog's fields from the profile: BuildType exactly "16-bit", "32-bit" or "16&32-bit"
    // (anything else 32-bit); ExeType exactly "NetBuild" (one file) or "Internet", anything else
    // disks; PackSize ("50" when absent or empty); BuildDir (the temporary folder when empty),
    // without one trailing backslash. Both disk sizes start at 1440.
    static BuildInstallForm Load();

    // The disk-size fields and their labels are enabled in mode 0 only, the pack size in mode 2.
    static bool DiskSizesEnabled(int mode) { return mode == 0; }
    static bool PackSizeEnabled(int mode) { return mode == 2; }

    // OK: makes the build folder when missing (one level; string 12 when that fails), checks that
    // the build script still exists (string 13), writes BuildDir, BuildType, ExeType, PackSize (in
    // mode 2) and Bitmap (backdrop.bmp when empty), then checks the sizes (string 37): in mode 0
    // each disk at least 720 KB, of which 50,000 bytes stay free; in mode 2 a pack large enough
    // for a part's header and record. Sizes beyond what a capacity can hold are refused too.
    static BuildInstallOutcome Commit(const BuildInstallForm& form, std::string_view buildScriptPath);

    // The number at the start of a size field (blanks skipped, 0 without digits) times 1024;
    // -1 when that is more than a capacity can hold (2^31 - 1 bytes).
    static std::int64_t SizeInBytes(std::string_view text);
};

} // namespace halden
