// CWinGroupView: the editor of WINGROUP:, with which the end user browses and chooses the
// program group for the installation's icons: a suggested group name, a prompt and a caption.
#pragma once

#include "commands/groupuninstall.h"
#include "editors/commandeditor.h"

class CWinGroupView : public CCommandEditor<halden::WinGroupCommand> {
    Q_OBJECT
public:
    explicit CWinGroupView(QWidget* parent = nullptr);
};
