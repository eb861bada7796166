// The ELSE line: fixed text, no fields.
#include "editors/elseview.h"

#include "editors/editortable.h"

CElseView::CElseView(QWidget* parent) : CInputView(144, parent) {}

void CElseView::Load(const CScriptString&)
{
    UpdateData(false);
    TakeApplyButtonAway();
}

// Looks the type up by name and not through m_type, so the help context does not depend on SetType
// having been called.
int CElseView::GetHelpId() { return halden::HelpContextOf(CommandTypeOf("Else")); }

void CElseView::Store() { StoreLine("ELSE", m_type); }
