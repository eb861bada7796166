// CPopmsgView: the editor of the pop-up message block, a numbered text "billboard" the installer
// shows while it copies the files whose FILE: lines name the same number in popid.
#pragma once

#include "commands/screentext.h"
#include "editors/commandeditor.h"

class CPopmsgView : public CCommandEditor<halden::PopMessageBlock> {
    Q_OBJECT
public:
    explicit CPopmsgView(QWidget* parent = nullptr);
};
