// The work of Tools > Collect VB Files: the application types its dialog offers, the default
// folder of each, the dialog's acceptance rule, and, once the dialog has closed with OK, the
// collection of the chosen type's files into the script.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CHaldenDoc;

namespace halden {

namespace platform {
class Registry;
}

// The application types, in the order of the dialog's list; the index flows through the whole
// collection.
inline constexpr int APP_VB5 = 0;
inline constexpr int APP_VB4_WIN32 = 1;
inline constexpr int APP_VB4_WIN16 = 2;
inline constexpr int APP_BDE_WIN32 = 3;
inline constexpr int APP_BDE_WIN16 = 4;
inline constexpr std::array<std::string_view, 5> kAppTypeNames = {
    "Visual Basic 5", "Visual Basic 4 for Win32", "Visual Basic 4 for Win16", "BDE for Win32", "BDE for Win16",
};

// The Visual Basic types read a project file; the BDE types do not.
constexpr bool UsesProjectFile(int appType) { return appType != APP_BDE_WIN32 && appType != APP_BDE_WIN16; }

// The default application directory of a type, from `registry`:
// - Visual Basic 5 and 4 for Win32: the folder of the program that the registry's open command
//   of a Visual Basic project (HKEY_LOCAL_MACHINE\SOFTWARE\Classes\VisualBasic.Designer, and
//   \VisualBasic for 4) names, with its backslash; "c:\" when the key is missing, "" when its
//   value cannot be read or holds no "%1" placeholder. A program path in double quotes gives
//   its folder without the quote.
// - Visual Basic 4 for Win16: vbpath of section [Visual Basic] in c:\windows\vb.ini and a
//   backslash, when that file exists; otherwise as for 4 for Win32.
// - BDE: "c:\BDE32\" and "c:\BDE16\".
std::string DefaultDirFor(int appType, platform::Registry& registry);
// The same from this machine's registry.
std::string DefaultDirFor(int appType);

// The message that refuses the dialog's OK; "" when the answers may be collected: a BDE type,
// or a project file that exists, and a folder that can stand in a script line (the BDE lines
// name it as their target).
std::string RefuseCollectRequest(int appType, const std::string& appDir, const std::string& projectFile);

// What the dialog hands over.
struct VbCollectRequest {
    int appType = APP_VB5;
    std::string appDir;       // the application directory, as typed or picked
    std::string projectFile;  // the project file (.vbp); not used for the BDE types
    std::string vbDefaultDir; // the Visual Basic 5 folder, where declared libraries are also sought
};

// Collects with the system and Windows folders and the registry of this machine (the platform
// layer's), then writes the groups into `doc` through its line insertion. The application
// directory counts as a folder whether or not it ends with a backslash. Files found nowhere,
// written or not, are named in one closing message (NotFoundSummary). False, with the script
// unchanged, when the project file gives nothing to collect (the reader has said why).
bool CollectVbFiles(CHaldenDoc& doc, const VbCollectRequest& request);

// The closing message on the files that were found nowhere: those left out of the script
// (`notFound`), then those its lines name all the same (`writtenAnyway`); each named once
// (without regard to case) in the order met, at most ten a list and then how many more; "" when
// there are none.
std::string NotFoundSummary(const std::vector<std::string>& notFound,
                            const std::vector<std::string>& writtenAnyway = {});

} // namespace halden
