// The AUTOEXEC editor over its core form.
#include "editors/autoexecview.h"

#include "editors/editortable.h"

namespace {

using halden::AutoexecForm;

constexpr int kFilesLabelId = 1059, kLocksLabelId = 1060;
constexpr int kPathModeCount = 3;

} // namespace

CAutoexecView::CAutoexecView(QWidget* parent) : CInputView(115, parent) {}

void CAutoexecView::EnableShare(bool enable)
{
    for (int id : {AutoexecForm::kShareFilesId, AutoexecForm::kShareLocksId, kFilesLabelId, kLocksLabelId})
        EnableDlgItem(id, enable);
}

void CAutoexecView::SetPathMode(int mode)
{
    CheckRadioButton(AutoexecForm::kFirstPathModeId, AutoexecForm::kFirstPathModeId + mode);
    EnableDlgItem(AutoexecForm::kAddPathId, mode == AutoexecForm::kAddOtherPath);
    EnableDlgItem(AutoexecForm::kAddTextId, mode == AutoexecForm::kAddNewLine);
}

void CAutoexecView::Reset() { m_form = {}; }

void CAutoexecView::Load(const CScriptString& text)
{
    m_form = AutoexecForm::Parse(text);
    UpdateData(false);
}

bool CAutoexecView::Validate() { return ShowRefusal(m_form.Validate()); }

void CAutoexecView::Store() { StoreLine(m_form.Format(), m_type); }

int CAutoexecView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CAutoexecView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, AutoexecForm::kAskId, m_form.m_ask);
    DDX_Check(pDX, AutoexecForm::kShareId, m_form.m_share);
    DDX_Text(pDX, AutoexecForm::kAddTextId, m_form.m_addText);
    DDX_Text(pDX, AutoexecForm::kAddPathId, m_form.m_addPath);
    DDX_Text(pDX, AutoexecForm::kShareLocksId, m_form.m_shareLocks);
    DDX_Text(pDX, AutoexecForm::kShareFilesId, m_form.m_shareFiles);
    DDX_Radio(pDX, AutoexecForm::kFirstPathModeId, m_form.m_pathMode);
    // Whatever showed the members (a load, a reset, the first update), the enabled states follow.
    if (!pDX->m_bSaveAndValidate) {
        EnableShare(m_form.m_share);
        SetPathMode(m_form.m_pathMode);
    }
}

bool CAutoexecView::OnCmdMsg(int id)
{
    const int mode = id - AutoexecForm::kFirstPathModeId;
    if (mode >= 0 && mode < kPathModeCount) {
        m_form.m_pathMode = mode;
        SetPathMode(mode);
        return true;
    }
    if (id == AutoexecForm::kShareId) {
        m_form.m_share = IsDlgButtonChecked(AutoexecForm::kShareId);
        EnableShare(m_form.m_share);
        return true;
    }
    return CInputView::OnCmdMsg(id);
}

bool CAutoexecView::HasCommandHandler(int id) const
{
    const int mode = id - AutoexecForm::kFirstPathModeId;
    return (mode >= 0 && mode < kPathModeCount) || id == AutoexecForm::kShareId || CInputView::HasCommandHandler(id);
}
