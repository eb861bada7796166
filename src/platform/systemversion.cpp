// The system version the program answers.
#include "platform/systemversion.h"

namespace halden::platform {

namespace {

// Holds the one answer shared by the whole program; the reference lets a scope overwrite it in
// place.
SystemVersion& answer()
{
    static SystemVersion version;
    return version;
}

} // namespace

SystemVersion GetSystemVersion() { return answer(); }

bool IsNtBefore4()
{
    const SystemVersion version = GetSystemVersion();
    // NT 3.51 passes, 4.0 does not; other platforms fail whatever their major version.
    return version.platformId == VER_PLATFORM_WIN32_NT && version.majorVersion < 4;
}

// Saved before the body overwrites it, so nested scopes must end in reverse order.
ScopedSystemVersion::ScopedSystemVersion(SystemVersion version) : m_previous(answer()) { answer() = version; }

ScopedSystemVersion::~ScopedSystemVersion() { answer() = m_previous; }

} // namespace halden::platform
