// The ENDIF line: fixed text, no fields.
#include "editors/endifview.h"

#include "editors/editortable.h"

CEndifView::CEndifView(QWidget* parent) : CInputView(145, parent) {}

void CEndifView::Load(const CScriptString&)
{
    UpdateData(false);
    TakeApplyButtonAway();
}

int CEndifView::GetHelpId() { return halden::HelpContextOf(CommandTypeOf("EndIf")); }

// Writes the fixed word whatever the loaded row held, because Load keeps nothing of its text; only
// m_type varies.
void CEndifView::Store() { StoreLine("ENDIF", m_type); }
