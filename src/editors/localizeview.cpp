// The Prompts editor: its two layouts over the core's Prompts lines.
#include "editors/localizeview.h"

#include "editors/editortable.h"
#include "forms/promptforms.h"
#include "framework/dialogunits.h"

#include <QLineEdit>
#include <QScrollBar>

#include <limits>

using namespace halden; // the prompt table and the form's control ids

namespace {

constexpr FieldControl kFields[] = {{PromptLine::Text, IDC_PROMPT_TEXT}};

// Every prompt's check box sets button 1's state anew.
const std::array<MessageMapEntry<CInputView>, PromptCount> kMessageMap = [] {
    std::array<MessageMapEntry<CInputView>, PromptCount> map {};
    for (std::size_t i = 0; i < PromptCount; ++i)
        map[i] = EditorCommand(PromptKeywords[i].checkBoxId, &CLocalizeView::UpdateApply);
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
    for (const PromptKeyword& prompt : PromptKeywords)
        unlimited(prompt.editId);
    unlimited(IDC_PROMPT_TEXT);
}

void CLocalizeView::OnInitialUpdate()
{
    // The default texts go in once per view; later first updates keep what the user typed.
    if (!m_defaultsShown) {
        m_defaultsShown = true;
        for (const PromptKeyword& prompt : PromptKeywords)
            SetDlgItemText(prompt.editId, std::string(prompt.defaultText));
    }
    CCommandEditor::OnInitialUpdate();
    UpdateApply();
}

void CLocalizeView::ShowAllPrompts(bool all)
{
    m_allPrompts = all;
    for (const PromptKeyword& prompt : PromptKeywords) {
        ShowDlgItem(prompt.checkBoxId, all);
        ShowDlgItem(prompt.editId, all);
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
    // The Add layout names each prompt's text by its edit.
    for (std::size_t i = 0; i < PromptKeywords.size(); ++i)
        if (m_checked[i] && !ShowRefusal(CheckPromptText(m_texts[i], PromptKeywords[i].editId)))
            return false;
    return true;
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
    for (std::size_t i = 0; i < PromptKeywords.size(); ++i) {
        DDX_Check(pDX, PromptKeywords[i].checkBoxId, m_checked[i]);
        if (m_checked[i])
            DDX_Text(pDX, PromptKeywords[i].editId, m_texts[i]);
    }
}

void CLocalizeView::UpdateApply()
{
    if (!m_allPrompts) {
        EnableDlgItem(IDOK, true);
        return;
    }
    EnableDlgItem(IDOK, std::any_of(PromptKeywords.begin(), PromptKeywords.end(), [this](const PromptKeyword& prompt) {
                      return IsDlgButtonChecked(prompt.checkBoxId);
                  }));
}
