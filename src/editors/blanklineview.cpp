// The blank line: one blank, so the classifier finds no keyword in it.
#include "editors/blanklineview.h"

int CBlankLineView::GetHelpId() { return 3049; }

void CBlankLineView::Store() { StoreLine(" ", m_type); }
