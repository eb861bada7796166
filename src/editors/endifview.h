// CEndifView: the editor of the ENDIF line, which closes an IF block. It has no fields: in Add
// mode button 1 inserts "ENDIF" after the current record; a loaded ENDIF row has nothing to
// change, so Load takes button 1 away until the next Add.
#pragma once

#include "editors/inputview.h"

class CEndifView : public CInputView {
    Q_OBJECT
public:
    explicit CEndifView(QWidget* parent = nullptr);

    // The row's text is not read (an ENDIF with trailing text loads as a plain one).
    void Load(const CScriptString& text) override;
    int GetHelpId() override;
    void Store() override;
};
