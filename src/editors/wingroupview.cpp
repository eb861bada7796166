// The program group editor over its command.
#include "editors/wingroupview.h"

#include "forms/groupuninstallforms.h"

using namespace halden;

namespace {

// Each row joins a field id, an edit control and the string member behind it; the three must
// belong together, or text lands in the wrong field.
constexpr FieldRow<WinGroupCommand> kFields[] = {
    {WinGroupCommand::GroupName, IDC_WINGROUP_NAME, &WinGroupCommand::groupName},
    {WinGroupCommand::Prompt, IDC_WINGROUP_PROMPT, &WinGroupCommand::prompt},
    {WinGroupCommand::Caption, IDC_WINGROUP_CAPTION, &WinGroupCommand::caption},
};

} // namespace

CWinGroupView::CWinGroupView(QWidget* parent) : CCommandEditor(IDD_WINGROUP, kFields, parent) {}
