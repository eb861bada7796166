// Code page conversion at the widget boundary, through the program's own Windows-1252 table.
#include "framework/qtext.h"

#include "platform/codepage.h"

namespace halden {

QString toQString(std::string_view bytes)
{
    const std::u16string text = platform::decodeCp1252(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toBytes(const QString& text)
{
    return platform::encodeCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                      static_cast<std::size_t>(text.size())));
}

} // namespace halden
