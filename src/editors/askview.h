// CAskView: the Ask editor. The installer asks the end user a question and keeps the answer in
// $ASKn$: an answer typed into an entry field (User entry) or a click on Yes or No.
#pragma once

#include "commands/askcommand.h"
#include "editors/commandeditor.h"

class CAskView : public CCommandEditor<halden::AskCommand> {
    Q_OBJECT
public:
    explicit CAskView(QWidget* parent = nullptr);

    // Checks the mode's radio button and enables the fields of that mode.
    void SetMode(halden::AskMode mode);
    // Button 1: in User entry only with a prompt.
    void UpdateAddButton();

    void OnUserEntry();
    void OnYesNo();
    void OnBrowseBitmap();
    void OnBrowseTextFile();

    // CInputView
    // A line without an Ask ID keeps the one the editor held.
    void Load(const CScriptString& text) override;
    void OnInitialUpdate() override;
    // The mode is the one the radio buttons show (Reset leaves it to them).
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The mode the radio buttons show, which is what Store writes.
    halden::AskMode CheckedMode() const;
    void OnFieldsReplaced(const halden::AskCommand& previous) override;
    void OnFieldsShown() override;

    // During Load: the Ask ID held before it.
    std::string m_heldAskId;
};
