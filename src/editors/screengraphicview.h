// CScreengraphicView: the editor of SCREENGRAPHIC:, a bitmap shown on the background screen
// during the installation at one of ten positions.
#pragma once

#include "commands/intrographic.h"
#include "editors/commandeditor.h"

class CScreengraphicView : public CCommandEditor<halden::ScreenGraphicCommand> {
    Q_OBJECT
public:
    explicit CScreengraphicView(QWidget* parent = nullptr);

    void OnBrowse();
};
