// Last-write times to DOS date and time through the host's local-time rules.
#include "platform/dostime.h"

#include "platform/filesystem.h"
#include "platform/winerror.h"

#include <ctime>

namespace halden::platform {

// Packs a moment into the two 16-bit DOS fields, directly or for a file's last write.
// getDosDateTime takes the modification time from the file's status and hands it to dosDateTimeOf,
// whose nullopt becomes an error code.
std::optional<DosDateTime> dosDateTimeOf(std::int64_t unixSeconds)
{
    auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local {};
    if (seconds != unixSeconds || !::localtime_r(&seconds, &local))
        return std::nullopt;
    int year = local.tm_year + 1900;
    // The year gets seven bits, so 2107 - 1980 = 127 is the largest that fits.
    if (year < 1980 || year > 2107)
        return std::nullopt;
    DosDateTime dos;
    dos.date = static_cast<std::uint16_t>((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    // A leap second (tm_sec 60) is kept within the field as 59.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    dos.time = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | second / 2);
    return dos;
}

int getDosDateTime(std::string_view windowsPath, DosDateTime& out)
{
    // Cleared first, so each error return below leaves zeros in `out`.
    out = {};
    auto status = fileStatus(windowsPath);
    if (!status)
        return ERROR_FILE_NOT_FOUND;
    // Opened only to prove the file readable; the time comes from the status above.
    auto file = File::open(windowsPath, File::Mode::Read);
    if (!file)
        return ERROR_ACCESS_DENIED;
    auto dos = dosDateTimeOf(status->modified.seconds);
    if (!dos)
        return ERROR_INVALID_PARAMETER;
    out = *dos;
    return ERROR_SUCCESS;
}

} // namespace halden::platform
