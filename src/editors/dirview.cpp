// The directory editor: its form over the directory line's fields.
#include "editors/dirview.h"

#include "forms/dirforms.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"

#include <QAbstractButton>
#include <QComboBox>

using namespace halden;

namespace {

// Rows made with CheckRow carry field 0, so a refusal can never move the focus to those two check
// boxes.
constexpr FieldRow<DirCommand> kFields[] = {
    // A DIR: line without a number shows none, and Modify keeps it so.
    {DirCommand::DirNumber, IDC_DIR_NUMBER, &DirCommand::dirNumber, Exchange::ComboStringOrNone},
    {DirCommand::SuggestedDir, IDC_DIR_SUGGESTED, &DirCommand::suggestedDir},
    CheckRow(IDC_DIR_NO_ASK_DRIVE, &DirCommand::noAskDrive),
    CheckRow(IDC_DIR_NO_ASK_DIR, &DirCommand::noAskDir),
    {DirCommand::Caption, IDC_DIR_CAPTION, &DirCommand::caption},
    {DirCommand::Prompt, IDC_DIR_PROMPT, &DirCommand::prompt},
    {DirCommand::Text, IDC_DIR_TEXT, &DirCommand::text},
    {DirCommand::BmpFile, IDC_DIR_BITMAP, &DirCommand::bmpFile},
    {DirCommand::MinDiskSpace, IDC_DIR_MIN_DISK, &DirCommand::minDiskSpace},
    // The unit's edit shows it exactly: an empty unit stays empty rather than selecting K.
    {DirCommand::DiskSpaceUnit, IDC_DIR_DISK_UNIT, &DirCommand::diskSpaceUnit},
    {DirCommand::FolderPrompt, IDC_DIR_FOLDER_PROMPT, &DirCommand::folderPrompt},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_DIR_DEFAULT, &CDirView::OnDefaultDir),
    EditorCommand(IDC_DIR_OTHER, &CDirView::OnOtherDir),
    EditorCommand(IDC_DIR_BROWSE, &CDirView::OnBrowseBitmap),
};

} // namespace

CDirView::CDirView(QWidget* parent) : CCommandEditor(IDD_DIR, kFields, parent)
{
    SetMessageMap(kMessageMap);
    // Has to run before folderPrompt is cleared, or the folder prompt would not stay empty. Reset
    // and Load run it again through OnFieldsReplaced.
    ShowPlaceholders();
    // A new editor offers no folder prompt until it is reset.
    m_command.folderPrompt.clear();
    SetComboItems(IDC_DIR_NUMBER, DirNumbers);
    if (auto* unit = qobject_cast<QComboBox*>(GetDlgItem(IDC_DIR_DISK_UNIT)))
        for (const char* item : {"K", "M", ""})
            unit->addItem(toQString(item));
    ApplyWaitsForText(IDC_DIR_TEXT);
}

void CDirView::OnInitialUpdate()
{
    // Calls CInputView directly, past CCommandEditor, whose first update would call
    // OnFieldsReplaced and so run ShowPlaceholders over the folder prompt that the constructor
    // cleared.
    CInputView::OnInitialUpdate();
    ShowDirKind();
}

// The placeholders are written into the command's own strings, so Validate has to strip the same
// six fields before the codec sees them. A field added here needs its counterpart there.
void CDirView::ShowPlaceholders()
{
    for (std::string* field : {&m_command.bmpFile, &m_command.caption, &m_command.prompt, &m_command.folderPrompt})
        ShowDefault(*field);
    ShowNone(m_command.suggestedDir);
    ShowNone(m_command.minDiskSpace);
}

// Load calls this between the parse and UpdateData(false), which is how the placeholders reach the
// controls.
void CDirView::OnFieldsReplaced(const halden::DirCommand&)
{
    ShowPlaceholders();
    ShowDirKind();
}

bool CDirView::Validate()
{
    // The radio buttons say which kind is stored, however they were set.
    if (auto* defaultDir = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_DIR_DEFAULT)))
        m_command.isDefaultDir = defaultDir->isChecked();
    for (std::string* field : {&m_command.bmpFile, &m_command.caption, &m_command.prompt, &m_command.folderPrompt})
        StripDefault(*field);
    StripNone(m_command.suggestedDir);
    StripNone(m_command.minDiskSpace);
    // The codec checks the stripped fields, and Store later formats the same m_command, so
    // Validate must come before Store. After a refusal the members stay stripped while the
    // controls still show what they did.
    return CCommandEditor::Validate();
}

void CDirView::ShowDirKind()
{
    const int id = m_command.isDefaultDir ? IDC_DIR_DEFAULT : IDC_DIR_OTHER;
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        radio->setChecked(true);
    // With isDefaultDir true the default button is checked and the number is disabled; with false
    // the other button is checked and the number can be chosen.
    EnableDlgItem(IDC_DIR_NUMBER, !m_command.isDefaultDir);
}

void CDirView::OnDefaultDir()
{
    // The flag is set first because ShowDirKind reads it. No data exchange runs here, so text
    // typed in the other controls is left alone.
    m_command.isDefaultDir = true;
    ShowDirKind();
}

void CDirView::OnOtherDir()
{
    m_command.isDefaultDir = false;
    ShowDirKind();
}

void CDirView::OnBrowseBitmap() { BrowseFileInto(IDC_DIR_BITMAP, "Bitmap Files", "bmp"); }
