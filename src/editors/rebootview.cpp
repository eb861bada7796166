// The reboot editor over its core form.
#include "editors/rebootview.h"

#include "editors/editortable.h"

// The radio group and the form object share one number, m_kind. Load sets and shows it,
// DoDataExchange moves it, and Store formats the line from it.
CRebootView::CRebootView(QWidget* parent) : CInputView(129, parent) {}

void CRebootView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
}

int CRebootView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CRebootView::Store() { StoreLine(m_form.Format(), m_type); }

void CRebootView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Radio(pDX, halden::RebootForm::kSystemId, m_form.m_kind);
}
