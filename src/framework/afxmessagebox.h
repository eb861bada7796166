// The program's own message box: the application's title as caption, and the exclamation icon
// when the caller names none; shown through the platform's message-box sink.
#pragma once

#include "platform/messagebox.h"

#include <string>
#include <string_view>

// The application's title, "Tarnwell": the first part of the document template's string.
std::string AfxGetAppTitle();

int AfxMessageBox(std::string_view text, unsigned flags = halden::platform::MB_OK);
