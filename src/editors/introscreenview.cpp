// The intro screen and intro sound editor over its core form.
#include "editors/introscreenview.h"

#include "editors/editortable.h"
#include "strings/stringtable.h"

namespace {

constexpr int kFileLabelId = 1059, kWaitLabelId = 1060, kSecondsId = 1061, kBrowseId = 1016;

} // namespace

CIntroscreenView::CIntroscreenView(QWidget* parent) : CInputView(104, parent)
{
    OnEditChange(halden::IntroForm::kFileNameId, [this] { UpdateAddButton(); });
}

void CIntroscreenView::ShowSoundLayout()
{
    SetDlgItemText(kFileLabelId, "Sound file &name:");
    for (int id : {halden::IntroForm::kFullScreenId, kWaitLabelId, kSecondsId, halden::IntroForm::kWaitTimeId})
        ShowDlgItem(id, false);
}

void CIntroscreenView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    if (Variant() == halden::IntroVariant::Sound) {
        ShowSoundLayout();
        SetDlgItemText(halden::IDC_DESCRIPTION, std::string(halden::LoadString(IDS_DESC_INTROSOUND)));
    }
    EnableDlgItem(halden::IDOK, false);
}

void CIntroscreenView::UpdateAddButton()
{
    EnableDlgItem(halden::IDOK, !GetDlgItemText(halden::IntroForm::kFileNameId).empty());
}

void CIntroscreenView::Reset() { m_form = {}; }

void CIntroscreenView::Load(const CScriptString& text)
{
    m_form = halden::IntroForm::Parse(text);
    if (halden::IntroForm::ShowsSoundLayout(text))
        ShowSoundLayout();
    UpdateData(false);
    UpdateAddButton();
}

bool CIntroscreenView::Validate() { return ShowRefusal(m_form.Validate(Variant())); }

void CIntroscreenView::Store() { StoreLine(m_form.Format(Variant()), m_type); }

int CIntroscreenView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CIntroscreenView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::IntroForm::kFileNameId, m_form.m_fileName);
    DDX_Text(pDX, halden::IntroForm::kWaitTimeId, m_form.m_waitTime);
    DDX_Check(pDX, halden::IntroForm::kFullScreenId, m_form.m_fullScreen);
}

void CIntroscreenView::OnBrowse()
{
    if (Variant() == halden::IntroVariant::Sound)
        BrowseFileInto(halden::IntroForm::kFileNameId, "Sound Files", "wav");
    else
        BrowseFileInto(halden::IntroForm::kFileNameId, "Bitmap Files", "bmp");
    UpdateAddButton();
}

bool CIntroscreenView::OnCmdMsg(int id)
{
    if (id != kBrowseId)
        return CInputView::OnCmdMsg(id);
    OnBrowse();
    return true;
}

bool CIntroscreenView::HasCommandHandler(int id) const { return id == kBrowseId || CInputView::HasCommandHandler(id); }
