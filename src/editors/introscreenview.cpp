// The intro screen and intro sound editor over its command.
#include "editors/introscreenview.h"

#include "forms/intrographicforms.h"
#include "strings/stringtable.h"

using namespace halden;

namespace {

constexpr FieldControl kFields[] = {
    {IntroCommand::FileName, IDC_INTRO_FILE},
    {IntroCommand::WaitTime, IDC_INTRO_WAIT},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_INTRO_BROWSE, &CIntroscreenView::OnBrowse),
};

} // namespace

CIntroscreenView::CIntroscreenView(QWidget* parent) : CCommandEditor(IDD_INTROSCREEN, kFields, parent)
{
    SetMessageMap(kMessageMap);
    OnEditChange(IDC_INTRO_FILE, [this] { UpdateAddButton(); });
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
    EnableDlgItem(IDOK, false);
}

void CIntroscreenView::UpdateAddButton() { EnableDlgItem(IDOK, !GetDlgItemText(IDC_INTRO_FILE).empty()); }

void CIntroscreenView::Load(const CScriptString& text)
{
    if (IntroCommand::ShowsSoundLayout(text))
        ShowSoundLayout();
    CCommandEditor::Load(text);
}

void CIntroscreenView::OnFieldsShown() { UpdateAddButton(); }

void CIntroscreenView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate)
        m_command.variant = IntroVariantOfType(m_type);
    DDX_Text(pDX, IDC_INTRO_FILE, m_command.fileName);
    DDX_Text(pDX, IDC_INTRO_WAIT, m_command.waitTime);
    DDX_Check(pDX, IDC_INTRO_FULL_SCREEN, m_command.fullScreen);
}

void CIntroscreenView::OnBrowse()
{
    if (IntroVariantOfType(m_type) == IntroVariant::Sound)
        BrowseFileInto(IDC_INTRO_FILE, "Sound Files", "wav");
    else
        BrowseFileInto(IDC_INTRO_FILE, "Bitmap Files", "bmp");
    UpdateAddButton();
}
