// The uninstall editor over its command.
#include "editors/unstallview.h"

#include "forms/groupuninstallforms.h"

using namespace halden;

CUnstallView::CUnstallView(QWidget* parent) : CCommandEditor(IDD_UNINSTALL, {}, parent) {}

void CUnstallView::OnInitialUpdate()
{
    m_command.makeIcon = true;
    m_command.removeGroup = false;
    CInputView::OnInitialUpdate();
}

void CUnstallView::Reset() { m_command.answer = UninstallCommand().answer; }

void CUnstallView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_UNINSTALL_MAKE_ICON, m_command.makeIcon);
    DDX_Check(pDX, IDC_UNINSTALL_REMOVE_GROUP, m_command.removeGroup);
}
