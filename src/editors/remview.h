// CRemView: the editor of a remark (REM), a line the installer engine skips. Button 1 waits
// for a comment.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CRemView : public CInputView {
    Q_OBJECT
public:
    explicit CRemView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    int GetHelpId() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Button 1 is enabled exactly when the comment edit holds text.
    void UpdateApply();

    halden::RemForm m_form;
};
