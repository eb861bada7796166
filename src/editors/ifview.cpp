// The IF editor: the kind's control group, its form modes, button 1's state and the registry
// key Browse; reading, checking and writing the line is halden::IfCondition's.
#include "editors/ifview.h"

#include "editors/commandeditor.h"
#include "editors/keypicker.h"
#include "forms/ifforms.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"
#include "strings/stringtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <span>

using namespace halden; // the form's control ids

namespace {

using halden::IfCondition;

// How a field meets its control.
enum class How { Text, CBString, WinVersion };

// One row joins a control to a condition field. The same table drives the exchange, the watching
// of edits and the search for the control a refusal points at.
struct FieldExchange {
    int control;
    // A pointer to member rather than an address, so that the table works on m_if as well as on
    // the copy UpdateApplyButton makes.
    std::string IfCondition::*member;
    How how;
    bool watched = false; // every change of the edit sets button 1's state anew
    IfCondition::Field field = IfCondition::NoField; // the field as a refusal names it
};

// Each watched row is a How::Text row: the constructor connects line edits only, so the flag would
// do nothing on a combo box. A row without a field name keeps NoField and cannot be singled out by
// a refusal.
constexpr FieldExchange kFieldControls[] = {
    {IDC_GROUP_LIST, &IfCondition::groupList, How::Text, true, IfCondition::GroupList},
    {IDC_ASK_VARIABLE, &IfCondition::askVariable, How::CBString, false, IfCondition::AskVariable},
    {IDC_ASK_OPERATOR, &IfCondition::askOperator, How::CBString, false, IfCondition::AskOperator},
    {IDC_ASK_VALUE, &IfCondition::askValue, How::Text, true, IfCondition::AskValue},
    {IDC_SYS_VARIABLE, &IfCondition::sysVariable, How::CBString, false, IfCondition::SysVariable},
    {IDC_SYS_OPERATOR, &IfCondition::sysOperator, How::CBString, false, IfCondition::SysOperator},
    {IDC_SYS_VALUE, &IfCondition::sysValue, How::Text, false, IfCondition::SysValue},
    {IDC_CPU_OPERATOR, &IfCondition::cpuOperator, How::CBString, false, IfCondition::CpuOperator},
    {IDC_CPU_PROCESSOR, &IfCondition::processor, How::CBString, false, IfCondition::Processor},
    {IDC_DISK_DRIVE, &IfCondition::drive, How::Text, false, IfCondition::Drive},
    {IDC_DISK_OPERATOR, &IfCondition::diskOperator, How::CBString, false, IfCondition::DiskOperator},
    {IDC_DISK_AMOUNT, &IfCondition::diskAmount, How::Text, true},
    {IDC_DISK_UNIT, &IfCondition::diskUnit, How::CBString, false, IfCondition::DiskUnit},
    {IDC_WIN_OPERATOR, &IfCondition::winOperator, How::CBString, false, IfCondition::WinOperator},
    {IDC_WIN_VERSION, &IfCondition::winVersion, How::WinVersion},
    {IDC_WIN_LOWEST, &IfCondition::winLowest, How::WinVersion},
    {IDC_WIN_HIGHEST, &IfCondition::winHighest, How::WinVersion},
    {IDC_DOS_OPERATOR, &IfCondition::dosOperator, How::CBString, false, IfCondition::DosOperator},
    {IDC_DOS_VERSION, &IfCondition::dosVersion, How::Text, true},
    {IDC_DOS_LOWEST, &IfCondition::dosLowest, How::Text, true},
    {IDC_DOS_HIGHEST, &IfCondition::dosHighest, How::Text, true},
    {IDC_FILEVER_FILE, &IfCondition::fileVerFile, How::Text, true, IfCondition::FileVerFile},
    {IDC_FILEVER_OPERATOR, &IfCondition::fileVerOperator, How::CBString, false, IfCondition::FileVerOperator},
    {IDC_FILEVER_DATE, &IfCondition::fileVerDate, How::Text, true, IfCondition::FileVerDate},
    {IDC_FILEVER_VERSION, &IfCondition::fileVerVersion, How::Text, true, IfCondition::FileVerVersion},
    {IDC_ISFILE_NAME, &IfCondition::isFileName, How::Text, true, IfCondition::IsFileName},
    {IDC_ISFILE_DIR, &IfCondition::isFileDir, How::Text, false, IfCondition::IsFileDir},
    {IDC_LOCATE_FILE, &IfCondition::locateFile, How::Text, true, IfCondition::LocateFile},
    {IDC_LOCATE_WHERE, &IfCondition::locateWhere, How::CBString, false, IfCondition::LocateWhere},
    {IDC_MEMORY_OPERATOR, &IfCondition::memOperator, How::CBString, false, IfCondition::MemOperator},
    {IDC_MEMORY_AMOUNT, &IfCondition::memAmount, How::Text, true},
    {IDC_MEMORY_UNIT, &IfCondition::memUnit, How::CBString, false, IfCondition::MemUnit},
    {IDC_VIDEO_OPERATOR, &IfCondition::videoOperator, How::CBString, false, IfCondition::VideoOperator},
    {IDC_VIDEO_COLORS, &IfCondition::videoColors, How::Text, true, IfCondition::VideoColors},
    {IDC_VIDEO_H, &IfCondition::videoH, How::Text, true, IfCondition::VideoH},
    {IDC_VIDEO_V, &IfCondition::videoV, How::Text, true, IfCondition::VideoV},
    {IDC_SEARCH_STRING, &IfCondition::searchString, How::Text, true, IfCondition::SearchString},
    {IDC_SEARCH_FILE, &IfCondition::searchFile, How::Text, true, IfCondition::SearchFile},
    {IDC_SEARCH_SKIP, &IfCondition::searchSkip, How::Text, false, IfCondition::SearchSkip},
    {IDC_SEARCH_AFTER, &IfCondition::searchAfter, How::Text, false, IfCondition::SearchAfter},
    {IDC_SEARCH_BEFORE, &IfCondition::searchBefore, How::Text, false, IfCondition::SearchBefore},
    {IDC_SEARCH_KEY, &IfCondition::keyPath, How::Text, true, IfCondition::KeyPath},
    {IDC_SEARCH_VALUE_NAME, &IfCondition::valueName, How::Text, true, IfCondition::ValueName},
    {IDC_SEARCH_RECORD, &IfCondition::recordVariable, How::Text, true, IfCondition::RecordVariable},
};

struct PickList {
    int id;
    std::span<const std::string_view> items;
};

// Items that never change, added once by the constructor. The Windows version boxes are not listed
// because offerWinVersion rebuilds them whenever values go to the form.
constexpr PickList kPickLists[] = {
    {IDC_ASK_VARIABLE, halden::AskVariables},   {IDC_ASK_OPERATOR, halden::IfOperators},
    {IDC_SYS_VARIABLE, halden::SysVariables},   {IDC_SYS_OPERATOR, halden::IfOperators},
    {IDC_CPU_OPERATOR, halden::IfOperators},    {IDC_CPU_PROCESSOR, halden::Processors},
    {IDC_DISK_OPERATOR, halden::IfOperators},   {IDC_DISK_UNIT, halden::SizeUnits},
    {IDC_WIN_OPERATOR, halden::IfOperators},    {IDC_DOS_OPERATOR, halden::DosOperators},
    {IDC_FILEVER_OPERATOR, halden::IfOperators}, {IDC_LOCATE_WHERE, halden::LocateWheres},
    {IDC_MEMORY_OPERATOR, halden::LessOrGreater}, {IDC_MEMORY_UNIT, halden::SizeUnits},
    {IDC_VIDEO_OPERATOR, halden::LessOrGreater},
};

constexpr int kWinVersionBoxes[] = {IDC_WIN_VERSION, IDC_WIN_LOWEST, IDC_WIN_HIGHEST};

// The controls each form of a radio pair enables.
constexpr int kWinIsControls[] = {IDC_WIN_OPERATOR, IDC_WIN_VERSION};
constexpr int kWinRangeControls[] = {IDC_WIN_LOWEST, IDC_WIN_TO, IDC_WIN_HIGHEST};
constexpr int kDosIsControls[] = {IDC_DOS_OPERATOR, IDC_DOS_VERSION};
constexpr int kDosRangeControls[] = {IDC_DOS_TO, IDC_DOS_LOWEST, IDC_DOS_HIGHEST};
constexpr int kSearchFileControls[] = {IDC_SEARCH_STRING_LABEL, IDC_SEARCH_STRING, IDC_SEARCH_FILE,
    IDC_SEARCH_FILE_LABEL, IDC_SEARCH_SKIP_LABEL, IDC_SEARCH_SKIP, IDC_SEARCH_AFTER_LABEL, IDC_SEARCH_AFTER,
    IDC_SEARCH_BEFORE_LABEL, IDC_SEARCH_BEFORE};
constexpr int kSearchRegistryControls[] = {IDC_SEARCH_KEY_LABEL, IDC_SEARCH_KEY, IDC_SEARCH_BROWSE,
    IDC_SEARCH_VALUE_NAME_LABEL, IDC_SEARCH_VALUE_NAME, IDC_SEARCH_RECORD_LABEL, IDC_SEARCH_RECORD};

// The radio pairs that choose a kind's form, by the field that holds the checked radio.
struct RadioPair {
    int IfCondition::*mode;
    void (CIfView::*show)(int mode);
};
// ShowKindForm finds the entry by comparing the member pointer with the kind's formMode, so each
// mode field must appear here once.
constexpr RadioPair kRadioPairs[] = {
    {&IfCondition::winVerMode, &CIfView::SetWinVerMode},
    {&IfCondition::dosVerMode, &CIfView::SetDosVerMode},
    {&IfCondition::searchMode, &CIfView::SetSearchMode},
};

constexpr std::string_view kUnknownLine = "CFG file error!";

QString itemText(std::string_view item) { return halden::toQString(item); }

// A Windows version box holds the six names, and a version the line held that is none of them
// as an entry of its own, so that what the line says is what the form shows.
void offerWinVersion(QComboBox* box, const std::string& value)
{
    // Starting from an empty box keeps a foreign version of an earlier line from lingering among
    // the items.
    box->clear();
    for (const halden::WinVersion& version : halden::WinVersions)
        box->addItem(itemText(version.name));
    // An empty value adds nothing, and a listed name is not added twice. Only a whole,
    // case-sensitive match counts as listed.
    if (!value.empty() && box->findText(halden::toQString(value), Qt::MatchExactly) < 0)
        box->addItem(halden::toQString(value));
}

// Both search radios share one handler, which looks at the radio's state to learn which was
// chosen.
const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_WIN_IS, &CIfView::OnWinIs),
    EditorCommand(IDC_WIN_RANGE, &CIfView::OnWinRange),
    EditorCommand(IDC_DOS_IS, &CIfView::OnDosIs),
    EditorCommand(IDC_DOS_RANGE, &CIfView::OnDosRange),
    EditorCommand(IDC_SEARCH_IN_FILE, &CIfView::OnSearchIn),
    EditorCommand(IDC_SEARCH_IN_REGISTRY, &CIfView::OnSearchIn),
    EditorCommand(IDC_SEARCH_BROWSE, &CIfView::OnBrowse),
};

} // namespace

CIfView::CIfView(QWidget* parent) : CInputView(IDD_IF, parent)
{
    SetMessageMap(kMessageMap);
    for (const PickList& list : kPickLists)
        if (auto* box = qobject_cast<QComboBox*>(GetDlgItem(list.id)))
            for (std::string_view item : list.items)
                box->addItem(itemText(item));
    for (int id : kWinVersionBoxes)
        if (auto* box = qobject_cast<QComboBox*>(GetDlgItem(id)))
            offerWinVersion(box, {});
    // textChanged also fires when the program sets a text, so filling the form runs
    // UpdateApplyButton several times over half-filled controls. Load therefore calls it once more
    // at the end.
    for (const FieldExchange& field : kFieldControls)
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.control)); edit && field.watched)
            connect(edit, &QLineEdit::textChanged, this, [this] { UpdateApplyButton(); });
}

// A type that stands for no condition kind leaves the current kind as it was.
void CIfView::TakeKindOfType()
{
    if (const auto kind = halden::KindOfType(m_type))
        m_if.kind = *kind;
}

// Exchanges the controls of every kind, not just the visible group, so hidden fields travel too.
// Values go to the form or come from it as pDX says.
void CIfView::ExchangeFields(CDataExchange* pDX, IfCondition& fields)
{
    for (const FieldExchange& control : kFieldControls) {
        std::string& value = fields.*control.member;
        switch (control.how) {
        case How::Text:
            DDX_Text(pDX, control.control, value);
            break;
        case How::CBString:
            DDX_CBString(pDX, control.control, value);
            break;
        case How::WinVersion: {
            auto* box = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(control.control));
            // The items must be rebuilt before the value is shown, or a version that is not among
            // the standard names would have no entry to select.
            if (!pDX->m_bSaveAndValidate && box)
                offerWinVersion(box, value);
            DDX_CBString(pDX, control.control, value);
            // Selects the item whose whole text equals the value, whichever item the exchange
            // above settled on.
            if (!pDX->m_bSaveAndValidate && box)
                if (const int exact = box->findText(halden::toQString(value), Qt::MatchExactly); exact >= 0)
                    box->setCurrentIndex(exact);
            break;
        }
        }
    }
    // Each call names the first radio of its group, and the field holds the index of the checked
    // one: 0 for the first, 1 for the second.
    DDX_Radio(pDX, IDC_FILEVER_DATE_CHOICE, fields.fileVerChoice);
    DDX_Radio(pDX, IDC_WIN_IS, fields.winVerMode);
    DDX_Radio(pDX, IDC_DOS_IS, fields.dosVerMode);
    DDX_Radio(pDX, IDC_SEARCH_IN_FILE, fields.searchMode);
}

void CIfView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    ExchangeFields(pDX, m_if);
}

// The kind is taken from the type first, because both Show calls depend on it. The last test asks
// whether ApplyEnabled has a value at all, not whether that value is true: a kind that gives no
// answer keeps its button enabled or disabled as it was.
void CIfView::OnInitialUpdate()
{
    TakeKindOfType();
    CInputView::OnInitialUpdate();
    ShowKindControls(false);
    ShowKindForm(false);
    // The kinds with required fields start with nothing to store.
    if (m_if.ApplyEnabled())
        if (QWidget* button = GetDlgItem(halden::IDOK))
            button->setEnabled(false);
}

// Hides the groups of all other kinds before showing its own, so that a control listed in two
// groups ends up visible. `fromLoad` matters only for a condition without fields, which loses
// button 1 when a row is loaded but keeps it for an Add.
void CIfView::ShowKindControls(bool fromLoad)
{
    const halden::ConditionKindInfo& shown = halden::KindInfo(m_if.kind);
    for (const halden::ConditionKindInfo& info : halden::ConditionKinds()) {
        if (info.kind == shown.kind)
            continue;
        // The kind's enum value is the index, so IfKindGroups must keep the order of the enum.
        for (int id : IfKindGroups[static_cast<std::size_t>(info.kind)].controls)
            if (QWidget* control = GetDlgItem(id)) {
                control->hide();
                control->setEnabled(false);
            }
    }
    for (int id : IfKindGroups[static_cast<std::size_t>(shown.kind)].controls)
        if (QWidget* control = GetDlgItem(id)) {
            control->setEnabled(true);
            control->show();
        }
    // InPlace shows and enables the button, Away hides and disables it, and any other use leaves
    // it hidden but enabled.
    if (QWidget* variable = GetDlgItem(IDC_VARIABLE)) {
        variable->setVisible(shown.variableButton == halden::VariableButtonUse::InPlace);
        variable->setEnabled(shown.variableButton != halden::VariableButtonUse::Away);
    }
    SetDlgItemText(IDC_DESCRIPTION, std::string(halden::LoadString(shown.descriptionId)));
    // A condition without fields has nothing to modify.
    if (fromLoad && shown.variableButton == halden::VariableButtonUse::Away)
        TakeApplyButtonAway();
}

// With `asLoaded` the mode parsed from the line is shown, otherwise the first form, mode 0. For a
// kind whose formMode is winVerMode and a loaded value of 1, this calls SetWinVerMode(1) and the
// range boxes become active. A kind whose formMode matches no pair is left alone.
void CIfView::ShowKindForm(bool asLoaded)
{
    int IfCondition::*const mode = halden::KindInfo(m_if.kind).formMode;
    for (const RadioPair& pair : kRadioPairs)
        if (pair.mode == mode)
            (this->*pair.show)(asLoaded ? m_if.*mode : 0);
}

namespace {

// Ids without a control on the form are skipped.
void enableAll(CFormView& form, std::span<const int> ids, bool enable)
{
    for (int id : ids)
        if (QWidget* control = form.GetDlgItem(id))
            control->setEnabled(enable);
}

// Uses an exchange of its own toward the form, so one radio group is set without rewriting the
// other controls, as a full UpdateData(false) would.
void checkRadio(CFormView& form, int first, int mode)
{
    CDataExchange show(&form, false);
    DDX_Radio(&show, first, mode);
}

} // namespace

// Keeps field, radios and enabled controls in step. Mode 0 enables the operator and version, mode
// 1 the two range boxes; any other value disables both sets. The inactive controls stay visible
// and keep their contents.
void CIfView::SetWinVerMode(int mode)
{
    m_if.winVerMode = mode;
    checkRadio(*this, IDC_WIN_IS, mode);
    enableAll(*this, kWinIsControls, mode == 0);
    enableAll(*this, kWinRangeControls, mode == 1);
}

// Works as SetWinVerMode does, with mode 0 for a single version and mode 1 for a range.
void CIfView::SetDosVerMode(int mode)
{
    m_if.dosVerMode = mode;
    checkRadio(*this, IDC_DOS_IS, mode);
    enableAll(*this, kDosIsControls, mode == 0);
    enableAll(*this, kDosRangeControls, mode == 1);
}

// Goes through the condition's own SetSearchMode instead of assigning the field, unlike the other
// two pairs. Mode 0 enables the file controls, mode 1 the registry ones.
void CIfView::SetSearchMode(int mode)
{
    m_if.SetSearchMode(mode);
    checkRadio(*this, IDC_SEARCH_IN_FILE, mode);
    enableAll(*this, kSearchFileControls, mode == 0);
    enableAll(*this, kSearchRegistryControls, mode == 1);
}

// Answers from a copy of m_if, so typing changes the button but not the stored fields; those are
// read from the form only by an exchange.
void CIfView::UpdateApplyButton()
{
    // The controls' texts as they stand, not the fields: only whether they are empty counts.
    IfCondition shown = m_if;
    // Unwatched fields keep their values from m_if.
    for (const FieldExchange& field : kFieldControls)
        if (field.watched)
            shown.*field.member = GetDlgItemText(field.control);
    // A missing radio counts as unchecked, which gives mode 1 below.
    const auto checked = [this](int id) {
        const auto* radio = qobject_cast<const QAbstractButton*>(GetDlgItem(id));
        return radio && radio->isChecked();
    };
    // The modes are read from the radios because m_if may lag behind a click. winVerMode is not
    // read here and stays as m_if has it.
    shown.dosVerMode = checked(IDC_DOS_IS) ? 0 : 1;
    shown.fileVerChoice = checked(IDC_FILEVER_DATE_CHOICE) ? 0 : 1;
    shown.searchMode = checked(IDC_SEARCH_IN_FILE) ? 0 : 1;
    // No value means the kind has no say about the button, which then keeps its state; false, by
    // contrast, disables it.
    if (const std::optional<bool> enabled = shown.ApplyEnabled())
        if (QWidget* button = GetDlgItem(halden::IDOK))
            button->setEnabled(*enabled);
}

// A line that cannot be parsed brings up the message and leaves m_if, m_type and the form as they
// were.
void CIfView::Load(const CScriptString& text)
{
    std::optional<IfCondition> parsed = IfCondition::Parse(text, m_if);
    if (!parsed) {
        AfxMessageBox(kUnknownLine, halden::platform::MB_OK);
        return;
    }
    m_if = std::move(*parsed);
    // The type follows the kind found in the line, so that Store files the line under the right
    // type even if another kind was shown before.
    m_type = halden::KindInfo(m_if.kind).type;
    // The order matters: ShowKindControls enables the whole group, UpdateData fills it, and
    // ShowKindForm then disables the half that the loaded mode does not use. Run earlier, that
    // last step would be undone by the first.
    ShowKindControls(true);
    UpdateData(false);
    ShowKindForm(true);
    UpdateApplyButton();
}

void CIfView::Reset() { m_if.Reset(); }

// Checks m_if as it stands, so the fields must already have been read from the form. On a refusal,
// the field it names is looked up in kFieldControls to find the control to point at.
bool CIfView::Validate()
{
    const std::optional<halden::Refusal> refusal = m_if.Validate();
    if (!refusal)
        return true;
    return ShowRefusal(refusal->message, halden::ControlOf(kFieldControls, refusal->field));
}

void CIfView::Store()
{
    // Add mode is recognised by the caption of button 1, read before the first line is stored so
    // that storing cannot influence the answer.
    const bool add = GetDlgItemText(halden::IDOK) == halden::LoadString(IDS_ADD);
    // The normalized condition replaces m_if, so the editor goes on with exactly what was written.
    m_if = m_if.Normalized();
    StoreLine(m_if.Format(), m_type);
    if (!add)
        return;
    // An Add writes a whole block: the IF line, then ELSE, then ENDIF, in that order. A Modify
    // returns before this and rewrites the IF line only, so the block's existing ELSE and ENDIF
    // are not doubled.
    StoreLine("ELSE", CommandTypeOf("Else"));
    StoreLine("ENDIF", CommandTypeOf("EndIf"));
}

// Hands the picker the key already typed and writes the result back only if the picker reports
// success. The key box is a watched field, so setting its text also brings button 1 up to date.
void CIfView::OnBrowse()
{
    std::string path = GetDlgItemText(IDC_SEARCH_KEY);
    if (CKeyPicker::BrowseForKey(path, this))
        SetDlgItemText(IDC_SEARCH_KEY, path);
}

// Tests only the file radio; when it is unchecked or missing, the registry form is shown.
void CIfView::OnSearchIn()
{
    const auto* inFile = qobject_cast<const QAbstractButton*>(GetDlgItem(IDC_SEARCH_IN_FILE));
    SetSearchMode(inFile && inFile->isChecked() ? 0 : 1);
}
