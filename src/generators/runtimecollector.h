// CRuntimeCollector: the files a Visual Basic or BDE application needs on the end user's
// machine. The project reader fills the project's lists, one Add method adds the run-time
// files of the application type, the ordering groups them under their REM headings, and the
// writer puts the groups into the script. Lives for one run of Collect VB Files.
#pragma once

#include "generators/knowncontrols.h"
#include "generators/runtimefile.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halden::platform {
class Registry;
}

class CRuntimeCollector {
public:
    using FileList = std::vector<std::string>;

    // The collector reads the data access files' places from `registry` (not owned).
    explicit CRuntimeCollector(halden::platform::Registry& registry);
    virtual ~CRuntimeCollector() = default;

    // --- set by the command before anything is collected
    int m_appType = 0;        // 0-4: VB5, VB4 Win32, VB4 Win16, BDE Win32, BDE Win16
    std::string m_vbDir;      // the application directory: base of the Visual Basic folder's files
    std::string m_bdeDir;     // the same directory: base of the BDE files, target of BDE lines
    std::string m_systemDir;  // the system folder, ending with a backslash
    std::string m_windowsDir; // the Windows folder, ending with a backslash

    // --- the lists; every entry is a full path as found (m_notFound: the name looked for)
    std::array<bool, halden::kKnownControls.size()> m_controlFlags{}; // entry n is m_controlFlags[n - 1]
    // List 0: the headings in output order; list n (1-10): the group written under heading n.
    std::array<FileList, 11> m_groups;
    FileList m_components;           // the project's object and reference files
    FileList m_dataAccess;           // data access system files
    FileList m_registeredDataAccess; // data access files placed by the registry
    FileList m_vbReference;          // files of the Visual Basic folder
    FileList m_appFiles;             // the application's own files
    FileList m_notFound;             // what was found nowhere; never written

    // Output positions set by the ordering; 0 means absent.
    int m_componentsGroup = 0;
    int m_registeredGroup = 0;
    int m_systemBoundary = 0; // groups up to here install into the system folder

    // Records the first known control whose name the project line contains, without regard
    // to case (entry order settles overlaps: DBGRID32.OCX is entry 4, not 6).
    void ClassifyControl(std::string_view line);

    void AddVb5Runtime();
    void AddVb4Win32Runtime();
    void AddVb4Win16Runtime();
    // Type 3 or 4: the BDE files of the type, ordered under the BDE headings.
    void AddBdeRuntime();

    // Orders the Visual Basic groups: removes from the data access list and the runtime
    // groups what the project brings, compacts the runtime groups, appends the special lists
    // and sets the headings and the three positions.
    void BuildGroups();

    // Looks `name` up as given (a bare name in the current folder), then in the system and
    // the Windows folder, then in the 16-bit system folder beside a 32-bit one (SYSTEM beside
    // SYSTEM32). Appends the path found to `target` and returns true, or appends `name` to
    // `notFound` and returns false. A folder is never found.
    bool LocateFile(FileList& target, FileList& notFound, std::string_view name);

    // Appends the value "Path" of HKEY_LOCAL_MACHINE\`key` (the file's full path) to `list`;
    // the file name alone when the key is missing or has no readable path.
    void LookupRegistryPath(FileList& list, std::string_view fileName, std::string_view key);

    // True when the file exists and exports "DllRegisterServer"; read from the file, never
    // loaded.
    static bool IsSelfRegistering(std::string_view path);

    // Removes from `list` every entry that equals one of `reference` without regard to case.
    static void RemoveDuplicates(const FileList& reference, FileList& list);
    // `destination` becomes a copy of `source`.
    static void CopyList(FileList& destination, const FileList& source);
    static bool ContainsNoCase(const FileList& list, std::string_view text);

private:
    void AddBde32Files();
    void AddBde16Files();
    void BuildBdeGroups();
    // Adds the rows of a run-time table whose condition the project meets.
    void AddTable(std::span<const halden::RuntimeFile> table);
    bool Applies(const halden::ControlRange& when) const;
    FileList& ListFor(halden::RuntimeList list);
    // Step 2 of the ordering: the non-empty runtime groups, cleaned of the project's files,
    // moved to the front under heading `headingOf(k)`; returns the next free position.
    int CompactRuntimeGroups(int (*headingOf)(int));
    // Appends `list` at position `p` under heading `heading`; returns the next position.
    int PlaceList(int p, int heading, const FileList& list);

    halden::platform::Registry& m_registry;
};
