// Section Host of the profile with its environment overrides, and the one process-wide copy.
#include "platform/hostsettings.h"

#include "platform/asciicase.h"
#include "platform/profile.h"

#include <cstdlib>
#include <sys/stat.h>

namespace halden::platform {

namespace {

// In the order of HostKey, whose values index both this array and m_values; a new key needs the
// same position in both lists and a larger size in both arrays.
constexpr std::array<std::string_view, 7> kKeyNames = {"Drives", "WindowsDir", "SystemDir", "Registry",
                                                       "Runner", "HelpViewer", "ProgramDir"};

bool isFolder(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a folder counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Current {
    HostSettings settings;
    bool loaded = false;
};

Current& current()
{
    static Current state;
    return state;
}

} // namespace

std::string_view hostKeyName(HostKey key)
{
    return kKeyNames[static_cast<std::size_t>(key)];
}

HostSettings HostSettings::load()
{
    HostSettings settings;
    ProfileFile profile = ProfileFile::program();
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        // The key HelpViewer, for example, is looked up as HALDEN_HELPVIEWER.
        std::string variable = "HALDEN_" + upperAscii(kKeyNames[i]);
        if (const char* value = std::getenv(variable.c_str()))
            settings.m_values[i] = value;
        else
            settings.m_values[i] = profile.getString("Host", kKeyNames[i]);
    }
    std::string prefix;
    // Unlike the variables above, an empty WINEPREFIX counts as unset and HOME is tried.
    if (const char* wine = std::getenv("WINEPREFIX"); wine && *wine)
        prefix = wine;
    else if (const char* home = std::getenv("HOME"); home && *home)
        prefix = std::string(home) + "/.wine";
    // A WINEPREFIX that names no folder ends as "" here; ~/.wine is not tried after it.
    settings.m_winePrefix = !prefix.empty() && isFolder(prefix) ? prefix : std::string();
    // Comes last because it needs both the Drives value and the checked prefix.
    settings.m_drives = DriveMap::fromSettings(settings.value(HostKey::Drives), settings.m_winePrefix);
    return settings;
}

const HostSettings& hostSettings()
{
    if (!current().loaded)
        reloadHostSettings();
    return current().settings;
}

void reloadHostSettings()
{
    // Assigned into the same static object, which is why references handed out earlier see the new
    // values.
    current().settings = HostSettings::load();
    current().loaded = true;
}

} // namespace halden::platform
