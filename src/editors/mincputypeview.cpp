// The processor requirement editor over its core form.
#include "editors/mincputypeview.h"

// The form object carries the chosen processor between script and dialog. Load parses a line into
// it and shows it, DoDataExchange moves the combo box text, and Store formats whatever the last
// exchange left there.
CMincputypeView::CMincputypeView(QWidget* parent) : CInputView(126, parent)
{
    SetComboItems(halden::MinCpuTypeForm::kCpuId, halden::CpuTypes);
}

void CMincputypeView::Reset() { m_form.Reset(); }

void CMincputypeView::Load(const CScriptString& text)
{
    m_form = halden::MinCpuTypeForm::Parse(text);
    UpdateData(false);
}

void CMincputypeView::Store() { StoreLine(m_form.Format(), m_type); }

void CMincputypeView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, halden::MinCpuTypeForm::kCpuId, m_form.m_cpu);
}
