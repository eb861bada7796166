// CCopyView: the editor of COPY:, which copies a file on the end user's system or on the
// installation disks.
#pragma once

#include "editors/fileopview.h"

class CCopyView : public CFileOpView {
public:
    explicit CCopyView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::Copy, 1920, parent) {}
};
