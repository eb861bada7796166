// The intro and graphic commands without their forms: INTROSCREEN: and INTROSOUND: (one editor,
// two variants), SCREENGRAPHIC: and BOXGRAPHIC:. Each names a picture or sound file that the
// installer engine shows or plays and that the build collects into the distribution.
#pragma once

#include "commands/fieldcheck.h"
#include "script/commandtables.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// The intro editor's variant, fixed by the command type it edits.
enum class IntroVariant { Screen, Sound };

// IntroScreen when the type's name is "IntroScreen" without regard to case, IntroSound otherwise.
IntroVariant IntroVariantOfType(CommandType type);

struct IntroCommand {
    IntroVariant variant = IntroVariant::Screen;
    std::string fileName;
    std::string waitTime = std::string(LoadString(IDS_DEFAULT)); // seconds, or the placeholder
    bool fullScreen = false;

    // The fields a refusal names.
    enum Field : int { NoField = 0, FileName, WaitTime };

    // The line's fields: the variant from its keyword, the file from the first argument; a line
    // that names a file and holds "introscreen" anywhere also gives its wait time (an argument 1
    // or 2 that begins with a digit, overridden by a non-empty waittime= option) and "full"
    // (argument 1 or 2). An empty wait time shows the placeholder.
    static IntroCommand Parse(std::string_view line);
    // The loaded line names a file but is no intro screen line: the form shows the sound layout.
    static bool ShowsSoundLayout(const CScriptString& line);

    // No file: refused without a message. The wait time (IntroScreen only: the sound layout
    // hides it) without its placeholder must be an integer 0..60; the file name must fit a
    // quoted value.
    std::optional<Refusal> Validate() const;
    // INTROSCREEN: "file"[, waittime=N][, full] or INTROSOUND: "file"; the wait time written
    // trimmed, without its placeholder.
    std::string Format() const;
};

// The background screen's positions, in the order of the drop-down list.
inline constexpr std::array<std::string_view, 10> ScreenGraphicPositions = {
    "center",     "tile",        "topleft",    "topmiddle",    "topright",
    "middleleft", "middleright", "bottomleft", "bottommiddle", "bottomright",
};

struct ScreenGraphicCommand {
    std::string fileName;
    std::string position = "center";

    // The fields a refusal names.
    enum Field : int { NoField = 0, FileName, Position };

    // File and position are arguments 0 and 1; a line without a position gives an empty one.
    static ScreenGraphicCommand Parse(std::string_view line);
    // No file: refused without a message; the file name must fit a quoted value. The position,
    // written unquoted, is empty or one of ScreenGraphicPositions as spelled there; any other is
    // refused without a message.
    std::optional<Refusal> Validate() const;
    // SCREENGRAPHIC: "file"[, position], the position left out when empty or exactly "center".
    std::string Format() const;
};

struct BoxGraphicCommand {
    std::string fileName;

    // The fields a refusal names.
    enum Field : int { NoField = 0, FileName };

    static BoxGraphicCommand Parse(std::string_view line);
    // No file (leading blanks do not count) is refused without a message; the file name must
    // fit a quoted value.
    std::optional<Refusal> Validate() const;
    // BOXGRAPHIC: "file", without the file's leading blanks.
    std::string Format() const;
};

} // namespace halden
