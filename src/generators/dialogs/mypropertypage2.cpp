// Step 2 of the Conjuror.
#include "generators/dialogs/mypropertypage2.h"

#include "framework/dataexchange.h"

#include <QPlainTextEdit>

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr const char* kText =
    "At the start of the installation, the end-user will see a message from you. You might want to thank the "
    "end-user for purchasing your software, remind them to send in their registration card, or provide "
    "them with some added information about the software or about the installation. Try to fit your message in the "
    "box provided - you can make a larger message later using the editor, if needed.\n"
    "Please type your introductory message to the end-user in the box provided.";

constexpr ControlTemplate kControls[] = {
    CMyPropertyPage::Picture(),
    CMyPropertyPage::Title("A Message for Your User"),
    CMyPropertyPage::Text(kText, 122),
    {halden::IDC_STATIC, ControlKind::Label, "Me&ssage:", 154, 178, 396, 18},
    {CMyPropertyPage2::IDC_MESSAGE, ControlKind::MultiEdit, nullptr, 154, 198, 396, 122},
};

} // namespace

CMyPropertyPage2::CMyPropertyPage2() : CMyPropertyPage("Step 2", kControls)
{
    // Enter starts a new line here, Tab moves on.
    auto* edit = static_cast<QPlainTextEdit*>(GetDlgItem(IDC_MESSAGE));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CMyPropertyPage2::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MESSAGE, m_message);
}
