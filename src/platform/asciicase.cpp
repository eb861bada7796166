// ASCII-only case folding and case-blind search.
#include "platform/asciicase.h"

namespace halden::platform {

std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toUpperAscii(c);
    return out;
}

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toLowerAscii(c);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toUpperAscii(a[i]) != toUpperAscii(b[i]))
            return false;
    return true;
}

std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from)
{
    if (from > hay.size() || needle.size() > hay.size() - from)
        return std::string_view::npos;
    if (needle.empty())
        return from;
    // Only where the first character matches is the rest compared: a script line is searched
    // for several words each time it is read.
    const char first = toUpperAscii(needle.front());
    const std::string_view rest = needle.substr(1);
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (toUpperAscii(hay[i]) == first && equalsNoCase(hay.substr(i + 1, rest.size()), rest))
            return i;
    return std::string_view::npos;
}

} // namespace halden::platform
