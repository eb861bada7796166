// The remark editor over its core form.
#include "editors/remview.h"

#include "editors/editortable.h"

using halden::RemForm;

// Button 1 follows the comment edit: UpdateApply runs on every edit change, after the first update
// and after a Load, and reads the control itself because m_form is only current after an exchange.
// Validate and Store work on m_form, which DoDataExchange fills.
CRemView::CRemView(QWidget* parent) : CInputView(130, parent)
{
    OnEditChange(RemForm::kCommentId, [this] { UpdateApply(); });
}

void CRemView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    UpdateApply();
}

void CRemView::Reset() { m_form.Reset(); }

void CRemView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
    UpdateApply();
}

int CRemView::GetHelpId() { return halden::HelpContextOf(m_type); }

bool CRemView::Validate() { return ShowRefusal(m_form.Validate()); }

void CRemView::Store() { StoreLine(m_form.Format(), m_type); }

void CRemView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, RemForm::kCommentId, m_form.m_comment);
}

void CRemView::UpdateApply() { EnableDlgItem(halden::IDOK, !GetDlgItemText(RemForm::kCommentId).empty()); }
