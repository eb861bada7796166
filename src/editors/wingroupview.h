// CWinGroupView: the editor of WINGROUP:, with which the end user browses and chooses the
// program group for the installation's icons: a suggested group name, a prompt and a caption.
#pragma once

#include "commands/groupuninstall.h"
#include "editors/inputview.h"

class CWinGroupView : public CInputView {
    Q_OBJECT
public:
    explicit CWinGroupView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::WinGroupForm m_form;
};
