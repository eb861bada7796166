// Step 1 of the Conjuror.
#include "generators/dialogs/mypropertypage1.h"

#include "framework/dataexchange.h"

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr const char* kText =
    "During the entire installation, the end-user will see a title at the top of the screen. You may want to use "
    "your company or product name (e.g., 'ACME Inc.' or 'ZipFinder Installation'). Try to keep it short"
    " (20-30 characters), so that the letters are big enough to stand out. You can put a subtitle on the screen "
    "also. It will appear below the Title, in smaller sized type. The subtitle is optional, and many "
    "people choose not to have one. If you don't want a subtitle, just leave the entry box blank.\n\n"
    "Please enter the title for your installation and, if you like, a subtitle as well. ";

constexpr ControlTemplate kControls[] = {
    CMyPropertyPage::Picture(),
    CMyPropertyPage::Title("Make Your Title"),
    CMyPropertyPage::Text(kText, 172),
    {halden::IDC_STATIC, ControlKind::Label, "&Title:", 154, 234, 80, 22},
    {CMyPropertyPage1::IDC_TITLE, ControlKind::Edit, nullptr, 240, 232, 310, 26},
    {halden::IDC_STATIC, ControlKind::Label, "&SubTitle:", 154, 272, 80, 22},
    {CMyPropertyPage1::IDC_SUBTITLE, ControlKind::Edit, nullptr, 240, 270, 310, 26},
};

} // namespace

CMyPropertyPage1::CMyPropertyPage1() : CMyPropertyPage("Step 1", kControls) {}

void CMyPropertyPage1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TITLE, m_title);
    DDX_Text(pDX, IDC_SUBTITLE, m_subTitle);
}

bool CMyPropertyPage1::Validate()
{
    return AcceptValue(m_title) && AcceptValue(m_subTitle);
}
