// The script language's vocabulary as constant data: command-type names in palette order, the
// palette's categories, the alias prefixes of the classifier, the block keywords and the Prompts
// keywords. Everything derived from these tables (and every table that changes at run time) is
// computed by halden::Vocabulary.
#pragma once

#include <array>
#include <string_view>

// A line that is empty or whose keyword matches nothing, and a row inside a block after its
// begin row (up to and including the end row). Neither is an index into CommandTypeNames.
constexpr int TYPE_UNRECOGNISED = 100;
constexpr int TYPE_BLOCKBODY = 101;

constexpr int CommandTypeCount = 63;
constexpr int CategoryCount = 6;
constexpr int BlockCount = 6;
constexpr int PromptCount = 36;

// Longest text a name or heading field holds (the fields are 21 characters with the terminator).
constexpr std::size_t TypeNameMaxLength = 20;

// The index of a name is its command type. Six entries are category headings.
inline constexpr std::array<std::string_view, CommandTypeCount> CommandTypeNames = {
    "BASE INSTALLATION", // 0
    "Title",
    "FirstScreen",
    "Directory",
    "File",
    "WindowsItem",
    "LastScreen",
    "UnInstall",
    "APPEARANCE", // 8
    "Animation",
    "IntroScreen",
    "IntroSound",
    "ScreenColor",
    "ScreenGraphic",
    "MESSAGES & INPUTS", // 14
    "Ask",
    "Group",
    "InsertDisk",
    "PopMessage",
    "Prompts",
    "ShowReadme",
    "SYSTEM CHANGES", // 21
    "AddText",
    "Autoexec",
    "Backup",
    "Config",
    "Copy",
    "Delete",
    "IniFile",
    "Reboot",
    "Registry",
    "Regserver",
    "Rename",
    "Shortcut",
    "WinGroup",
    "IF CONDITIONS", // 35
    "If $ASKn$",
    "If $SYSn$",
    "If CPU()",
    "If DiskSpace()",
    "If DOSVer()",
    "If FileVer()",
    "If FindModem()",
    "If Group",
    "If IsFile()",
    "If Locate()",
    "If Memory()",
    "If Search()",
    "If SoundCard()",
    "If Video()",
    "If WinVer()",
    "Else",
    "EndIf",
    "ExitMessage", // listed under IF CONDITIONS
    "DEFAULTS & CALLS", // 54
    "BlankLine",
    "FontName",
    "OverWriteFile",
    "ProgressBar",
    "Rem",
    "RunAtStart",
    "RunAtMiddle",
    "RunAtExit",
};

// The command type named `name` exactly, found while compiling: code names a type by its name
// (CommandTypeOf("BlankLine")) and a misspelt name does not compile.
consteval int CommandTypeOf(std::string_view name)
{
    for (int type = 0; type < CommandTypeCount; ++type)
        if (CommandTypeNames[type] == name)
            return type;
    // Reaching a throw is no constant expression: the compiler stops here.
    throw "no command type has this name";
}

// The commands whose editors write a multi-line text into their row (the script saves its
// line breaks as backslash-n continuations and its reader joins them again).
inline constexpr std::array<int, 3> MultiLineTextTypes = {
    CommandTypeOf("Directory"), CommandTypeOf("Ask"), CommandTypeOf("Prompts")};

// The six headings again, in category order; the palette draws them and the language switch
// replaces them here and in CommandTypeNames alike.
inline constexpr std::array<std::string_view, CategoryCount> CategoryHeadings = {
    "BASE INSTALLATION", "APPEARANCE", "MESSAGES & INPUTS",
    "SYSTEM CHANGES",    "IF CONDITIONS", "DEFAULTS & CALLS",
};

// Palette rows of each category, heading included. They add up to CommandTypeCount, so a
// category's command types follow its heading's type directly.
inline constexpr std::array<int, CategoryCount> CategoryRowCounts = {8, 6, 7, 14, 19, 9};

// Which categories are open when the program starts.
inline constexpr std::array<bool, CategoryCount> CategoryExpandedAtStart = {true,  false, false,
                                                                            false, false, false};

// A line that does not begin with a type name is still recognised by these prefixes, tried in
// this order against the start of the whole line. The target is named, not numbered; its type
// is the entry of CommandTypeNames with that name.
struct CommandAlias {
    std::string_view prefix;
    std::string_view typeName;
};

inline constexpr std::array<CommandAlias, 24> CommandAliases = {{
    {"WINITEM", "WindowsItem"},
    {"BEGINFIRSTSCREEN", "FirstScreen"},
    {"BEGINLASTSCREEN", "LastScreen"},
    {"DEFAULTDIR", "Directory"},
    {"DIR", "Directory"},
    {"BEGINGROUP", "Group"},
    {"BEGINREGISTRY", "Registry"},
    {"ASK", "Ask"},
    {"If Group", "If Group"},
    {"If $Ask", "If $ASKn$"},
    {"If $SYS", "If $SYSn$"},
    {"If CPU()", "If CPU()"},
    {"If DiskSpace", "If DiskSpace()"},
    {"If WinVer()", "If WinVer()"},
    {"If DOSVer()", "If DOSVer()"},
    {"If FileVer", "If FileVer()"},
    {"If Search", "If Search()"},
    {"If IsFile", "If IsFile()"},
    {"If Locate", "If Locate()"},
    {"If Video()", "If Video()"},
    {"If Memory()", "If Memory()"},
    {"If SoundCard()", "If SoundCard()"},
    {"If Findmodem", "If FindModem()"},
    {"SUBTITLE", "Title"},
}};

// The six block commands. A row whose type is a block type opens a block, which runs to the
// first later row that begins with the block's end keyword. The block types are found by
// classifying the begin keywords.
inline constexpr std::array<std::string_view, BlockCount> BlockBeginKeywords = {
    "BeginFirstScreen", "BeginLastScreen", "ExitMessage", "BeginGroup", "BeginRegistry", "PopMessage",
};
inline constexpr std::array<std::string_view, BlockCount> BlockEndKeywords = {
    "EndFirstScreen", "EndLastScreen", "Exit", "EndGroup", "EndRegistry", "EndPop",
};

// The keywords of the Prompts command: the ids of the check box and the text edit on the Prompts
// form, and the string-table id and text of the default. A line beginning with a keyword is a
// Prompts line; the default texts are shown and written as they are, never used as a format.
struct PromptKeyword {
    std::string_view keyword;
    int checkBoxId;
    int editId;
    int stringId;
    std::string_view defaultText;
};

inline constexpr std::array<PromptKeyword, PromptCount> PromptKeywords = {{
    {"AutoExecPrompt", 1592, 1261, 38, "Do you wish this program to modify your AUTOEXEC.BAT?"},
    {"BadDrivePrompt", 1593, 1262, 39, "Invalid drive specification."},
    {"CancelPrompt", 1594, 1263, 40, "Cancel"},
    {"ConfigPrompt", 1595, 1264, 41, "Do you wish this program to modify file CONFIG.SYS?"},
    {"CopyFilePrompt", 1596, 1265, 42, "Installing file: "},
    {"FileExistPrompt", 1598, 1267, 44, "File exists.  Overwrite?"},
    {"FileNotFoundPrompt", 1599, 1268, 45, "File not found on the installation disk: "},
    {"IniFilePrompt", 1600, 1269, 46, "Do you wish this program to modify file:"},
    {"InsertDiskPrompt", 1601, 1270, 47, "Please insert disk %d"},
    {"LocatePrompt", 1602, 1271, 48, "Checking system, please wait..."},
    {"NoGroupPrompt", 1603, 1272, 49, "No group is selected."},
    {"NoSpacePrompt", 1604, 1273, 50,
     "Not enough disk space on the destination drive for installation."},
    {"OkPrompt", 1605, 1274, 51, "OK"},
    {"QuitPrompt", 1606, 1275, 52, "Do you wish to quit?"},
    {"RebootPrompt", 1607, 1276, 53,
     "For proper installation of the files, your system must be rebooted. Click yes to reboot "
     "now."},
    {"ReplaceLockFilePrompt", 1608, 1277, 67,
     "For proper replacement of files that are open, your system must be rebooted. Click 'Yes' "
     "to reboot now?"},
    {"UninstallBeginPrompt", 1609, 1278, 54,
     "Do you want this application removed from your system?"},
    {"UninstallEndPrompt", 1610, 1279, 55,
     "This application has been successfully removed from your system."},
    {"UninstallTitlePrompt", 1611, 1280, 56, "UnInstall"},
    {"CopyTitlePrompt", 1612, 1282, 68, "Copying..."},
    {"BrowseButtonPrompt", 1613, 1283, 69, "&Browse"},
    {"BrowseCaptionPrompt", 1693, 1684, 71, "Find Directory"},
    {"BrowseDirPrompt", 1694, 1685, 72, "&Directory:"},
    {"BrowseDrivePrompt", 1695, 1686, 73, "&Drives:"},
    {"NoPrompt", 1696, 1687, 74, "&No"},
    {"YesPrompt", 1697, 1688, 75, "&Yes"},
    {"NextPrompt", 1698, 1689, 98, "Next"},
    {"BackPrompt", 1699, 1690, 99, "Back"},
    {"FinishPrompt", 1700, 1691, 100, "Finish"},
    {"InsertDiskCaption", 1861, 1863, 1865, "Insert Disk"},
    {"NoAllPrompt", 1862, 1864, 1872, "No &to All"},
    {"ReplaceFileCaption", 1869, 1866, 1873, "Confirm Replace File"},
    {"WarningCaption", 1870, 1867, 1874, "Warning"},
    {"YesAllPrompt", 1871, 1868, 1875, "Yes to &All"},
    {"RecoverPrompt", 1877, 1876, 1879,
     "Tarnwell has detected that the previous installation did not complete successfully. "
     "\r\n \n\r\n"
     "1) Click Yes button to continue the installation from where it was interrupted. "
     "\n\r\n"
     "2) Click No button to start the installation over from the beginning."},
    {"InstallToPrompt", 1881, 1880, 1878, "Install File to:"},
}};
