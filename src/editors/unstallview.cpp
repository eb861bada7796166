// The uninstall editor over its core form.
#include "editors/unstallview.h"

#include "editors/editortable.h"

CUnstallView::CUnstallView(QWidget* parent) : CInputView(137, parent) {}

void CUnstallView::OnInitialUpdate()
{
    m_form.m_makeIcon = true;
    m_form.m_removeGroup = false;
    CInputView::OnInitialUpdate();
}

void CUnstallView::Reset() { m_form.Reset(); }

void CUnstallView::Load(const CScriptString& text)
{
    m_form = halden::UninstallForm::Parse(text);
    UpdateData(false);
}

bool CUnstallView::Validate() { return true; }

void CUnstallView::Store() { StoreLine(m_form.Format(), m_type); }

int CUnstallView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CUnstallView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, halden::UninstallForm::kMakeIconId, m_form.m_makeIcon);
    DDX_Check(pDX, halden::UninstallForm::kRemoveGroupId, m_form.m_removeGroup);
}
