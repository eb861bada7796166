// The work of Tools > Collect VB Files once its dialog has closed with OK: collect the files
// of the chosen application type and write them into the script.
#pragma once

#include <string>

class CHaldenDoc;

namespace halden {

// What the dialog hands over.
struct VbCollectRequest {
    int appType = 0;          // 0 VB5, 1 VB4 Win32, 2 VB4 Win16, 3 BDE Win32, 4 BDE Win16
    std::string appDir;       // the application directory, as typed or picked
    std::string projectFile;  // the project file (.vbp); not used for the BDE types
    std::string vbDefaultDir; // the Visual Basic 5 folder, where declared libraries are also sought
};

// Collects with the system and Windows folders and the registry of this machine (the platform
// layer's), then writes the groups into `doc` through its line insertion. False, with the
// script unchanged, when the project file gives nothing to collect (the reader has said why).
bool CollectVbFiles(CHaldenDoc& doc, const VbCollectRequest& request);

} // namespace halden
