// The folder chooser: the chosen folder as the program writes folders.
#include "framework/dirpickerdialog.h"

#include "framework/filedialogs.h"

bool CDirPickerDialog::BrowseForFolder(CScriptString& folder, QWidget* owner)
{
    const std::string start = folder;
    folder.clear();
    const std::optional<std::string> chosen = halden::ChooseFolder(owner, start);
    if (!chosen)
        return false;
    folder = *chosen;
    if (folder.ends_with('\\'))
        folder.pop_back();
    return true;
}
