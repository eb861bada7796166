// Step 1 of the Conjuror.
#include "generators/dialogs/mypropertypage1.h"

#include "framework/dataexchange.h"
#include "forms/generatorforms.h"

// Exchanges two text fields with their members and checks them in turn. The second is not checked
// once the first is refused, so one attempt to leave brings up one message at most.
CMyPropertyPage1::CMyPropertyPage1() : CMyPropertyPage("Step 1", halden::IDD_WIZARD_STEP1) {}

void CMyPropertyPage1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, halden::IDC_TITLE, m_title);
    DDX_Text(pDX, halden::IDC_SUBTITLE, m_subTitle);
}

bool CMyPropertyPage1::Validate()
{
    return AcceptValue(m_title) && AcceptValue(m_subTitle);
}
