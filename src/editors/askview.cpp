// The Ask editor: the mode by its radio buttons, the fields of each mode, the two Browse buttons.
#include "editors/askview.h"

#include "forms/askforms.h"

using namespace halden;

namespace {

// Edits one Ask command whose two radio buttons decide which fields can be filled in. The buttons
// hold the mode while the user works: OnFieldsShown sets them from m_command, and DoDataExchange
// reads them back when saving. After a click, a prompt edit or a load, the state of button 1 is
// worked out again from the mode and the prompt.
constexpr FieldRow<AskCommand> kFields[] = {
    {AskCommand::AskId, IDC_ASK_ID, &AskCommand::askId, Exchange::ComboString},
    {AskCommand::Caption, IDC_ASK_CAPTION, &AskCommand::caption},
    {AskCommand::Prompt, IDC_ASK_PROMPT, &AskCommand::prompt},
    {AskCommand::Suggested, IDC_ASK_SUGGESTED, &AskCommand::suggested},
    {AskCommand::YesPrompt, IDC_ASK_YESPROMPT, &AskCommand::yesPrompt},
    {AskCommand::NoPrompt, IDC_ASK_NOPROMPT, &AskCommand::noPrompt},
    {AskCommand::Text, IDC_ASK_TEXT, &AskCommand::text},
    {AskCommand::TextFile, IDC_ASK_TEXTFILE, &AskCommand::textFile},
    {AskCommand::BitmapFile, IDC_ASK_BITMAP, &AskCommand::bitmapFile},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_ASK_USERENTRY, &CAskView::OnUserEntry),
    EditorCommand(IDC_ASK_YESNO, &CAskView::OnYesNo),
    EditorCommand(IDC_ASK_BROWSE_BITMAP, &CAskView::OnBrowseBitmap),
    EditorCommand(IDC_ASK_BROWSE_TEXTFILE, &CAskView::OnBrowseTextFile),
};

// Labels and fields enabled in one mode only.
constexpr int kUserEntryControls[] = {IDC_ASK_PROMPT_LABEL, IDC_ASK_PROMPT, IDC_ASK_SUGGESTED_LABEL,
                                      IDC_ASK_SUGGESTED};
// The Ask ID, caption, text and bitmap edits stand in neither list, so SetMode leaves them as they
// are in both modes.
constexpr int kYesNoControls[] = {IDC_ASK_TEXTFILE_LABEL,  IDC_ASK_TEXTFILE,       IDC_ASK_BROWSE_TEXTFILE,
                                  IDC_ASK_YESPROMPT_LABEL, IDC_ASK_YESPROMPT,      IDC_ASK_NOPROMPT_LABEL,
                                  IDC_ASK_NOPROMPT};

} // namespace

CAskView::CAskView(QWidget* parent) : CCommandEditor(IDD_ASK, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_ASK_ID, AskIdItems);
    OnEditChange(IDC_ASK_PROMPT, [this] { UpdateAddButton(); });
}

void CAskView::SetMode(AskMode mode)
{
    const bool userEntry = mode == AskMode::UserEntry;
    CheckRadioButton(IDC_ASK_USERENTRY, userEntry ? IDC_ASK_USERENTRY : IDC_ASK_YESNO);
    for (int id : kUserEntryControls)
        EnableDlgItem(id, userEntry);
    for (int id : kYesNoControls)
        EnableDlgItem(id, !userEntry);
}

void CAskView::UpdateAddButton()
{
    // Yes/No enables the button even with an empty prompt, since the prompt edit is disabled in
    // that mode.
    EnableDlgItem(IDOK, CheckedMode() == AskMode::YesNo || !GetDlgItemText(IDC_ASK_PROMPT).empty());
}

AskMode CAskView::CheckedMode() const
{
    // If neither button is checked, the mode counts as User entry.
    return GetCheckedRadioButton(IDC_ASK_USERENTRY) == IDC_ASK_YESNO ? AskMode::YesNo : AskMode::UserEntry;
}

void CAskView::OnUserEntry()
{
    // The buttons must change first, because UpdateAddButton reads the mode from them and not from
    // m_command.
    SetMode(AskMode::UserEntry);
    UpdateAddButton();
}

void CAskView::OnYesNo()
{
    SetMode(AskMode::YesNo);
    UpdateAddButton();
}

void CAskView::OnBrowseBitmap() { BrowseFileInto(IDC_ASK_BITMAP, "Bitmap Files", "bmp"); }

void CAskView::OnBrowseTextFile() { BrowseFileInto(IDC_ASK_TEXTFILE, "Text Files", "txt"); }

void CAskView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    SetMode(AskMode::UserEntry);
    EnableDlgItem(IDOK, false);
}

void CAskView::Load(const CScriptString& text)
{
    // Taken before the base class loads the line, which replaces the fields of m_command.
    m_heldAskId = m_command.askId;
    CCommandEditor::Load(text);
}

void CAskView::OnFieldsReplaced(const halden::AskCommand&)
{
    // With ID 2 held, a line that names none keeps 2, while a line naming 5 gets 5.
    if (m_command.askId.empty())
        m_command.askId = m_heldAskId;
}

void CAskView::OnFieldsShown()
{
    SetMode(m_command.mode);
    UpdateAddButton();
}

void CAskView::DoDataExchange(CDataExchange* pDX)
{
    // The mode has no row in kFields, so it is copied by hand, and only when saving.
    if (pDX->m_bSaveAndValidate)
        m_command.mode = CheckedMode();
    CCommandEditor::DoDataExchange(pDX);
}
