// Step 2 of the Conjuror.
#include "generators/dialogs/mypropertypage2.h"

#include "commands/screentext.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "platform/messagebox.h"
#include "forms/generatorforms.h"

// Exchanges the message text and, before the page is left forward, has it judged by the rules of
// the screen text block it is meant for.
CMyPropertyPage2::CMyPropertyPage2() : CMyPropertyPage("Step 2", halden::IDD_WIZARD_STEP1 + 1) {}

void CMyPropertyPage2::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, halden::IDC_MESSAGE, m_message);
}

bool CMyPropertyPage2::Validate()
{
    // No message is no first screen.
    if (m_message.empty())
        return true;
    // The block is a temporary one, filled with the first screen's defaults so that only the text
    // can differ; it serves the check and is then dropped.
    halden::ScreenTextBlock block = halden::ScreenTextBlock::Defaults(halden::ScreenTextVariant::FirstScreen);
    block.text = m_message;
    const std::optional<halden::Refusal> refusal = block.Validate();
    if (!refusal)
        return true;
    AfxMessageBox(refusal->message, halden::platform::MB_ICONEXCLAMATION);
    return false;
}
