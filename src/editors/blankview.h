// CBlankView: the empty form of the editor pane, shown for a category heading and for a line
// no command type recognises. It has no controls, stores nothing and asks for the help contents.
#pragma once

#include "editors/inputview.h"

class CBlankView : public CInputView {
    Q_OBJECT
public:
    explicit CBlankView(QWidget* parent = nullptr);
};
