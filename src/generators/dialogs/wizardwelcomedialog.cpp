// The welcome box: the picture, the title, the welcome text and the start-up check box.
#include "generators/dialogs/wizardwelcomedialog.h"

#include "framework/dataexchange.h"
#include "generators/dialogs/wizardlook.h"

#include <QPushButton>

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr const char* kWelcome =
    "Welcome to the Installation Conjuror!\n"
    "In a hurry for an installation program? Let the Installation Conjuror guide you through the steps of creating "
    "a basic installation in only a few minutes. Once done, you can modify your installation using the "
    "Tarnwell Editor or take it as is and be done.\n\n"
    "Shall we proceed?";

constexpr ControlTemplate kControls[] = {
    {halden::IDC_WIZARD_PICTURE, ControlKind::Label, nullptr, 10, 10, 130, 250, halden::CF_DISABLED},
    {halden::IDC_WIZARD_TITLE, ControlKind::Label, "Installation Conjuror", 154, 10, 376, 34},
    {halden::IDC_STATIC, ControlKind::Label, kWelcome, 154, 52, 376, 150},
    {CWizardWelcomeDialog::IDC_SHOW_AT_STARTUP, ControlKind::Check, "Show Co&njuror at startup", 154, 212, 376, 22},
    {halden::IDOK, ControlKind::Button, "&Start", 330, 270, 96, 28},
    {2, ControlKind::Button, "S&kip", 434, 270, 96, 28},
};

} // namespace

CWizardWelcomeDialog::CWizardWelcomeDialog(QWidget* parent)
    : QDialog(parent), m_controls(kControls, this, nullptr, [this](int id) {
          if (id == halden::IDOK)
              accept();
          else if (id == 2)
              reject();
      })
{
    setWindowTitle(QStringLiteral("Conjuror"));
    setFixedSize(540, 308);
    halden::ApplyWizardLook(m_controls);
    static_cast<QPushButton*>(GetDlgItem(halden::IDOK))->setDefault(true);
    UpdateData(false);
}

bool CWizardWelcomeDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(&m_controls, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

void CWizardWelcomeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_SHOW_AT_STARTUP, m_showAtStartup);
}

void CWizardWelcomeDialog::accept()
{
    UpdateData(true);
    QDialog::accept();
}

void CWizardWelcomeDialog::reject()
{
    UpdateData(true);
    QDialog::reject();
}
