// The IF editor: the kind's control group, its form modes, button 1's state and the registry
// key Browse; reading, checking and writing the line is halden::IfCondition's.
#include "editors/ifview.h"

#include "editors/editortable.h"
#include "editors/keypicker.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"
#include "strings/stringtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <span>

namespace {

using halden::ConditionKind;
using halden::IfCondition;

// How a field meets its control.
enum class Exchange { Text, CBString, WinVersion };

struct FieldControl {
    int id;
    std::string IfCondition::*field;
    Exchange how;
    bool watched = false; // every change of the edit sets button 1's state anew
};

constexpr FieldControl kFieldControls[] = {
    {halden::IDC_GROUP_LIST, &IfCondition::groupList, Exchange::Text, true},
    {halden::IDC_ASK_VARIABLE, &IfCondition::askVariable, Exchange::CBString},
    {halden::IDC_ASK_OPERATOR, &IfCondition::askOperator, Exchange::CBString},
    {halden::IDC_ASK_VALUE, &IfCondition::askValue, Exchange::Text, true},
    {halden::IDC_SYS_VARIABLE, &IfCondition::sysVariable, Exchange::CBString},
    {halden::IDC_SYS_OPERATOR, &IfCondition::sysOperator, Exchange::CBString},
    {halden::IDC_SYS_VALUE, &IfCondition::sysValue, Exchange::Text},
    {halden::IDC_CPU_OPERATOR, &IfCondition::cpuOperator, Exchange::CBString},
    {halden::IDC_CPU_PROCESSOR, &IfCondition::processor, Exchange::CBString},
    {halden::IDC_DISK_DRIVE, &IfCondition::drive, Exchange::Text},
    {halden::IDC_DISK_OPERATOR, &IfCondition::diskOperator, Exchange::CBString},
    {halden::IDC_DISK_AMOUNT, &IfCondition::diskAmount, Exchange::Text, true},
    {halden::IDC_DISK_UNIT, &IfCondition::diskUnit, Exchange::CBString},
    {halden::IDC_WIN_OPERATOR, &IfCondition::winOperator, Exchange::CBString},
    {halden::IDC_WIN_VERSION, &IfCondition::winVersion, Exchange::WinVersion},
    {halden::IDC_WIN_LOWEST, &IfCondition::winLowest, Exchange::WinVersion},
    {halden::IDC_WIN_HIGHEST, &IfCondition::winHighest, Exchange::WinVersion},
    {halden::IDC_DOS_OPERATOR, &IfCondition::dosOperator, Exchange::CBString},
    {halden::IDC_DOS_VERSION, &IfCondition::dosVersion, Exchange::Text, true},
    {halden::IDC_DOS_LOWEST, &IfCondition::dosLowest, Exchange::Text, true},
    {halden::IDC_DOS_HIGHEST, &IfCondition::dosHighest, Exchange::Text, true},
    {halden::IDC_FILEVER_FILE, &IfCondition::fileVerFile, Exchange::Text, true},
    {halden::IDC_FILEVER_OPERATOR, &IfCondition::fileVerOperator, Exchange::CBString},
    {halden::IDC_FILEVER_DATE, &IfCondition::fileVerDate, Exchange::Text, true},
    {halden::IDC_FILEVER_VERSION, &IfCondition::fileVerVersion, Exchange::Text, true},
    {halden::IDC_ISFILE_NAME, &IfCondition::isFileName, Exchange::Text, true},
    {halden::IDC_ISFILE_DIR, &IfCondition::isFileDir, Exchange::Text},
    {halden::IDC_LOCATE_FILE, &IfCondition::locateFile, Exchange::Text, true},
    {halden::IDC_LOCATE_WHERE, &IfCondition::locateWhere, Exchange::CBString},
    {halden::IDC_MEMORY_OPERATOR, &IfCondition::memOperator, Exchange::CBString},
    {halden::IDC_MEMORY_AMOUNT, &IfCondition::memAmount, Exchange::Text, true},
    {halden::IDC_MEMORY_UNIT, &IfCondition::memUnit, Exchange::CBString},
    {halden::IDC_VIDEO_OPERATOR, &IfCondition::videoOperator, Exchange::CBString},
    {halden::IDC_VIDEO_COLORS, &IfCondition::videoColors, Exchange::Text, true},
    {halden::IDC_VIDEO_H, &IfCondition::videoH, Exchange::Text, true},
    {halden::IDC_VIDEO_V, &IfCondition::videoV, Exchange::Text, true},
    {halden::IDC_SEARCH_STRING, &IfCondition::searchString, Exchange::Text, true},
    {halden::IDC_SEARCH_FILE, &IfCondition::searchFile, Exchange::Text, true},
    {halden::IDC_SEARCH_SKIP, &IfCondition::searchSkip, Exchange::Text},
    {halden::IDC_SEARCH_AFTER, &IfCondition::searchAfter, Exchange::Text},
    {halden::IDC_SEARCH_BEFORE, &IfCondition::searchBefore, Exchange::Text},
    {halden::IDC_SEARCH_KEY, &IfCondition::keyPath, Exchange::Text, true},
    {halden::IDC_SEARCH_VALUE_NAME, &IfCondition::valueName, Exchange::Text, true},
    {halden::IDC_SEARCH_RECORD, &IfCondition::recordVariable, Exchange::Text, true},
};

struct PickList {
    int id;
    std::span<const std::string_view> items;
};

constexpr PickList kPickLists[] = {
    {halden::IDC_ASK_VARIABLE, halden::AskVariables},   {halden::IDC_ASK_OPERATOR, halden::IfOperators},
    {halden::IDC_SYS_VARIABLE, halden::SysVariables},   {halden::IDC_SYS_OPERATOR, halden::IfOperators},
    {halden::IDC_CPU_OPERATOR, halden::IfOperators},    {halden::IDC_CPU_PROCESSOR, halden::Processors},
    {halden::IDC_DISK_OPERATOR, halden::IfOperators},   {halden::IDC_DISK_UNIT, halden::SizeUnits},
    {halden::IDC_WIN_OPERATOR, halden::IfOperators},    {halden::IDC_DOS_OPERATOR, halden::DosOperators},
    {halden::IDC_FILEVER_OPERATOR, halden::IfOperators}, {halden::IDC_LOCATE_WHERE, halden::LocateWheres},
    {halden::IDC_MEMORY_OPERATOR, halden::LessOrGreater}, {halden::IDC_MEMORY_UNIT, halden::SizeUnits},
    {halden::IDC_VIDEO_OPERATOR, halden::LessOrGreater},
};

constexpr int kWinVersionBoxes[] = {halden::IDC_WIN_VERSION, halden::IDC_WIN_LOWEST, halden::IDC_WIN_HIGHEST};

// The controls each form of a radio pair enables.
constexpr int kWinIsControls[] = {halden::IDC_WIN_OPERATOR, halden::IDC_WIN_VERSION};
constexpr int kWinRangeControls[] = {halden::IDC_WIN_LOWEST, halden::IDC_WIN_TO, halden::IDC_WIN_HIGHEST};
constexpr int kDosIsControls[] = {halden::IDC_DOS_OPERATOR, halden::IDC_DOS_VERSION};
constexpr int kDosRangeControls[] = {halden::IDC_DOS_TO, halden::IDC_DOS_LOWEST, halden::IDC_DOS_HIGHEST};
constexpr int kSearchFileControls[] = {1254, halden::IDC_SEARCH_STRING, halden::IDC_SEARCH_FILE, 1252, 1253,
                                       halden::IDC_SEARCH_SKIP, 1192, halden::IDC_SEARCH_AFTER, 1198,
                                       halden::IDC_SEARCH_BEFORE};
constexpr int kSearchRegistryControls[] = {2026, halden::IDC_SEARCH_KEY, halden::IDC_SEARCH_BROWSE, 2027,
                                           halden::IDC_SEARCH_VALUE_NAME, 2028, halden::IDC_SEARCH_RECORD};

constexpr std::string_view kUnknownLine = "CFG file error!";

QString itemText(std::string_view item) { return halden::toQString(item); }

// A Windows version box holds the six names, and a version the line held that is none of them
// as an entry of its own, so that what the line says is what the form shows.
void offerWinVersion(QComboBox* box, const std::string& value)
{
    box->clear();
    for (const halden::WinVersion& version : halden::WinVersions)
        box->addItem(itemText(version.name));
    if (!value.empty() && box->findText(halden::toQString(value), Qt::MatchExactly) < 0)
        box->addItem(halden::toQString(value));
}

} // namespace

CIfView::CIfView(QWidget* parent) : CInputView(177, parent)
{
    for (const PickList& list : kPickLists)
        if (auto* box = qobject_cast<QComboBox*>(GetDlgItem(list.id)))
            for (std::string_view item : list.items)
                box->addItem(itemText(item));
    for (int id : kWinVersionBoxes)
        if (auto* box = qobject_cast<QComboBox*>(GetDlgItem(id)))
            offerWinVersion(box, {});
    for (const FieldControl& field : kFieldControls)
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.id)); edit && field.watched)
            connect(edit, &QLineEdit::textChanged, this, [this] { UpdateApplyButton(); });
}

void CIfView::TakeKindOfType()
{
    if (const auto kind = halden::KindOfType(m_type))
        m_if.kind = *kind;
}

void CIfView::ExchangeFields(CDataExchange* pDX, IfCondition& fields)
{
    for (const FieldControl& control : kFieldControls) {
        std::string& value = fields.*control.field;
        switch (control.how) {
        case Exchange::Text:
            DDX_Text(pDX, control.id, value);
            break;
        case Exchange::CBString:
            DDX_CBString(pDX, control.id, value);
            break;
        case Exchange::WinVersion: {
            auto* box = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(control.id));
            if (!pDX->m_bSaveAndValidate && box)
                offerWinVersion(box, value);
            DDX_CBString(pDX, control.id, value);
            if (!pDX->m_bSaveAndValidate && box)
                if (const int exact = box->findText(halden::toQString(value), Qt::MatchExactly); exact >= 0)
                    box->setCurrentIndex(exact);
            break;
        }
        }
    }
    DDX_Radio(pDX, halden::IDC_FILEVER_DATE_CHOICE, fields.fileVerChoice);
    DDX_Radio(pDX, halden::IDC_WIN_IS, fields.winVerMode);
    DDX_Radio(pDX, halden::IDC_DOS_IS, fields.dosVerMode);
    DDX_Radio(pDX, halden::IDC_SEARCH_IN_FILE, fields.searchMode);
}

void CIfView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    ExchangeFields(pDX, m_if);
}

void CIfView::OnInitialUpdate()
{
    TakeKindOfType();
    CInputView::OnInitialUpdate();
    ShowKindControls(false);
    switch (m_if.kind) {
    case ConditionKind::WinVer:
        SetWinVerMode(0);
        break;
    case ConditionKind::DosVer:
        SetDosVerMode(0);
        break;
    case ConditionKind::Search:
        SetSearchMode(0);
        break;
    default:
        break;
    }
    // The kinds with required fields start with nothing to store.
    if (m_if.ApplyEnabled())
        if (QWidget* button = GetDlgItem(halden::IDOK))
            button->setEnabled(false);
}

void CIfView::ShowKindControls(bool fromLoad)
{
    const halden::ConditionKindInfo& shown = halden::KindInfo(m_if.kind);
    for (const halden::ConditionKindInfo& info : halden::ConditionKinds()) {
        if (info.kind == shown.kind)
            continue;
        for (int id : info.controls)
            if (QWidget* control = GetDlgItem(id)) {
                control->hide();
                control->setEnabled(false);
            }
    }
    for (int id : shown.controls)
        if (QWidget* control = GetDlgItem(id)) {
            control->setEnabled(true);
            control->show();
        }
    if (QWidget* variable = GetDlgItem(halden::IDC_VARIABLE)) {
        variable->setVisible(shown.variableButton == halden::VariableButtonUse::InPlace);
        variable->setEnabled(shown.variableButton != halden::VariableButtonUse::Away);
    }
    SetDlgItemText(halden::IDC_DESCRIPTION, std::string(halden::LoadString(shown.descriptionId)));
    // A condition without fields has nothing to modify.
    const bool withoutFields = shown.kind == ConditionKind::SoundCard || shown.kind == ConditionKind::FindModem;
    if (fromLoad && withoutFields)
        TakeApplyButtonAway();
}

namespace {

void enableAll(CFormView& form, std::span<const int> ids, bool enable)
{
    for (int id : ids)
        if (QWidget* control = form.GetDlgItem(id))
            control->setEnabled(enable);
}

void checkRadio(CFormView& form, int first, int mode)
{
    CDataExchange show(&form, false);
    DDX_Radio(&show, first, mode);
}

} // namespace

void CIfView::SetWinVerMode(int mode)
{
    m_if.winVerMode = mode;
    checkRadio(*this, halden::IDC_WIN_IS, mode);
    enableAll(*this, kWinIsControls, mode == 0);
    enableAll(*this, kWinRangeControls, mode == 1);
}

void CIfView::SetDosVerMode(int mode)
{
    m_if.dosVerMode = mode;
    checkRadio(*this, halden::IDC_DOS_IS, mode);
    enableAll(*this, kDosIsControls, mode == 0);
    enableAll(*this, kDosRangeControls, mode == 1);
}

void CIfView::SetSearchMode(int mode)
{
    m_if.SetSearchMode(mode);
    checkRadio(*this, halden::IDC_SEARCH_IN_FILE, mode);
    enableAll(*this, kSearchFileControls, mode == 0);
    enableAll(*this, kSearchRegistryControls, mode == 1);
}

void CIfView::UpdateApplyButton()
{
    // The controls' texts as they stand, not the fields: only whether they are empty counts.
    IfCondition shown = m_if;
    for (const FieldControl& field : kFieldControls)
        if (field.watched)
            shown.*field.field = GetDlgItemText(field.id);
    const auto checked = [this](int id) {
        const auto* radio = qobject_cast<const QAbstractButton*>(GetDlgItem(id));
        return radio && radio->isChecked();
    };
    shown.dosVerMode = checked(halden::IDC_DOS_IS) ? 0 : 1;
    shown.fileVerChoice = checked(halden::IDC_FILEVER_DATE_CHOICE) ? 0 : 1;
    shown.searchMode = checked(halden::IDC_SEARCH_IN_FILE) ? 0 : 1;
    if (const std::optional<bool> enabled = shown.ApplyEnabled())
        if (QWidget* button = GetDlgItem(halden::IDOK))
            button->setEnabled(*enabled);
}

void CIfView::Load(const CScriptString& text)
{
    if (!m_if.Load(text)) {
        AfxMessageBox(kUnknownLine, halden::platform::MB_OK);
        return;
    }
    m_type = halden::KindInfo(m_if.kind).type;
    ShowKindControls(true);
    UpdateData(false);
    switch (m_if.kind) {
    case ConditionKind::WinVer:
        SetWinVerMode(m_if.winVerMode);
        break;
    case ConditionKind::DosVer:
        SetDosVerMode(m_if.dosVerMode);
        break;
    case ConditionKind::Search:
        SetSearchMode(m_if.searchMode);
        break;
    default:
        break;
    }
    UpdateApplyButton();
}

void CIfView::Reset() { m_if.Reset(); }

int CIfView::GetHelpId() { return halden::HelpContextOf(m_type); }

bool CIfView::Validate()
{
    const std::optional<halden::IfRefusal> refusal = m_if.Validate();
    if (!refusal)
        return true;
    if (!refusal->message.empty())
        refuse(refusal->message, refusal->controlId);
    return false;
}

void CIfView::Store()
{
    const bool add = GetDlgItemText(halden::IDOK) == halden::LoadString(IDS_ADD);
    StoreLine(m_if.Format(), m_type);
    if (!add)
        return;
    StoreLine("ELSE", CommandTypeOf("Else"));
    StoreLine("ENDIF", CommandTypeOf("EndIf"));
}

void CIfView::OnBrowse()
{
    std::string path = GetDlgItemText(halden::IDC_SEARCH_KEY);
    if (CKeyPicker::BrowseForKey(path, this))
        SetDlgItemText(halden::IDC_SEARCH_KEY, path);
}

bool CIfView::OnCmdMsg(int id)
{
    switch (id) {
    case halden::IDC_WIN_IS:
    case halden::IDC_WIN_RANGE:
        SetWinVerMode(id == halden::IDC_WIN_IS ? 0 : 1);
        return true;
    case halden::IDC_DOS_IS:
    case halden::IDC_DOS_RANGE:
        SetDosVerMode(id == halden::IDC_DOS_IS ? 0 : 1);
        return true;
    case halden::IDC_SEARCH_IN_FILE:
    case halden::IDC_SEARCH_IN_REGISTRY: {
        const auto* inFile = qobject_cast<const QAbstractButton*>(GetDlgItem(halden::IDC_SEARCH_IN_FILE));
        SetSearchMode(inFile && inFile->isChecked() ? 0 : 1);
        return true;
    }
    case halden::IDC_SEARCH_BROWSE:
        OnBrowse();
        return true;
    default:
        return CInputView::OnCmdMsg(id);
    }
}

bool CIfView::HasCommandHandler(int id) const
{
    switch (id) {
    case halden::IDC_WIN_IS:
    case halden::IDC_WIN_RANGE:
    case halden::IDC_DOS_IS:
    case halden::IDC_DOS_RANGE:
    case halden::IDC_SEARCH_IN_FILE:
    case halden::IDC_SEARCH_IN_REGISTRY:
    case halden::IDC_SEARCH_BROWSE:
        return true;
    default:
        return CInputView::HasCommandHandler(id);
    }
}
