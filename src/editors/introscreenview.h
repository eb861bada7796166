// CIntroscreenView: the editor of INTROSCREEN: (a bitmap shown first, for a wait time, perhaps
// enlarged to the full screen) and INTROSOUND: (a sound played first). The variant follows the
// command type; the editor pane made at start-up is the IntroScreen one.
#pragma once

#include "commands/intrographic.h"
#include "editors/commandeditor.h"

class CIntroscreenView : public CCommandEditor<halden::IntroCommand> {
    Q_OBJECT
public:
    explicit CIntroscreenView(QWidget* parent = nullptr);

    // A line that names a file but is no intro screen line shows the sound layout.
    void Load(const CScriptString& text) override;
    void OnInitialUpdate() override;
    // The variant stored is the command type's.
    void DoDataExchange(CDataExchange* pDX) override;

    // The sound layout: the file label names a sound; the wait time and full screen are hidden.
    void ShowSoundLayout();
    void OnBrowse();
};
