// The program group editor over its command.
#include "editors/wingroupview.h"

#include "forms/groupuninstallforms.h"

using namespace halden;

namespace {

constexpr FieldControl kFields[] = {
    {WinGroupCommand::GroupName, IDC_WINGROUP_NAME},
    {WinGroupCommand::Prompt, IDC_WINGROUP_PROMPT},
    {WinGroupCommand::Caption, IDC_WINGROUP_CAPTION},
};

} // namespace

CWinGroupView::CWinGroupView(QWidget* parent) : CCommandEditor(IDD_WINGROUP, kFields, parent) {}

void CWinGroupView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WINGROUP_NAME, m_command.groupName);
    DDX_Text(pDX, IDC_WINGROUP_PROMPT, m_command.prompt);
    DDX_Text(pDX, IDC_WINGROUP_CAPTION, m_command.caption);
}
