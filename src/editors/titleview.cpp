// The title editor. Its colour mode is what the radio buttons show: the data exchange reads them
// into the command before it is checked and stored, and every change of mode goes through them.
#include "editors/titleview.h"

#include "editors/editortable.h"
#include "forms/comboitems.h"

namespace {

constexpr int IDC_TITLE = 1098;
constexpr int IDC_COLORNAME = 1102;
constexpr int IDC_RGB = 1103;
constexpr int IDC_COLORLIST = 1100;

constexpr MessageMapEntry<CTitleView> kMessageMap[] = {
    {IDC_COLORNAME, &CTitleView::OnColorName, nullptr},
    {IDC_RGB, &CTitleView::OnRgb, nullptr},
};

// The check boxes, exchanged through an int as the framework's check exchange wants.
void exchangeCheck(CDataExchange* pDX, int id, bool& value)
{
    int checked = value ? 1 : 0;
    DDX_Check(pDX, id, checked);
    value = checked == 1;
}

} // namespace

CTitleView::CTitleView(QWidget* parent) : CInputView(135, parent)
{
    SetComboItems(IDC_COLORLIST, halden::TitleColorItems);
    SetComboItems(halden::IDC_TITLE_FONTNAME, halden::FontNameItems);
    OnEditChange(halden::IDC_TITLE_TEXT, [this] { UpdateAddButton(); });
}

void CTitleView::SetColorMode(bool byName)
{
    CheckRadioButton(IDC_COLORNAME, byName ? IDC_COLORNAME : IDC_RGB);
    EnableDlgItem(IDC_COLORLIST, byName);
    for (int id : {1059, 1060, 1061, halden::IDC_RED, halden::IDC_GREEN, halden::IDC_BLUE})
        EnableDlgItem(id, !byName);
}

void CTitleView::UpdateAddButton() { EnableDlgItem(halden::IDOK, !GetDlgItemText(halden::IDC_TITLE_TEXT).empty()); }

void CTitleView::OnColorName() { SetColorMode(true); }

void CTitleView::OnRgb() { SetColorMode(false); }

void CTitleView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    SetColorMode(!m_title.rgbMode);
    UpdateAddButton();
}

void CTitleView::Load(const CScriptString& text)
{
    m_title.Parse(text);
    SetColorMode(!m_title.rgbMode);
    UpdateData(false);
    UpdateAddButton();
}

void CTitleView::Reset()
{
    m_title.Reset();
    // Reset goes with showing the fields: the radio buttons show the mode Store will use.
    SetColorMode(!m_title.rgbMode);
}

bool CTitleView::Validate() { return ShowRefusal(m_title.Validate()); }

void CTitleView::Store() { StoreLine(m_title.Format(), m_type); }

int CTitleView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CTitleView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    int subtitle = m_title.subtitle ? 1 : 0;
    DDX_Radio(pDX, IDC_TITLE, subtitle);
    m_title.subtitle = subtitle == 1;
    DDX_Text(pDX, halden::IDC_TITLE_TEXT, m_title.text);
    int rgb = m_title.rgbMode ? 1 : 0;
    DDX_Radio(pDX, IDC_COLORNAME, rgb);
    m_title.rgbMode = rgb == 1;
    DDX_CBString(pDX, IDC_COLORLIST, m_title.colorName);
    DDX_Text(pDX, halden::IDC_RED, m_title.red);
    DDX_Text(pDX, halden::IDC_GREEN, m_title.green);
    DDX_Text(pDX, halden::IDC_BLUE, m_title.blue);
    DDX_CBString(pDX, halden::IDC_TITLE_FONTNAME, m_title.fontName);
    DDX_Text(pDX, halden::IDC_TITLE_FONTSIZE, m_title.fontSize);
    exchangeCheck(pDX, 1094, m_title.italic);
    exchangeCheck(pDX, 1095, m_title.underline);
    exchangeCheck(pDX, 1096, m_title.bold);
}

bool CTitleView::OnCmdMsg(int id) { return DispatchCommand<CTitleView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id); }

bool CTitleView::HasCommandHandler(int id) const
{
    return MapHasCommand<CTitleView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
