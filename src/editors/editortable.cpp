// The rows of the editor table. A new editor adds its header below and one row in palette
// order: {CommandTypeOf("<type name>"), Create<CEditorClass>}; an editor of several types adds a
// row for each.
#include "editors/editortable.h"

#include "editors/addtextview.h"
#include "editors/autoexecview.h"
#include "editors/blanklineview.h"
#include "editors/blankview.h"
#include "editors/configview.h"
#include "editors/copyview.h"
#include "editors/deleteview.h"
#include "editors/inifileview.h"
#include "editors/introscreenview.h"
#include "editors/regservview.h"
#include "editors/renameview.h"
#include "editors/screengraphicview.h"
#include "editors/showreadmeview.h"
#include "editors/unstallview.h"
#include "editors/wingroupview.h"

#include <algorithm>

namespace halden {

namespace {

template <class Editor>
CInputView* Create(QWidget* parent)
{
    return new Editor(parent);
}

constexpr EditorRow kEditors[] = {
    {CommandTypeOf("UnInstall"), Create<CUnstallView>},
    {CommandTypeOf("IntroScreen"), Create<CIntroscreenView>},
    {CommandTypeOf("IntroSound"), Create<CIntroscreenView>},
    {CommandTypeOf("ScreenGraphic"), Create<CScreengraphicView>},
    {CommandTypeOf("ShowReadme"), Create<CShowreadmeView>},
    {CommandTypeOf("AddText"), Create<CAddtextView>},
    {CommandTypeOf("Autoexec"), Create<CAutoexecView>},
    {CommandTypeOf("Config"), Create<CConfigView>},
    {CommandTypeOf("Copy"), Create<CCopyView>},
    {CommandTypeOf("Delete"), Create<CDeleteView>},
    {CommandTypeOf("IniFile"), Create<CInifileView>},
    {CommandTypeOf("Regserver"), Create<CRegservView>},
    {CommandTypeOf("Rename"), Create<CRenameView>},
    {CommandTypeOf("WinGroup"), Create<CWinGroupView>},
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
