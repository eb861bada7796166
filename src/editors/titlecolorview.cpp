// The title colour editor: Title or Subtitle, a colour by name or by RGB.
#include "editors/titlecolorview.h"

#include "forms/titleforms.h"

namespace {

using namespace halden;

// Edits a title colour line with two radio pairs, title or subtitle and name or RGB. The click
// handlers change just the buttons and which colour control is enabled; m_command.subtitle and
// rgbMode follow when DoDataExchange reads the buttons. When the command's fields are replaced,
// OnFieldsReplaced sets the colour mode from the command again.
constexpr FieldRow<TitleColorCommand> kFields[] = {
    {TitleColorCommand::ColorName, IDC_TITLECOLOR_NAME, &TitleColorCommand::colorName, Exchange::ComboString},
    {TitleColorCommand::RgbText, IDC_TITLECOLOR_RGB, &TitleColorCommand::rgbText},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_TITLE_LINE, &CTitlecolorView::OnTitle),
    EditorCommand(IDC_SUBTITLE_LINE, &CTitlecolorView::OnSubtitle),
    EditorCommand(IDC_TITLE_BYNAME, &CTitlecolorView::OnColorName),
    EditorCommand(IDC_TITLE_BYRGB, &CTitlecolorView::OnRgb),
};

} // namespace

CTitlecolorView::CTitlecolorView(QWidget* parent) : CCommandEditor(IDD_TITLECOLOR, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_TITLECOLOR_NAME, TitleColorWords);
}

void CTitlecolorView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_TITLE_BYNAME, byName ? IDC_TITLE_BYNAME : IDC_TITLE_BYRGB);
    EnableDlgItem(IDC_TITLECOLOR_NAME, byName);
    EnableDlgItem(IDC_TITLECOLOR_RGB, !byName);
}

void CTitlecolorView::OnTitle() { CheckRadioButton(IDC_TITLE_LINE, IDC_TITLE_LINE); }

void CTitlecolorView::OnSubtitle() { CheckRadioButton(IDC_TITLE_LINE, IDC_SUBTITLE_LINE); }

void CTitlecolorView::OnColorName() { SetColorMode(true); }

void CTitlecolorView::OnRgb() { SetColorMode(false); }

void CTitlecolorView::OnInitialUpdate()
{
    // Reset comes first, so the update shows the command as Reset left it.
    Reset();
    CCommandEditor::OnInitialUpdate();
}

void CTitlecolorView::OnFieldsReplaced(const TitleColorCommand&) { SetColorMode(!m_command.rgbMode); }

void CTitlecolorView::DoDataExchange(CDataExchange* pDX)
{
    // A subtitle goes out as 1, the second button of its group, and 1 read back gives true; any
    // other value means the title. The colour mode works the same way, with 1 for RGB.
    int subtitle = m_command.subtitle ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE_LINE, subtitle);
    m_command.subtitle = subtitle == 1;
    int rgb = m_command.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE_BYNAME, rgb);
    m_command.rgbMode = rgb == 1;
    // By the time the base exchanges the two colour texts, both flags are already in the command.
    CCommandEditor::DoDataExchange(pDX);
}
