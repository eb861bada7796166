// CDelphiCollector: the work of Tools > Collect Delphi Files once its sheet has closed with OK.
// It writes the groups of a Delphi 3 application into the script after the current record:
// a REM heading per group, one FILE: line per file found, a "Could not locate" remark for each
// file that is not, and the block that creates the BDE aliases at the end of set-up. The lines
// are gathered and go into the script as one range; archive names count the script's lines as
// they stood when the collector was made and the lines written since.
#pragma once

#include "generators/delphifiles.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CHaldenDoc;
struct AliasTables;

namespace halden {

class CollectedRows;

namespace platform {
class Registry;
}

// One flag per ActiveX pack of kActiveXPacks, in that order: the pack's files are written.
using DelphiPackFlags = std::array<bool, kActiveXPacks.size()>;

// The Delphi 3 root folder: the value RootDir of HKEY_LOCAL_MACHINE SOFTWARE\Borland\Delphi\3.0,
// read into 200 bytes. `noKey` when the key cannot be opened; empty when it has no such value,
// a longer one, or one that a quoted script value cannot hold.
std::string ReadDelphiRootDir(platform::Registry& registry, std::string_view noKey);

// The alias set-up line of alias `k`: the BDE set-up library's AddAlias called at the end of
// set-up with the alias's name, driver, path and settings; a table without entry `k` gives
// empty text there.
//   RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA",
//   para3="PARADOX", para4="PATH: C:\DATA", para5=0, para6="0009"   (one line, two leading blanks)
std::string AliasSetupLine(const AliasTables& tables, std::size_t k);

class CDelphiCollector {
public:
    // Reads the Windows system folder and counts the archive names of `doc`'s lines; `registry`
    // gives the Delphi root folder.
    CDelphiCollector(CHaldenDoc& doc, std::string exePath, platform::Registry& registry);
    ~CDelphiCollector();

    // The arrays are the sheet's and must outlive Run.
    void SetActiveXFiles(std::span<const std::string> files, const DelphiPackFlags& packs);
    void SetHelpFiles(std::span<const std::string> files) { m_helpFiles = files; }
    void SetVclFiles(std::span<const std::string> files) { m_vclFiles = files; }
    // One set-up line per alias name of `tables`; none without tables or names.
    void BuildAliasLines(const AliasTables* tables);
    const std::vector<std::string>& AliasLines() const { return m_aliasLines; }

    // Writes every group, in order, and inserts the lines (InsertRows).
    void Run();
    // Puts the lines written so far into the script after its current record as one range
    // (CHaldenDoc::InsertLines); the last becomes current.
    void InsertRows();

    // --- line writers: each writes exactly one line after those written so far
    // A file of the system folder S: FILE: "$winsysdir$\<stored name>", [nouninstall, ]
    // [register, ]From="<S><name>", or the remark REM: ***** Could not locate: <S><name> *****.
    void AddSystemFile(std::string_view name, bool registers, bool noUninstall = false);
    // AddSystemFile for each file of a table, with the table's flags.
    void AddSystemFiles(std::span<const DelphiFile> files);
    // A file anywhere: FILE: "<stored name>", From="<path>", or the Could not locate remark.
    void AddOtherFile(const std::string& path);
    // The comctl32.dll check: two REM lines, then the file when its version is 4.7 or later, or a
    // remark why not.
    void CheckComctl32();
    void AppendLine(std::string_view text);
    // The archive name of a new line for `name`: its title and the next free extension among
    // the FILE: lines of that title (the script's and those written), counted in decimal tens
    // (.000, .010 ... .990, then on through the letters), so no two lines share a name.
    std::string UniqueStoredName(std::string_view name) const;

    const std::string& SystemDir() const { return m_systemDir; }

private:
    void AddBlankAndHeading(std::string_view heading);
    void AddLine(const std::string& path, std::string_view target, std::string_view options);

    CHaldenDoc& m_doc;
    // Written, not yet inserted. Held apart so that this header, which the dialogs and their
    // moc read, stays clear of the script string's headers.
    std::unique_ptr<CollectedRows> m_rows;
    std::string m_exePath;
    std::string m_systemDir; // with its trailing backslash
    std::string m_rootDir;   // the Delphi root folder, "c:\" without the Delphi key
    std::span<const std::string> m_activeXFiles;
    std::span<const std::string> m_helpFiles;
    std::span<const std::string> m_vclFiles;
    std::vector<std::string> m_aliasLines;
    DelphiPackFlags m_packs{};
};

} // namespace halden
