// The empty form: template 148, which has no controls.
#include "editors/blankview.h"

CBlankView::CBlankView(QWidget* parent) : CInputView(148, parent) {}
