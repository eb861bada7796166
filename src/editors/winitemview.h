// CWinitemView: the program item editor. A WINITEM: line adds, replaces or removes an item of a
// program group on the end user's program menu.
#pragma once

#include "commands/programitem.h"
#include "editors/commandeditor.h"

class CWinitemView : public CCommandEditor<halden::WinitemCommand> {
    Q_OBJECT
public:
    explicit CWinitemView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // The All Users / Personal pair keeps what it shows.
    void Reset() override;
    // The mode the radio buttons show and the fields without their placeholders are checked.
    bool Validate() override;

    // The item mode's radio button was clicked.
    void OnModeChange();
    void UpdateAddButton();

private:
    halden::ItemMode Mode() const;
    void SetMode(halden::ItemMode mode);
    // The command-line fields are for Add and Replace only.
    void EnableForMode(halden::ItemMode mode);
    void ShowPlaceholders();
    void OnFieldsReplaced(const halden::WinitemCommand& previous) override;
    void OnFieldsShown() override;
};
