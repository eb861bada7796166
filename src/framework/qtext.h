// The widget boundary of script text: rows are Windows-1252 bytes, widgets hold QString. Every
// byte survives the round trip; a character the code page lacks comes back as '?'.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace halden {

QString toQString(std::string_view bytes);
std::string toBytes(const QString& text);

} // namespace halden
