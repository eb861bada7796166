// Message boxes captioned with the application's title.
#include "framework/afxmessagebox.h"

#include "res/stringtable.h"

std::string AfxGetAppTitle()
{
    const std::string_view templateText = halden::LoadString(IDR_MAINFRAME);
    return std::string(templateText.substr(0, templateText.find('\n')));
}

int AfxMessageBox(std::string_view text, unsigned flags)
{
    using namespace halden::platform;
    constexpr unsigned kIconMask = 0xF0;
    if ((flags & kIconMask) == 0)
        flags |= MB_ICONEXCLAMATION;
    return MessageBox(text, AfxGetAppTitle(), flags);
}
