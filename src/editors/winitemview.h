// CWinitemView: the program item editor. A WINITEM: line adds, replaces or removes an item of a
// program group on the end user's program menu.
#pragma once

#include "commands/programitem.h"
#include "editors/inputview.h"

class CWinitemView : public CInputView {
    Q_OBJECT
public:
    explicit CWinitemView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

    // The item mode's radio button was clicked.
    void OnModeChange();
    void UpdateAddButton();

private:
    halden::ItemMode Mode() const;
    void SetMode(halden::ItemMode mode);
    // The command-line fields are for Add and Replace only.
    void EnableForMode(halden::ItemMode mode);
    void ShowPlaceholders();

    halden::WinitemCommand m_fields;
};
