// CRegservView: the editor of REGSERVER:, which registers a self-registering component (OCX or
// DLL).
#pragma once

#include "editors/fileopview.h"

class CRegservView : public CFileOpView {
public:
    explicit CRegservView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::Regserver, 186, parent) {}

    // Returning to Add mode keeps the component named last.
    void Reset() override {}
};
