// The overwrite answer editor over its core form.
#include "editors/overwriteview.h"

#include "editors/editortable.h"

using halden::OverwriteForm;

// One form object stands between script line and combo box. Load fills it and then shows it with
// UpdateData(false), and Store formats its current value, so the dialog must be read into it
// before Store runs.
COverwriteView::COverwriteView(QWidget* parent) : CInputView(172, parent)
{
    SetComboItems(OverwriteForm::kValueId, halden::OverwriteAnswers);
}

void COverwriteView::Reset() { m_form.Reset(); }

void COverwriteView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
}

int COverwriteView::GetHelpId() { return halden::HelpContextOf(m_type); }

void COverwriteView::Store() { StoreLine(m_form.Format(), m_type); }

void COverwriteView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, OverwriteForm::kValueId, m_form.m_value);
}
