// The registry block editor over its core block and value rows.
#include "editors/regview.h"

#include "editors/commandeditor.h"
#include "editors/keypicker.h"
#include "forms/registryforms.h"
#include "framework/afxmessagebox.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"
#include "platform/messagebox.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

using namespace halden; // the block's types and the form's control ids

namespace {

// The refusal shown, its field's control among `fields` focused; true when there is none.
bool showRefusal(CInputView& view, const std::optional<Refusal>& refusal, std::span<const FieldControl> fields)
{
    return !refusal || view.ShowRefusal(refusal->message, ControlOf(fields, refusal->field));
}

// The fields a refusal names, with their controls: the key's and the value's.
constexpr FieldControl kKeyFields[] = {
    {RegistryBlock::Action, IDC_REG_ACTION},
    {RegistryBlock::KeyPath, IDC_REG_KEY},
};
constexpr FieldControl kValueFields[] = {
    {RegistryValue::ValueName, IDC_REG_VALUENAME},
    {RegistryValue::DataValue, IDC_REG_DATAVALUE},
    {RegistryValue::NewName, IDC_REG_NEWNAME},
    {RegistryValue::DataType, IDC_REG_DATATYPE},
    {RegistryValue::Operation, IDC_REG_OPERATION},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_REG_ADDVALUE, &CRegView::OnAddValue),
    EditorCommand(IDC_REG_MODIFYVALUE, &CRegView::OnModifyValue),
    EditorCommand(IDC_REG_DELETEVALUE, &CRegView::OnDeleteValue),
    EditorCommand(IDC_REG_BROWSE, &CRegView::OnBrowse),
    EditorCommand(IDC_REG_OPERATIONMODE, &CRegView::OnOperationMode),
    EditorCommand(IDC_REG_RENAMEMODE, &CRegView::OnRenameMode),
    EditorCommand(IDC_REG_DELETEMODE, &CRegView::OnDeleteMode),
};

} // namespace

// Reset runs here so that the value members already hold the operation "new" before the first
// exchange shows them. The key's edit and the action's combo box both lead to UpdateApply, since
// button 1 depends on the two together.
CRegView::CRegView(QWidget* parent) : CInputView(IDD_REGISTRY, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_REG_ACTION, RegistryActions);
    SetComboItems(IDC_REG_DATATYPE, RegistryDataTypes);
    SetComboItems(IDC_REG_OPERATION, RegistryOperations);
    Reset();
    OnEditChange(IDC_REG_KEY, [this] { UpdateApply(); });
    if (auto* action = qobject_cast<QComboBox*>(GetDlgItem(IDC_REG_ACTION)))
        connect(action, &QComboBox::currentIndexChanged, this, [this] { UpdateApply(); });
    // The user's selection only: the editor's own selections are made with the signals blocked.
    if (QListWidget* list = ValueList())
        connect(list, &QListWidget::currentRowChanged, this, [this] { OnSelchangeValueList(); });
}

QListWidget* CRegView::ValueList() const { return qobject_cast<QListWidget*>(GetDlgItem(IDC_REG_LIST)); }

void CRegView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    UpdateApply();
}

// Only the members change here; the controls follow at the next UpdateData(false).
void CRegView::Reset()
{
    m_action.clear();
    m_keyPath.clear();
    m_value = RegistryValue();
    m_value.operation = "new";
}

void CRegView::Load(const CScriptString& text)
{
    Reset();
    QListWidget* list = ValueList();
    // Clearing, filling and selecting would each be able to fire currentRowChanged and run
    // ShowValueRow on a half-built list. With the signals blocked, the first row has to be shown
    // by the explicit call below.
    const QSignalBlocker blocker(list);
    list->clear();
    if (text.find('\r') == std::string::npos)
        return;
    const RegistryBlock block = RegistryBlock::Parse(text);
    m_action = block.action;
    m_keyPath = block.keyPath;
    for (const std::string& row : block.values)
        list->addItem(toQString(row));
    // This must come before ShowValueRow, which takes a missing operation from the control. For a
    // first row without one, the control then offers the "new" that Reset set, not the operation
    // of the block shown before.
    UpdateData(false);
    if (list->count() > 0) {
        list->setCurrentRow(0);
        ShowValueRow(0);
    }
    UpdateApply();
}

std::vector<std::string> CRegView::ValueRows() const
{
    std::vector<std::string> rows;
    const QListWidget* list = ValueList();
    for (int i = 0; i < list->count(); ++i)
        rows.push_back(toBytes(list->item(i)->text()));
    return rows;
}

// The block is built without its value rows, so only the action and key path are judged here, and
// kKeyFields can find the control of either.
bool CRegView::Validate()
{
    return showRefusal(*this, RegistryBlock {m_action, m_keyPath, {}}.Validate(), kKeyFields);
}

// The rows come from the list, not from the value fields: a value typed but not yet put into the
// list by the Add or Modify button is not written.
void CRegView::Store()
{
    const RegistryBlock block {m_action, m_keyPath, ValueRows()};
    StoreBlock(std::string(RegistryBegin), block.Body(), std::string(RegistryEnd), m_type);
}

void CRegView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    ExchangeList(pDX, IDC_REG_ACTION, m_action, RegistryActions);
    DDX_Text(pDX, IDC_REG_KEY, m_keyPath);
    ExchangeValueFields(pDX);
}

void CRegView::ExchangeValueFields(CDataExchange* pDX)
{
    ExchangeList(pDX, IDC_REG_DATATYPE, m_value.dataType, RegistryDataTypes);
    ExchangeList(pDX, IDC_REG_OPERATION, m_value.operation, RegistryOperations);
    DDX_Text(pDX, IDC_REG_VALUENAME, m_value.valueName);
    DDX_Text(pDX, IDC_REG_DATAVALUE, m_value.dataValue);
    DDX_Text(pDX, IDC_REG_NEWNAME, m_value.newName);
    // The radio exchange works on an int, with -1 for no button selected. That has no ValueMode of
    // its own and is taken as the operation mode.
    int mode = static_cast<int>(m_value.mode);
    DDX_Radio(pDX, IDC_REG_OPERATIONMODE, mode);
    m_value.mode = mode < 0 ? ValueMode::Operation : static_cast<ValueMode>(mode);
    // Showing a value must also bring the enabled fields in line with its mode. When reading, the
    // mode buttons' own handlers have already done so.
    if (!pDX->m_bSaveAndValidate)
        SetValueMode(m_value.mode);
}

void CRegView::ExchangeList(CDataExchange* pDX, int id, std::string& value, std::span<const std::string_view> items)
{
    DDX_CBString(pDX, id, value);
    if (pDX->m_bSaveAndValidate)
        return;
    // A value counts as listed when some item begins with it, ignoring case. The empty string
    // begins every item, so it is ruled out first; otherwise an empty value would leave an old
    // selection standing.
    const bool listed = !value.empty() && std::any_of(items.begin(), items.end(), [&value](std::string_view item) {
        return platform::startsWithNoCase(item, value);
    });
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)); combo && !listed)
        combo->setCurrentIndex(-1);
}

// The delete mode sets neither flag, so the operation, data value and new name are all disabled.
// The value name and data type are not touched in any mode.
void CRegView::SetValueMode(ValueMode mode)
{
    const bool operation = mode == ValueMode::Operation;
    const bool rename = mode == ValueMode::Rename;
    EnableDlgItem(IDC_REG_OPERATION, operation);
    EnableDlgItem(IDC_REG_DATAVALUE, operation);
    EnableDlgItem(IDC_REG_DATAVALUELABEL, operation);
    EnableDlgItem(IDC_REG_NEWNAME, rename);
    EnableDlgItem(IDC_REG_NEWNAMELABEL, rename);
}

// The controls are asked, not m_keyPath and m_action, because those members lag behind the user's
// typing until the next exchange.
void CRegView::UpdateApply()
{
    const auto* action = qobject_cast<const QComboBox*>(GetDlgItem(IDC_REG_ACTION));
    EnableDlgItem(IDOK, !GetDlgItemText(IDC_REG_KEY).empty() && action && action->currentIndex() >= 0);
}

// A row outside the list, such as the -1 of no selection, leaves the fields and m_value as they
// are.
void CRegView::ShowValueRow(int row)
{
    const QListWidget* list = ValueList();
    if (row < 0 || row >= list->count())
        return;
    RegistryValue value = RegistryValue::Parse(toBytes(list->item(row)->text()));
    if (value.operation.empty())
        value.operation = GetDlgItemText(IDC_REG_OPERATION);
    m_value = std::move(value);
    // Only the value fields are exchanged. A full UpdateData(false) would also write m_action and
    // m_keyPath back, and so overwrite a key the user has typed but not yet stored.
    CDataExchange show(this, false);
    ExchangeValueFields(&show);
}

// A failed exchange ends the check at once, so Validate never judges half-read members.
bool CRegView::ReadValueFields()
{
    CDataExchange read(this, true);
    ExchangeValueFields(&read);
    return !read.Failed() && showRefusal(*this, m_value.Validate(), kValueFields);
}

// The three mode handlers only enable and disable fields. m_value.mode itself changes when the
// radio buttons are next read by ExchangeValueFields.
void CRegView::OnOperationMode() { SetValueMode(ValueMode::Operation); }

void CRegView::OnRenameMode() { SetValueMode(ValueMode::Rename); }

void CRegView::OnDeleteMode() { SetValueMode(ValueMode::Delete); }

// The steps of ReadValueFields are spelled out here because the question of missing data comes
// between reading and validating. It gets a plain message and moves no focus. An accepted value
// goes to the end of the list, and the selection stays where it was.
void CRegView::OnAddValue()
{
    CDataExchange read(this, true);
    ExchangeValueFields(&read);
    if (read.Failed())
        return;
    if (const std::optional<std::string> missing = m_value.MissingData()) {
        AfxMessageBox(*missing, platform::MB_OK);
        return;
    }
    if (!showRefusal(*this, m_value.Validate(), kValueFields))
        return;
    ValueList()->addItem(toQString(m_value.Format()));
}

// The fields are checked even when no row is selected; then nothing is changed. The row is
// rewritten in place, so its position in the block is kept.
void CRegView::OnModifyValue()
{
    if (!ReadValueFields())
        return;
    QListWidget* list = ValueList();
    QListWidgetItem* selected = list->currentRow() >= 0 ? list->item(list->currentRow()) : nullptr;
    const QString row = toQString(m_value.Format());
    if (selected && selected->text() != row)
        selected->setText(row);
}

void CRegView::OnDeleteValue()
{
    QListWidget* list = ValueList();
    const int row = list->currentRow();
    if (row < 0)
        return;
    // Taking out the current item moves the selection, which would show a neighbour's values in
    // the middle of the removal. The row to show is chosen below instead.
    const QSignalBlocker blocker(list);
    // takeItem hands the item over to the caller, so it must be deleted here or it leaks.
    delete list->takeItem(row);
    if (list->count() == 0)
        return;
    // The row that moves up into the gap is selected, or the new last one. With three rows,
    // deleting row 0 selects 0 again, while deleting row 2 leaves two rows and min(2, 1) selects
    // 1. After the only row goes, the fields keep its values.
    const int next = std::min(row, list->count() - 1);
    list->setCurrentRow(next);
    ShowValueRow(next);
}

// The key now in the edit is handed to the picker. A cancelled or refused choice returns before
// SetDlgItemText, so the edit keeps its text.
void CRegView::OnBrowse()
{
    std::string path = GetDlgItemText(IDC_REG_KEY);
    if (!CKeyPicker::BrowseForKey(path, this))
        return;
    // A key name may hold a double quote, which the KEY row could not hold.
    if (const std::optional<std::string> refused = CheckScriptValue(path)) {
        AfxMessageBox(*refused, platform::MB_OK);
        return;
    }
    SetDlgItemText(IDC_REG_KEY, path);
}

void CRegView::OnSelchangeValueList() { ShowValueRow(ValueList()->currentRow()); }
