// CBoxgview: the editor of BOXGRAPHIC:, a bitmap file. No command type leads to it; it keeps the
// editor base's first update.
#pragma once

#include "commands/intrographic.h"
#include "editors/commandeditor.h"

class CBoxgview : public CCommandEditor<halden::BoxGraphicCommand> {
    Q_OBJECT
public:
    explicit CBoxgview(QWidget* parent = nullptr);

    void OnBrowse();
};
