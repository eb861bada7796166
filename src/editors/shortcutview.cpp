// The shortcut editor: its form over the SHORTCUT: line's fields.
#include "editors/shortcutview.h"

#include "editors/editortable.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"

#include <QComboBox>
#include <QLineEdit>

using namespace halden;

CShortcutView::CShortcutView(QWidget* parent) : CInputView(185, parent)
{
    ShowPlaceholders();
    for (int id : {IDC_SHORTCUT_COMMAND_LINE, IDC_SHORTCUT_NAME})
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            connect(edit, &QLineEdit::textChanged, this, &CShortcutView::UpdateAddButton);
}

int CShortcutView::GetHelpId() { return HelpContextOf(CommandTypeOf("Shortcut")); }

void CShortcutView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SHORTCUT_COMMAND_LINE, m_fields.commandLine);
    DDX_Text(pDX, IDC_SHORTCUT_NAME, m_fields.shortcutName);
    DDX_Text(pDX, IDC_SHORTCUT_PARAMETERS, m_fields.parameters);
    DDX_Text(pDX, IDC_SHORTCUT_START_DIR, m_fields.startDir);
    DDX_Text(pDX, IDC_SHORTCUT_ICON_FILE, m_fields.iconFile);
    DDX_Text(pDX, IDC_SHORTCUT_ICON_INDEX, m_fields.iconIndex);
    DDX_CBString(pDX, IDC_SHORTCUT_WINDOW, m_fields.window);
    int personal = m_fields.allUsers ? 0 : 1;
    DDX_Radio(pDX, IDC_ALL_USERS, personal);
    m_fields.allUsers = personal == 0;
    if (!pDX->m_bSaveAndValidate)
        ShowWindowState();
}

void CShortcutView::OnInitialUpdate()
{
    if (auto* window = qobject_cast<QComboBox*>(GetDlgItem(IDC_SHORTCUT_WINDOW)); window && window->count() == 0)
        for (const char* state : {"maximized", "minimized", "normal"})
            window->addItem(toQString(state));
    CInputView::OnInitialUpdate();
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(false);
}

void CShortcutView::ShowWindowState()
{
    if (auto* window = qobject_cast<QComboBox*>(GetDlgItem(IDC_SHORTCUT_WINDOW)); window && m_fields.window.empty())
        window->setCurrentIndex(-1);
}

void CShortcutView::ShowPlaceholders()
{
    for (std::string* field : {&m_fields.parameters, &m_fields.startDir, &m_fields.iconFile, &m_fields.iconIndex})
        ShowNone(*field);
}

void CShortcutView::Load(const CScriptString& text)
{
    m_fields = ParseShortcutLine(text);
    ShowPlaceholders();
    UpdateData(false);
    UpdateAddButton();
}

void CShortcutView::Reset()
{
    m_fields.commandLine.clear();
    m_fields.shortcutName.clear();
}

bool CShortcutView::Validate()
{
    for (std::string* field : {&m_fields.parameters, &m_fields.startDir, &m_fields.iconFile, &m_fields.iconIndex})
        StripNone(*field);
    return ShowRefusal(ValidateShortcut(m_fields));
}

void CShortcutView::Store() { StoreLine(FormatShortcutLine(m_fields), m_type); }

void CShortcutView::UpdateAddButton()
{
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(!GetDlgItemText(IDC_SHORTCUT_COMMAND_LINE).empty()
                          && !GetDlgItemText(IDC_SHORTCUT_NAME).empty());
}
