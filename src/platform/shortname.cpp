// Deterministic 8.3 names over the sorted entries of a folder; see shortname.h.
#include "platform/shortname.h"

#include "platform/asciicase.h"
#include "platform/hostfile.h"
#include "platform/hostsettings.h"
#include "platform/paths.h"
#include "platform/restrictwarning.h"

#include <set>

namespace halden::platform {

namespace {

// Gives the entries of a folder 8.3 names and builds short paths out of them. shortNamesOf keeps
// the names that already fit and numbers the others; listFolderShortNames applies it to one
// folder, getShortPath to each folder along a path. The number an entry gets depends on the names
// around it and their order, so both callers must pass the complete folder as readHostFolder
// returns it, or the two would disagree about the same file.
bool isShortNameChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Unusable characters are dropped before the limit counts, so "my file" with a limit of 6 gives
// MYFILE.
std::string validUpper(std::string_view text, std::size_t limit)
{
    std::string out;
    for (char c : text)
        if (out.size() < limit && isShortNameChar(c))
            out.push_back(toUpperAscii(c));
    return out;
}

} // namespace

bool isValidShortName(std::string_view name)
{
    // Split at the first dot, so a second one falls into the extension and is refused there:
    // "a.b.c" is not valid, nor are ".rc" with its empty base and "name." with its empty
    // extension.
    std::size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3 || (dot != std::string_view::npos && ext.empty()))
        return false;
    for (char c : base)
        if (!isShortNameChar(c))
            return false;
    for (char c : ext)
        if (!isShortNameChar(c))
            return false;
    return true;
}

HALDEN_STRING_RESTRICT_BEGIN
std::vector<std::string> shortNamesOf(const std::vector<std::string>& sortedNames)
{
    // Names that already fit are reserved before any number is given out, so a made-up name cannot
    // collide with a real one further down the list.
    std::set<std::string> taken;
    for (const std::string& name : sortedNames)
        if (isValidShortName(name))
            taken.insert(upperAscii(name));
    std::vector<std::string> shortNames;
    shortNames.reserve(sortedNames.size());
    for (const std::string& name : sortedNames) {
        if (isValidShortName(name)) {
            // Kept in its own case, while generated names are upper case.
            shortNames.push_back(name);
            continue;
        }
        std::string_view rest = name;
        // Without this ".gitignore" would have an empty base and a long extension; now it becomes
        // GITIGN~1.
        while (!rest.empty() && rest.front() == '.')
            rest.remove_prefix(1);
        // Here the last dot counts: "archive.tar.gz" gives ARCHIV and GZ, so ARCHIV~1.GZ.
        std::size_t dot = rest.rfind('.');
        std::string base = validUpper(rest.substr(0, dot), 6);
        std::string ext = dot == std::string_view::npos ? std::string() : validUpper(rest.substr(dot + 1), 3);
        for (unsigned n = 1;; ++n) {
            std::string tail = "~" + std::to_string(n);
            // Base and tail share eight characters, so the base shrinks as the number grows:
            // ARCHIV~9, then ARCHI~10.
            std::string candidate = base.substr(0, std::min<std::size_t>(base.size(), 8 - tail.size())) + tail;
            if (!ext.empty())
                candidate += "." + ext;
            // insert both tests and reserves the name; when it is taken, the next number is tried.
            if (taken.insert(candidate).second) {
                shortNames.push_back(candidate);
                break;
            }
        }
    }
    return shortNames;
}
HALDEN_STRING_RESTRICT_END

std::optional<std::vector<ShortNamedEntry>> listFolderShortNames(std::string_view windowsFolder,
                                                                 std::vector<HostEntry>* unnamed)
{
    const auto host = hostPathOf(windowsFolder);
    auto entries = host ? readHostFolder(*host, unnamed) : std::nullopt;
    if (!entries)
        return std::nullopt;
    std::vector<std::string> names;
    names.reserve(entries->size());
    for (const HostEntry& entry : *entries)
        names.push_back(entry.windowsName);
    // Named before entries of kind Other are left out, so those still use up numbers, as they do
    // in getShortPath. The three lists share one index.
    const std::vector<std::string> shortNames = shortNamesOf(names);
    std::vector<ShortNamedEntry> listed;
    for (std::size_t i = 0; i < entries->size(); ++i)
        if ((*entries)[i].kind != EntryKind::Other)
            listed.push_back({std::move(names[i]), shortNames[i], (*entries)[i].kind});
    return listed;
}

std::optional<std::string> getShortPath(std::string_view windowsPath)
{
    auto full = fullWindowsPath(windowsPath);
    if (!full || !hostPathOf(*full))
        return std::nullopt;
    auto host = hostSettings().drives().root((*full)[0]);
    // The drive and its colon; the rest starts at 3, after the backslash.
    std::string shortPath = full->substr(0, 2);
    std::string_view rest = std::string_view(*full).substr(3);
    while (!rest.empty()) {
        std::size_t slash = rest.find('\\');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        auto entries = readHostFolder(*host);
        const HostEntry* entry = entries ? findHostEntry(*entries, part) : nullptr;
        if (!entry)
            return std::nullopt;
        std::vector<std::string> names;
        for (const HostEntry& each : *entries)
            names.push_back(each.windowsName);
        // The entry's offset in the folder is also its index in the short names, as both follow
        // the same order.
        shortPath += "\\" + shortNamesOf(names)[static_cast<std::size_t>(entry - entries->data())];
        // Goes down by the host's own spelling, which may differ from the name in the Windows
        // path.
        host = joinHostPath(*host, entry->hostName);
    }
    // With no parts after the drive only "C:" is left, and the root needs its backslash: "C:\".
    return shortPath.size() == 2 ? shortPath + "\\" : shortPath;
}

} // namespace halden::platform
