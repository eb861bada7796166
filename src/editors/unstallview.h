// CUnstallView: the editor of UNINSTALL:, whether an uninstall program is made for the end user,
// with an icon, and whether it removes the program groups. Nothing is required.
#pragma once

#include "commands/groupuninstall.h"
#include "editors/commandeditor.h"

class CUnstallView : public CCommandEditor<halden::UninstallCommand> {
    Q_OBJECT
public:
    explicit CUnstallView(QWidget* parent = nullptr);

    // A new line says yes; the boxes keep what they show.
    void Reset() override;
    // The icon box checked, the group box cleared, then the base's first update shows them.
    void OnInitialUpdate() override;
};
