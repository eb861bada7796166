// The blank line: one blank, so the classifier finds no keyword in it.
#include "editors/blanklineview.h"

CBlankLineView::CBlankLineView(QWidget* parent) : CInputView(149, parent) {}

int CBlankLineView::GetHelpId() { return 3049; }

void CBlankLineView::Store() { StoreLine(" ", m_type); }
