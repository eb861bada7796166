// CRebootView: the editor of REBOOT:, which restarts the system or Windows after the
// installation. It has no defaults of its own: in Add mode the radios keep their last state.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CRebootView : public CInputView {
    Q_OBJECT
public:
    explicit CRebootView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    int GetHelpId() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::RebootForm m_form;
};
