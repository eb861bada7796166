// The shortcut editor: its form over the SHORTCUT: line's fields.
#include "editors/shortcutview.h"

#include "forms/programitemforms.h"
#include "framework/dataexchange.h"

#include <QComboBox>

using namespace halden;

namespace {

// Edits a SHORTCUT: line through the rows below, while DoDataExchange adds the all-users radio
// pair and the empty window state. Four optional fields hold a placeholder in m_command while they
// are shown: ShowPlaceholders puts it in at construction and whenever the fields are replaced, and
// Validate takes it out before the base check. Button 1 follows the command line and the name,
// both on typing and after fields are shown.
constexpr FieldRow<ShortcutCommand> kFields[] = {
    {ShortcutCommand::CommandLine, IDC_SHORTCUT_COMMAND_LINE, &ShortcutCommand::commandLine},
    {ShortcutCommand::ShortcutName, IDC_SHORTCUT_NAME, &ShortcutCommand::shortcutName},
    {ShortcutCommand::Parameters, IDC_SHORTCUT_PARAMETERS, &ShortcutCommand::parameters},
    {ShortcutCommand::StartDir, IDC_SHORTCUT_START_DIR, &ShortcutCommand::startDir},
    {ShortcutCommand::IconFile, IDC_SHORTCUT_ICON_FILE, &ShortcutCommand::iconFile},
    {ShortcutCommand::IconIndex, IDC_SHORTCUT_ICON_INDEX, &ShortcutCommand::iconIndex},
    {ShortcutCommand::Window, IDC_SHORTCUT_WINDOW, &ShortcutCommand::window, Exchange::ComboString},
};

} // namespace

CShortcutView::CShortcutView(QWidget* parent) : CCommandEditor(IDD_SHORTCUT, kFields, parent)
{
    ShowPlaceholders();
    for (int id : {IDC_SHORTCUT_COMMAND_LINE, IDC_SHORTCUT_NAME})
        OnEditChange(id, [this] { UpdateAddButton(); });
}

void CShortcutView::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    // The radio value counts from the group's first button: allUsers true is 0, IDC_ALL_USERS, and
    // false is 1.
    int personal = m_command.allUsers ? 0 : 1;
    DDX_Radio(pDX, IDC_ALL_USERS, personal);
    m_command.allUsers = personal == 0;
    // Runs just on the way to the controls, and after the base exchange, whose choice in the
    // window list it corrects.
    if (!pDX->m_bSaveAndValidate)
        ShowWindowState();
}

void CShortcutView::OnInitialUpdate()
{
    // The count check keeps a repeated first update from filling the list again. The items must be
    // there before the update shows the fields.
    if (auto* window = qobject_cast<QComboBox*>(GetDlgItem(IDC_SHORTCUT_WINDOW)); window && window->count() == 0)
        SetComboItems(IDC_SHORTCUT_WINDOW, ShortcutWindowStates);
    CInputView::OnInitialUpdate();
    EnableDlgItem(IDOK, false);
}

void CShortcutView::ShowWindowState()
{
    // Index -1 is Qt's value for no selection in a combo box.
    if (auto* window = qobject_cast<QComboBox*>(GetDlgItem(IDC_SHORTCUT_WINDOW)); window && m_command.window.empty())
        window->setCurrentIndex(-1);
}

void CShortcutView::ShowPlaceholders()
{
    for (std::string* field : {&m_command.parameters, &m_command.startDir, &m_command.iconFile, &m_command.iconIndex})
        ShowNone(*field);
}

void CShortcutView::OnFieldsReplaced(const halden::ShortcutCommand&) { ShowPlaceholders(); }

void CShortcutView::OnFieldsShown() { UpdateAddButton(); }

void CShortcutView::Reset()
{
    m_command.commandLine.clear();
    m_command.shortcutName.clear();
}

bool CShortcutView::Validate()
{
    // Works on m_command in place, so a Store after Validate also sees the fields without
    // placeholders.
    for (std::string* field : {&m_command.parameters, &m_command.startDir, &m_command.iconFile, &m_command.iconIndex})
        StripNone(*field);
    return CCommandEditor::Validate();
}

void CShortcutView::UpdateAddButton()
{
    EnableDlgItem(IDOK, !GetDlgItemText(IDC_SHORTCUT_COMMAND_LINE).empty() && !GetDlgItemText(IDC_SHORTCUT_NAME).empty());
}
