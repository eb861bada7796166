// Step 2 of the Conjuror.
#include "generators/dialogs/mypropertypage2.h"

#include "framework/dataexchange.h"
#include "res/generatorforms.h"

CMyPropertyPage2::CMyPropertyPage2() : CMyPropertyPage("Step 2", halden::IDD_WIZARD_STEP1 + 1) {}

void CMyPropertyPage2::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, halden::IDC_MESSAGE, m_message);
}
