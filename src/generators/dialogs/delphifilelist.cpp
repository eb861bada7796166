// Sorted file lists of the Collect Delphi Files pages.
#include "generators/dialogs/delphifilelist.h"

#include "commands/fieldcheck.h"
#include "framework/afxmessagebox.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"

#include <QListWidget>

namespace halden {

// Keeps a list box in case-blind order by finding the row for each chosen path as it arrives. The
// widget is the only store: a path goes in as Qt text and is turned back into bytes whenever rows
// are compared or the lines are asked for.
FileDialogRequest DelphiFileRequest(std::string filter, const std::string& extension, std::string startFolder)
{
    FileDialogRequest request;
    request.filter = std::move(filter);
    request.defaultExtension = extension;
    request.initialName = "*." + extension;
    request.startFolder = std::move(startFolder);
    return request;
}

void SetUpDelphiFileList(QListWidget* list)
{
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void AddDelphiFilesFromDialog(QListWidget* list, const FileDialogRequest& request)
{
    for (const std::string& path : ChooseOpenFiles(list->window(), request)) {
        // A refused path is skipped on its own; the rest of the selection is still added.
        if (const auto refusal = CheckScriptValue(path)) {
            AfxMessageBox(*refusal);
            continue;
        }
        const std::string key = platform::upperAscii(path);
        int row = 0;
        // The walk relies on the rows already being in order. With rows A.HLP and c.hlp, b.hlp
        // passes A.HLP and stops at row 1. Because of <=, a path already listed goes in again
        // after its equal.
        while (row < list->count() && platform::upperAscii(toBytes(list->item(row)->text())) <= key)
            ++row;
        list->insertItem(row, toQString(path));
    }
}

std::vector<std::string> DelphiFileListLines(const QListWidget* list)
{
    std::vector<std::string> lines;
    for (int row = 0; row < list->count(); ++row)
        lines.push_back(toBytes(list->item(row)->text()));
    return lines;
}

} // namespace halden
