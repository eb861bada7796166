// The rows of the editor table. A new editor adds its header below and one row in palette
// order: {CommandTypeOf("<type name>"), Create<CEditorClass>}; an editor of several types adds a
// row for each.
#include "editors/editortable.h"

#include "editors/askview.h"
#include "editors/backupview.h"
#include "editors/barview.h"
#include "editors/beginfirstscview.h"
#include "editors/blanklineview.h"
#include "editors/blankview.h"
#include "editors/elseview.h"
#include "editors/endifview.h"
#include "editors/fontnameview.h"
#include "editors/ifview.h"
#include "editors/insertdiskview.h"
#include "editors/localizeview.h"
#include "editors/overwriteview.h"
#include "editors/popmsgview.h"
#include "editors/rebootview.h"
#include "editors/regview.h"
#include "editors/remview.h"
#include "editors/runatstartview.h"
#include "editors/screencolorview.h"
#include "editors/titleview.h"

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
    {CommandTypeOf("LastScreen"), Create<CBeginfirstscView>},
    {CommandTypeOf("ScreenColor"), Create<CScreencolorView>},
    {CommandTypeOf("Ask"), Create<CAskView>},
    {CommandTypeOf("InsertDisk"), Create<CInsertdiskView>},
    {CommandTypeOf("PopMessage"), Create<CPopmsgView>},
    {CommandTypeOf("Prompts"), Create<CLocalizeView>},
    {CommandTypeOf("Backup"), Create<CBackupView>},
    {CommandTypeOf("Reboot"), Create<CRebootView>},
    {CommandTypeOf("Registry"), Create<CRegView>},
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
    {CommandTypeOf("FontName"), Create<CFontnameView>},
    {CommandTypeOf("OverWriteFile"), Create<COverwriteView>},
    {CommandTypeOf("ProgressBar"), Create<CBarView>},
    {CommandTypeOf("Rem"), Create<CRemView>},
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
