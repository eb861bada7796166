// CRenameView: the editor of RENAME:, which renames a file on the end user's system or on the
// installation disks.
#pragma once

#include "editors/fileopview.h"

class CRenameView : public CFileOpView {
public:
    explicit CRenameView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::Rename, 131, parent) {}
};
