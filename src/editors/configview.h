// CConfigView: the editor of CONFIG:, which adds a line to the end user's CONFIG.SYS or raises
// its FILES or BUFFERS. Button 1 is enabled while there is something to change.
#pragma once

#include "commands/systemfile.h"
#include "editors/inputview.h"

class CConfigView : public CInputView {
    Q_OBJECT
public:
    explicit CConfigView(QWidget* parent = nullptr);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // From the edits' current texts: a line other than "(none)", or a number above 0.
    void UpdateAddButton();

private:
    halden::ConfigForm m_form;
};
