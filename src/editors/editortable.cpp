// The rows of the editor table, one per command row of script/commandrows.inc, each creating the
// editor class its row names. A new editor adds its header below.
#include "editors/editortable.h"

#include "editors/animview.h"
#include "editors/askview.h"
#include "editors/autoexecview.h"
#include "editors/beginfirstscview.h"
#include "editors/begingroupview.h"
#include "editors/blankview.h"
#include "editors/commandeditor.h"
#include "editors/dirview.h"
#include "editors/fileopview.h"
#include "editors/fileview.h"
#include "editors/fixedlineview.h"
#include "editors/ifview.h"
#include "editors/introscreenview.h"
#include "editors/lineview.h"
#include "editors/localizeview.h"
#include "editors/popmsgview.h"
#include "editors/regview.h"
#include "editors/runatstartview.h"
#include "editors/screencolorview.h"
#include "editors/screengraphicview.h"
#include "editors/shortcutview.h"
#include "editors/systemfileview.h"
#include "editors/titleview.h"
#include "editors/unstallview.h"
#include "editors/wingroupview.h"
#include "editors/winitemview.h"

#include <algorithm>
#include <type_traits>

namespace halden {

namespace {

// The codec a CCommandEditor stores through; void for an editor with a protocol of its own.
template <class Codec>
constexpr std::type_identity<Codec> EditedCodec(const CCommandEditor<Codec>*)
{
    return {};
}
constexpr std::type_identity<void> EditedCodec(const CInputView*) { return {}; }

// The row's codec column names the codec its editor stores through: the codecs' fuzz target
// reads that column, so it checks the codec the editor uses.
template <class Editor, class Codec>
CInputView* Create(QWidget* parent)
{
    using Edited = typename decltype(EditedCodec(static_cast<const Editor*>(nullptr)))::type;
    static_assert(std::is_void_v<Edited> || std::is_same_v<Edited, Codec>);
    return new Editor(parent);
}

constexpr EditorRow kEditors[] = {
#define HALDEN_HEADING(id, text, open)
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...) {CommandType::id, Create<editor, codec>},
#define HALDEN_EXAMPLE(id, what, record)
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
};

} // namespace

std::span<const EditorRow> EditorTable() { return kEditors; }

const EditorRow* FindEditorRow(CommandType type)
{
    const auto* row = std::find_if(std::begin(kEditors), std::end(kEditors),
                                   [type](const EditorRow& r) { return r.type == type; });
    return row == std::end(kEditors) ? nullptr : row;
}

} // namespace halden

CInputView* CreateEditorFor(CommandType type, QWidget* parent)
{
    if (const halden::EditorRow* row = halden::FindEditorRow(type))
        return row->create(parent);
    return new CBlankView(parent);
}
