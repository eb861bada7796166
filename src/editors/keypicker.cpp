// The key pickers behind a Browse button.
#include "editors/keypicker.h"

#include "editors/selectkeydialog.h"
#include "editors/selectkeylistdialog.h"
#include "platform/systemversion.h"

namespace {

// Lets the user choose a registry key and hands the path back. BrowseForKey calls through g_run,
// normally runPicker, which selects the list or the tree; both dialogs then go through the same
// steps in runDialog.
template <class Dialog>
std::optional<std::string> runDialog(QWidget* owner, const std::string& start)
{
    Dialog dialog(owner);
    dialog.SetKeyPath(start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetKeyPath();
}

std::optional<std::string> runPicker(QWidget* owner, const std::string& start, bool list)
{
    return list ? runDialog<CSelectKeyListDialog>(owner, start) : runDialog<CSelectKeyDialog>(owner, start);
}

CKeyPicker::RunFunction g_run = runPicker;

} // namespace

void CKeyPicker::SetRunFunction(RunFunction run) { g_run = run ? run : runPicker; }

bool CKeyPicker::BrowseForKey(std::string& keyPath, QWidget* owner)
{
    const std::optional<std::string> chosen = g_run(owner, keyPath, halden::platform::IsNtBefore4());
    // OK with an emptied edit counts as Cancel, so the caller's path is not wiped.
    if (!chosen || chosen->empty())
        return false;
    keyPath = *chosen;
    return true;
}
