// CPopmsgView: the editor of the pop-up message block, a numbered text "billboard" the installer
// shows while it copies the files whose FILE: lines name the same number in popid.
#pragma once

#include "commands/screentext.h"
#include "editors/commandeditor.h"

class CPopmsgView : public CCommandEditor<halden::PopMessageBlock> {
    Q_OBJECT
public:
    explicit CPopmsgView(QWidget* parent = nullptr);

    // Button 1: with a text.
    void UpdateAddButton();

    // CInputView
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldsShown() override;
};
