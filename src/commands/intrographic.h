// The intro and graphic commands without their forms: INTROSCREEN: and INTROSOUND: (one editor,
// two variants), SCREENGRAPHIC: and BOXGRAPHIC:. Each names a picture or sound file that the
// installer engine shows or plays and that the build collects into the distribution.
#pragma once

#include "commands/fieldcheck.h"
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
IntroVariant IntroVariantOfType(int type);

struct IntroForm {
    static constexpr int kFileNameId = 1002;
    static constexpr int kWaitTimeId = 1004;
    static constexpr int kFullScreenId = 1079;

    std::string m_fileName;
    std::string m_waitTime = std::string(LoadString(IDS_DEFAULT)); // seconds, or the placeholder
    bool m_fullScreen = false;

    // The line's fields: the file is the first argument; a line that names a file and holds
    // "introscreen" anywhere also gives its wait time (an argument 1 or 2 that begins with a
    // digit, overridden by a non-empty waittime= option) and "full" (argument 1 or 2). An
    // empty wait time shows the placeholder.
    static IntroForm Parse(const CScriptString& line);
    // The loaded line names a file but is no intro screen line: the form shows the sound layout.
    static bool ShowsSoundLayout(const CScriptString& line);

    // No file: refused without a message. The wait time (IntroScreen only: the sound layout
    // hides it) loses its placeholder and must be an integer 0..60; the file name must fit a
    // quoted value.
    std::optional<Refusal> Validate(IntroVariant variant);
    // INTROSCREEN: "file"[, waittime=N][, full] or INTROSOUND: "file".
    std::string Format(IntroVariant variant) const;
};

// The background screen's positions, in the order of the drop-down list.
inline constexpr std::array<std::string_view, 10> ScreenGraphicPositions = {
    "center",     "tile",        "topleft",    "topmiddle",    "topright",
    "middleleft", "middleright", "bottomleft", "bottommiddle", "bottomright",
};

struct ScreenGraphicForm {
    static constexpr int kFileNameId = 1002;
    static constexpr int kPositionId = 1093;

    std::string m_fileName;
    std::string m_position = "center";

    // File and position are arguments 0 and 1; a line without a position gives an empty one.
    static ScreenGraphicForm Parse(const CScriptString& line);
    // No file: refused without a message; the file name must fit a quoted value.
    std::optional<Refusal> Validate() const;
    // SCREENGRAPHIC: "file"[, position], the position left out when empty or exactly "center".
    std::string Format() const;
};

struct BoxGraphicForm {
    static constexpr int kFileNameId = 1295;

    std::string m_fileName;

    static BoxGraphicForm Parse(const CScriptString& line);
    // Leading blanks go; no file is refused without a message.
    std::optional<Refusal> Validate();
    // BOXGRAPHIC: "file".
    std::string Format() const;
};

} // namespace halden
