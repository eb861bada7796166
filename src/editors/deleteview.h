// CDeleteView: the editor of DELETE:, which erases a file on the end user's system or on the
// installation disks.
#pragma once

#include "editors/fileopview.h"

class CDeleteView : public CFileOpView {
public:
    explicit CDeleteView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::Delete, 120, parent) {}
};
