// Step 6 of the Conjuror.
#include "generators/dialogs/mypropertypage6.h"
#include "forms/generatorforms.h"

#include <QWizard>

// Sets the caption of the wizard's Finish button each time the step is shown, then lets the base
// fill the form.
CMyPropertyPage6::CMyPropertyPage6() : CMyPropertyPage("Step 6", halden::IDD_WIZARD_STEP1 + 5) {}

void CMyPropertyPage6::OnSetActive()
{
    if (QWizard* sheet = wizard())
        sheet->setButtonText(QWizard::FinishButton, QStringLiteral("Finish"));
    CMyPropertyPage::OnSetActive();
}
