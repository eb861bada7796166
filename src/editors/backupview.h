// CBackupView: the editor of BACKUP: YES, the switch that makes the installer keep every file
// it overwrites in a backup folder. It has no fields.
#pragma once

#include "commands/onekeyword.h"
#include "editors/inputview.h"

class CBackupView : public CInputView {
    Q_OBJECT
public:
    explicit CBackupView(QWidget* parent = nullptr);

    int GetHelpId() override;
    void Store() override;
};
