// The AUTOEXEC editor over its core form.
#include "editors/autoexecview.h"

#include "forms/systemfileforms.h"

namespace {

using namespace halden;

constexpr FieldControl kFields[] = {
    {AutoexecForm::AddText, IDC_AUTOEXEC_ADDTEXT},
    {AutoexecForm::AddPath, IDC_AUTOEXEC_ADDPATH},
    {AutoexecForm::ShareLocks, IDC_AUTOEXEC_LOCKS},
    {AutoexecForm::ShareFiles, IDC_AUTOEXEC_FILES},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecForm::kAddDefaultPath,
                  &CAutoexecView::OnPathMode<AutoexecForm::kAddDefaultPath>),
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecForm::kAddOtherPath,
                  &CAutoexecView::OnPathMode<AutoexecForm::kAddOtherPath>),
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecForm::kAddNewLine,
                  &CAutoexecView::OnPathMode<AutoexecForm::kAddNewLine>),
    EditorCommand(IDC_AUTOEXEC_SHARE, &CAutoexecView::OnShare),
};

} // namespace

CAutoexecView::CAutoexecView(QWidget* parent) : CCommandEditor(IDD_AUTOEXEC, kFields, parent)
{
    SetMessageMap(kMessageMap);
}

void CAutoexecView::EnableShare(bool enable)
{
    for (int id : {IDC_AUTOEXEC_FILES, IDC_AUTOEXEC_LOCKS, IDC_AUTOEXEC_FILES_LABEL, IDC_AUTOEXEC_LOCKS_LABEL})
        EnableDlgItem(id, enable);
}

void CAutoexecView::SetPathMode(int mode)
{
    CheckRadioButton(IDC_AUTOEXEC_FIRST_MODE, IDC_AUTOEXEC_FIRST_MODE + mode);
    EnableDlgItem(IDC_AUTOEXEC_ADDPATH, mode == AutoexecForm::kAddOtherPath);
    EnableDlgItem(IDC_AUTOEXEC_ADDTEXT, mode == AutoexecForm::kAddNewLine);
}

template <int Mode>
void CAutoexecView::OnPathMode()
{
    m_command.m_pathMode = Mode;
    SetPathMode(Mode);
}

void CAutoexecView::OnShare()
{
    m_command.m_share = IsDlgButtonChecked(IDC_AUTOEXEC_SHARE);
    EnableShare(m_command.m_share);
}

void CAutoexecView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SYSTEMFILE_ASK, m_command.m_ask);
    DDX_Check(pDX, IDC_AUTOEXEC_SHARE, m_command.m_share);
    DDX_Text(pDX, IDC_AUTOEXEC_ADDTEXT, m_command.m_addText);
    DDX_Text(pDX, IDC_AUTOEXEC_ADDPATH, m_command.m_addPath);
    DDX_Text(pDX, IDC_AUTOEXEC_LOCKS, m_command.m_shareLocks);
    DDX_Text(pDX, IDC_AUTOEXEC_FILES, m_command.m_shareFiles);
    DDX_Radio(pDX, IDC_AUTOEXEC_FIRST_MODE, m_command.m_pathMode);
    // Whatever showed the members (a load, a reset, the first update), the enabled states follow.
    if (!pDX->m_bSaveAndValidate) {
        EnableShare(m_command.m_share);
        SetPathMode(m_command.m_pathMode);
    }
}
