// The commands that change a system file of the end user, without their forms: AUTOEXEC: (a
// line, the PATH or the SHARE command of AUTOEXEC.BAT), CONFIG: (a line, FILES or BUFFERS of
// CONFIG.SYS) and INIFILE: (an entry of an .INI file). Each carries the word ask when the
// installer engine is to ask the end user first.
#pragma once

#include "commands/fieldcheck.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <optional>
#include <string>
#include <string_view>

namespace halden {

struct AutoexecCommand {
    // The path modes, the index of the checked radio button.
    static constexpr int kAddDefaultPath = 0;
    static constexpr int kAddOtherPath = 1;
    static constexpr int kAddNewLine = 2;

    bool m_ask = false;
    bool m_share = false;
    std::string m_addText;
    std::string m_addPath;
    std::string m_shareLocks = "0"; // /L:
    std::string m_shareFiles = "0"; // /F:
    int m_pathMode = kAddDefaultPath;

    // The fields a refusal names.
    enum Field : int { NoField = 0, AddText, AddPath, ShareLocks, ShareFiles };

    // The words ask, share and a lone addpath, the options addpath=, add= and share= (whose
    // value "/F:n /L:m", "/F:n" or "/L:m" fills the two share fields and checks Share). The mode
    // is 0 for a lone addpath, else 1 with a path, else 2 with a line, else 0.
    static AutoexecCommand Parse(std::string_view line);
    // Refused without a message: mode 1 without a path, mode 2 without a line, Share with an
    // empty /L:. Then /L: must be an integer 0..1000 and /F: one of 0..20000, and the path or
    // line of the mode must fit a quoted value.
    std::optional<Refusal> Validate() const;
    // AUTOEXEC: addpath | addpath="path" | add="line" [, ask][, share | share="/F:n /L:m"]: each
    // share value is written when its integer value is above 0, the bare word share when
    // neither is.
    std::string Format() const;
};

struct ConfigCommand {
    bool m_ask = false;
    std::string m_addLine = std::string(LoadString(IDS_NONE));
    std::string m_bufferMin = "0";
    std::string m_fileMin = "0";

    // The fields a refusal names.
    enum Field : int { NoField = 0, AddLine, BufferMin, FileMin };

    // The options buffermin=, filemin= and add= (an absent line shows "(none)") and the word ask.
    static ConfigCommand Parse(std::string_view line);
    // Button 1 is enabled when the line holds a text other than "(none)" or a number is above 0.
    bool Complete() const;
    // Both numbers must be integers 0..32767; the line loses its placeholder and must fit a
    // quoted value; nothing to change (both numbers 0, no line) is refused without a message.
    std::optional<Refusal> Validate() const;
    // CONFIG: [buffermin=N][, filemin=N][, add="line"][, ask], each number when above 0.
    std::string Format() const;
};

struct IniFileCommand {
    bool m_add = false;
    bool m_ask = false;
    std::string m_iniFile;
    std::string m_section;
    std::string m_entry;
    std::string m_value;

    // The fields a refusal names.
    enum Field : int { NoField = 0, IniFile, Section, Entry, Value };

    // Arguments 0..3 are the section, entry, string and file name; add and ask are the words
    // that follow them (arguments 4 and 5, any case), also after an empty string, so a section
    // or entry named add checks nothing.
    static IniFileCommand Parse(std::string_view line);
    // Button 1 is enabled when the file name, section and entry hold text.
    bool Complete() const;
    // Refused without a message unless complete; each text must fit a quoted value.
    std::optional<Refusal> Validate() const;
    // INIFILE: "section", "entry", "string", "file"[, add][, ask].
    std::string Format() const;
};

} // namespace halden
