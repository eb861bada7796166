// The Win32 error codes that the platform layer's calls return where a caller tells failures
// apart (a DOS time of a missing file, a path that maps to nothing ...). 0 is success.
#pragma once

namespace halden::platform {

constexpr int ERROR_SUCCESS = 0;
constexpr int ERROR_FILE_NOT_FOUND = 2;      // also: no such registry key or value
constexpr int ERROR_ACCESS_DENIED = 5;
constexpr int ERROR_INVALID_HANDLE = 6;     // a registry key that is not open
constexpr int ERROR_INVALID_PARAMETER = 87;
constexpr int ERROR_MORE_DATA = 234;        // the caller's buffer is too small
constexpr int ERROR_NO_MORE_ITEMS = 259;    // an enumeration index past the end

} // namespace halden::platform
