// The title colour editor: Title or Subtitle, a colour by name or by RGB.
#include "editors/titlecolorview.h"

#include "forms/comboitems.h"

namespace {

constexpr int IDC_TITLE = 1098;
constexpr int IDC_SUBTITLE = 1099;
constexpr int IDC_COLORNAME = 1102;
constexpr int IDC_RGB = 1103;

constexpr MessageMapEntry<CTitlecolorView> kMessageMap[] = {
    {IDC_TITLE, &CTitlecolorView::OnTitle, nullptr},
    {IDC_SUBTITLE, &CTitlecolorView::OnSubtitle, nullptr},
    {IDC_COLORNAME, &CTitlecolorView::OnColorName, nullptr},
    {IDC_RGB, &CTitlecolorView::OnRgb, nullptr},
};

} // namespace

CTitlecolorView::CTitlecolorView(QWidget* parent) : CInputView(136, parent)
{
    SetComboItems(halden::IDC_TITLECOLOR_NAME, halden::TitleColorWords);
}

void CTitlecolorView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_COLORNAME, byName ? IDC_COLORNAME : IDC_RGB);
    EnableDlgItem(halden::IDC_TITLECOLOR_NAME, byName);
    EnableDlgItem(halden::IDC_TITLECOLOR_RGB, !byName);
}

void CTitlecolorView::OnTitle() { CheckRadioButton(IDC_TITLE, IDC_TITLE); }

void CTitlecolorView::OnSubtitle() { CheckRadioButton(IDC_TITLE, IDC_SUBTITLE); }

void CTitlecolorView::OnColorName() { SetColorMode(true); }

void CTitlecolorView::OnRgb() { SetColorMode(false); }

void CTitlecolorView::OnInitialUpdate()
{
    m_color = halden::TitleColorCommand();
    CInputView::OnInitialUpdate();
    SetColorMode(true);
}

void CTitlecolorView::Load(const CScriptString& text)
{
    m_color.Parse(text);
    SetColorMode(!m_color.rgbMode);
    UpdateData(false);
}

bool CTitlecolorView::Validate() { return ShowRefusal(m_color.Validate()); }

void CTitlecolorView::Store() { StoreLine(m_color.Format(), m_type); }

void CTitlecolorView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    int subtitle = m_color.subtitle ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE, subtitle);
    m_color.subtitle = subtitle == 1;
    int rgb = m_color.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_COLORNAME, rgb);
    m_color.rgbMode = rgb == 1;
    DDX_CBString(pDX, halden::IDC_TITLECOLOR_NAME, m_color.colorName);
    DDX_Text(pDX, halden::IDC_TITLECOLOR_RGB, m_color.rgbText);
}

bool CTitlecolorView::OnCmdMsg(int id)
{
    return DispatchCommand<CTitlecolorView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id);
}

bool CTitlecolorView::HasCommandHandler(int id) const
{
    return MapHasCommand<CTitlecolorView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
