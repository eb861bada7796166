// Step 6 of the Conjuror.
#include "generators/dialogs/mypropertypage6.h"

#include <QWizard>

namespace {

constexpr const char* kText =
    "Isn't it great to have the help of the Installation Conjuror? Your installation is now complete. Click on the "
    "\"Finish\" button and the Installation Conjuror will go to work and create your installation "
    "script and put it in the editor for you. To run your installation from the editor you must do the "
    "following:\n"
    "1) Click Build button on the toolbar\n"
    "2) Click Run button on the toolbar\n"
    "Your Installation will be created in the directory that you specified in the Build dialog box. You "
    "installation will be in a subdirectory called \"onefile\" or \"disks\".";

constexpr halden::ControlTemplate kControls[] = {
    CMyPropertyPage::Picture(),
    CMyPropertyPage::Title("Congratulations!"),
    CMyPropertyPage::Text(kText, 270),
};

} // namespace

CMyPropertyPage6::CMyPropertyPage6() : CMyPropertyPage("Step 6", kControls) {}

void CMyPropertyPage6::OnSetActive()
{
    if (QWizard* sheet = wizard())
        sheet->setButtonText(QWizard::FinishButton, QStringLiteral("Finish"));
    CMyPropertyPage::OnSetActive();
}
