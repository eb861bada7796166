// Step 3 of the Conjuror.
#include "generators/dialogs/mypropertypage3.h"

#include "framework/dataexchange.h"

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr const char* kText =
    "Your installation will be copying files to the end-users's computer. It is customary to suggest a directory "
    "name for these files (e.g., 'acme' or 'zipcode'). In order to allow installation to all version of Windows, "
    "you should keep your suggested directory name to eight characters. "
    "Please suggest a directory name for the directory where the end-user will install your files.";

constexpr ControlTemplate kControls[] = {
    CMyPropertyPage::Picture(),
    CMyPropertyPage::Title("Where to Put Your Files"),
    CMyPropertyPage::Text(kText, 150),
    {halden::IDC_STATIC, ControlKind::Label, "Directory:", 154, 234, 80, 22},
    {CMyPropertyPage3::IDC_DIRECTORY, ControlKind::Edit, nullptr, 240, 232, 310, 26},
};

} // namespace

CMyPropertyPage3::CMyPropertyPage3() : CMyPropertyPage("Step 3", kControls) {}

void CMyPropertyPage3::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DIRECTORY, m_directory);
}

bool CMyPropertyPage3::Validate()
{
    return AcceptValue(m_directory);
}
