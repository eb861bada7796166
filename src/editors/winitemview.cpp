// The program item editor: its form over the WINITEM: line's fields.
#include "editors/winitemview.h"

#include "forms/programitemforms.h"
#include "framework/dataexchange.h"
#include "strings/stringtable.h"

#include <QRadioButton>

using namespace halden;

namespace {

// Only the text fields are listed. The item mode and the All Users choice are radio buttons, so
// SetMode, Validate and DoDataExchange carry them instead.
constexpr FieldRow<WinitemCommand> kFields[] = {
    {WinitemCommand::Group, IDC_WINITEM_GROUP, &WinitemCommand::group},
    {WinitemCommand::ItemName, IDC_WINITEM_ITEM_NAME, &WinitemCommand::itemName},
    {WinitemCommand::CommandLine, IDC_WINITEM_COMMAND_LINE, &WinitemCommand::commandLine},
    {WinitemCommand::Parameters, IDC_WINITEM_PARAMETERS, &WinitemCommand::parameters},
    {WinitemCommand::WorkDir, IDC_WINITEM_WORK_DIR, &WinitemCommand::workDir},
    {WinitemCommand::IconFile, IDC_WINITEM_ICON_FILE, &WinitemCommand::iconFile},
    {WinitemCommand::IconIndex, IDC_WINITEM_ICON_INDEX, &WinitemCommand::iconIndex},
};

// The three buttons share one handler, which is not told which was clicked and reads the mode back
// from the buttons.
const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_WINITEM_ADD, &CWinitemView::OnModeChange),
    EditorCommand(IDC_WINITEM_REPLACE, &CWinitemView::OnModeChange),
    EditorCommand(IDC_WINITEM_REMOVE, &CWinitemView::OnModeChange),
};

// The fields of Add and Replace, and their labels.
constexpr int kCommandFields[] = {IDC_WINITEM_COMMAND_LINE,       IDC_WINITEM_PARAMETERS,
                                  IDC_WINITEM_WORK_DIR,           IDC_WINITEM_ICON_FILE,
                                  IDC_WINITEM_ICON_INDEX,         IDC_WINITEM_COMMAND_LINE_LABEL,
                                  IDC_WINITEM_PARAMETERS_LABEL,   IDC_WINITEM_WORK_DIR_LABEL,
                                  IDC_WINITEM_ICON_FILE_LABEL,    IDC_WINITEM_ICON_INDEX_LABEL};

// In the order of ItemMode.
constexpr int kModeButtons[] = {IDC_WINITEM_ADD, IDC_WINITEM_REPLACE, IDC_WINITEM_REMOVE};

} // namespace

CWinitemView::CWinitemView(QWidget* parent) : CCommandEditor(IDD_WINITEM, kFields, parent)
{
    SetMessageMap(kMessageMap);
    // The group starts with a suggested name, which is why ShowPlaceholders leaves it out.
    m_command.group = LoadString(IDS_GROUP_NAME);
    ShowPlaceholders();
    // These are the fields UpdateAddButton tests; a field added to that test needs its hook here
    // too, or the button goes stale while the user types.
    for (int id : {IDC_WINITEM_GROUP, IDC_WINITEM_ITEM_NAME, IDC_WINITEM_COMMAND_LINE})
        OnEditChange(id, [this] { UpdateAddButton(); });
}

void CWinitemView::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    // The pair counts from 0, All Users first: allUsers true gives 0, false gives 1. When the
    // exchange only shows the value, the last line writes back the same flag; when it reads the
    // form, an index other than 0 means Personal.
    int personal = m_command.allUsers ? 0 : 1;
    DDX_Radio(pDX, IDC_ALL_USERS, personal);
    m_command.allUsers = personal == 0;
}

void CWinitemView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    // Sets the buttons and the enabled fields only; m_command.mode is not written until Validate.
    SetMode(ItemMode::Replace);
}

void CWinitemView::ShowPlaceholders()
{
    for (std::string* field : {&m_command.itemName, &m_command.commandLine, &m_command.parameters, &m_command.workDir,
                               &m_command.iconFile, &m_command.iconIndex})
        ShowNone(*field);
}

void CWinitemView::OnFieldsReplaced(const halden::WinitemCommand&) { ShowPlaceholders(); }

void CWinitemView::OnFieldsShown()
{
    // Must come before UpdateAddButton, which takes the mode from the radio buttons and would
    // otherwise judge by the previous line's mode.
    SetMode(m_command.mode);
    UpdateAddButton();
}

void CWinitemView::Reset()
{
    // Copied before the base's Reset and put back after it, so the choice survives whatever the
    // reset does to the command.
    const bool allUsers = m_command.allUsers;
    CCommandEditor::Reset();
    m_command.allUsers = allUsers;
}

bool CWinitemView::Validate()
{
    m_command.mode = Mode();
    // The icon index keeps a placeholder: "(none)" is no number and is refused.
    for (std::string* field :
         {&m_command.itemName, &m_command.commandLine, &m_command.parameters, &m_command.workDir, &m_command.iconFile})
        StripNone(*field);
    // Checked last, so the base sees the chosen mode and the stripped texts. The stripping stays
    // in the command even if the check fails.
    return CCommandEditor::Validate();
}

ItemMode CWinitemView::Mode() const
{
    // The index doubles as the enum value, so kModeButtons and ItemMode must keep the same order.
    // A control that is absent or no radio button is passed over, and with none checked the answer
    // is Add.
    for (int i = 0; i < 3; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kModeButtons[i])); radio && radio->isChecked())
            return static_cast<ItemMode>(i);
    return ItemMode::Add;
}

void CWinitemView::SetMode(ItemMode mode)
{
    // The mode is used as an index unchecked, so it must be one of the three values.
    if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kModeButtons[static_cast<int>(mode)])))
        radio->setChecked(true);
    EnableForMode(mode);
}

void CWinitemView::EnableForMode(ItemMode mode)
{
    for (int id : kCommandFields)
        EnableDlgItem(id, mode != ItemMode::Remove);
}

void CWinitemView::OnModeChange()
{
    // Leaving Remove can turn button 1 off: with a group but no item name it is enabled for
    // Remove, and disabled once Add is chosen.
    EnableForMode(Mode());
    UpdateAddButton();
}

void CWinitemView::UpdateAddButton()
{
    // Remove needs just the group, while Add and Replace also need the item name and the command
    // line.
    auto holdsText = [this](int id) { return !GetDlgItemText(id).empty(); };
    const bool ready = Mode() == ItemMode::Remove
                           ? holdsText(IDC_WINITEM_GROUP)
                           : holdsText(IDC_WINITEM_GROUP) && holdsText(IDC_WINITEM_ITEM_NAME)
                                 && holdsText(IDC_WINITEM_COMMAND_LINE);
    EnableDlgItem(IDOK, ready);
}
