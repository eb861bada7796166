// CElseView: the editor of the ELSE line, which continues an IF block. It has no fields: in Add
// mode button 1 inserts "ELSE" after the current record; a loaded ELSE row has nothing to
// change, so Load takes button 1 away until the next Add.
#pragma once

#include "editors/inputview.h"

class CElseView : public CInputView {
    Q_OBJECT
public:
    explicit CElseView(QWidget* parent = nullptr);

    // The row's text is not read (an ELSE with trailing text loads as a plain one).
    void Load(const CScriptString& text) override;
    int GetHelpId() override;
    void Store() override;
};
