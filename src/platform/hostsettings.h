// The settings of the platform layer: the keys of section `Host` of the program's profile,
// each overridden by the environment variable HALDEN_ + the key in capitals (HALDEN_DRIVES);
// a variable that is set counts even when empty. Read once and kept, with the drive map built
// from them, until `reloadHostSettings`.
#pragma once

#include "platform/drivemap.h"

#include <array>
#include <string>
#include <string_view>

namespace halden::platform {

enum class HostKey { Drives, WindowsDir, SystemDir, Registry, Runner, HelpViewer, ProgramDir };

// The key's name in the profile (Drives, WindowsDir ...).
std::string_view hostKeyName(HostKey key);

class HostSettings {
public:
    // No settings: every key empty, no prefix, Z: only.
    HostSettings() = default;

    // Reads every key now: the environment first, then section Host of ProfileFile::program().
    static HostSettings load();

    // A key's value; "" when it is set nowhere.
    const std::string& value(HostKey key) const { return m_values[static_cast<std::size_t>(key)]; }

    // The Wine prefix as a host folder: $WINEPREFIX, else ~/.wine, when that folder exists;
    // "" when there is none.
    const std::string& winePrefix() const { return m_winePrefix; }

    // The drive map of these settings (DriveMap::fromSettings of Drives and the prefix).
    const DriveMap& drives() const { return m_drives; }

private:
    std::array<std::string, 7> m_values;
    std::string m_winePrefix;
    DriveMap m_drives;
};

// The settings the process runs with, read on first use.
const HostSettings& hostSettings();

// Reads the settings again, after the profile or the environment has changed; references
// from hostSettings() stay valid and see the new values.
void reloadHostSettings();

} // namespace halden::platform
