// The program item editor: its form over the WINITEM: line's fields.
#include "editors/winitemview.h"

#include "editors/editortable.h"
#include "framework/dataexchange.h"
#include "strings/stringtable.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace halden;

namespace {

// The fields of Add and Replace, and their labels.
constexpr int kCommandFields[] = {IDC_WINITEM_COMMAND_LINE, IDC_WINITEM_PARAMETERS, IDC_WINITEM_WORK_DIR,
                                  IDC_WINITEM_ICON_FILE, IDC_WINITEM_ICON_INDEX, 1136, 1059, 1060, 1061, 1062};

constexpr int kModeButtons[] = {IDC_WINITEM_ADD, IDC_WINITEM_REPLACE, IDC_WINITEM_REMOVE};

} // namespace

CWinitemView::CWinitemView(QWidget* parent) : CInputView(138, parent)
{
    m_fields.group = LoadString(IDS_GROUP_NAME);
    ShowPlaceholders();
    for (int id : {IDC_WINITEM_GROUP, IDC_WINITEM_ITEM_NAME, IDC_WINITEM_COMMAND_LINE})
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            connect(edit, &QLineEdit::textChanged, this, &CWinitemView::UpdateAddButton);
}

int CWinitemView::GetHelpId() { return HelpContextOf(CommandTypeOf("WindowsItem")); }

void CWinitemView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WINITEM_GROUP, m_fields.group);
    DDX_Text(pDX, IDC_WINITEM_ITEM_NAME, m_fields.itemName);
    DDX_Text(pDX, IDC_WINITEM_COMMAND_LINE, m_fields.commandLine);
    DDX_Text(pDX, IDC_WINITEM_PARAMETERS, m_fields.parameters);
    DDX_Text(pDX, IDC_WINITEM_WORK_DIR, m_fields.workDir);
    DDX_Text(pDX, IDC_WINITEM_ICON_FILE, m_fields.iconFile);
    DDX_Text(pDX, IDC_WINITEM_ICON_INDEX, m_fields.iconIndex);
    int personal = m_fields.allUsers ? 0 : 1;
    DDX_Radio(pDX, IDC_ALL_USERS, personal);
    m_fields.allUsers = personal == 0;
}

void CWinitemView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    SetMode(ItemMode::Replace);
}

void CWinitemView::ShowPlaceholders()
{
    for (std::string* field : {&m_fields.itemName, &m_fields.commandLine, &m_fields.parameters, &m_fields.workDir,
                               &m_fields.iconFile, &m_fields.iconIndex})
        ShowNone(*field);
}

void CWinitemView::Load(const CScriptString& text)
{
    Reset();
    m_fields = ParseWinitemLine(text);
    ShowPlaceholders();
    SetMode(m_fields.mode);
    UpdateData(false);
    UpdateAddButton();
}

void CWinitemView::Reset()
{
    const bool allUsers = m_fields.allUsers;
    m_fields = WinitemCommand {};
    m_fields.allUsers = allUsers;
    ShowPlaceholders();
}

bool CWinitemView::Validate()
{
    m_fields.mode = Mode();
    // The icon index keeps a placeholder: "(none)" is no number and is refused.
    for (std::string* field :
         {&m_fields.itemName, &m_fields.commandLine, &m_fields.parameters, &m_fields.workDir, &m_fields.iconFile})
        StripNone(*field);
    return ShowRefusal(ValidateWinitem(m_fields));
}

void CWinitemView::Store() { StoreLine(FormatWinitemLine(m_fields), m_type); }

ItemMode CWinitemView::Mode() const
{
    for (int i = 0; i < 3; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kModeButtons[i])); radio && radio->isChecked())
            return static_cast<ItemMode>(i);
    return ItemMode::Add;
}

void CWinitemView::SetMode(ItemMode mode)
{
    if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kModeButtons[static_cast<int>(mode)])))
        radio->setChecked(true);
    EnableForMode(mode);
}

void CWinitemView::EnableForMode(ItemMode mode)
{
    for (int id : kCommandFields)
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(mode != ItemMode::Remove);
}

void CWinitemView::OnModeChange()
{
    EnableForMode(Mode());
    UpdateAddButton();
}

void CWinitemView::UpdateAddButton()
{
    auto holdsText = [this](int id) { return !GetDlgItemText(id).empty(); };
    const bool ready = Mode() == ItemMode::Remove
                           ? holdsText(IDC_WINITEM_GROUP)
                           : holdsText(IDC_WINITEM_GROUP) && holdsText(IDC_WINITEM_ITEM_NAME)
                                 && holdsText(IDC_WINITEM_COMMAND_LINE);
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(ready);
}

bool CWinitemView::OnCmdMsg(int id)
{
    if (id == IDC_WINITEM_ADD || id == IDC_WINITEM_REPLACE || id == IDC_WINITEM_REMOVE) {
        OnModeChange();
        return true;
    }
    return CInputView::OnCmdMsg(id);
}

bool CWinitemView::HasCommandHandler(int id) const
{
    return id == IDC_WINITEM_ADD || id == IDC_WINITEM_REPLACE || id == IDC_WINITEM_REMOVE
           || CInputView::HasCommandHandler(id);
}
