// The wizard pages' common look and data exchange.
#include "generators/dialogs/mypropertypage.h"

#include "commands/fieldcheck.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "framework/dialogform.h"
#include "generators/dialogs/wizardlook.h"
#include "forms/formtemplate.h"

#include <QWizard>

// Joins a form to the life of a wizard page. The form's two callbacks end in the virtual
// DoDataExchange and OnCommand, so a derived page supplies only its fields, its buttons and its
// Validate.
CMyPropertyPage::CMyPropertyPage(const char* caption, int templateId)
    : m_form(new CDialogForm(
          templateId, this, [this](CDataExchange* pDX) { DoDataExchange(pDX); }, [this](int id) { OnCommand(id); }))
{
    setWindowTitle(QString::fromLatin1(caption));
    halden::ApplyWizardLook(*m_form);
}

QWidget* CMyPropertyPage::GetDlgItem(int id) const
{
    return m_form->GetDlgItem(id);
}

bool CMyPropertyPage::UpdateData(bool saveAndValidate)
{
    return m_form->UpdateData(saveAndValidate);
}

// Stays empty for pages that exchange no fields, such as steps 4 and 6.
void CMyPropertyPage::DoDataExchange(CDataExchange*) {}

void CMyPropertyPage::OnCommand(int id)
{
    // wizard() is null while the page belongs to no wizard. next() still goes through
    // validatePage, so Enter cannot skip the checks.
    if (id == halden::IDOK && wizard())
        wizard()->next();
}

void CMyPropertyPage::OnSetActive()
{
    UpdateData(false);
}

bool CMyPropertyPage::validatePage()
{
    // The order matters: Validate looks at the members, which are current only after the exchange
    // has succeeded.
    return UpdateData(true) && Validate();
}

void CMyPropertyPage::cleanupPage()
{
    // The base version is not called, since it would reset registered fields.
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
