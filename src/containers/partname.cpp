// Split part names: one rule for the part files and for the names the script copy gives them.
#include "containers/partname.h"

#include "containers/zpkformat.h"
#include "platform/asciicase.h"
#include "platform/paths.h"

using halden::platform::upperAscii;

char PartCharacter(int k)
{
    if (k >= 1 && k <= 9)
        return static_cast<char>('0' + k);
    if (k >= 10 && k <= kMaxSplitParts)
        return static_cast<char>('a' + (k - 10));
    return 0;
}

std::string MakePartName(std::string_view path, int k)
{
    const char c = PartCharacter(k);
    if (c == 0)
        return {};
    // Only the file name's own dot starts an extension: C:\build.v2\README has none.
    const std::size_t nameStart = path.size() - halden::platform::fileNameExt(path).size();
    const std::size_t dot = path.rfind('.');
    std::string name;
    if (dot == std::string_view::npos || dot < nameStart) {
        name = std::string(path) + c;
    } else {
        const std::string ext = upperAscii(path.substr(dot));
        name = std::string(path.substr(0, dot));
        name += ext.find(".ZPK") != std::string::npos ? std::string(".00") : ext.substr(0, 3);
        name += c;
    }
    if (halden::platform::fileNameExt(name).size() > kZpkPartNameMax)
        return {};
    return name;
}

std::string SetPartDigit(std::string_view name, int k)
{
    const char c = PartCharacter(k);
    if (c == 0 || name.empty())
        return {};
    std::string out(name);
    out.back() = c;
    return out;
}
