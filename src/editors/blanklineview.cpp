// The blank line: one blank, so the classifier finds no keyword in it.
#include "editors/blanklineview.h"

#include "editors/editortable.h"

CBlankLineView::CBlankLineView(QWidget* parent) : CInputView(149, parent) {}

int CBlankLineView::GetHelpId() { return halden::HelpContextOf(CommandTypeOf("BlankLine")); }

void CBlankLineView::Store() { StoreLine(" ", m_type); }
