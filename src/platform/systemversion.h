// The system version query: which Windows the program takes itself to run on. Two things depend
// on it: Windows NT before 4.0 gets the flat list of registry keys instead of the tree, and the
// old-style result of a multiple-selection file dialog. On Linux the answer is a Windows NT of
// version 4.0 or later, so the tree and the new-style dialogs are used; tests set another answer
// for a scope.
#pragma once

namespace halden::platform {

constexpr int VER_PLATFORM_WIN32s = 0;
constexpr int VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr int VER_PLATFORM_WIN32_NT = 2;

struct SystemVersion {
    int platformId = VER_PLATFORM_WIN32_NT;
    int majorVersion = 4;
    int minorVersion = 0;
};

// GetVersionEx: the answer set for the present scope, else Windows NT 4.0.
SystemVersion GetSystemVersion();

// Windows NT of a major version below 4.
bool IsNtBefore4();

// Answers `version` to GetSystemVersion while it lives, then the previous answer again.
class ScopedSystemVersion {
public:
    explicit ScopedSystemVersion(SystemVersion version);
    ~ScopedSystemVersion();
    ScopedSystemVersion(const ScopedSystemVersion&) = delete;
    ScopedSystemVersion& operator=(const ScopedSystemVersion&) = delete;

private:
    SystemVersion m_previous;
};

} // namespace halden::platform
