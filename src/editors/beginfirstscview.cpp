// The screen text editor: the variant by the command type, its default text and description;
// the exit message shows only its caption and text.
#include "editors/beginfirstscview.h"

#include "forms/screentextforms.h"
#include "strings/stringtable.h"

using namespace halden;

namespace {

// Serves three text blocks with one form, choosing the variant from m_type. OnInitialUpdate loads
// that variant's defaults into m_command, adapts the description and layout, and only then shows
// the fields. Whenever the fields are replaced later, OnFieldsReplaced puts the variant back.
constexpr FieldRow<ScreenTextBlock> kFields[] = {
    {ScreenTextBlock::Title, IDC_SCREEN_TITLE, &ScreenTextBlock::title},
    {ScreenTextBlock::Caption, IDC_SCREEN_CAPTION, &ScreenTextBlock::caption},
    {ScreenTextBlock::Text, IDC_SCREEN_TEXT, &ScreenTextBlock::text},
    {ScreenTextBlock::BitmapFile, IDC_SCREEN_BITMAP, &ScreenTextBlock::bitmapFile},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_SCREEN_BROWSE, &CBeginfirstscView::OnBrowseBitmap),
};

} // namespace

CBeginfirstscView::CBeginfirstscView(QWidget* parent) : CCommandEditor(IDD_SCREENTEXT, kFields, parent)
{
    SetMessageMap(kMessageMap);
    ApplyWaitsForText(IDC_SCREEN_TEXT);
}

void CBeginfirstscView::OnBrowseBitmap() { BrowseFileInto(IDC_SCREEN_BITMAP, "Bitmap Files", "bmp"); }

void CBeginfirstscView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    const ScreenTextVariant variant = ScreenTextVariantOfType(m_type);
    m_command = ScreenTextBlock::Defaults(variant);
    // The first screen matches neither branch and keeps the form's own description and layout.
    if (variant == ScreenTextVariant::LastScreen) {
        SetDlgItemText(IDC_DESCRIPTION, std::string(LoadString(IDS_DESC_LASTSCREEN)));
    } else if (variant == ScreenTextVariant::ExitMessage) {
        SetDlgItemText(IDC_DESCRIPTION, std::string(LoadString(IDS_DESC_EXITMESSAGE)));
        // These controls are hidden, not removed, because kFields still exchanges the title and
        // bitmap edits.
        for (int id : {IDC_SCREEN_TITLE_LABEL, IDC_SCREEN_TITLE, IDC_SCREEN_BITMAP_LABEL, IDC_SCREEN_BITMAP,
                       IDC_SCREEN_BROWSE})
            ShowDlgItem(id, false);
        // The caption takes the title's place, each control keeping its size.
        GetDlgItem(IDC_SCREEN_CAPTION_LABEL)->move(GetDlgItem(IDC_SCREEN_TITLE_LABEL)->pos());
        GetDlgItem(IDC_SCREEN_CAPTION)->move(GetDlgItem(IDC_SCREEN_TITLE)->pos());
    }
    // Copies the defaults from m_command into the controls; button 1 is then set according to the
    // text now shown.
    UpdateData(false);
    UpdateApplyForText();
}

// The command type decides the variant, whatever the replacing block carries; otherwise the block
// could be stored as another kind.
void CBeginfirstscView::OnFieldsReplaced(const halden::ScreenTextBlock&) { m_command.variant = ScreenTextVariantOfType(m_type); }
