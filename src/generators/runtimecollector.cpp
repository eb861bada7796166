// The run-time collector of Collect VB Files: table rows to looked-up files, and the ordering
// of the groups.
#include "generators/runtimecollector.h"

#include "generators/collectpaths.h"
#include "generators/runtimeheadings.h"
#include "platform/asciicase.h"
#include "platform/exporttable.h"
#include "platform/paths.h"
#include "platform/registry.h"

#include <algorithm>

using namespace halden;

namespace {

// Registry values are read into a buffer of this many bytes, their NUL included.
constexpr std::size_t kRegistryValueBytes = 200;
// The two registry types that LookupRegistryPath takes as text; a "Path" value of another type
// counts as no readable path, and the bare file name is listed in its place.
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;

} // namespace

// Keeps a reference, so the registry object must outlive the collector. Nothing is read here; the
// first access comes when AddTable meets a row with a registry key.
CRuntimeCollector::CRuntimeCollector(platform::Registry& registry) : m_registry(registry) {}

// Flags add up over calls and nothing here clears them. Feed in the project's lines before an Add
// method runs, since Applies reads the flags while the table is walked; a control recorded later
// adds no files.
void CRuntimeCollector::ClassifyControl(std::string_view line)
{
    for (std::size_t i = 0; i < kKnownControls.size(); ++i) {
        if (platform::findNoCase(line, kKnownControls[i]) != std::string_view::npos) {
            // The index is zero-based, so entry 4 sets m_controlFlags[3]. Returning at once keeps
            // a line from also flagging a later entry whose name is part of the same text.
            m_controlFlags[i] = true;
            return;
        }
    }
}

// The table number is fixed in these five methods and m_appType is not consulted, so the caller
// has to pick the method that matches the application type.
void CRuntimeCollector::AddVb5Runtime() { AddTable(runtimeFilesFor(0)); }
void CRuntimeCollector::AddVb4Win32Runtime() { AddTable(runtimeFilesFor(1)); }
void CRuntimeCollector::AddVb4Win16Runtime() { AddTable(runtimeFilesFor(2)); }
void CRuntimeCollector::AddBde32Files() { AddTable(runtimeFilesFor(3)); }
void CRuntimeCollector::AddBde16Files() { AddTable(runtimeFilesFor(4)); }

// Collects and orders in one call, unlike the Visual Basic types, which need BuildGroups
// afterwards. With another m_appType no rows are added, but the ordering still runs.
void CRuntimeCollector::AddBdeRuntime()
{
    if (m_appType == 3)
        AddBde32Files();
    else if (m_appType == 4)
        AddBde16Files();
    BuildBdeGroups();
}

bool CRuntimeCollector::Applies(const ControlRange& when) const
{
    // A zero `first` has to be caught here, because the loop below would otherwise start at index
    // -1.
    if (when.first == 0)
        return true;
    // Both ends are included: {1, 22} tests flags 0 to 21, and uses(18) tests flag 17 alone.
    // `last` must not exceed the number of known controls.
    for (int n = when.first; n <= when.last; ++n)
        if (m_controlFlags[n - 1])
            return true;
    return false;
}

CRuntimeCollector::FileList& CRuntimeCollector::ListFor(RuntimeList list)
{
    switch (list) {
    case RuntimeList::DataAccess: return m_dataAccess;
    case RuntimeList::RegisteredDataAccess: return m_registeredDataAccess;
    case RuntimeList::VbReference: return m_vbReference;
    // Group1 to Group10 have the values 1 to 10, so Group5 is m_groups[5]. No enumerator is 0,
    // which keeps collected files out of the heading list.
    default: return m_groups[static_cast<std::size_t>(list)];
    }
}

void CRuntimeCollector::AddTable(std::span<const RuntimeFile> table)
{
    for (const RuntimeFile& row : table) {
        if (!Applies(row.when))
            continue;
        FileList& list = ListFor(row.list);
        // A registry key takes precedence over the row's base, which is then not looked at. Such a
        // row adds one entry to its list whatever the lookup gives, and nothing to m_notFound.
        if (!row.registryKey.empty()) {
            LookupRegistryPath(list, row.name, row.registryKey);
            continue;
        }
        switch (row.base) {
        case RuntimeBase::Search: LocateFile(list, m_notFound, row.name); break;
        // The joined path is what LocateFile gets as the name, so a miss puts that path, not the
        // row's short name, into m_notFound.
        case RuntimeBase::VbFolder: LocateFile(list, m_notFound, JoinFolder(m_vbDir, row.name)); break;
        case RuntimeBase::BdeFolder: LocateFile(list, m_notFound, JoinFolder(m_bdeDir, row.name)); break;
        }
    }
}

bool CRuntimeCollector::LocateFile(FileList& target, FileList& notFound, std::string_view name)
{
    std::string path(name);
    bool found = FindCollectedFile(path);
    // An empty name skips the folders, since the candidates would then be the folders themselves.
    if (!found && !name.empty()) {
        // Plain concatenation, which is why both folder members must end with a backslash. The
        // order decides which copy wins when a file exists in more than one folder.
        std::vector<std::string> candidates{m_systemDir + path, m_windowsDir + path};
        // The 16-bit system folder beside a 32-bit one: C:\WINDOWS\SYSTEM32\ gives C:\WINDOWS\SYSTEM\.
        if (m_systemDir.ends_with("32\\"))
            candidates.push_back(m_systemDir.substr(0, m_systemDir.size() - 3) + "\\" + path);
        for (std::string& candidate : candidates) {
            path = std::move(candidate);
            if ((found = FindCollectedFile(path)))
                break;
        }
    }
    if (found)
        target.push_back(path);
    else
        notFound.emplace_back(name);
    return found;
}

void CRuntimeCollector::LookupRegistryPath(FileList& list, std::string_view fileName, std::string_view key)
{
    // A key without a readable path, or with one that could not stand in a script line,
    // counts as missing: the file name alone, as for a key that does not open.
    std::string entry(fileName);
    platform::RegKey opened = 0;
    if (m_registry.openKey(platform::HKEY_LOCAL_MACHINE, key, opened) == platform::ERROR_SUCCESS) {
        std::uint32_t type = 0;
        std::string value;
        if (m_registry.queryValueEx(opened, "Path", &type, value, kRegistryValueBytes) == platform::ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ) && !value.empty() && FitsQuotedValue(value))
            entry = value;
        // Closed on success and failure of the query alike, but only where the open succeeded.
        m_registry.closeKey(opened);
    }
    list.push_back(entry);
}

bool CRuntimeCollector::IsSelfRegistering(std::string_view path)
{
    // Without a host path the answer is false, and the short circuit keeps the empty result from
    // being dereferenced.
    const auto host = platform::hostPathOf(path);
    return host && platform::fileExportsEntryPoint(*host, "DllRegisterServer");
}

// Compares whole entries, so the same file name in another folder stays, and repeats within `list`
// itself stay too. The two arguments must be different lists: a list checked against itself would
// lose all its entries.
void CRuntimeCollector::RemoveDuplicates(const FileList& reference, FileList& list)
{
    // Runs from the back so that an erase shifts only entries already checked. Testing before the
    // decrement lets the unsigned index stop at 0 and makes an empty list a no-op.
    for (std::size_t i = list.size(); i-- > 0;)
        if (ContainsNoCase(reference, list[i]))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

void CRuntimeCollector::CopyList(FileList& destination, const FileList& source)
{
    // Clearing first means that source and destination must not be the same list, or its entries
    // would be lost.
    destination.clear();
    destination.insert(destination.end(), source.begin(), source.end());
}

bool CRuntimeCollector::ContainsNoCase(const FileList& list, std::string_view text)
{
    return std::any_of(list.begin(), list.end(),
                       [text](const std::string& entry) { return platform::equalsNoCase(entry, text); });
}

// With groups 1, 5 and 8 filled, 1 stays, 5 moves to 2, 8 moves to 3 and 4 is returned. `p` never
// passes `k`, so a move cannot overwrite a group still to be visited. Headings are appended
// without clearing list 0, so run the ordering once per collector.
int CRuntimeCollector::CompactRuntimeGroups(int (*headingOf)(int))
{
    int p = 1;
    for (int k = 1; k <= kVbGroupCount; ++k) {
        FileList& group = m_groups[k];
        if (group.empty())
            continue;
        RemoveDuplicates(m_components, group);
        // Checked again because removing the project's own files can empty the group, which must
        // then get neither heading nor position.
        if (group.empty())
            continue;
        // The heading follows the old number `k`, not the new position: Visual Basic group 5 keeps
        // heading 10015 after moving to list 2.
        m_groups[0].emplace_back(headingText(headingOf(k)));
        // A group already in place must be left alone: copying it onto itself and clearing it
        // would lose its files.
        if (k != p) {
            CopyList(m_groups[p], group);
            group.clear();
        }
        ++p;
    }
    return p;
}

int CRuntimeCollector::PlaceList(int p, int heading, const FileList& list)
{
    // One heading goes in for each position filled, so when list 0 starts empty, its entry p - 1
    // is the heading of list p.
    m_groups[0].emplace_back(headingText(heading));
    // Lists 1 to 10 can be filled; at() throws std::out_of_range for a position beyond them.
    CopyList(m_groups.at(p), list);
    return p + 1;
}

// Call it once, after the project's lists and the run-time files are complete, because the lists
// are copied into the groups and later additions would not show there.
void CRuntimeCollector::BuildGroups()
{
    m_componentsGroup = 0;
    m_registeredGroup = 0;
    // Must come before the emptiness test below, so that a data access list made up of project
    // files gets no heading. The registered, Visual Basic folder and application lists are not
    // filtered.
    RemoveDuplicates(m_components, m_dataAccess);
    int p = CompactRuntimeGroups(vbGroupHeading);
    if (!m_dataAccess.empty())
        p = PlaceList(p, kDataAccessHeading, m_dataAccess);
    if (!m_components.empty()) {
        m_componentsGroup = p;
        p = PlaceList(p, kComponentsHeading, m_components);
    }
    // The first position after the runtime, data access and components groups. With three runtime
    // groups and both lists present, data access is 4, components 5 and this 6, which is also
    // where a registered group would go.
    m_systemBoundary = p;
    if (!m_registeredDataAccess.empty()) {
        m_registeredGroup = p;
        p = PlaceList(p, kRegisteredDataAccessHeading, m_registeredDataAccess);
    }
    if (!m_vbReference.empty())
        p = PlaceList(p, kVbReferenceHeading, m_vbReference);
    if (!m_appFiles.empty())
        PlaceList(p, kAppFilesHeading, m_appFiles);
}

// Runs the compaction alone: project components are still removed from the groups, but the special
// lists are not appended and the three output positions stay as they were.
void CRuntimeCollector::BuildBdeGroups() { CompactRuntimeGroups(bdeGroupHeading); }
