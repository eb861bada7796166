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
    {CommandTypeOf("Directory"), "the default folder with the default text",
     "DEFAULTDIR: \"c:\\MyApp\", text=\"The software will install onto your system in a directory.  Please accept "
     "the suggested directory location and name or type in one of your own.  Make certain to provide both a drive "
     "letter and the directory name.\""},
    {CommandTypeOf("Directory"), "a further folder with every option",
     "DIR4: \"C:\\Data\", mindisk=500M, prompt=\"P\", noaskdrive, noaskdir, caption=\"Big K\", text=\"T\", "
     "bmpfile=\"C:\\b.bmp\", folderprompt=\"F\""},
    {CommandTypeOf("Directory"), "a size without unit, no folder", "DIR2: \"\", mindisk=500, noaskdir, text=\"T\""},
    {CommandTypeOf("File"), "a numbered file with a group list",
     "FILE: \"$DEFAULTDIR$\\sub\\APP.000\", group=01, 02, popid=03, From=\"C:\\src\\app.exe\", temp"},
    {CommandTypeOf("File"), "every option",
     "FILE: \"README.TXT\", overwrite=new, attribute=\"r\", source=\"A:\\README.TXT\", group=05, "
     "sound=\"C:\\s.wav\", popbmp=\"C:\\p.bmp\", nozolpak, nouninstall, register, font"},
    {CommandTypeOf("File"), "a wildcard from a folder", "FILE: \"$WINDIR$\\*.dll\", From=\"C:\\lib\\\", nobind"},
    {CommandTypeOf("WindowsItem"), "an item with every option",
     "WINITEM: \"MyApp\", \"$DEFAULTDIR$\\app.exe\", \"My App\", dir=\"$DEFAULTDIR$\", icon=\"app.ico\", "
     "iconindex=0, para=\"/s\", replace, allusers"},
    {CommandTypeOf("WindowsItem"), "an item added", "WINITEM: \"MyApp\", \"c.exe\", \"Remove old files\""},
    {CommandTypeOf("WindowsItem"), "an item removed", "WINITEM: \"MyApp\", \"\", \"Old item\", remove"},
    {CommandTypeOf("Animation"), "two frames", "ANIMATION: \"a.bmp\", \"c:\\my, art\\b.bmp\""},
    {CommandTypeOf("Group"), "radio buttons of a subgroup",
     "BEGINGROUP EXCLUSIVE, 05, caption=\"Pick one\"\r\n01 [x] Full\r\n02 [ ] Minimal\r\nENDGROUP"},
    {CommandTypeOf("Group"), "a prompt and item texts",
     "BEGINGROUP , caption=\"A\", bmpfile=\"C:\\g.bmp\"\r\nChoose what to install:\r\n\r\n01 [ ] Program\r\n"
     "The program itself.\r\n15 [x] Help files\r\nENDGROUP"},
    {CommandTypeOf("Shortcut"), "a shortcut with every option",
     "SHORTCUT: \"$DEFAULTDIR$\\app.exe\", \"My App\", para=\"/s\", dir=\"$DEFAULTDIR$\", icon=\"app.ico\", "
     "iconindex=\"5\", maximized, allusers"},
    {CommandTypeOf("Shortcut"), "a shortcut without options", "SHORTCUT: \"c.exe\", \"C\""},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
};

} // namespace editortests
