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
    {CommandTypeOf("InsertDisk"), "disk and label", "INSERTDISK: \"2\", \"SETUP1\""},
    {CommandTypeOf("InsertDisk"), "a disk alone", "INSERTDISK: \"3\""},
    {CommandTypeOf("InsertDisk"), "neither", "INSERTDISK: "},
    {CommandTypeOf("Prompts"), "a prompt", "CancelPrompt: \"Abort\""},
    {CommandTypeOf("Prompts"), "its own spelling and a comma", "yesprompt: \"Yes, go on\""},
    {CommandTypeOf("Backup"), "the switch", "BACKUP: YES"},
    {CommandTypeOf("Reboot"), "the system", "REBOOT: system"},
    {CommandTypeOf("Reboot"), "Windows", "REBOOT: windows"},
    {CommandTypeOf("Registry"), "a key with values of the three forms",
     "BEGINREGISTRY\r\n"
     "KEY: new, \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App\"\r\n"
     "VALUE: reg_sz, new, \"Path\", \"C:\\App, 1\"\r\n"
     "VALUE: reg_dword, rename, \"NewName\", \"OldName\"\r\n"
     "VALUE: reg_word_little_endian, delete, \"Gone\"\r\n"
     "ENDREGISTRY"},
    {CommandTypeOf("Registry"), "a key without values", "BEGINREGISTRY\r\nKEY: query, \"HKEY_USERS\\.DEFAULT\"\r\nENDREGISTRY"},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
    {CommandTypeOf("FontName"), "a listed font", "FONTNAME: \"Courier New\""},
    {CommandTypeOf("FontName"), "a typed font", "FONTNAME: \"Lucida Console\""},
    {CommandTypeOf("OverWriteFile"), "ask", "OVERWRITEFILE: ask"},
    {CommandTypeOf("OverWriteFile"), "no", "OVERWRITEFILE: no"},
    {CommandTypeOf("ProgressBar"), "kilobytes", "PROGRESSBAR: 1200K"},
    {CommandTypeOf("ProgressBar"), "megabytes", "PROGRESSBAR: 3M"},
    {CommandTypeOf("ProgressBar"), "no unit", "PROGRESSBAR: 5 "},
    {CommandTypeOf("Rem"), "a remark", "REM hello"},
};

} // namespace editortests
