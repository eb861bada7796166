// The file lists of the Collect Delphi Files pages (help files, further ActiveX files): sorted
// list boxes of Windows paths with multiple selection, filled from a file-open dialog.
#pragma once

#include "framework/filedialogs.h"

#include <string>
#include <vector>

class QListWidget;

namespace halden {

// The request of a page's file dialog: `filter`, the default extension `extension` with the
// initial name "*.<extension>", opening in `startFolder`.
FileDialogRequest DelphiFileRequest(std::string filter, const std::string& extension, std::string startFolder);
// Makes `list` a list of several selectable lines.
void SetUpDelphiFileList(QListWidget* list);
// Lets the user choose files with `request` and adds each to the list at its place in the
// order without regard to case, as a sorted list box does; a path a script line cannot hold
// is refused with a message.
void AddDelphiFilesFromDialog(QListWidget* list, const FileDialogRequest& request);
// The lines of the list, in list order.
std::vector<std::string> DelphiFileListLines(const QListWidget* list);

} // namespace halden
