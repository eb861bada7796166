// The Prompts editor: its two layouts over the core's Prompts lines.
#include "editors/localizeview.h"

#include "forms/promptforms.h"
#include "framework/dialogunits.h"
#include "strings/stringtable.h"

#include <QLineEdit>
#include <QScrollBar>

#include <limits>

using namespace halden; // the prompt table and the form's control ids

namespace {

constexpr FieldRow<PromptLine> kFields[] = {{PromptLine::Text, IDC_PROMPT_TEXT}};

// The form's row of each prompt, indexed as PromptKeywords.
static_assert(std::size(PromptRows) == PromptCount, "the Prompts form has a row for each prompt");
constexpr std::array<PromptRow, PromptCount> kRows = [] {
    std::array<PromptRow, PromptCount> rows {};
    for (std::size_t i = 0; i < PromptCount; ++i)
        rows[i] = PromptRowOf(PromptKeywords[i].keyword);
    return rows;
}();

// The Add layout's fields, a prompt each, and the edits that show them.
constexpr std::array<FieldControl, PromptCount> kAddFields = [] {
    std::array<FieldControl, PromptCount> fields {};
    for (std::size_t i = 0; i < PromptCount; ++i)
        fields[i] = {PromptField(i), kRows[i].editId};
    return fields;
}();

// Every prompt's check box sets button 1's state anew.
const std::array<MessageMapEntry<CInputView>, PromptCount> kMessageMap = [] {
    std::array<MessageMapEntry<CInputView>, PromptCount> map {};
    for (std::size_t i = 0; i < PromptCount; ++i)
        map[i] = EditorCommand(kRows[i].checkBoxId, &CLocalizeView::UpdateApply);
    return map;
}();

} // namespace

CLocalizeView::CLocalizeView(QWidget* parent) : CCommandEditor(IDD_PROMPTS, kFields, parent)
{
    SetMessageMap(kMessageMap);
    // A prompt's text has no length limit of the script's; the edits take any length.
    auto unlimited = [this](int id) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setMaxLength(std::numeric_limits<int>::max());
    };
    for (const PromptRow& row : kRows)
        unlimited(row.editId);
    unlimited(IDC_PROMPT_TEXT);
}

void CLocalizeView::OnInitialUpdate()
{
    // The default texts go in once per view; later first updates keep what the user typed.
    if (!m_defaultsShown) {
        m_defaultsShown = true;
        for (std::size_t i = 0; i < PromptCount; ++i)
            SetDlgItemText(kRows[i].editId, std::string(LoadString(PromptKeywords[i].stringId)));
    }
    CCommandEditor::OnInitialUpdate();
    UpdateApply();
}

void CLocalizeView::ShowAllPrompts(bool all)
{
    m_allPrompts = all;
    for (const PromptRow& row : kRows) {
        ShowDlgItem(row.checkBoxId, all);
        ShowDlgItem(row.editId, all);
    }
    ShowDlgItem(IDC_PROMPT_KEYWORD, !all);
    ShowDlgItem(IDC_PROMPT_TEXT, !all);
    // The Modify layout is the first row alone: the form is cut below it, so nothing scrolls.
    const QWidget* firstRow = GetDlgItem(IDC_PROMPT_TEXT);
    verticalScrollBar()->setValue(0);
    const FormTemplate& form = *FindFormTemplate(IDD_PROMPTS);
    const int height = halden::FormUnitsToPixels(*FormPage(), QRect(0, 0, form.width, form.height)).height();
    FormPage()->setFixedHeight(all ? height : firstRow->geometry().bottom() + 12);
    UpdateApply();
}

void CLocalizeView::Load(const CScriptString& text)
{
    ShowAllPrompts(false);
    CCommandEditor::Load(text);
}

bool CLocalizeView::Validate()
{
    if (!IsAddMode())
        return CCommandEditor::Validate();
    const std::optional<Refusal> refusal = CheckPromptAdd(m_checked, m_texts);
    return !refusal || ShowRefusal(refusal->message, ControlOf(kAddFields, refusal->field));
}

void CLocalizeView::Store()
{
    if (!IsAddMode()) {
        CCommandEditor::Store();
        return;
    }
    for (const std::string& line : PromptAddLines(m_checked, m_texts))
        StoreLine(line, m_type);
}

void CLocalizeView::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    if (!m_allPrompts) {
        DDX_Text(pDX, IDC_PROMPT_KEYWORD, m_command.keyword);
        DDX_Text(pDX, IDC_PROMPT_TEXT, m_command.text);
        return;
    }
    // The Add layout's controls hold the user's checks and texts themselves: they are read,
    // never shown again from the members. Only a checked prompt's text is read: an unchecked
    // one is not added, so what it holds cannot refuse the Add.
    if (!pDX->m_bSaveAndValidate)
        return;
    for (std::size_t i = 0; i < PromptCount; ++i) {
        DDX_Check(pDX, kRows[i].checkBoxId, m_checked[i]);
        if (m_checked[i])
            DDX_Text(pDX, kRows[i].editId, m_texts[i]);
    }
}

void CLocalizeView::UpdateApply()
{
    if (!m_allPrompts) {
        EnableDlgItem(IDOK, true);
        return;
    }
    EnableDlgItem(IDOK, std::any_of(kRows.begin(), kRows.end(),
                                    [this](const PromptRow& row) { return IsDlgButtonChecked(row.checkBoxId); }));
}
