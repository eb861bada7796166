// CFontnameView: the editor of FONTNAME:, the font of the installer's dialog boxes: one of the
// listed fonts or any name typed. Button 1 waits for a name.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CFontnameView : public CInputView {
    Q_OBJECT
public:
    explicit CFontnameView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    int GetHelpId() override;
    bool Validate() override;
    void Store() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Button 1 is enabled exactly when the font name box shows text.
    void UpdateApply();

    halden::FontNameForm m_form;
};
