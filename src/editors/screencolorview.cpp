// The screen colour editor. Its colour mode is what the radio buttons show, as in the title
// editor.
#include "editors/screencolorview.h"

#include "forms/titleforms.h"

namespace {

using namespace halden;

constexpr int kByNameControls[] = {IDC_TOP_COLOR, IDC_BOTTOM_COLOR, IDC_TOP_COLOR_LABEL, IDC_BOTTOM_COLOR_LABEL};
constexpr int kByRgbControls[] = {
    IDC_TOP_RGB_LABEL,    IDC_BOTTOM_RGB_LABEL,   IDC_TOP_RED_LABEL, IDC_TOP_GREEN_LABEL, IDC_TOP_BLUE_LABEL,
    IDC_BOTTOM_RED_LABEL, IDC_BOTTOM_GREEN_LABEL, IDC_BOTTOM_BLUE_LABEL, IDC_RED,         IDC_GREEN,
    IDC_BLUE,             IDC_BOTTOM_RED,         IDC_BOTTOM_GREEN,      IDC_BOTTOM_BLUE,
};

// An empty name is no colour of that end (one colour, not a fade), never the list's first.
constexpr FieldRow<ScreenColorCommand> kFields[] = {
    {ScreenColorCommand::TopColor, IDC_TOP_COLOR, &ScreenColorCommand::topColor, Exchange::ComboStringOrNone},
    {ScreenColorCommand::BottomColor, IDC_BOTTOM_COLOR, &ScreenColorCommand::bottomColor, Exchange::ComboStringOrNone},
    {ScreenColorCommand::TopRed, IDC_RED, &ScreenColorCommand::topRed},
    {ScreenColorCommand::TopGreen, IDC_GREEN, &ScreenColorCommand::topGreen},
    {ScreenColorCommand::TopBlue, IDC_BLUE, &ScreenColorCommand::topBlue},
    {ScreenColorCommand::BottomRed, IDC_BOTTOM_RED, &ScreenColorCommand::bottomRed},
    {ScreenColorCommand::BottomGreen, IDC_BOTTOM_GREEN, &ScreenColorCommand::bottomGreen},
    {ScreenColorCommand::BottomBlue, IDC_BOTTOM_BLUE, &ScreenColorCommand::bottomBlue},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_SCREEN_BYNAME, &CScreencolorView::OnColorName),
    EditorCommand(IDC_SCREEN_BYRGB, &CScreencolorView::OnRgbValue),
};

} // namespace

CScreencolorView::CScreencolorView(QWidget* parent) : CCommandEditor(IDD_SCREENCOLOR, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_TOP_COLOR, ScreenColorItems);
    SetComboItems(IDC_BOTTOM_COLOR, ScreenColorItems);
}

void CScreencolorView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_SCREEN_BYNAME, byName ? IDC_SCREEN_BYNAME : IDC_SCREEN_BYRGB);
    for (int id : kByNameControls)
        EnableDlgItem(id, byName);
    for (int id : kByRgbControls)
        EnableDlgItem(id, !byName);
}

void CScreencolorView::OnColorName() { SetColorMode(true); }

void CScreencolorView::OnRgbValue() { SetColorMode(false); }

void CScreencolorView::Load(const CScriptString& text)
{
    if (ScreenColorCommand::HoldsColors(text))
        CCommandEditor::Load(text);
}

// Reset goes with showing the fields: the radio buttons show the mode Store will use.
void CScreencolorView::OnFieldsReplaced(const ScreenColorCommand&) { SetColorMode(!m_command.rgbMode); }

void CScreencolorView::DoDataExchange(CDataExchange* pDX)
{
    int rgb = m_command.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_SCREEN_BYNAME, rgb);
    m_command.rgbMode = rgb == 1;
    CCommandEditor::DoDataExchange(pDX);
}
