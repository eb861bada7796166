// CBlankLineView: the BlankLine editor. It adds a line of one blank to the script, which keeps
// listings readable and means nothing to the installer engine.
#pragma once

#include "editors/inputview.h"

class CBlankLineView : public CInputView {
    Q_OBJECT
public:
    explicit CBlankLineView(QWidget* parent = nullptr);

    int GetHelpId() override;
    void Store() override;
};
