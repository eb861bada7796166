// Example records of every editor in the editor table: each loads into its editor and stores
// back unchanged. A new editor adds a few lines here, one line per example, in palette order:
//     {CommandTypeOf("<type name>"), "<what it shows>", "<the record's rows, joined with CR LF>"},
// A block record's rows include its end row. The round trip fails for an editor without one.
#pragma once

#include "script/commandtables.h"

namespace editortests {

// Holds sample script records, each tied to the command type whose editor should load it and store
// it back byte for byte. An entry is plain constant data: the type selects the editor, the record
// is the text to load and also the result to expect, and the name tells apart several samples of
// one type. Because input and expected output are the same string, a record has to be written just
// as its editor writes it, with the same blanks, quotes, option order and letter case. A spelling
// that the editor would tidy up on storing does not belong here, even if it can be read.
struct ExampleRecord {
    // The type cannot be taken from the first word of the record, so it is given separately. Title
    // covers both TITLE: and SUBTITLE:, Directory covers DEFAULTDIR: as well as DIR4: and DIR2:,
    // and Prompts covers CancelPrompt: and yesprompt:. The argument of CommandTypeOf is the
    // command's type name, not its script keyword: OverWriteFile is the type of a row that starts
    // with OVERWRITEFILE:. One type may have several entries, which stand next to each other, so a
    // search that stops at the first match sees just one of its samples.
    CommandType type;
    // A label for failure messages, saying which case the record covers. It is not unique by
    // itself: "every option" stands for both a File and a LastScreen record, and "a range" for
    // both If DOSVer() and If WinVer(). A message therefore needs the type name beside it to point
    // to one entry. When adding a sample, name the feature that sets it apart from its neighbours
    // of the same type, as "a size without unit, no folder" does for DIR2:.
    const char* name;
    // The rows are joined with CR LF and none follows the last, so a block of n rows holds n - 1
    // breaks. The FirstScreen sample has four breaks and five rows: the begin line, "Hello.", an
    // empty row, "Read on." and the end line. A trailing break would add an empty row after the
    // end row. Blanks at the end of a row count as well: "INSERTDISK: ", "PROGRESSBAR: 5 " and the
    // single blank of BlankLine would no longer match their editors' output if an edit or a tool
    // trimmed them.
    const char* record;
};

// Records full of quotes and backslashes are easier to read as raw strings, but there \r\n would
// be four plain characters, so block records use ordinary literals. A raw string ends at the first
// parenthesis followed by a quote. The registry sample of If Search() contains that pair after
// TrueType and so needs the ~ delimiter. Where a record is split over several literals, the
// compiler joins them without adding anything, so the blank at a split must stand inside one of
// them. Several samples put a separator inside quotes on purpose: "c:\my, art\b.bmp" is one
// animation frame, not two.
inline constexpr ExampleRecord kExamples[] = {
    {CommandTypeOf("Title"), "the default title", R"(TITLE: "Software Installation")"},
    {CommandTypeOf("Title"), "a subtitle with font, size, styles and a colour name", R"(SUBTITLE: "Version 2", fontname="Times New Roman", fontsize=14, italic, underline, bold, color=yellow)"},
    {CommandTypeOf("Title"), "an RGB colour", R"(TITLE: "Quill, the writer", color=(255,128,0))"},
    {CommandTypeOf("FirstScreen"), "a caption only", "BEGINFIRSTSCREEN caption=\"Welcome\"\r\nHello.\r\n\r\nRead on.\r\nENDFIRSTSCREEN"},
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
    {CommandTypeOf("LastScreen"), "every option", "BEGINLASTSCREEN title=\"Done\", caption=\"Setup\", bmpfile=\"C:\\end.bmp\"\r\nAll done.\r\nENDLASTSCREEN"},
    {CommandTypeOf("LastScreen"), "no option", "BEGINLASTSCREEN \r\nBye.\r\nENDLASTSCREEN"},
    {CommandTypeOf("UnInstall"), "with icon", "UNINSTALL: yes, makeicon"},
    {CommandTypeOf("UnInstall"), "both words", "UNINSTALL: yes, makeicon, removegroup"},
    {CommandTypeOf("UnInstall"), "the wizard's answer", "UNINSTALL: YES"},
    {CommandTypeOf("Animation"), "two frames", "ANIMATION: \"a.bmp\", \"c:\\my, art\\b.bmp\""},
    {CommandTypeOf("IntroScreen"), "file only", "INTROSCREEN: \"logo.bmp\""},
    {CommandTypeOf("IntroScreen"), "wait time and full screen", "INTROSCREEN: \"C:\\Art\\logo.bmp\", waittime=5, full"},
    {CommandTypeOf("IntroSound"), "a sound", "INTROSOUND: \"$INSTALLDIR$\\start.wav\""},
    {CommandTypeOf("ScreenColor"), "by name", "SCREENCOLOR: blue, black"},
    {CommandTypeOf("ScreenColor"), "by RGB", "SCREENCOLOR: (0,0,255), (10,20,30)"},
    {CommandTypeOf("ScreenColor"), "one colour, no top colour", "SCREENCOLOR: , cyan"},
    {CommandTypeOf("ScreenGraphic"), "centred", "SCREENGRAPHIC: \"back.bmp\""},
    {CommandTypeOf("ScreenGraphic"), "top left", "SCREENGRAPHIC: \"back.bmp\", topleft"},
    {CommandTypeOf("Ask"), "User entry with every option", R"(ASK2: "C:\APP", prompt="Install to:", caption="Folder", text="Where to?", txtfile="C:\info.txt", bmpfile="C:\art.bmp")"},
    {CommandTypeOf("Ask"), "User entry with an empty suggested value", R"(ASK1: "", prompt="Your name:")"},
    {CommandTypeOf("Ask"), "Yes/No with its prompts", R"(ASK3: Yesno, caption="Question", text="Proceed?", YesPrompt="&Go", NoPrompt="&Stop")"},
    {CommandTypeOf("Group"), "radio buttons of a subgroup",
     "BEGINGROUP EXCLUSIVE, 05, caption=\"Pick one\"\r\n01 [x] Full\r\n02 [ ] Minimal\r\nENDGROUP"},
    {CommandTypeOf("Group"), "a prompt and item texts",
     "BEGINGROUP , caption=\"A\", bmpfile=\"C:\\g.bmp\"\r\nChoose what to install:\r\n\r\n01 [ ] Program\r\n"
     "The program itself.\r\n15 [x] Help files\r\nENDGROUP"},
    {CommandTypeOf("InsertDisk"), "disk and label", "INSERTDISK: \"2\", \"SETUP1\""},
    {CommandTypeOf("InsertDisk"), "a disk alone", "INSERTDISK: \"3\""},
    {CommandTypeOf("InsertDisk"), "neither", "INSERTDISK: "},
    {CommandTypeOf("PopMessage"), "font name and size", "POPMESSAGE 01, fontname=\"Arial\", fontsize=12\r\nCopying files...\r\nPlease wait.\r\nEndPop"},
    {CommandTypeOf("PopMessage"), "an ID above 9", "POPMESSAGE 12\r\nAlmost there.\r\nEndPop"},
    {CommandTypeOf("Prompts"), "a prompt", "CancelPrompt: \"Abort\""},
    {CommandTypeOf("Prompts"), "its own spelling and a comma", "yesprompt: \"Yes, go on\""},
    {CommandTypeOf("ShowReadme"), "a text file", "SHOWREADME: \"$INSTALLDIR$\\readme.txt\""},
    {CommandTypeOf("AddText"), "at a line", "ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\""},
    {CommandTypeOf("AddText"), "replacing", "ADDTEXT: \"[Fonts]\", \"$WINDIR$\\win.ini\", \"[Ports]\", replace"},
    {CommandTypeOf("Autoexec"), "the default path", "AUTOEXEC: addpath"},
    {CommandTypeOf("Autoexec"), "ask and share", "AUTOEXEC: addpath, ask, share"},
    {CommandTypeOf("Autoexec"), "another path", "AUTOEXEC: addpath=\"C:\\Tools\", ask"},
    {CommandTypeOf("Autoexec"), "a line and share values",
     "AUTOEXEC: add=\"SET TEMP=C:\\TEMP\", share=\"/F:30 /L:40\""},
    {CommandTypeOf("Autoexec"), "locks only", "AUTOEXEC: addpath, share=\"/L:40\""},
    {CommandTypeOf("Backup"), "the switch", "BACKUP: YES"},
    {CommandTypeOf("Config"), "files", "CONFIG: filemin=40"},
    {CommandTypeOf("Config"), "buffers, a line, ask", "CONFIG: buffermin=20, add=\"DEVICE=C:\\DOS\\ANSI.SYS\", ask"},
    {CommandTypeOf("Copy"), "two names", "COPY: \"A:\\setup.log\", \"C:\\App\\setup.log\""},
    {CommandTypeOf("Delete"), "a file", "DELETE: \"$WINDIR$\\temp.dat\""},
    {CommandTypeOf("IniFile"), "an entry", "INIFILE: \"Options\", \"Path\", \"$INSTALLDIR$\", \"$WINDIR$\\app.ini\""},
    {CommandTypeOf("IniFile"), "an empty string with add and ask", "INIFILE: \"s\", \"e\", \"\", \"f.ini\", add, ask"},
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
    {CommandTypeOf("Regserver"), "a component", "REGSERVER: \"$SYSDIR$\\grid.ocx\""},
    {CommandTypeOf("Rename"), "two names", "RENAME: \"C:\\old.ini\", \"C:\\new.ini\""},
    {CommandTypeOf("Shortcut"), "a shortcut with every option",
     "SHORTCUT: \"$DEFAULTDIR$\\app.exe\", \"My App\", para=\"/s\", dir=\"$DEFAULTDIR$\", icon=\"app.ico\", "
     "iconindex=\"5\", maximized, allusers"},
    {CommandTypeOf("Shortcut"), "a shortcut without options", "SHORTCUT: \"c.exe\", \"C\""},
    {CommandTypeOf("WinGroup"), "a name", "WINGROUP: \"Tools\""},
    {CommandTypeOf("WinGroup"), "no name", "WINGROUP: \"\""},
    {CommandTypeOf("WinGroup"), "prompt and caption",
     "WINGROUP: \"My App\", prompt=\"Choose a group\", caption=\"Program Group\""},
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
    {CommandTypeOf("ExitMessage"), "a caption", "EXITMESSAGE caption=\"Setup\"\r\nThis program needs Windows 95.\r\nEXIT"},
    {CommandTypeOf("BlankLine"), "the line of one blank", " "},
    {CommandTypeOf("FontName"), "a listed font", "FONTNAME: \"Courier New\""},
    {CommandTypeOf("FontName"), "a typed font", "FONTNAME: \"Lucida Console\""},
    {CommandTypeOf("OverWriteFile"), "ask", "OVERWRITEFILE: ask"},
    {CommandTypeOf("OverWriteFile"), "no", "OVERWRITEFILE: no"},
    {CommandTypeOf("ProgressBar"), "kilobytes", "PROGRESSBAR: 1200K"},
    {CommandTypeOf("ProgressBar"), "megabytes", "PROGRESSBAR: 3M"},
    {CommandTypeOf("ProgressBar"), "no unit", "PROGRESSBAR: 5 "},
    {CommandTypeOf("Rem"), "a remark", "REM hello"},
    {CommandTypeOf("RunAtStart"), "a program with a parameter", R"(RUNATSTART: "C:\APP\prep.bat", para="/q $windir$")"},
    {CommandTypeOf("RunAtMiddle"), "a function returning a string", R"(RUNATMIDDLE: "C:\APP\tools.dll", func="Prepare", str)"},
    {CommandTypeOf("RunAtExit"), "a program", R"(RUNATEXIT: "C:\APP\setup.exe")"},
    {CommandTypeOf("RunAtExit"), "six parameters with commas inside", R"(RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", para3="PARADOX", para4="PATH: C:\My, Data", para5="0", para6="0009")"},
    {CommandTypeOf("RunAtExit"), "three parameters", R"(RUNATEXIT: "x.dll", func="f", para="a", para2="b", para3="c")"},
};

} // namespace editortests
