// The AUTOEXEC editor over its core form.
#include "editors/autoexecview.h"

#include "forms/systemfileforms.h"

namespace {

using namespace halden;

// Edits one AUTOEXEC command through a field table, a Share box and a group of path mode buttons.
// A click writes its member and adjusts the dependent edits at once. DoDataExchange moves all
// fields in either direction and, when showing, sets the enabled states again from the members
// through the same two helpers, EnableShare and SetPathMode.
constexpr FieldRow<AutoexecCommand> kFields[] = {
    CheckRow(IDC_SYSTEMFILE_ASK, &AutoexecCommand::m_ask),
    CheckRow(IDC_AUTOEXEC_SHARE, &AutoexecCommand::m_share),
    {AutoexecCommand::AddText, IDC_AUTOEXEC_ADDTEXT, &AutoexecCommand::m_addText},
    {AutoexecCommand::AddPath, IDC_AUTOEXEC_ADDPATH, &AutoexecCommand::m_addPath},
    {AutoexecCommand::ShareLocks, IDC_AUTOEXEC_LOCKS, &AutoexecCommand::m_shareLocks},
    {AutoexecCommand::ShareFiles, IDC_AUTOEXEC_FILES, &AutoexecCommand::m_shareFiles},
};

// A mode's value is its button's offset from IDC_AUTOEXEC_FIRST_MODE, so the button IDs must stay
// consecutive and in mode order.
const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecCommand::kAddDefaultPath,
                  &CAutoexecView::OnPathMode<AutoexecCommand::kAddDefaultPath>),
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecCommand::kAddOtherPath,
                  &CAutoexecView::OnPathMode<AutoexecCommand::kAddOtherPath>),
    EditorCommand(IDC_AUTOEXEC_FIRST_MODE + AutoexecCommand::kAddNewLine,
                  &CAutoexecView::OnPathMode<AutoexecCommand::kAddNewLine>),
    EditorCommand(IDC_AUTOEXEC_SHARE, &CAutoexecView::OnShare),
};

} // namespace

CAutoexecView::CAutoexecView(QWidget* parent) : CCommandEditor(IDD_AUTOEXEC, kFields, parent)
{
    SetMessageMap(kMessageMap);
}

void CAutoexecView::EnableShare(bool enable)
{
    for (int id : {IDC_AUTOEXEC_FILES, IDC_AUTOEXEC_LOCKS, IDC_AUTOEXEC_FILES_LABEL, IDC_AUTOEXEC_LOCKS_LABEL})
        EnableDlgItem(id, enable);
}

void CAutoexecView::SetPathMode(int mode)
{
    CheckRadioButton(IDC_AUTOEXEC_FIRST_MODE, IDC_AUTOEXEC_FIRST_MODE + mode);
    // At most one of the two edits is enabled; with the default path both are off.
    EnableDlgItem(IDC_AUTOEXEC_ADDPATH, mode == AutoexecCommand::kAddOtherPath);
    EnableDlgItem(IDC_AUTOEXEC_ADDTEXT, mode == AutoexecCommand::kAddNewLine);
}

// One instantiation per mode gives the message map a handler that takes no argument.
template <int Mode>
void CAutoexecView::OnPathMode()
{
    m_command.m_pathMode = Mode;
    SetPathMode(Mode);
}

void CAutoexecView::OnShare()
{
    // The member is updated at the click, so a later refresh from the members does not undo it.
    m_command.m_share = IsDlgButtonChecked(IDC_AUTOEXEC_SHARE);
    EnableShare(m_command.m_share);
}

void CAutoexecView::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_AUTOEXEC_FIRST_MODE, m_command.m_pathMode);
    // Whatever showed the members (a load, a reset, the first update), the enabled states follow.
    if (!pDX->m_bSaveAndValidate) {
        EnableShare(m_command.m_share);
        SetPathMode(m_command.m_pathMode);
    }
}
