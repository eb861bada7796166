// Path rules of Collect VB Files; every file test goes through the platform layer's mapping.
#include "generators/collectpaths.h"

#include "platform/filesystem.h"
#include "platform/paths.h"

namespace halden {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

} // namespace

std::string WithTrailingBackslash(std::string_view folder)
{
    std::string result(folder);
    if (!result.empty() && !isSeparator(result.back()))
        result += '\\';
    return result;
}

std::string JoinFolder(std::string_view folder, std::string_view name)
{
    while (!folder.empty() && !name.empty() && isSeparator(name.front()))
        name.remove_prefix(1);
    return WithTrailingBackslash(folder) + std::string(name);
}

bool IsAbsolutePath(std::string_view path)
{
    if (!path.empty() && isSeparator(path.front()))
        return true;
    const bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path[1] == ':';
}

std::string ResolveInFolder(std::string_view folder, std::string_view path)
{
    if (IsAbsolutePath(path))
        return std::string(path);
    std::string joined = JoinFolder(folder, path);
    if (!IsAbsolutePath(joined))
        return joined;
    return platform::fullWindowsPath(joined).value_or(joined);
}

bool FindCollectedFile(std::string& path)
{
    if (path.empty())
        return false;
    const auto status = platform::fileStatus(path);
    if (!status || status->isFolder)
        return false;
    // The current folder's path is checked as a typed one: a quote in it would end the value.
    std::string full = IsAbsolutePath(path) ? path : platform::fullWindowsPath(path).value_or(path);
    if (!FitsQuotedValue(full))
        return false;
    path = std::move(full);
    return true;
}

bool FitsQuotedValue(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

} // namespace halden
