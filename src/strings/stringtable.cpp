// The string table's texts, in ascending id order, byte for byte as the program shows them.
// A few messages break their lines with LF CR rather than CR LF; they keep that order. The
// default texts of the prompt keywords are here too, under the ids that the vocabulary's prompt
// table gives them.
#include "strings/stringtable.h"

#include <algorithm>
#include <iterator>

namespace halden {
namespace {

// Holds the program's texts in one constant array and finds them by number. LoadString does the
// search, and the other lookups build on it: FormatString copies a text and fills in its argument,
// ProgramTitle cuts the first part out of a longer string, and ProgramLanguage turns a short code
// into an enum value. The search works only on sorted ids, which a compile-time check enforces.
// Nothing here changes at run time, so the functions can be called in any order.
constexpr StringEntry kStrings[] = {
    {4, "Output file name is invalid!"},
    {5, "Zolpak Error"},
    {6, "*** ABORTING - PLEASE WAIT ***"},
    {7, "&Add>>"},
    {8, "&Remove"},
    {9, "Zolpak Aborted."},
    {10, "%ld bytes written to file "},
    {11, "Zolpak will compress your files into the following file:\n\r\n\r"},
    {12, "Invalid path or file name specified."},
    {13, "The config file you specified is not valid. "},
    {15, "Zolpak"},
    {16, "Output file exists.  Overwrite?"},
    {17, "A file by this name already exists.\n\rOverwrite it?"},
    {19, "The file %s no longer exists."},
    {21, "The output file could not be written completely."},
    {24, "Zolpak Files (*.ZPK)|*.ZPK|Split Files (*.001)|*.001||"},
    {25, "Cannot open file"},
    {26, "Not a compressed file"},
    {27, "Reading file error"},
    {31, "Not a zolpaked file"},
    {32, "Cannot create output file"},
    {33, "Invalid zolpaked file"},
    {34, "Write file error"},
    {35, "Not enough memory to split file"},
    {37, "Invalid disk size. The minimum size is 720KB."},
    {38, "Do you wish this program to modify your AUTOEXEC.BAT?"},
    {39, "Invalid drive specification."},
    {40, "Cancel"},
    {41, "Do you wish this program to modify file CONFIG.SYS?"},
    {42, "Installing file: "},
    {44, "File exists.  Overwrite?"},
    {45, "File not found on the installation disk: "},
    {46, "Do you wish this program to modify file:"},
    {47, "Please insert disk %d"},
    {48, "Checking system, please wait..."},
    {49, "No group is selected."},
    {50, "Not enough disk space on the destination drive for installation."},
    {51, "OK"},
    {52, "Do you wish to quit?"},
    {53, "For proper installation of the files, your system must be rebooted. Click yes to reboot "
         "now."},
    {54, "Do you want this application removed from your system?"},
    {55, "This application has been successfully removed from your system."},
    {56, "UnInstall"},
    {58, "Display a text message to the end-user at the end of the installation."},
    {59, "Enter a message to be displayed to the end user when the installation is terminated based on an IF condition."},
    {60, "Play a sound (.wav) as the first step in the installation."},
    {62, "Run an executable (.EXE, .COM, .BAT, .PIF, or .DLL) before the installation starts."},
    {63, "Run an executable (.EXE, .COM, .BAT, .PIF, or .DLL) during the installation."},
    {64, "\n\r\n\rIs this OK?"},
    {65, "The following file is not found:\r\n%s\r\nDo you want to continue?"},
    {66, "Some files don't have the \"From=\" phrase or don't exist, do you wish to continue?"},
    {67, "For proper replacement of files that are open, your system must be rebooted. Click 'Yes' "
         "to reboot now?"},
    {68, "Copying..."},
    {69, "&Browse"},
    {70, "wizard"},
    {71, "Find Directory"},
    {72, "&Directory:"},
    {73, "&Drives:"},
    {74, "&No"},
    {75, "&Yes"},
    {76, "US"},
    {77, "&Add"},
    {78, "&Modify"},
    {90, "Zolpaking..."},
    {91, "Building..."},
    {92, "Zolpak: "},
    {93, "To: "},
    {94, "Build completed. Your distribution files are located in %s"},
    {95, "Done"},
    {96, "c:\\MyApp"},
    {97, "The software will install onto your system in a directory.  Please accept the suggested "
         "directory location and name or type in one of your own.  Make certain to provide both a "
         "drive letter and the directory name."},
    {98, "Next"},
    {99, "Back"},
    {100, "Finish"},
    {201, "Tarnwell\ninstall\nTarnwell Document\nCfg File (*.cfg)\n.cfg"},
    {261, "File %s is read only. Do you want to overwrite this file?"},
    {262, "File %s is already in use. \nClose the file in use by another application and try again. "},
    {1865, "Insert Disk"},
    {1872, "No &to All"},
    {1873, "Confirm Replace File"},
    {1874, "Warning"},
    {1875, "Yes to &All"},
    {1878, "Install File to:"},
    {1879, "Tarnwell has detected that the previous installation did not complete successfully. "
           "\r\n \n\r\n"
           "1) Click Yes button to continue the installation from where it was interrupted. "
           "\n\r\n"
           "2) Click No button to start the installation over from the beginning."},
    // Headings of the collected runtime files; 10023 and 10024 have none.
    {10001, "REM: The following files are data access system files - only include these if necessary."},
    {10002, "REM: The following files are registered optional VB system files - they are used by your application."},
    {10003, "REM: The following files are registered data access system files - only include and register these if necessary."},
    {10004, "REM: The following files are your VB reference files - you will need these files."},
    {10005, "REM: The following files are your VB application files - you will need these files."},
    {10011, "REM: The following files are base VB system files - most applications use these."},
    {10012, "REM: The following files are for the Data Access Objects."},
    {10013, "REM: The following files are for the Data Access Objects."},
    {10014, "REM: The following files are for the Data Access Objects."},
    {10015, "REM: The following files are for the Crystal Report."},
    {10016, "REM: The following files are for the Graph Control."},
    {10017, "REM: The following files are for the Remote Client Support."},
    {10018, "REM: The following files are extro VB system files."},
    {10019, "REM: The following files are data access system files - only include these if necessary."},
    {10020, "REM: The following files are base BDE system files - most applications use these."},
    {10021, "REM: The following files are base BDE system files - most applications use these."},
    {10022, "REM: The following files are base BDE system files - most applications use these."},
    {20001, "(default)"},
    {20002, "(none)"},
    {20003, "Software Installation"},
    {20004, "MyApp"},
    {20007, "Thank you for using our software. We are confident that you will find it a valuable "
            "addition to your software library."},
    {20008, "\r\n\r\nThis program will install our software onto your system. You will be prompted for "
            "a few bits of information - please answer the prompts when they appear. Thanks."},
    {20009, "The software has been successfully installed onto your system. To run the software, "
            "select the icon labeled 'New Program' from the a program group labeled 'New Files'. "},
    {20010, "There is also an Uninstall icon selected, should you ever wish to remove the software "
            "from your system.\r\n\r\nAgain, thank you for selecting our software."},
    // Descriptions of the IF kinds.
    {20101, "Create an IF condition based on the end-user's input collected with the ASK command."},
    {20102, "Create an IF condition based on the value of a command line argument."},
    {20103, "Create an IF condition based on the CPU detected in the end-user's system."},
    {20104, "Create an IF condition based on the amount of free disk space detected on the end-user's hard drive."},
    {20105, "Create an IF condition based on the version of DOS found on the end-user's system."},
    {20106, "Create an IF condition based on whether a modem is detected on the end-user's system."},
    {20107, "Create an IF condition based on which file group(s) the end-user selects for installation."},
    {20108, "Create an IF condition based on whether a specific file is in a specific directory on the end-user's system."},
    {20109, "Create an IF condition based on whether a specific file is on the end-user's system."},
    {20110, "Create an IF condition based on the amount of RAM detected on the end-user's system."},
    {20111, "Create an IF condition based on whether a specific string is found in a specific file on the end-user's system."},
    {20112, "Create an IF condition based on whether a sound card is detected on the end-user's system."},
    {20113, "Create an IF condition based on the video capabilities of the end-user's system."},
    {20114, "Create an IF condition based on the version of Windows found on the end-user's system."},
    {20115, "Create an IF condition based on the version number or date of a file on the end-user's system."},
    // Status-bar prompts, under the ids of their commands.
    {32771, "Run"},
    {32773, "Rebuild All"},
    {32775, "Compress files manually"},
    {32779, "Look at the contents of a zolpak file"},
    {32781, "Collect all required files for a delphi application."},
    {32783, "Get files need for a Visual Basic project"},
    {32800, "Build"},
    {32807, "Automatically load a sample install config file"},
    {32820, "Select the runtime bitmap file"},
    {40010, "Copy distribution files to diskettes"},
    {57345, "Press Build button to create an installation"},
    {57607, "Print"},
    {57609, "Display full pages"},
    {57637, "Paste"},
};

// Lookup is a binary search, so the order is checked where the table is built.
constexpr bool ascendingIds(const auto& table)
{
    // Looks for the first pair of neighbours whose ids do not rise. Because the test is >=, it
    // catches a repeated id as well as a wrong order: 4, 5, 6 passes, while 5, 5 and 6, 5 are both
    // found. Reaching the end means that no such pair exists, which is also the answer for a table
    // of one entry.
    return std::adjacent_find(std::begin(table), std::end(table),
                              [](const StringEntry& a, const StringEntry& b) { return a.id >= b.id; })
        == std::end(table);
}
// A misplaced or doubled id stops the build here. Otherwise the binary search could miss entries
// that are in the table.
static_assert(ascendingIds(kStrings), "string ids must be ascending and unique");

} // namespace

// The span takes its length from the array, so a new entry needs no count changed elsewhere. It
// refers to static storage and stays valid for the whole run.
std::span<const StringEntry> StringTable() { return kStrings; }

// The returned view points at the literal in the table, so it costs no copy and never expires. A
// missing id gives a view whose data() is null, so pass it on with its length and not as a C
// string. Callers cannot tell a missing id from an entry with an empty text.
std::string_view LoadString(int id)
{
    // Finds the first entry whose id is not below the one asked for, which need not be an exact
    // match: 14 lands on the entry for 15.
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringEntry& e, int key) { return e.id < key; });
    // The end test must come first, since an id above 57637 leaves nothing to dereference. The id
    // test then turns down near misses such as 14 landing on 15.
    if (it != std::end(kStrings) && it->id == id)
        return it->text;
    return {};
}

// An id without an entry gives an empty result and the argument is dropped. A text without %s
// comes back unchanged, so string 47 keeps its %d.
std::string FormatString(int id, std::string_view arg)
{
    // Works on a copy, because the table's own text is constant.
    std::string text(LoadString(id));
    // The search runs once, before the argument goes in, so a %s inside the argument stays as
    // typed. The 2 is the length of the mark. For string 19 it is found at index 9, and "a.cfg"
    // gives "The file a.cfg no longer exists."
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, arg);
    return text;
}

std::string_view ProgramTitle()
{
    const std::string_view strings = LoadString(IDR_MAINFRAME);
    // The newline in string 201 is at index 8, so the first eight characters are returned. Without
    // a newline, find gives npos and substr keeps the whole text; an empty string stays empty. The
    // result is a view into the table, not a copy.
    return strings.substr(0, strings.find('\n'));
}

// Reads the code afresh on each call, so entry 76 alone decides the language.
Language ProgramLanguage()
{
    const std::string_view code = LoadString(IDS_LANGUAGE);
    // The match is exact and heeds case: "ger", an unknown code or a missing entry all end up as
    // English.
    return code == "JPN" ? Language::Japanese : code == "GER" ? Language::German : Language::English;
}

} // namespace halden
