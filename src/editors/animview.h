// CAnimView: the animation editor. Bitmap file names stand one per line in a multi-line edit;
// Browse appends chosen files.
#pragma once

#include "commands/animationcommand.h"
#include "editors/commandeditor.h"

class CAnimView : public CCommandEditor<halden::AnimationCommand> {
    Q_OBJECT
public:
    explicit CAnimView(QWidget* parent = nullptr);

    void OnBrowse();
};
