// The program group editor over its core form.
#include "editors/wingroupview.h"

#include "editors/editortable.h"

CWinGroupView::CWinGroupView(QWidget* parent) : CInputView(199, parent) {}

void CWinGroupView::Reset() { m_form = {}; }

void CWinGroupView::Load(const CScriptString& text)
{
    m_form = halden::WinGroupForm::Parse(text);
    UpdateData(false);
}

bool CWinGroupView::Validate() { return ShowRefusal(m_form.Validate()); }

void CWinGroupView::Store() { StoreLine(m_form.Format(), m_type); }

int CWinGroupView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CWinGroupView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::WinGroupForm::kGroupNameId, m_form.m_groupName);
    DDX_Text(pDX, halden::WinGroupForm::kPromptId, m_form.m_prompt);
    DDX_Text(pDX, halden::WinGroupForm::kCaptionId, m_form.m_caption);
}
