// The empty form: template 148, which has no controls.
#include "editors/blankview.h"

#include "forms/blankforms.h"

CBlankView::CBlankView(QWidget* parent) : CInputView(halden::IDD_BLANK, parent) {}
