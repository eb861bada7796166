// CDirPickerDialog: the program's folder chooser, on the system's folder dialog. Every Browse
// button that asks for a folder reaches it through BrowseForFolder.
#pragma once

#include "script/scriptstring.h"

#include <QString>

class QWidget;

class CDirPickerDialog {
public:
    // The folder dialog, replaceable by tests: starts in the host folder `start` and gives the
    // chosen folder's host path, or an empty string when cancelled.
    using RunFunction = QString (*)(QWidget* owner, const QString& start);
    static void SetRunFunction(RunFunction run);

    // `folder` is the starting folder and, on OK, the chosen one (Windows form, without a
    // trailing backslash; a drive's root is the drive letter and colon); true then. Cancel
    // gives false and leaves `folder` empty.
    static bool BrowseForFolder(CScriptString& folder, QWidget* owner);
};
