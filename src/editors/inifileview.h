// CInifileView: the editor of INIFILE:, which sets an entry of an .INI file on the end user's
// system. Button 1 is enabled while the file name, section and entry hold text.
#pragma once

#include "commands/systemfile.h"
#include "editors/inputview.h"

class CInifileView : public CInputView {
    Q_OBJECT
public:
    explicit CInifileView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void UpdateAddButton();

private:
    halden::IniFileForm m_form;
};
