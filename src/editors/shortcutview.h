// CShortcutView: the shortcut editor. A SHORTCUT: line creates a shortcut on the end user's
// system.
#pragma once

#include "commands/programitem.h"
#include "editors/commandeditor.h"

class CShortcutView : public CCommandEditor<halden::ShortcutCommand> {
    Q_OBJECT
public:
    explicit CShortcutView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // Only the command line and the name are cleared; the other fields keep what they show.
    void Reset() override;
    // The fields without their placeholders are checked.
    bool Validate() override;
    void UpdateAddButton();

private:
    void ShowPlaceholders();
    // An empty window state shows as no selection.
    void ShowWindowState();
    void OnFieldsReplaced(const halden::ShortcutCommand& previous) override;
    void OnFieldsShown() override;
};
