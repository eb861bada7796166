// File times as DOS date and time, the form containers and bound files store.
//
// Layout (16 bits each): date = (year - 1980) << 9 | month << 5 | day;
// time = hour << 11 | minute << 5 | seconds / 2. Seconds are cut to the even second below,
// as Windows does. Only years 1980-2107 fit; other times fail, as on Windows.
// Example: 2001-02-03 04:05:06 local gives date 0x2A43 and time 0x20A3.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace halden::platform {

struct DosDateTime {
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

// The DOS date and time of a moment (seconds since 1970-01-01 00:00 UTC) in local time, by the
// time-zone rules in force at that moment (TZ); nullopt when it falls outside 1980-2107.
std::optional<DosDateTime> dosDateTimeOf(std::int64_t unixSeconds);

// The DOS date and time of a file's last write, for a file that exists and can be opened for
// reading: ERROR_SUCCESS with `out` set, or a Win32 error code with `out` zeroed:
// ERROR_FILE_NOT_FOUND (the path maps to nothing), ERROR_ACCESS_DENIED (a folder, or not
// readable), ERROR_INVALID_PARAMETER (outside 1980-2107).
int getDosDateTime(std::string_view windowsPath, DosDateTime& out);

} // namespace halden::platform
