// The folder chooser: host folders in and out of the folder dialog, Windows paths for the
// program.
#include "app/dirpickerdialog.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileDialog>

namespace {

QString runFolderDialog(QWidget* owner, const QString& start)
{
    return QFileDialog::getExistingDirectory(owner, QString(), start, QFileDialog::ShowDirsOnly);
}

CDirPickerDialog::RunFunction g_run = runFolderDialog;

} // namespace

void CDirPickerDialog::SetRunFunction(RunFunction run)
{
    // A null `run` puts the real dialog back, so `g_run` can be called without a check.
    g_run = run ? run : runFolderDialog;
}

bool CDirPickerDialog::BrowseForFolder(CScriptString& folder, QWidget* owner)
{
    const std::optional<std::string> start = halden::platform::hostPathOf(folder);
    // Cleared only once the start folder has been read from it, so both failure returns below
    // leave it empty.
    folder.clear();
    const QString chosen = g_run(owner, start ? QFile::decodeName(start->c_str()) : QString());
    if (chosen.isEmpty())
        return false;
    // A chosen folder with no Windows form ends like a cancel.
    const std::optional<std::string> path = halden::platform::windowsPathOf(QFile::encodeName(chosen).toStdString());
    if (!path)
        return false;
    folder = *path;
    if (folder.ends_with('\\'))
        folder.pop_back();
    return true;
}
