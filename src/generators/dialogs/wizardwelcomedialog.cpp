// The welcome box: the picture, the title, the welcome text and the start-up check box.
#include "generators/dialogs/wizardwelcomedialog.h"

#include "framework/dataexchange.h"
#include "framework/dialogform.h"
#include "generators/dialogs/wizardlook.h"
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"

#include <QPushButton>

using namespace halden;

// Shows a form in a dialog and brings its check box back into m_showAtStartup however the dialog
// is closed. The form's button callback leads to accept or reject, and both read the control
// before handing over to QDialog.
CWizardWelcomeDialog::CWizardWelcomeDialog(QWidget* parent)
    : QDialog(parent), m_form(new CDialogForm(
                           IDD_WIZARD_WELCOME, this, [this](CDataExchange* pDX) { DoDataExchange(pDX); },
                           [this](int id) {
                               if (id == IDOK)
                                   accept();
                               else if (id == IDC_CANCEL)
                                   reject();
                           }))
{
    setWindowTitle(QStringLiteral("Conjuror"));
    ApplyWizardLook(*m_form);
    static_cast<QPushButton*>(GetDlgItem(IDOK))->setDefault(true);
    // The member already holds its initial 1 here, so the box opens checked.
    m_form->UpdateData(false);
}

QWidget* CWizardWelcomeDialog::GetDlgItem(int id) const
{
    return m_form->GetDlgItem(id);
}

void CWizardWelcomeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_SHOW_AT_STARTUP, m_showAtStartup);
}

void CWizardWelcomeDialog::accept()
{
    // Read before the base call, because QDialog::accept emits its signals and ends exec; whoever
    // reacts to them finds the member up to date.
    m_form->UpdateData(true);
    QDialog::accept();
}

void CWizardWelcomeDialog::reject()
{
    // Escape ends here too, so the check box counts even when the box is dismissed from the
    // keyboard.
    m_form->UpdateData(true);
    QDialog::reject();
}
