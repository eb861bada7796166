// The drive letters of Windows paths and the host folders they stand for. Z: is the host's
// root unless a setting says otherwise; a Wine prefix's drives and the `Drives` setting add to
// and override it, in that order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden::platform {

class DriveMap {
public:
    // Only Z: = /.
    DriveMap();

    // Z: = /, then the links "c:" ... "z:" in <winePrefix>/dosdevices (when winePrefix is not
    // empty; a relative link counts from that folder), then the `Drives` setting: entries
    // "letter=host folder" separated by ';' (C=/srv/c;D=/media/cd). An entry that is not a
    // letter, an equals sign and an absolute host path is ignored; an empty folder removes the
    // drive.
    static DriveMap fromSettings(std::string_view drivesSetting, const std::string& winePrefix);

    // Maps a letter (either case) to an absolute host folder; "" unmaps it.
    void setRoot(char letter, std::string_view hostFolder);

    // The host folder of a letter, or nullopt when the letter is not mapped.
    std::optional<std::string> root(char letter) const;

    // The Windows form (X:\a\b) of an absolute host path: the drive with the longest root that
    // holds it (the first letter on a tie), components converted to the code page. nullopt
    // when no drive holds it or a component has no Windows form (windowsNameOf in paths.h:
    // a backslash, a character the code page lacks or one no Windows name holds, such as * or
    // |), but for a double quote, which the path's taker refuses with its own message. "." and
    // ".." are resolved by their text.
    std::optional<std::string> windowsPathOf(std::string_view absoluteHostPath) const;

private:
    std::array<std::string, 26> m_roots; // "" for a letter that is not mapped; never ends in '/' but "/"
};

} // namespace halden::platform
