// CFileOpView: what the six file-operation editors share: one to three required edits, each
// taking variables, that are the command's quoted arguments, and button 1 enabled only while
// every one holds text. Each command's class names its operation and form.
#pragma once

#include "commands/fileoperation.h"
#include "editors/inputview.h"

class CFileOpView : public CInputView {
    Q_OBJECT
public:
    CFileOpView(halden::FileOperation operation, int templateId, QWidget* parent);

    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Button 1 is enabled exactly when no required edit is empty.
    void UpdateAddButton();

private:
    const halden::FileOperation m_operation;
    halden::FileOperationForm m_form;
};
