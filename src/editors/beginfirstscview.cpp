// The screen text editor: the variant by the command type, its default text and description;
// the exit message shows only its caption and text.
#include "editors/beginfirstscview.h"

#include "editors/editortable.h"
#include "strings/stringtable.h"

using halden::ScreenTextVariant;

namespace {

constexpr int IDC_TITLE_LABEL = 1062;
constexpr int IDC_CAPTION_LABEL = 1200;
constexpr int IDC_BITMAP_LABEL = 1061;
constexpr int IDC_BROWSE = 1016;

constexpr MessageMapEntry<CBeginfirstscView> kMessageMap[] = {
    {IDC_BROWSE, &CBeginfirstscView::OnBrowseBitmap, nullptr},
};

} // namespace

CBeginfirstscView::CBeginfirstscView(QWidget* parent) : CInputView(139, parent)
{
    OnEditChange(halden::IDC_SCREEN_TEXT, [this] { UpdateAddButton(); });
}

void CBeginfirstscView::UpdateAddButton() { EnableDlgItem(halden::IDOK, !GetDlgItemText(halden::IDC_SCREEN_TEXT).empty()); }

void CBeginfirstscView::OnBrowseBitmap() { BrowseFileInto(halden::IDC_SCREEN_BITMAP, "Bitmap Files", "bmp"); }

void CBeginfirstscView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    const ScreenTextVariant variant = halden::ScreenTextVariantOfType(m_type);
    m_block = halden::ScreenTextBlock::Defaults(variant);
    if (variant == ScreenTextVariant::LastScreen) {
        SetDlgItemText(halden::IDC_DESCRIPTION, std::string(halden::LoadString(IDS_DESC_LASTSCREEN)));
    } else if (variant == ScreenTextVariant::ExitMessage) {
        SetDlgItemText(halden::IDC_DESCRIPTION, std::string(halden::LoadString(IDS_DESC_EXITMESSAGE)));
        for (int id : {IDC_TITLE_LABEL, halden::IDC_SCREEN_TITLE, IDC_BITMAP_LABEL, halden::IDC_SCREEN_BITMAP, IDC_BROWSE})
            ShowDlgItem(id, false);
        // The caption takes the title's place, each control keeping its size.
        GetDlgItem(IDC_CAPTION_LABEL)->move(GetDlgItem(IDC_TITLE_LABEL)->pos());
        GetDlgItem(halden::IDC_SCREEN_CAPTION)->move(GetDlgItem(halden::IDC_SCREEN_TITLE)->pos());
    }
    UpdateData(false);
    UpdateAddButton();
}

void CBeginfirstscView::Load(const CScriptString& text)
{
    m_block.Parse(text);
    UpdateData(false);
    UpdateAddButton();
}

void CBeginfirstscView::Reset() { m_block.Reset(); }

bool CBeginfirstscView::Validate() { return ShowRefusal(m_block.Validate()); }

void CBeginfirstscView::Store()
{
    const halden::BlockText block = m_block.Format();
    StoreBlock(block.begin, block.body, block.end, m_type);
}

int CBeginfirstscView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CBeginfirstscView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::IDC_SCREEN_TITLE, m_block.title);
    DDX_Text(pDX, halden::IDC_SCREEN_CAPTION, m_block.caption);
    DDX_Text(pDX, halden::IDC_SCREEN_TEXT, m_block.text);
    DDX_Text(pDX, halden::IDC_SCREEN_BITMAP, m_block.bitmapFile);
}

bool CBeginfirstscView::OnCmdMsg(int id)
{
    return DispatchCommand<CBeginfirstscView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id);
}

bool CBeginfirstscView::HasCommandHandler(int id) const
{
    return MapHasCommand<CBeginfirstscView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
