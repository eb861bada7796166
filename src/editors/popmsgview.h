// CPopmsgView: the editor of the pop-up message block, a numbered text "billboard" the installer
// shows while it copies the files whose FILE: lines name the same number in popid.
#pragma once

#include "commands/screentext.h"
#include "editors/inputview.h"

class CPopmsgView : public CInputView {
    Q_OBJECT
public:
    explicit CPopmsgView(QWidget* parent = nullptr);

    // Button 1: with a text.
    void UpdateAddButton();

    // CInputView
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::PopMessageBlock m_block;
};
