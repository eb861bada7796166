// Archive names of FILE rows, counted once per script and kept as rows are added.
#include "script/archivenames.h"

#include "platform/asciicase.h"

#include <optional>

namespace halden {

ArchiveNames::ArchiveNames(std::span<const std::string> rows)
{
    for (const std::string& row : rows)
        Add(row);
}

void ArchiveNames::Add(std::string_view row)
{
    const std::string upper = platform::upperAscii(TrimLeftWhiteSpace(row));
    if (!upper.starts_with("FILE") || upper.find("SOURCE=") != std::string::npos)
        return;
    std::string arg;
    if (!CScriptString(upper).GetArg(0, arg))
        return;
    const CScriptString nameExt = GetFileNameExt(arg);
    m_taken[nameExt.GetFileName()].insert(nameExt.GetFileExt());
}

CScriptString ArchiveNames::Next(const CScriptString& path, ArchiveCount count) const
{
    const CScriptString base = path.GetFileName();
    const auto found = m_taken.find(platform::upperAscii(base));
    const std::string ext = found == m_taken.end()
                                ? NextFreeArchiveExt(std::nullopt, {}, count)
                                : NextFreeArchiveExt(*found->second.rbegin(), found->second, count);
    return ext.empty() ? CScriptString() : CScriptString(base + ext);
}

} // namespace halden
