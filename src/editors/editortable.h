// The editor table: one row per command of script/commandrows.inc, keyed by the type and kept in
// palette order, with the editor class the command's row names. The editor pane creates its
// editors from it, and the whole-table tests run over every row. A type without a row (a heading,
// an unrecognised line) gets the empty form.
#pragma once

#include "script/commandtables.h"

#include <span>

class CInputView;
class QWidget;

namespace halden {

struct EditorRow {
    CommandType type;                        // the type it edits
    CInputView* (*create)(QWidget* parent);  // a new editor, not yet given its type
};

// Every row, in palette order, each type at most once, no category heading.
std::span<const EditorRow> EditorTable();

// The row of `type`, or null when the type has no editor (headings, Unrecognised).
const EditorRow* FindEditorRow(CommandType type);

} // namespace halden

// A new editor for `type`: the row's editor, or the empty form (CBlankView) for a type without
// one. The caller gives it its type (SetType) and its first update.
CInputView* CreateEditorFor(CommandType type, QWidget* parent = nullptr);
