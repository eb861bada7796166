// CShortcutView: the shortcut editor. A SHORTCUT: line creates a shortcut on the end user's
// system.
#pragma once

#include "commands/programitem.h"
#include "editors/inputview.h"

class CShortcutView : public CInputView {
    Q_OBJECT
public:
    explicit CShortcutView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void Load(const CScriptString& text) override;
    void Reset() override;
    bool Validate() override;
    void Store() override;
    int GetHelpId() override;

    void UpdateAddButton();

private:
    void ShowPlaceholders();
    // An empty window state shows as no selection.
    void ShowWindowState();

    halden::ShortcutCommand m_fields;
};
