// Adding chosen files to a list of paths and removing the selected ones.
#include "editors/filelist.h"

#include "commands/fieldcheck.h"
#include "framework/afxmessagebox.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"

#include <QListWidget>

#include <algorithm>

void AddFilesFromDialog(QListWidget* list)
{
    halden::FileDialogRequest request;
    request.title = "Select your files...";
    // "*" rather than "*.*": files without an extension must be choosable too.
    request.filter = "Install files (*)";
    AddFileEntries(list, halden::ChooseOpenFiles(list->window(), request));
}

void AddFileEntries(QListWidget* list, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // A name with a double quote or a line break would change the FILE: line written for it.
        if (const std::optional<std::string> refused = halden::CheckScriptValue(path)) {
            AfxMessageBox(*refused, halden::platform::MB_OK);
            continue;
        }
        bool listed = false;
        for (int i = 0; i < list->count() && !listed; ++i)
            listed = halden::platform::equalsNoCase(halden::toBytes(list->item(i)->text()), path);
        if (!listed)
            list->addItem(halden::toQString(path));
    }
}

void RemoveSelectedFiles(QListWidget* list)
{
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    if (rows.empty()) {
        AfxMessageBox("Please select some files to delete!", halden::platform::MB_OK);
        return;
    }
    // From the last to the first, so the earlier rows stay where they are.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows)
        delete list->takeItem(row);
}
