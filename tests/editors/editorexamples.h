// Example records of every editor in the editor table: each loads into its editor and stores
// back unchanged. A new editor adds a few lines here, one line per example, in palette order:
//     {CommandTypeOf("<type name>"), "<what it shows>", "<the record's rows, joined with CR LF>"},
// A block record's rows include its end row. The round trip fails for an editor without one.
#pragma once

#include "script/commandtables.h"

namespace editortests {

struct ExampleRecord {
    int type;
    const char* name;
    const char* record;
};

inline constexpr ExampleRecord kExamples[] = {
    {CommandTypeOf("UnInstall"), "with icon", "UNINSTALL: yes, makeicon"},
    {CommandTypeOf("UnInstall"), "both words", "UNINSTALL: yes, makeicon, removegroup"},
    {CommandTypeOf("UnInstall"), "the wizard's answer", "UNINSTALL: YES"},
    {CommandTypeOf("IntroScreen"), "file only", "INTROSCREEN: \"logo.bmp\""},
    {CommandTypeOf("IntroScreen"), "wait time and full screen", "INTROSCREEN: \"C:\\Art\\logo.bmp\", waittime=5, full"},
    {CommandTypeOf("IntroSound"), "a sound", "INTROSOUND: \"$INSTALLDIR$\\start.wav\""},
    {CommandTypeOf("ScreenGraphic"), "centred", "SCREENGRAPHIC: \"back.bmp\""},
    {CommandTypeOf("ScreenGraphic"), "top left", "SCREENGRAPHIC: \"back.bmp\", topleft"},
    {CommandTypeOf("ShowReadme"), "a text file", "SHOWREADME: \"$INSTALLDIR$\\readme.txt\""},
    {CommandTypeOf("AddText"), "at a line", "ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\""},
    {CommandTypeOf("AddText"), "replacing", "ADDTEXT: \"[Fonts]\", \"$WINDIR$\\win.ini\", \"[Ports]\", replace"},
    {CommandTypeOf("Autoexec"), "the default path", "AUTOEXEC: addpath"},
    {CommandTypeOf("Autoexec"), "ask and share", "AUTOEXEC: addpath, ask, share"},
    {CommandTypeOf("Autoexec"), "another path", "AUTOEXEC: addpath=\"C:\\Tools\", ask"},
    {CommandTypeOf("Autoexec"), "a line and share values",
     "AUTOEXEC: add=\"SET TEMP=C:\\TEMP\", share=\"/F:30 /L:40\""},
    {CommandTypeOf("Autoexec"), "locks only", "AUTOEXEC: addpath, share=\"/L:40\""},
    {CommandTypeOf("Config"), "files", "CONFIG: filemin=40"},
    {CommandTypeOf("Config"), "buffers, a line, ask", "CONFIG: buffermin=20, add=\"DEVICE=C:\\DOS\\ANSI.SYS\", ask"},
    {CommandTypeOf("Copy"), "two names", "COPY: \"A:\\setup.log\", \"C:\\App\\setup.log\""},
    {CommandTypeOf("Delete"), "a file", "DELETE: \"$WINDIR$\\temp.dat\""},
    {CommandTypeOf("IniFile"), "an entry", "INIFILE: \"Options\", \"Path\", \"$INSTALLDIR$\", \"$WINDIR$\\app.ini\""},
    {CommandTypeOf("IniFile"), "an empty string with add and ask", "INIFILE: \"s\", \"e\", \"\", \"f.ini\", add, ask"},
    {CommandTypeOf("Regserver"), "a component", "REGSERVER: \"$SYSDIR$\\grid.ocx\""},
    {CommandTypeOf("Rename"), "two names", "RENAME: \"C:\\old.ini\", \"C:\\new.ini\""},
    {CommandTypeOf("WinGroup"), "a name", "WINGROUP: \"Tools\""},
    {CommandTypeOf("WinGroup"), "no name", "WINGROUP: \"\""},
    {CommandTypeOf("WinGroup"), "prompt and caption",
     "WINGROUP: \"My App\", prompt=\"Choose a group\", caption=\"Program Group\""},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
};

} // namespace editortests
