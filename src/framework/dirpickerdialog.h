// CDirPickerDialog: the program's folder chooser, on the folder dialog of the file-dialog
// interface. Every Browse button that asks for a folder reaches it through BrowseForFolder.
#pragma once

#include "script/scriptstring.h"

class QWidget;

class CDirPickerDialog {
public:
    // `folder` is the starting folder and, on OK, the chosen one (Windows form, without a
    // trailing backslash; a drive's root is the drive letter and colon); true then. Cancel
    // gives false and leaves `folder` empty.
    static bool BrowseForFolder(CScriptString& folder, QWidget* owner);
};
