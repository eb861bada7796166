// The rows of the editor table. A new editor adds its header below and one row in palette
// order: {CommandTypeOf("<type name>"), Create<CEditorClass>}; an editor of several types adds a
// row for each.
#include "editors/editortable.h"

#include "editors/blanklineview.h"
#include "editors/blankview.h"

#include <algorithm>

namespace halden {

namespace {

template <class Editor>
CInputView* Create(QWidget* parent)
{
    return new Editor(parent);
}

constexpr EditorRow kEditors[] = {
    {CommandTypeOf("BlankLine"), Create<CBlankLineView>},
};

} // namespace

std::span<const EditorRow> EditorTable() { return kEditors; }

const EditorRow* FindEditorRow(int type)
{
    const auto* row = std::find_if(std::begin(kEditors), std::end(kEditors),
                                   [type](const EditorRow& r) { return r.type == type; });
    return row == std::end(kEditors) ? nullptr : row;
}

} // namespace halden

CInputView* CreateEditorFor(int type, QWidget* parent)
{
    if (const halden::EditorRow* row = halden::FindEditorRow(type))
        return row->create(parent);
    return new CBlankView(parent);
}
