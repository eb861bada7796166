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
    {CommandTypeOf("If $ASKn$"), "an answer", R"(IF $ASK2$<> "Y")"},
    {CommandTypeOf("If $SYSn$"), "a command-line argument", "IF $SYS2$ = /q"},
    {CommandTypeOf("If CPU()"), "a processor", "IF CPU() <= 80386"},
    {CommandTypeOf("If DiskSpace()"), "a drive's space", R"(IF DISKSPACE("D") >= 20M)"},
    {CommandTypeOf("If DiskSpace()"), "the blank unit", "IF DISKSPACE() < 500 "},
    {CommandTypeOf("If DOSVer()"), "a version", "IF DOSVER() >= 6.0"},
    {CommandTypeOf("If DOSVer()"), "a range", "IF DOSVER() = range(5.0, 6.22)"},
    {CommandTypeOf("If FileVer()"), "a version of a name with parentheses", R"(IF FILEVER("C:\a(1)\x.dll") < 1.0.0.1)"},
    {CommandTypeOf("If FileVer()"), "a date", R"(IF FILEVER("$WINSYSDIR$\ctl3d.dll") > 01/15/97)"},
    {CommandTypeOf("If FindModem()"), "a modem", "IF FINDMODEM()"},
    {CommandTypeOf("If Group"), "two groups", "IF GROUP = 01, 05"},
    {CommandTypeOf("If IsFile()"), "a file in a folder", R"(IF ISFILE("$WINDIR$\setup.ini"))"},
    {CommandTypeOf("If Locate()"), "a name with a comma", R"(IF LOCATE("a,b.dll"))"},
    {CommandTypeOf("If Locate()"), "a typed path", R"(IF LOCATE("a.dll", C:\Tools\))"},
    {CommandTypeOf("If Memory()"), "megabytes", "IF MEMORY() > 8M"},
    {CommandTypeOf("If Search()"), "a file with begin and end", R"(IF SEARCH("x)y", "f.ini", ";", begin="[A]", end="[B]"))"},
    {CommandTypeOf("If Search()"), "the registry", R"~(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\Software\Fonts", "Arial (TrueType)", "$ASK1$"))~"},
    {CommandTypeOf("If SoundCard()"), "a sound card", "IF SOUNDCARD()"},
    {CommandTypeOf("If Video()"), "colors and resolution", "IF VIDEO() > 256, 640, 480"},
    {CommandTypeOf("If WinVer()"), "a range", "IF WINVER() = range(3.1, 3.95)"},
    {CommandTypeOf("If WinVer()"), "a version the form does not list", "IF WINVER() >= 4.10"},
    {CommandTypeOf("Else"), "the line", "ELSE"},
    {CommandTypeOf("EndIf"), "the line", "ENDIF"},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
};

} // namespace editortests
