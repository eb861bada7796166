// The lines of Collect Delphi Files, group by group, and the alias set-up lines.
#include "generators/delphicollector.h"

#include "generators/aliastables.h"
#include "generators/collectedrows.h"
#include "generators/collectpaths.h"
#include "platform/asciicase.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/versioninfo.h"
#include "script/scriptstring.h"

#include <algorithm>

namespace halden {

namespace {

constexpr std::string_view kDelphiKey = R"(SOFTWARE\Borland\Delphi\3.0)";
// Registry values are read into a buffer of this many bytes, their NUL included.
constexpr std::size_t kRegistryValueBytes = 200;
constexpr std::string_view kSystemTarget = "$winsysdir$\\";
constexpr std::string_view kComctl32 = "comctl32.dll";
// comctl32.dll 4.70 (100 x major + minor) brought the flat tool bars and TCoolBar.
constexpr std::uint32_t kLowestComctl32 = 470;

// The remark stays one row: a line break in the path shows as a blank.
std::string couldNotLocate(std::string_view path)
{
    std::string remark = "REM: ***** Could not locate: " + std::string(path) + " *****";
    std::replace_if(remark.begin(), remark.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return remark;
}

// The entry `k` of a table, empty past its end.
const std::string& entry(const std::vector<std::string>& table, std::size_t k)
{
    // Static because the function returns a reference, which must outlive the call. A column
    // shorter than the names thus reads as empty text instead of running past its end.
    static const std::string kNone;
    return k < table.size() ? table[k] : kNone;
}

} // namespace

std::string ReadDelphiRootDir(platform::Registry& registry, std::string_view noKey)
{
    platform::RegKey key = 0;
    // The fallback covers a missing key only. A key whose value can't be read, or can't stand in
    // quotes, gives "", and a help file joined to that is then named without a folder.
    if (registry.openKey(platform::HKEY_LOCAL_MACHINE, kDelphiKey, key) != platform::ERROR_SUCCESS)
        return std::string(noKey);
    std::string value;
    std::uint32_t type = 0;
    const long read = registry.queryValueEx(key, "RootDir", &type, value, kRegistryValueBytes);
    registry.closeKey(key);
    if (read != platform::ERROR_SUCCESS || !FitsQuotedValue(value))
        return {};
    return value;
}

std::string AliasSetupLine(const AliasTables& tables, std::size_t k)
{
    // Path and settings share one parameter: path C:\Data with settings A:B gives "PATH: C:\Data;
    // A:B", and without settings there is no trailing semicolon. The two leading blanks of the
    // line indent it inside the IF block that Run writes around it.
    std::string para4 = "PATH: " + entry(tables.paths, k);
    if (const std::string& settings = entry(tables.parameters, k); !settings.empty())
        para4 += "; " + settings;
    return "  RUNATEXIT: " + DoubleQuoted(std::string(kSystemTarget) + "idapinst.dll")
           + ", func=" + DoubleQuoted("AddAlias") + ", para=" + DoubleQuoted("$BDECFG$")
           + ", para2=" + DoubleQuoted(entry(tables.names, k)) + ", para3=" + DoubleQuoted(entry(tables.drivers, k))
           + ", para4=" + DoubleQuoted(para4) + ", para5=" + (entry(tables.flags, k) == kAliasFlagBoth ? "1" : "0")
           + ", para6=" + DoubleQuoted("0009");
}

// The archive names of the script are counted here, when the collector is made, so rows that
// others put into the document later are not considered when names are chosen.
CDelphiCollector::CDelphiCollector(CHaldenDoc& doc, std::string exePath, platform::Registry& registry)
    : m_doc(doc), m_rows(std::make_unique<CollectedRows>(doc)), m_exePath(std::move(exePath)),
      m_systemDir(WithTrailingBackslash(platform::systemFolder())),
      m_rootDir(ReadDelphiRootDir(registry, "c:\\"))
{
}

// Defined here, where CollectedRows is a complete type, as deleting it through the unique_ptr
// requires.
CDelphiCollector::~CDelphiCollector() = default;

void CDelphiCollector::SetActiveXFiles(std::span<const std::string> files, const DelphiPackFlags& packs)
{
    m_activeXFiles = files;
    m_packs = packs;
}

void CDelphiCollector::BuildAliasLines(const AliasTables* tables)
{
    // Cleared first, so a second call replaces the earlier lines instead of adding to them. A null
    // pointer leaves none, and Run then omits the whole alias group. The names column sets how
    // many lines there are.
    m_aliasLines.clear();
    if (!tables)
        return;
    for (std::size_t k = 0; k < tables->names.size(); ++k)
        m_aliasLines.push_back(AliasSetupLine(*tables, k));
}

void CDelphiCollector::AppendLine(std::string_view text)
{
    m_rows->Add(std::string(text));
}

std::string CDelphiCollector::UniqueStoredName(std::string_view name) const
{
    // Asking does not reserve the name: it counts as taken when the row that carries it is
    // appended, so append that row before asking for the next one.
    return m_rows->ArchiveName(CScriptString(std::string(name)), ArchiveCount::DecimalFirst);
}

void CDelphiCollector::InsertRows()
{
    m_rows->InsertInto(m_doc);
}

void CDelphiCollector::AddLine(const std::string& path, std::string_view target, std::string_view options)
{
    // The search works on a copy, which may become a full path; the remark for a missing file
    // shows the path as it was asked for. A missing file leaves a REM row in the script and the
    // run goes on.
    std::string found = path;
    if (!FindCollectedFile(found)) {
        AppendLine(couldNotLocate(path));
        return;
    }
    // The options come before From= and must bring their own trailing comma and blank, as in
    // "nouninstall, register, ".
    AppendLine("FILE: " + DoubleQuoted(std::string(target) + UniqueStoredName(GetFileNameExt(found))) + ", "
               + std::string(options) + "From=" + DoubleQuoted(found));
}

void CDelphiCollector::AddSystemFile(std::string_view name, bool registers, bool noUninstall)
{
    std::string options;
    if (noUninstall)
        options += "nouninstall, ";
    if (registers)
        options += "register, ";
    AddLine(m_systemDir + std::string(name), kSystemTarget, options);
}

void CDelphiCollector::AddSystemFiles(std::span<const DelphiFile> files)
{
    for (const DelphiFile& file : files)
        AddSystemFile(file.name, file.registers, file.noUninstall);
}

void CDelphiCollector::AddOtherFile(const std::string& path)
{
    // With an empty target the archive name stands alone, and no options are written.
    AddLine(path, {}, {});
}

void CDelphiCollector::AddBlankAndHeading(std::string_view heading)
{
    AppendLine("");
    AppendLine(heading);
}

void CDelphiCollector::CheckComctl32()
{
    AddBlankAndHeading("REM: Delphi flat tool bars and TCoolBar require");
    AppendLine("REM: version 4.7 or later of comctl32.dll");
    std::string path = m_systemDir + std::string(kComctl32);
    if (!FindCollectedFile(path)) {
        AppendLine(couldNotLocate(path));
        return;
    }
    platform::FixedFileInfo info;
    const std::optional<std::string> host = platform::hostPathOf(path);
    // The version reader takes a host path, so the Windows path is translated first; the left test
    // keeps an untranslatable path from being dereferenced.
    if (!host || platform::readFixedFileInfoOfFile(*host, info) != platform::VersionStatus::Found) {
        AppendLine("REM: ***** " + path + ": Unable to obtain version information; require >= 4.7 *****");
        return;
    }
    // The major number sits in the high 16 bits and the minor in the low 16: 0x00040046 is 4 and
    // 70, which makes 470 and passes, while 4.0 makes 400 and gets the remark.
    const std::uint32_t major = info.fileVersionMS >> 16;
    const std::uint32_t minor = info.fileVersionMS & 0xFFFF;
    if (100 * major + minor < kLowestComctl32) {
        AppendLine("REM: ***** comctl32.dll version less than 4.7 *****");
        return;
    }
    AppendLine("FILE: " + DoubleQuoted(std::string(kSystemTarget) + UniqueStoredName(kComctl32))
               + ", From=" + DoubleQuoted(path));
}

void CDelphiCollector::Run()
{
    // The run-time packages; the first group starts without a blank line.
    for (const DelphiFileGroup& group : kDelphiPackageGroups) {
        // The first group is recognised by its address, so the loop must go by reference; a copy
        // would never match.
        if (&group == &kDelphiPackageGroups.front())
            AppendLine(group.heading);
        else
            AddBlankAndHeading(group.heading);
        AddSystemFiles(group.files);
    }
    CheckComctl32();

    AddBlankAndHeading("REM: The following is your Delphi application file:");
    AddOtherFile(m_exePath);
    if (!m_helpFiles.empty()) {
        AddBlankAndHeading("REM: The following is your Delphi application help files:");
        for (const std::string& help : m_helpFiles)
            AddOtherFile(help);
    }

    for (std::size_t pack = 0; pack < kActiveXPacks.size(); ++pack) {
        // Flags and packs are matched by position, so both must keep the same order.
        if (!m_packs[pack])
            continue;
        const DelphiFileGroup& group = kActiveXPacks[pack];
        AddBlankAndHeading(group.heading);
        AddSystemFiles(group.files);
        if (!group.helpFile.empty())
            AddOtherFile(JoinFolder(m_rootDir, group.helpFile));
    }

    if (!m_activeXFiles.empty()) {
        AddBlankAndHeading("REM: The following are user-selected ActiveX files:");
        for (const std::string& path : m_activeXFiles) {
            const CScriptString file(path);
            // Both folders need the same ending for this to match; m_systemDir carries a
            // backslash. A file from the system folder goes back to $winsysdir$, registered if it
            // is an .ocx, while one from elsewhere gets neither target nor register option, even
            // an .ocx.
            if (platform::equalsNoCase(file.GetFileDir(), m_systemDir))
                AddSystemFile(GetFileNameExt(path), platform::equalsNoCase(file.GetFileExt(), ".ocx"));
            else
                AddOtherFile(path);
        }
    }

    if (!m_vclFiles.empty()) {
        AddBlankAndHeading("REM: Borland Visual Component Library files:");
        // These are bare names, sought in the system folder and always marked for registering.
        for (const std::string& name : m_vclFiles)
            AddSystemFile(name, true);
    }

    if (!m_aliasLines.empty()) {
        AddBlankAndHeading(kAliasSetupGroup.heading);
        AddSystemFiles(kAliasSetupGroup.files);
        // This line names $BDECFG$, which every alias line passes on as its para, so it has to
        // come before them.
        AppendLine(R"(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\SOFTWARE\Borland\Database Engine\", "CONFIGFILE01", )"
                   R"("$BDECFG$"))");
        for (const std::string& line : m_aliasLines)
            AppendLine(line);
        AppendLine("ELSE");
        AppendLine("ENDIF");
    }
    // Until here the rows are only held; the document receives them all as one range.
    InsertRows();
}

} // namespace halden
