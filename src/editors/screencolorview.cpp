// The screen colour editor. Its colour mode is what the radio buttons show, as in the title
// editor.
#include "editors/screencolorview.h"

#include "editors/editortable.h"
#include "forms/comboitems.h"

namespace {

constexpr int IDC_COLORNAME = 1021;
constexpr int IDC_RGBVALUE = 1025;
constexpr int IDC_TOPCOLOR = 1014;
constexpr int IDC_BOTTOMCOLOR = 1017;

constexpr int kByNameControls[] = {IDC_TOPCOLOR, IDC_BOTTOMCOLOR, 1059, 1060};
constexpr int kByRgbControls[] = {1061, 1062, 1136, 1137, 1216, 1138, 1139, 1027, halden::IDC_RED, halden::IDC_GREEN,
                                  halden::IDC_BLUE, halden::IDC_BOTTOM_RED, halden::IDC_BOTTOM_GREEN,
                                  halden::IDC_BOTTOM_BLUE};

constexpr MessageMapEntry<CScreencolorView> kMessageMap[] = {
    {IDC_COLORNAME, &CScreencolorView::OnColorName, nullptr},
    {IDC_RGBVALUE, &CScreencolorView::OnRgbValue, nullptr},
};

} // namespace

CScreencolorView::CScreencolorView(QWidget* parent) : CInputView(106, parent)
{
    SetComboItems(IDC_TOPCOLOR, halden::ScreenColorItems);
    SetComboItems(IDC_BOTTOMCOLOR, halden::ScreenColorItems);
}

void CScreencolorView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_COLORNAME, byName ? IDC_COLORNAME : IDC_RGBVALUE);
    for (int id : kByNameControls)
        EnableDlgItem(id, byName);
    for (int id : kByRgbControls)
        EnableDlgItem(id, !byName);
}

void CScreencolorView::OnColorName() { SetColorMode(true); }

void CScreencolorView::OnRgbValue() { SetColorMode(false); }

void CScreencolorView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    SetColorMode(!m_color.rgbMode);
}

void CScreencolorView::Load(const CScriptString& text)
{
    if (!m_color.Parse(text))
        return;
    SetColorMode(!m_color.rgbMode);
    UpdateData(false);
}

void CScreencolorView::Reset()
{
    m_color = halden::ScreenColorCommand();
    // Reset goes with showing the fields: the radio buttons show the mode Store will use.
    SetColorMode(true);
}

bool CScreencolorView::Validate() { return ShowRefusal(m_color.Validate()); }

void CScreencolorView::Store() { StoreLine(m_color.Format(), m_type); }

int CScreencolorView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CScreencolorView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    int rgb = m_color.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_COLORNAME, rgb);
    m_color.rgbMode = rgb == 1;
    // An empty name is no colour of that end (one colour, not a fade), never the list's first.
    DDX_CBStringOrNone(pDX, IDC_TOPCOLOR, m_color.topColor);
    DDX_CBStringOrNone(pDX, IDC_BOTTOMCOLOR, m_color.bottomColor);
    DDX_Text(pDX, halden::IDC_RED, m_color.topRed);
    DDX_Text(pDX, halden::IDC_GREEN, m_color.topGreen);
    DDX_Text(pDX, halden::IDC_BLUE, m_color.topBlue);
    DDX_Text(pDX, halden::IDC_BOTTOM_RED, m_color.bottomRed);
    DDX_Text(pDX, halden::IDC_BOTTOM_GREEN, m_color.bottomGreen);
    DDX_Text(pDX, halden::IDC_BOTTOM_BLUE, m_color.bottomBlue);
}

bool CScreencolorView::OnCmdMsg(int id)
{
    return DispatchCommand<CScreencolorView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id);
}

bool CScreencolorView::HasCommandHandler(int id) const
{
    return MapHasCommand<CScreencolorView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
