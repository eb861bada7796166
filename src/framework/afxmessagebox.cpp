// Message boxes captioned with the application's title.
#include "framework/afxmessagebox.h"

#include "strings/stringtable.h"

std::string AfxGetAppTitle()
{
    return std::string(halden::ProgramTitle());
}

int AfxMessageBox(std::string_view text, unsigned flags)
{
    using namespace halden::platform;
    // These are the four icon bits: MB_OK (0) has none set and gains the exclamation icon, while
    // MB_ICONERROR (0x10) is kept.
    constexpr unsigned kIconMask = 0xF0;
    if ((flags & kIconMask) == 0)
        flags |= MB_ICONEXCLAMATION;
    return MessageBox(text, AfxGetAppTitle(), flags);
}
