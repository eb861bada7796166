// CBarView: the editor of PROGRESSBAR:, the total size of the files to install, which lets the
// progress bar move evenly. Button 1 waits for a size.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CBarView : public CInputView {
    Q_OBJECT
public:
    explicit CBarView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    int GetHelpId() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Button 1 is enabled exactly when the size edit holds text.
    void UpdateApply();

    halden::ProgressBarForm m_form;
};
