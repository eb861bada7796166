// CUnstallView: the editor of UNINSTALL:, whether an uninstall program is made for the end user,
// with an icon, and whether it removes the program groups. Nothing is required.
#pragma once

#include "commands/groupuninstall.h"
#include "editors/inputview.h"

class CUnstallView : public CInputView {
    Q_OBJECT
public:
    explicit CUnstallView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    // A new line says yes; the boxes keep what they show.
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    // The icon box checked, the group box cleared, then the base's first update shows them.
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    halden::UninstallForm m_form;
};
