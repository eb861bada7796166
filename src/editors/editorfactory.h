// The editor class of each command type, by the type's name: a table of rows, one per editor
// class, so every new editor adds a row. Types whose editor is not there get the empty form.
#pragma once

#include <string_view>

class CInputView;
class QWidget;

// A new editor for the type named `typeName` (compared exactly); the empty form (CBlankView)
// for any name without an editor, TYPE_UNRECOGNISED's empty name included.
CInputView* CreateEditorFor(std::string_view typeName, QWidget* parent = nullptr);
