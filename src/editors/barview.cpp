// The progress bar size editor over its core form.
#include "editors/barview.h"

#include "editors/editortable.h"

using halden::ProgressBarForm;

CBarView::CBarView(QWidget* parent) : CInputView(128, parent)
{
    SetComboItems(ProgressBarForm::kUnitId, halden::ProgressBarUnits);
    OnEditChange(ProgressBarForm::kSizeId, [this] { UpdateApply(); });
}

void CBarView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    UpdateApply();
}

void CBarView::Reset() { m_form.Reset(); }

void CBarView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
    UpdateApply();
}

int CBarView::GetHelpId() { return halden::HelpContextOf(m_type); }

bool CBarView::Validate() { return ShowRefusal(m_form.Validate()); }

void CBarView::Store() { StoreLine(m_form.Format(), m_type); }

void CBarView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, ProgressBarForm::kSizeId, m_form.m_size);
    // An empty unit shows the list's first item, the blank, so the unit read back is always one
    // of the list's.
    DDX_CBString(pDX, ProgressBarForm::kUnitId, m_form.m_unit);
}

void CBarView::UpdateApply() { EnableDlgItem(halden::IDOK, !GetDlgItemText(ProgressBarForm::kSizeId).empty()); }
