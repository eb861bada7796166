// The editor table: one row per command type that has an editor, keyed by the type and kept in
// palette order. The editor pane creates its editors from it, and the whole-table tests run over
// every row. A type without a row gets the empty form.
#pragma once

#include "script/commandtables.h"

#include <span>

class CInputView;
class QWidget;

namespace halden {

struct EditorRow {
    int type;                                // CommandTypeOf("...") of the type it edits
    CInputView* (*create)(QWidget* parent);  // a new editor, not yet given its type
};

// Every row, in ascending type order, each type at most once, no category heading.
std::span<const EditorRow> EditorTable();

// The row of `type`, or null when the type has no editor (headings, TYPE_UNRECOGNISED).
const EditorRow* FindEditorRow(int type);

// The help context of a command type: 3000 plus its ordinal among the command types, counted
// from 0 without the category headings (Title 3000 ... BlankLine 3049 ... RunAtExit 3056); 0,
// the help contents, for a heading and for anything outside the table.
constexpr int HelpContextOf(int type)
{
    if (type < 0 || type >= CommandTypeCount)
        return 0;
    int ordinal = 0;
    for (int category = 0, heading = 0; category < CategoryCount; heading += CategoryRowCounts[category++]) {
        if (type == heading)
            return 0;
        if (type > heading)
            ordinal = type - category - 1;
    }
    return 3000 + ordinal;
}

} // namespace halden

// A new editor for `type`: the row's editor, or the empty form (CBlankView) for a type without
// one. The caller gives it its type (SetType) and its first update.
CInputView* CreateEditorFor(int type, QWidget* parent = nullptr);
