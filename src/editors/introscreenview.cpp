// The intro screen and intro sound editor over its command.
#include "editors/introscreenview.h"

#include "forms/intrographicforms.h"
#include "strings/stringtable.h"

using namespace halden;

namespace {

// Edits two command variants on one form, with m_type deciding which. The field table ties the
// command's members to their controls, and the sound variant hides those it does not use.
// OnInitialUpdate picks the layout from the type, Load can switch it from the text, and the
// exchange sets the variant before the fields are read.
constexpr FieldRow<IntroCommand> kFields[] = {
    {IntroCommand::FileName, IDC_INTRO_FILE, &IntroCommand::fileName},
    {IntroCommand::WaitTime, IDC_INTRO_WAIT, &IntroCommand::waitTime},
    CheckRow(IDC_INTRO_FULL_SCREEN, &IntroCommand::fullScreen),
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_INTRO_BROWSE, &CIntroscreenView::OnBrowse),
};

} // namespace

CIntroscreenView::CIntroscreenView(QWidget* parent) : CCommandEditor(IDD_INTROSCREEN, kFields, parent)
{
    SetMessageMap(kMessageMap);
    ApplyWaitsForText(IDC_INTRO_FILE);
}

void CIntroscreenView::ShowSoundLayout()
{
    SetDlgItemText(IDC_INTRO_FILE_LABEL, "Sound file &name:");
    for (int id : {IDC_INTRO_FULL_SCREEN, IDC_INTRO_WAIT_LABEL, IDC_INTRO_SECONDS_LABEL, IDC_INTRO_WAIT})
        ShowDlgItem(id, false);
}

void CIntroscreenView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    if (IntroVariantOfType(m_type) == IntroVariant::Sound) {
        ShowSoundLayout();
        SetDlgItemText(IDC_DESCRIPTION, std::string(LoadString(IDS_DESC_INTROSOUND)));
    }
    // A fresh form names no file yet, so button 1 starts disabled, in line with the
    // ApplyWaitsForText rule set in the constructor.
    EnableDlgItem(IDOK, false);
}

void CIntroscreenView::Load(const CScriptString& text)
{
    if (IntroCommand::ShowsSoundLayout(text))
        ShowSoundLayout();
    CCommandEditor::Load(text);
}

void CIntroscreenView::DoDataExchange(CDataExchange* pDX)
{
    // Set only when reading the controls; showing a loaded command leaves its variant as parsed.
    if (pDX->m_bSaveAndValidate)
        m_command.variant = IntroVariantOfType(m_type);
    CCommandEditor::DoDataExchange(pDX);
}

void CIntroscreenView::OnBrowse()
{
    if (IntroVariantOfType(m_type) == IntroVariant::Sound)
        BrowseFileInto(IDC_INTRO_FILE, "Sound Files", "wav");
    else
        BrowseFileInto(IDC_INTRO_FILE, "Bitmap Files", "bmp");
}
