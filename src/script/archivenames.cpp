// Archive names of FILE rows, counted once per script and kept as rows are added.
#include "script/archivenames.h"

#include "platform/asciicase.h"

namespace halden {

namespace {

// The row has the option source= outside its quoted values (`upper` is in upper case).
bool namesSourceOption(std::string_view upper)
{
    for (std::size_t at = upper.find("SOURCE="); at != std::string_view::npos; at = upper.find("SOURCE=", at + 1))
        if (!CScriptString(std::string(upper.substr(0, at))).IsInsideQuotes())
            return true;
    return false;
}

// The base name of an archive name made from `path`, as the build reads it back from the row:
// a name such as b:c.exe counts from after its colon.
CScriptString archiveBase(const CScriptString& path)
{
    return CScriptString(GetFileNameExt(path)).GetFileName();
}

} // namespace

ArchiveNames::ArchiveNames(std::span<const std::string> rows)
{
    for (const std::string& row : rows)
        Add(row);
}

void ArchiveNames::Add(std::string_view row)
{
    const std::string upper = platform::upperAscii(TrimLeftWhiteSpace(row));
    if (!upper.starts_with("FILE") || namesSourceOption(upper))
        return;
    std::string arg;
    if (!CScriptString(upper).GetArg(0, arg))
        return;
    const CScriptString nameExt = GetFileNameExt(arg);
    Take(nameExt.GetFileName(), nameExt.GetFileExt());
}

bool ArchiveNames::Take(const std::string& base, const std::string& ext, bool counts)
{
    Extensions& extensions = m_taken[base];
    if (counts && (!extensions.greatest || ext > *extensions.greatest))
        extensions.greatest = ext;
    return extensions.taken.insert(ext).second;
}

std::string ArchiveNames::NextExt(const std::string& base, ArchiveCount count) const
{
    const auto found = m_taken.find(base);
    return found == m_taken.end() ? NextFreeArchiveExt(std::nullopt, {}, count)
                                  : NextFreeArchiveExt(found->second.greatest, found->second.taken, count);
}

CScriptString ArchiveNames::Next(const CScriptString& path, ArchiveCount count) const
{
    const CScriptString base = archiveBase(path);
    const std::string ext = NextExt(platform::upperAscii(base), count);
    return ext.empty() ? CScriptString() : CScriptString(base + ext);
}

std::string ArchiveNames::TakeNext(const std::string& base)
{
    const std::string ext = NextExt(base, ArchiveCount::Alphanumeric);
    if (!ext.empty())
        Take(base, ext);
    return ext;
}

std::string AllArchiveNamesTaken(std::string_view base, std::string_view lastExt)
{
    const std::string name(base);
    return "All archive names of " + name + " are taken (" + name + ".000 to " + name + std::string(lastExt) +
           "). Please give the file another name.";
}

} // namespace halden
