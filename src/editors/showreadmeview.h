// CShowreadmeView: the editor of SHOWREADME:, a text file shown to the end user at the end of the
// installation.
#pragma once

#include "editors/fileopview.h"

class CShowreadmeView : public CFileOpView {
public:
    explicit CShowreadmeView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::ShowReadme, 134, parent) {}
};
