// The rows of the editor table. A new editor adds its header below and one row in palette
// order: {CommandTypeOf("<type name>"), Create<CEditorClass>}; an editor of several types adds a
// row for each.
#include "editors/editortable.h"

#include "editors/addtextview.h"
#include "editors/animview.h"
#include "editors/askview.h"
#include "editors/autoexecview.h"
#include "editors/beginfirstscview.h"
#include "editors/begingroupview.h"
#include "editors/blanklineview.h"
#include "editors/blankview.h"
#include "editors/copyview.h"
#include "editors/deleteview.h"
#include "editors/dirview.h"
#include "editors/elseview.h"
#include "editors/endifview.h"
#include "editors/fileview.h"
#include "editors/ifview.h"
#include "editors/introscreenview.h"
#include "editors/lineview.h"
#include "editors/localizeview.h"
#include "editors/popmsgview.h"
#include "editors/regservview.h"
#include "editors/regview.h"
#include "editors/renameview.h"
#include "editors/runatstartview.h"
#include "editors/screencolorview.h"
#include "editors/screengraphicview.h"
#include "editors/shortcutview.h"
#include "editors/systemfileview.h"
#include "editors/showreadmeview.h"
#include "editors/titleview.h"
#include "editors/unstallview.h"
#include "editors/wingroupview.h"
#include "editors/winitemview.h"

#include <algorithm>

namespace halden {

namespace {

template <class Editor>
CInputView* Create(QWidget* parent)
{
    return new Editor(parent);
}

constexpr EditorRow kEditors[] = {
    {CommandTypeOf("Title"), Create<CTitleView>},
    {CommandTypeOf("FirstScreen"), Create<CBeginfirstscView>},
    {CommandTypeOf("Directory"), Create<CDirView>},
    {CommandTypeOf("File"), Create<CFileView>},
    {CommandTypeOf("WindowsItem"), Create<CWinitemView>},
    {CommandTypeOf("LastScreen"), Create<CBeginfirstscView>},
    {CommandTypeOf("UnInstall"), Create<CUnstallView>},
    {CommandTypeOf("Animation"), Create<CAnimView>},
    {CommandTypeOf("IntroScreen"), Create<CIntroscreenView>},
    {CommandTypeOf("IntroSound"), Create<CIntroscreenView>},
    {CommandTypeOf("ScreenColor"), Create<CScreencolorView>},
    {CommandTypeOf("ScreenGraphic"), Create<CScreengraphicView>},
    {CommandTypeOf("Ask"), Create<CAskView>},
    {CommandTypeOf("Group"), Create<CBegingroupView>},
    {CommandTypeOf("InsertDisk"), Create<CLineView<halden::InsertDiskForm>>},
    {CommandTypeOf("PopMessage"), Create<CPopmsgView>},
    {CommandTypeOf("Prompts"), Create<CLocalizeView>},
    {CommandTypeOf("ShowReadme"), Create<CShowreadmeView>},
    {CommandTypeOf("AddText"), Create<CAddtextView>},
    {CommandTypeOf("Autoexec"), Create<CAutoexecView>},
    {CommandTypeOf("Backup"), Create<CLineView<halden::BackupForm>>},
    {CommandTypeOf("Config"), Create<CSystemFileView<halden::ConfigForm>>},
    {CommandTypeOf("Copy"), Create<CCopyView>},
    {CommandTypeOf("Delete"), Create<CDeleteView>},
    {CommandTypeOf("IniFile"), Create<CSystemFileView<halden::IniFileForm>>},
    {CommandTypeOf("Reboot"), Create<CLineView<halden::RebootForm>>},
    {CommandTypeOf("Registry"), Create<CRegView>},
    {CommandTypeOf("Regserver"), Create<CRegservView>},
    {CommandTypeOf("Rename"), Create<CRenameView>},
    {CommandTypeOf("Shortcut"), Create<CShortcutView>},
    {CommandTypeOf("WinGroup"), Create<CWinGroupView>},
    {CommandTypeOf("If $ASKn$"), Create<CIfView>},
    {CommandTypeOf("If $SYSn$"), Create<CIfView>},
    {CommandTypeOf("If CPU()"), Create<CIfView>},
    {CommandTypeOf("If DiskSpace()"), Create<CIfView>},
    {CommandTypeOf("If DOSVer()"), Create<CIfView>},
    {CommandTypeOf("If FileVer()"), Create<CIfView>},
    {CommandTypeOf("If FindModem()"), Create<CIfView>},
    {CommandTypeOf("If Group"), Create<CIfView>},
    {CommandTypeOf("If IsFile()"), Create<CIfView>},
    {CommandTypeOf("If Locate()"), Create<CIfView>},
    {CommandTypeOf("If Memory()"), Create<CIfView>},
    {CommandTypeOf("If Search()"), Create<CIfView>},
    {CommandTypeOf("If SoundCard()"), Create<CIfView>},
    {CommandTypeOf("If Video()"), Create<CIfView>},
    {CommandTypeOf("If WinVer()"), Create<CIfView>},
    {CommandTypeOf("Else"), Create<CElseView>},
    {CommandTypeOf("EndIf"), Create<CEndifView>},
    {CommandTypeOf("ExitMessage"), Create<CBeginfirstscView>},
    {CommandTypeOf("BlankLine"), Create<CBlankLineView>},
    {CommandTypeOf("FontName"), Create<CLineView<halden::FontNameForm>>},
    {CommandTypeOf("OverWriteFile"), Create<CLineView<halden::OverwriteForm>>},
    {CommandTypeOf("ProgressBar"), Create<CLineView<halden::ProgressBarForm>>},
    {CommandTypeOf("Rem"), Create<CLineView<halden::RemForm>>},
    {CommandTypeOf("RunAtStart"), Create<CRunatstartView>},
    {CommandTypeOf("RunAtMiddle"), Create<CRunatstartView>},
    {CommandTypeOf("RunAtExit"), Create<CRunatstartView>},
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
