// CAddtextView: the editor of ADDTEXT:, which inserts a text into a text file at a position (a
// line number or a string), or replaces the text there.
#pragma once

#include "editors/fileopview.h"

class CAddtextView : public CFileOpView {
public:
    explicit CAddtextView(QWidget* parent = nullptr) : CFileOpView(halden::FileOperation::AddText, 110, parent) {}
};
