// CAutoexecView: the editor of AUTOEXEC:, which inserts a line into the end user's AUTOEXEC.BAT
// or adds to its PATH or SHARE command. The radio buttons are the one record of the path mode:
// whenever the form shows its members, the edits' enabled states follow the checked button and
// the Share box, so the form always shows what Store writes.
#pragma once

#include "commands/systemfile.h"
#include "editors/commandeditor.h"

class CAutoexecView : public CCommandEditor<halden::AutoexecCommand> {
    Q_OBJECT
public:
    explicit CAutoexecView(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    // The two share edits and their labels enabled or disabled.
    void EnableShare(bool enable);
    // Checks the radio button of `mode`; the path edit is enabled only in mode 1, the line edit
    // only in mode 2.
    void SetPathMode(int mode);

    // The radio button of path mode `Mode`, and the Share box.
    template <int Mode>
    void OnPathMode();
    void OnShare();
};
