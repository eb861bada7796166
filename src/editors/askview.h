// CAskView: the Ask editor. The installer asks the end user a question and keeps the answer in
// $ASKn$: an answer typed into an entry field (User entry) or a click on Yes or No.
#pragma once

#include "commands/askcommand.h"
#include "editors/inputview.h"

class CAskView : public CInputView {
    Q_OBJECT
public:
    explicit CAskView(QWidget* parent = nullptr);

    // 1 User entry, 2 Yes/No: checks its radio button and enables the fields of that mode.
    void SetMode(int mode);
    // Button 1: in User entry only with a prompt.
    void UpdateAddButton();

    void OnUserEntry();
    void OnYesNo();
    void OnBrowseBitmap();
    void OnBrowseTextFile();

    // CInputView
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

private:
    // The mode the radio buttons show, which is what Store writes.
    halden::AskMode CheckedMode() const;

    halden::AskCommand m_ask;
};
