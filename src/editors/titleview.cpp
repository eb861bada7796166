// The title editor. Its colour mode is what the radio buttons show: the data exchange reads them
// into the command before it is checked and stored, and every change of mode goes through them.
#include "editors/titleview.h"

#include "forms/comboitems.h"
#include "forms/titleforms.h"

namespace {

using namespace halden;

// Rows that only map a refused field to its control: the data exchange reads these fields itself,
// between the radio buttons.
constexpr FieldRow<TitleCommand> kFields[] = {
    {TitleCommand::Text, IDC_TITLE_TEXT}, {TitleCommand::FontName, IDC_TITLE_FONTNAME},
    {TitleCommand::FontSize, IDC_TITLE_FONTSIZE}, {TitleCommand::Red, IDC_RED},
    {TitleCommand::Green, IDC_GREEN}, {TitleCommand::Blue, IDC_BLUE},
    {TitleCommand::ColorName, IDC_TITLECOLOR_NAME},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_TITLE_BYNAME, &CTitleView::OnColorName),
    EditorCommand(IDC_TITLE_BYRGB, &CTitleView::OnRgb),
};

// The check boxes, exchanged through an int as the framework's check exchange wants.
void exchangeCheck(CDataExchange* pDX, int id, bool& value)
{
    int checked = value ? 1 : 0;
    DDX_Check(pDX, id, checked);
    value = checked == 1;
}

} // namespace

CTitleView::CTitleView(QWidget* parent) : CCommandEditor(IDD_TITLE, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_TITLECOLOR_NAME, TitleColorItems);
    SetComboItems(IDC_TITLE_FONTNAME, FontNameItems);
    ApplyWaitsForText(IDC_TITLE_TEXT);
}

void CTitleView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_TITLE_BYNAME, byName ? IDC_TITLE_BYNAME : IDC_TITLE_BYRGB);
    EnableDlgItem(IDC_TITLECOLOR_NAME, byName);
    for (int id : {IDC_RED_LABEL, IDC_GREEN_LABEL, IDC_BLUE_LABEL, IDC_RED, IDC_GREEN, IDC_BLUE})
        EnableDlgItem(id, !byName);
}

void CTitleView::OnColorName() { SetColorMode(true); }

void CTitleView::OnRgb() { SetColorMode(false); }

// Reset goes with showing the fields: the radio buttons show the mode Store will use.
void CTitleView::OnFieldsReplaced(const TitleCommand&) { SetColorMode(!m_command.rgbMode); }

void CTitleView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    int subtitle = m_command.subtitle ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE_LINE, subtitle);
    m_command.subtitle = subtitle == 1;
    DDX_Text(pDX, IDC_TITLE_TEXT, m_command.text);
    int rgb = m_command.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE_BYNAME, rgb);
    m_command.rgbMode = rgb == 1;
    DDX_CBString(pDX, IDC_TITLECOLOR_NAME, m_command.colorName);
    DDX_Text(pDX, IDC_RED, m_command.red);
    DDX_Text(pDX, IDC_GREEN, m_command.green);
    DDX_Text(pDX, IDC_BLUE, m_command.blue);
    DDX_CBString(pDX, IDC_TITLE_FONTNAME, m_command.fontName);
    DDX_Text(pDX, IDC_TITLE_FONTSIZE, m_command.fontSize);
    exchangeCheck(pDX, IDC_TITLE_ITALIC, m_command.italic);
    exchangeCheck(pDX, IDC_TITLE_UNDERLINE, m_command.underline);
    exchangeCheck(pDX, IDC_TITLE_BOLD, m_command.bold);
}
