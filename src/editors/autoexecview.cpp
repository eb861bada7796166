// The AUTOEXEC editor over its core form.
#include "editors/autoexecview.h"

#include "forms/systemfileforms.h"

namespace {

using namespace halden;

constexpr FieldRow<AutoexecForm> kFields[] = {
    CheckRow(IDC_SYSTEMFILE_ASK, &AutoexecForm::m_ask),
    CheckRow(IDC_AUTOEXEC_SHARE, &AutoexecForm::m_share),
    {AutoexecForm::AddText, IDC_AUTOEXEC_ADDTEXT, &AutoexecForm::m_addText},
    {AutoexecForm::AddPath, IDC_AUTOEXEC_ADDPATH, &AutoexecForm::m_addPath},
    {AutoexecForm::ShareLocks, IDC_AUTOEXEC_LOCKS, &AutoexecForm::m_shareLocks},
    {AutoexecForm::ShareFiles, IDC_AUTOEXEC_FILES, &AutoexecForm::m_shareFiles},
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
    CCommandEditor::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_AUTOEXEC_FIRST_MODE, m_command.m_pathMode);
    // Whatever showed the members (a load, a reset, the first update), the enabled states follow.
    if (!pDX->m_bSaveAndValidate) {
        EnableShare(m_command.m_share);
        SetPathMode(m_command.m_pathMode);
    }
}
