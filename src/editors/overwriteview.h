// COverwriteView: the editor of OVERWRITEFILE:, the default answer when a file to install
// already exists.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class COverwriteView : public CInputView {
    Q_OBJECT
public:
    explicit COverwriteView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    int GetHelpId() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::OverwriteForm m_form;
};
