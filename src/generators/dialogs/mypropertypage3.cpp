// Step 3 of the Conjuror.
#include "generators/dialogs/mypropertypage3.h"

#include "framework/dataexchange.h"
#include "forms/generatorforms.h"

// Exchanges the folder with its edit field and lets the page be left forward only when AcceptValue
// passes it.
CMyPropertyPage3::CMyPropertyPage3() : CMyPropertyPage("Step 3", halden::IDD_WIZARD_STEP1 + 2) {}

void CMyPropertyPage3::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, halden::IDC_DIRECTORY, m_directory);
}

bool CMyPropertyPage3::Validate()
{
    return AcceptValue(m_directory);
}
