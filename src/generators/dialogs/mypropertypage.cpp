// The wizard pages' common look and data exchange.
#include "generators/dialogs/mypropertypage.h"

#include "commands/fieldcheck.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "generators/dialogs/wizardlook.h"

CMyPropertyPage::CMyPropertyPage(const char* caption, std::span<const halden::ControlTemplate> controls)
    : m_controls(controls, this)
{
    setWindowTitle(QString::fromLatin1(caption));
    setFixedSize(kWidth, kHeight);
    halden::ApplyWizardLook(m_controls);
}

bool CMyPropertyPage::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(&m_controls, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

void CMyPropertyPage::DoDataExchange(CDataExchange*) {}

void CMyPropertyPage::OnSetActive()
{
    UpdateData(false);
}

bool CMyPropertyPage::validatePage()
{
    UpdateData(true);
    return Validate();
}

void CMyPropertyPage::cleanupPage()
{
    UpdateData(true);
}

bool CMyPropertyPage::AcceptValue(const std::string& value)
{
    if (const auto refusal = halden::CheckScriptValue(value)) {
        AfxMessageBox(*refusal, halden::platform::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}
