// Command type names to editor classes.
#include "editors/editorfactory.h"

#include "editors/blanklineview.h"
#include "editors/blankview.h"

namespace {

// Wraps each editor's constructor in a function of one common signature, which lets the table hold
// different classes as plain pointers.
template <class Editor>
CInputView* make(QWidget* parent)
{
    return new Editor(parent);
}

struct EditorRow {
    std::string_view typeName;
    CInputView* (*create)(QWidget* parent);
};

constexpr EditorRow kEditors[] = {
    {"BlankLine", make<CBlankLineView>},
};

} // namespace

CInputView* CreateEditorFor(std::string_view typeName, QWidget* parent)
{
    // The comparison is case-sensitive: "BlankLine" finds its row, "blankline" falls through to
    // the empty form.
    for (const EditorRow& row : kEditors)
        if (row.typeName == typeName)
            return row.create(parent);
    return new CBlankView(parent);
}
