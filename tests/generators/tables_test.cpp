// The constant tables of the script generators against the lists they were taken from: counts,
// the order of the files within each list (the order the lines are written in), conditions and
// registry keys, and the properties a name needs to stand inside a quoted script value.
#include "generators/aliastables.h"
#include "generators/bde16files.h"
#include "generators/bde32files.h"
#include "generators/delphifiles.h"
#include "generators/knowncontrols.h"
#include "generators/runtimeheadings.h"
#include "generators/runtimefile.h"
#include "generators/vb4win16runtime.h"
#include "generators/vb4win32runtime.h"
#include "generators/vb5runtime.h"
#include "generators/vclfiles.h"
#include "platform/asciicase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace halden;

namespace {

// Ties a label to a table so that a failure can name it. The span lets tables of different lengths
// share one array; it owns nothing and relies on the tables outliving it.
struct NamedTable {
    const char* label;
    std::span<const RuntimeFile> rows;
};

// EveryRowIsUsable walks this array, so a new runtime table has to be added here to have its rows
// checked.
const NamedTable kRuntimeTables[] = {
    {"VB5", kVb5Runtime},     {"VB4 Win32", kVb4Win32Runtime}, {"VB4 Win16", kVb4Win16Runtime},
    {"BDE Win32", kBde32Files}, {"BDE Win16", kBde16Files},
};

// Picks the rows of one list and keeps their table order, which is why comparing the result with a
// literal list tests the order too. A list without rows gives an empty vector, as the cases with
// count 0 expect.
std::vector<std::string> filesOf(std::span<const RuntimeFile> table, RuntimeList list)
{
    std::vector<std::string> names;
    for (const RuntimeFile& row : table)
        if (row.list == list)
            names.emplace_back(row.name);
    return names;
}

// Finds a row by its exact spelling, case included, and returns a pointer into the table itself.
// The first match is enough, because EveryRowIsUsable allows no name twice in a table. A missing
// name gives nullptr, so callers assert before they read the row.
const RuntimeFile* findRow(std::span<const RuntimeFile> table, std::string_view name)
{
    for (const RuntimeFile& row : table)
        if (row.name == name)
            return &row;
    return nullptr;
}

// A name becomes a quoted From= value or part of one: it must not be empty, end the quotes or
// break the line.
void expectScriptSafe(std::string_view text, const std::string& where)
{
    // Needs its own check: an empty text holds no forbidden character and would pass the search
    // below.
    EXPECT_FALSE(text.empty()) << where;
    EXPECT_EQ(text.find_first_of("\"\r\n"), std::string_view::npos) << where << ": " << text;
}

} // namespace

// The totals alone would miss a row that moved from one list to another, so each list is counted
// as well. The list counts add up to the totals: for VB5 2 + 23 + 3 + 2 + 13 + 18 + 1 + 12 = 74.
// Adding a row therefore means changing two numbers here.
TEST(RuntimeTables, CountPerTableAndList)
{
    EXPECT_EQ(kVb5Runtime.size(), 74u);
    EXPECT_EQ(kVb4Win32Runtime.size(), 59u);
    EXPECT_EQ(kVb4Win16Runtime.size(), 55u);
    EXPECT_EQ(kBde32Files.size(), 20u);
    EXPECT_EQ(kBde16Files.size(), 13u);

    using L = RuntimeList;
    const struct {
        std::span<const RuntimeFile> table;
        RuntimeList list;
        // A count of 0 is a rule too: the VB4 Win32 table has no reference files and the VB4 Win16
        // table no data access files.
        std::size_t count;
    } cases[] = {
        {kVb5Runtime, L::Group1, 2},           {kVb5Runtime, L::Group5, 23},
        {kVb5Runtime, L::Group6, 3},           {kVb5Runtime, L::Group7, 2},
        {kVb5Runtime, L::Group8, 13},          {kVb5Runtime, L::DataAccess, 18},
        {kVb5Runtime, L::RegisteredDataAccess, 1}, {kVb5Runtime, L::VbReference, 12},
        {kVb4Win32Runtime, L::Group1, 13},     {kVb4Win32Runtime, L::Group5, 13},
        {kVb4Win32Runtime, L::Group6, 3},      {kVb4Win32Runtime, L::Group7, 2},
        {kVb4Win32Runtime, L::Group8, 15},     {kVb4Win32Runtime, L::DataAccess, 11},
        {kVb4Win32Runtime, L::RegisteredDataAccess, 2}, {kVb4Win32Runtime, L::VbReference, 0},
        {kVb4Win16Runtime, L::VbReference, 12}, {kVb4Win16Runtime, L::Group1, 7},
        {kVb4Win16Runtime, L::Group2, 6},      {kVb4Win16Runtime, L::Group4, 10},
        {kVb4Win16Runtime, L::Group5, 14},     {kVb4Win16Runtime, L::Group6, 3},
        {kVb4Win16Runtime, L::Group7, 3},      {kVb4Win16Runtime, L::DataAccess, 0},
        {kBde32Files, L::Group1, 2},           {kBde32Files, L::Group2, 6},
        {kBde32Files, L::Group3, 5},           {kBde32Files, L::Group4, 7},
        {kBde16Files, L::Group1, 13},
    };
    // The cases carry no label; the message tells the tables apart by their sizes, which are 74,
    // 59, 55, 20 and 13.
    for (const auto& c : cases)
        EXPECT_EQ(filesOf(c.table, c.list).size(), c.count)
            << "list " << static_cast<int>(c.list) << " of a table of " << c.table.size();
}

// Within a list the table order is the order of the FILE lines.
TEST(RuntimeTables, ListsKeepTheirOrder)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(filesOf(kVb5Runtime, RuntimeList::VbReference),
              (V{"vb5.olb", "vb5ext.olb", "vb5ide.dll", "vba5.dll", "vbscc.dll",
                 R"(SetupKit\KitFil32\Sys32\Stdole2.tlb)", R"(SetupKit\KitFil32\Sys32\Oleaut32.dll)",
                 R"(SetupKit\KitFil32\Sys32\Olepro32.dll)", R"(SetupKit\KitFil32\Sys32\Asycfilt.dll)",
                 R"(SetupKit\KitFil32\Sys32\ComCat.dll)", R"(SetupKit\KitFil32\Sys32\CTL3D32.DLL)",
                 R"(SetupKit\KitFil32\Sys32\Msvcrt40.dll)"}));
    const V vb5DataAccess = filesOf(kVb5Runtime, RuntimeList::DataAccess);
    // Only the start and the end of the longer lists are spelled out. The range needs at least
    // four names in the list; CountPerTableAndList expects 18.
    EXPECT_EQ(V(vb5DataAccess.begin(), vb5DataAccess.begin() + 4),
              (V{"Msjter35.dll", "Msjint35.dll", "Msjet35.dll", "Vbajet32.dll"}));
    EXPECT_EQ(vb5DataAccess.back(), "Xolehlp.dll");
    const V vb5Group8 = filesOf(kVb5Runtime, RuntimeList::Group8);
    EXPECT_EQ(V(vb5Group8.begin(), vb5Group8.begin() + 3),
              (V{"COMCTL32.ocx", "COMCTL32.dll", "COMCT232.ocx"}));
    EXPECT_EQ(vb5Group8.back(), "IEANBTN.ocx");

    EXPECT_EQ(filesOf(kVb4Win32Runtime, RuntimeList::Group1),
              (V{"vb40032.dll", "ven2232.olb", "msvcrt20.dll", "msvcrt40.dll", "ctl3d32.dll",
                 "olepro32.dll", "mfc40.dll", "MSRDO32.DLL", "comdlg32.ocx", "dbgrid32.ocx",
                 "grdkrn32.dll", "dblist32.ocx", "grid32.ocx"}));
    const V vb4Group8 = filesOf(kVb4Win32Runtime, RuntimeList::Group8);
    EXPECT_EQ(vb4Group8.front(), "ANIBTN32.OCX");
    // Skips the first ten of the 15 names and compares the last five.
    EXPECT_EQ(V(vb4Group8.begin() + 10, vb4Group8.end()),
              (V{"THREED32.OCX", "COMCTL32.OCX", "RICHTX32.OCX", "TABCTL32.OCX", "MSRDC32.OCX"}));

    EXPECT_EQ(filesOf(kVb4Win16Runtime, RuntimeList::Group4),
              (V{"SECURITY.DLL", "RPCRT1.DLL", "RPC16C1.DLL", "RPC16C5.DLL", "RPC16C6.DLL",
                 "RPC16DG6.DLL", "RPC16C4.DLL", "RPC16DG3.DLL", "RPC16C3.DLL", "RPCREG.DAT"}));
    const V vb16Reference = filesOf(kVb4Win16Runtime, RuntimeList::VbReference);
    EXPECT_EQ(vb16Reference.front(), R"(setupkit\kitfiles\sys16\vshare.386)");
    EXPECT_EQ(vb16Reference.back(), R"(setupkit\kitfiles\sys16\ole2.reg)");
    EXPECT_EQ(filesOf(kVb4Win16Runtime, RuntimeList::Group7),
              (V{"CLIREG16.EXE", "SAUTPRX.DLL", "SAUTPRX16.DLL"}));

    EXPECT_EQ(filesOf(kBde32Files, RuntimeList::Group2),
              (V{"IDAPI32.DLL", "IDR20009.DLL", "BDECFG32.EXE", "BDECFG32.HLP", "BDECFG32.CNT",
                 "BLW32.CNT"}));
    // These look at the whole table and not at one list, so they fix its first and last row
    // whatever list those belong to.
    EXPECT_EQ(kBde32Files.front().name, R"(BDEFILES\IDAPI32.CNF)");
    EXPECT_EQ(kBde32Files.back().name, "IDDDBC32.DLL");
    EXPECT_EQ(kBde16Files.front().name, R"(BDEFILES\IDAPI.CNF)");
    EXPECT_EQ(kBde16Files.back().name, R"(BDEFILES\CTL3DV2.DLL)");

    // Across lists the call order matters too: VB5 looks up Msvcrt40.dll of the VB folder after
    // the first two data access files and before Msjet35.dll.
    EXPECT_EQ(kVb5Runtime[16].name, R"(SetupKit\KitFil32\Sys32\Msvcrt40.dll)");
    // Indexes count from 0. Msvcrt40.dll at 16 is a reference file standing between two data
    // access files, at 15 and 17. filesOf drops the rows of other lists and so cannot show this
    // order; only the positions in the table can.
    EXPECT_EQ(kVb5Runtime[15].name, "Msjint35.dll");
    EXPECT_EQ(kVb5Runtime[17].name, "Msjet35.dll");
}

TEST(RuntimeTables, ConditionsFoldersAndRegistryKeys)
{
    // `first` and `last` are a range of entry numbers in kKnownControls, counted from 1 with both
    // ends included; 0 and 0 mean no condition. MSFLXGRD.ocx has 25 to 25, the entry of
    // MSFlxGrd.OCX, while mfc40.dll has 1 to 22 and so is tied to any control in that range.
    const struct {
        std::span<const RuntimeFile> table;
        const char* name;
        int first, last;
        // The base cannot be told from the name: vbscc.dll is a bare name and still belongs to the
        // VB folder, while a bare name with the base Search is looked up in the system folders.
        RuntimeBase base;
    } cases[] = {
        {kVb5Runtime, "MSVBVM50.dll", 0, 0, RuntimeBase::Search},
        {kVb5Runtime, "ComDlg32.ocx", 3, 3, RuntimeBase::Search},
        {kVb5Runtime, "vbscc.dll", 0, 0, RuntimeBase::VbFolder},
        {kVb5Runtime, "U2fxls.dll", 2, 2, RuntimeBase::Search},
        {kVb5Runtime, "GSWDLL32.DLL", 18, 18, RuntimeBase::Search},
        {kVb5Runtime, "Clireg32.exe", 1, 1, RuntimeBase::Search},
        {kVb5Runtime, "COMCTL32.dll", 19, 19, RuntimeBase::Search},
        {kVb5Runtime, "MSFLXGRD.ocx", 25, 25, RuntimeBase::Search},
        {kVb5Runtime, "ATX32.ocx", 32, 32, RuntimeBase::Search},
        {kVb4Win32Runtime, "mfc40.dll", 1, 22, RuntimeBase::Search},
        {kVb4Win32Runtime, "MSRDO32.DLL", 1, 22, RuntimeBase::Search},
        {kVb4Win32Runtime, "grdkrn32.dll", 4, 4, RuntimeBase::Search},
        {kVb4Win32Runtime, "MCI32.OCX", 10, 10, RuntimeBase::Search},
        {kVb4Win32Runtime, "MSRDC32.OCX", 22, 22, RuntimeBase::Search},
        {kVb4Win32Runtime, "vbar2232.dll", 0, 0, RuntimeBase::Search},
        {kVb4Win16Runtime, R"(setupkit\kitfiles\sys16\stdole.tlb)", 0, 0, RuntimeBase::VbFolder},
        {kVb4Win16Runtime, "GRAPH16.OCX", 0, 0, RuntimeBase::Search},
        {kBde32Files, "CEEUROPE.BLL", 0, 0, RuntimeBase::BdeFolder},
        {kBde16Files, R"(BDEFILES\IDQRY01.DLL)", 0, 0, RuntimeBase::BdeFolder},
    };
    for (const auto& c : cases) {
        const RuntimeFile* row = findRow(c.table, c.name);
        // Asserted, as the row is read right below. A missing name ends the whole test, so the
        // cases after it are not run.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->when.first, c.first) << c.name;
        EXPECT_EQ(row->when.last, c.last) << c.name;
        EXPECT_EQ(row->base, c.base) << c.name;
    }

    const struct {
        std::span<const RuntimeFile> table;
        const char* name;
        // The key is written without its root, the form in which the collector's
        // LookupRegistryPath takes it. It is compared with case, though the registry itself
        // ignores case.
        const char* key;
    } registered[] = {
        {kVb5Runtime, "DAO350.DLL", R"(SOFTWARE\Microsoft\Shared Tools\DAO350)"},
        {kVb4Win32Runtime, "DAO3032.DLL", R"(SOFTWARE\Microsoft\Shared Tools\DAO)"},
        {kVb4Win32Runtime, "DAO2532.TLB", R"(SOFTWARE\Microsoft\Shared Tools\dao2532)"},
    };
    for (const auto& r : registered) {
        const RuntimeFile* row = findRow(r.table, r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row->registryKey, r.key);
        EXPECT_EQ(row->list, RuntimeList::RegisteredDataAccess);
    }
    EXPECT_EQ(filesOf(kVb4Win32Runtime, RuntimeList::RegisteredDataAccess),
              (std::vector<std::string>{"DAO3032.DLL", "DAO2532.TLB"}));
}

// What the collector relies on for every row of every table.
TEST(RuntimeTables, EveryRowIsUsable)
{
    for (const NamedTable& t : kRuntimeTables) {
        // One set for each table, because the same file may stand in several tables: COMCTL32.ocx
        // is in the VB5 table and COMCTL32.OCX in the VB4 Win32 one.
        std::set<std::string> seen;
        for (const RuntimeFile& row : t.rows) {
            const std::string where = std::string(t.label) + " " + std::string(row.name);
            expectScriptSafe(row.name, where);
            // Upper case makes two spellings of one name collide, as they would on a Windows disk.
            // The whole name is compared, so a bare name and the same file name behind a folder
            // path count as different.
            EXPECT_TRUE(seen.insert(platform::upperAscii(row.name)).second) << "twice: " << where;
            // A bare name is searched for in the system folders; only base-folder rows hold a path.
            if (row.base == RuntimeBase::Search) {
                EXPECT_EQ(row.name.find('\\'), std::string_view::npos) << where;
            }
            EXPECT_NE(row.name.front(), '\\') << where; // the base folder brings the backslash
            // Holds in both directions: a row of the registered data access list must have a key,
            // and a row of another list must have none.
            EXPECT_EQ(row.registryKey.empty(), row.list != RuntimeList::RegisteredDataAccess) << where;
            // The pair 0, 0 is the only form in which 0 is allowed. A half-filled condition such
            // as 0 to 5 is not taken as unconditional and fails the range check.
            const bool always = row.when.first == 0 && row.when.last == 0;
            // A range must run upwards and stay within 1 to 33, the number of known controls.
            // Entry n is element n - 1, so 33 is still valid and 34 would point past the end of
            // the table.
            EXPECT_TRUE(always || (1 <= row.when.first && row.when.first <= row.when.last &&
                                   row.when.last <= kKnownControls.size()))
                << where;
        }
    }
    // Types without recognised controls: every row applies.
    for (auto table : {std::span<const RuntimeFile>(kVb4Win16Runtime), std::span<const RuntimeFile>(kBde32Files),
                       std::span<const RuntimeFile>(kBde16Files)})
        for (const RuntimeFile& row : table)
            EXPECT_TRUE(row.when.first == 0 && row.when.last == 0) << row.name;
    // No BDE row is searched for in the system folders. That holds for bare names such as
    // IDDDBC32.DLL too, which lie in the BDE folder itself.
    for (auto table : {std::span<const RuntimeFile>(kBde32Files), std::span<const RuntimeFile>(kBde16Files)})
        for (const RuntimeFile& row : table)
            EXPECT_EQ(row.base, RuntimeBase::BdeFolder) << row.name;
}

// Comparing data() proves that the very table is returned, not just one with equal contents. A
// number outside 0 to 4, on either side, must give an empty span, so a caller can loop over the
// result without checking the type first.
TEST(RuntimeTables, TableOfEachApplicationType)
{
    EXPECT_EQ(runtimeFilesFor(0).data(), kVb5Runtime.data());
    EXPECT_EQ(runtimeFilesFor(1).data(), kVb4Win32Runtime.data());
    EXPECT_EQ(runtimeFilesFor(2).data(), kVb4Win16Runtime.data());
    EXPECT_EQ(runtimeFilesFor(3).data(), kBde32Files.data());
    EXPECT_EQ(runtimeFilesFor(4).size(), kBde16Files.size());
    EXPECT_EQ(runtimeFilesFor(4).data(), kBde16Files.data());
    EXPECT_TRUE(runtimeFilesFor(5).empty());
    EXPECT_TRUE(runtimeFilesFor(-1).empty());
}

TEST(KnownControls, EntriesAndOrder)
{
    // Asserted, because the cases index up to entry 33. The number of an entry is also what the
    // conditions in the runtime tables refer to: a control inserted in the middle would shift all
    // later entries, and those conditions would then mean other controls.
    ASSERT_EQ(kKnownControls.size(), 33u);
    const struct {
        int entry;
        const char* name;
    } cases[] = {
        {1, "AUTPRX32.DLL"}, {3, "comdlg32.ocx"}, {4, "dbgrid32.ocx"}, {6, "grid32.ocx"},
        {19, "COMCTL32.OCX"}, {23, "comct232.OCX"}, {25, "MSFlxGrd.OCX"}, {33, "IEANBTN.OCX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kKnownControls[c.entry - 1], c.name) << "entry " << c.entry;

    // The first contained name is recorded: a name that holds another one must come before it,
    // or it could never be recorded.
    for (std::size_t i = 0; i < kKnownControls.size(); ++i) {
        expectScriptSafe(kKnownControls[i], "entry " + std::to_string(i + 1));
        // Looks for each name inside all later ones. dbgrid32.ocx at 4 contains grid32.ocx at 6
        // and passes; with the two swapped, a line naming DBGRID32.OCX would be recorded as
        // grid32.ocx. A repeated name fails as well, since it contains itself.
        for (std::size_t j = i + 1; j < kKnownControls.size(); ++j)
            EXPECT_EQ(platform::findNoCase(kKnownControls[j], kKnownControls[i]), std::string_view::npos)
                << kKnownControls[j] << " is hidden by " << kKnownControls[i];
    }
}

TEST(RuntimeHeadings, IdsAndTexts)
{
    // Texts that several ids share are kept once: VB groups 2 to 4 have this one, while the BDE
    // heading serves VB group 10 and BDE groups 1 and 2.
    const std::string_view dao = "REM: The following files are for the Data Access Objects.";
    const std::string_view bde =
        "REM: The following files are base BDE system files - most applications use these.";
    const std::string_view dataAccess =
        "REM: The following files are data access system files - only include these if necessary.";
    // VB groups 6 and 7 have no case of their own and are covered only by the loop at the end. The
    // empty texts of BDE groups 3 and 4 are expected values, not gaps in the table.
    const struct {
        int id;
        std::string_view text;
    } cases[] = {
        {vbGroupHeading(1), "REM: The following files are base VB system files - most applications use these."},
        {vbGroupHeading(2), dao},
        {vbGroupHeading(3), dao},
        {vbGroupHeading(4), dao},
        {vbGroupHeading(5), "REM: The following files are for the Crystal Report."},
        {vbGroupHeading(8), "REM: The following files are extro VB system files."},
        {vbGroupHeading(9), dataAccess},
        {vbGroupHeading(10), bde},
        {bdeGroupHeading(1), bde},
        {bdeGroupHeading(2), bde},
        {bdeGroupHeading(3), ""},
        {bdeGroupHeading(4), ""},
        {kDataAccessHeading, dataAccess},
        {kComponentsHeading,
         "REM: The following files are registered optional VB system files - they are used by your application."},
        {kRegisteredDataAccessHeading,
         "REM: The following files are registered data access system files - only include and register these if necessary."},
        {kVbReferenceHeading,
         "REM: The following files are your VB reference files - you will need these files."},
        {kAppFilesHeading,
         "REM: The following files are your VB application files - you will need these files."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headingText(c.id), c.text) << c.id;

    // The last id of each range is fixed because the ids follow the group numbers: VB group g has
    // 10010 + g, so 10020 belongs to group 10. Another VB group would move this end and could run
    // into the BDE ids, which end at 10024.
    EXPECT_EQ(vbGroupHeading(kVbGroupCount), 10020);
    EXPECT_EQ(bdeGroupHeading(kBdeGroupCount), 10024);
    // Runs over the VB groups only. BDE groups 3 and 4 have empty headings, which expectScriptSafe
    // would refuse.
    for (int g = 1; g <= kVbGroupCount; ++g) {
        std::string_view text = headingText(vbGroupHeading(g));
        expectScriptSafe(text, std::to_string(g));
        // The prefix is what makes the heading a remark in the script instead of a command.
        EXPECT_TRUE(text.starts_with("REM: ")) << g;
    }
}

TEST(DelphiFiles, GroupsAndPacks)
{
    // Both sizes are asserted before the cases are built, since building them already reads
    // elements 0 to 2 and 0 to 5.
    ASSERT_EQ(kDelphiPackageGroups.size(), 3u);
    ASSERT_EQ(kActiveXPacks.size(), 6u);

    const struct {
        DelphiFileGroup group;
        const char* heading;
        std::vector<std::string> files;
        // The files whose `registers` flag is set, in the order of `files`. In the Internet pack
        // these are the seven .ocx files and nmocod.dll; the other four of its twelve files are
        // copied without being registered.
        std::vector<std::string> registered;
    } cases[] = {
        {kDelphiPackageGroups[0], "REM: The following are the Delphi Standard run-time files:",
         {"inet30.dpl", "inetdb30.dpl", "qrpt30.dpl", "vcl30.dpl", "vcldb30.dpl", "vcldbx30.dpl",
          "vclsmp30.dpl", "vclx30.dpl"},
         {}},
        {kDelphiPackageGroups[1], "REM: In addition, are the Delphi Professional run-time files:",
         {"ibevnt30.dpl", "tee30.dpl", "teedb30.dpl", "teeui30.dpl"},
         {}},
        {kDelphiPackageGroups[2], "REM: In addition, are the Delphi Client/Server run-time files:",
         {"dss30.dpl"},
         {}},
        {kActiveXPacks[0], "REM: Chart FX ActiveX control files:", {"cfx32.ocx", "cfx32.lic"}, {"cfx32.ocx"}},
        {kActiveXPacks[1], "REM: Visual Speller Active X control files:",
         {"vspell32.ocx", "vspell32.dll", "american.vtd"},
         {"vspell32.ocx"}},
        {kActiveXPacks[2], "REM: First Impression Chart ActiveX control files:",
         {"vcfi32.ocx", "vcfiwz32.dll"},
         {"vcfi32.ocx"}},
        {kActiveXPacks[3], "REM: Graph Custom Control ActiveX control files:",
         {"graph32.ocx", "gsw32.exe", "gswdll32.dll"},
         {"graph32.ocx"}},
        {kActiveXPacks[4], "REM: Formula One Spreadsheet ActiveX control files:", {"vcf132.ocx"}, {"vcf132.ocx"}},
        {kActiveXPacks[5], "REM: Internet Solutions Pack ActiveX control files:",
         {"html.ocx", "httpct.ocx", "nntpct.ocx", "popct.ocx", "smtpct.ocx", "winsck.ocx", "ftpct.ocx",
          "nmocod.dll", "nmsckn.dll", "nmftpsn.dll", "nmw3vwn.dll", "nmorenu.dll"},
         {"html.ocx", "httpct.ocx", "nntpct.ocx", "popct.ocx", "smtpct.ocx", "winsck.ocx", "ftpct.ocx",
          "nmocod.dll"}},
        {kAliasSetupGroup, "REM: BDE Alias data", {"idapinst.dll"}, {}},
    };
    // One set for all the groups, unlike the runtime tables with a set each: a file may belong to
    // one group only, so a script with several groups does not list it twice.
    std::set<std::string> seen;
    for (const auto& c : cases) {
        EXPECT_EQ(c.group.heading, c.heading);
        std::vector<std::string> files, registered;
        for (const DelphiFile& f : c.group.files) {
            files.emplace_back(f.name);
            if (f.registers)
                registered.emplace_back(f.name);
            expectScriptSafe(f.name, c.heading);
            EXPECT_EQ(f.name.find('\\'), std::string_view::npos) << f.name; // a system folder file
            EXPECT_TRUE(seen.insert(platform::upperAscii(f.name)).second) << "twice: " << f.name;
            // Compares two truth values, so it fails both when idapinst.dll lacks the flag and
            // when another file has it.
            EXPECT_EQ(f.noUninstall, f.name == "idapinst.dll") << f.name;
        }
        EXPECT_EQ(files, c.files) << c.heading;
        EXPECT_EQ(registered, c.registered) << c.heading;
        expectScriptSafe(c.group.heading, c.heading);
    }

    // This path brings its own leading backslash, whereas names in the runtime tables may not
    // start with one. A folder put in front of it must therefore not end in a backslash.
    EXPECT_EQ(kActiveXPacks[1].helpFile, R"(\OCX\VCI\VSPELL\VSPELLER.HLP)");
    // The speller pack at index 1 is the only one with a help file. An empty path stands for none,
    // so the other five must be empty.
    for (std::size_t pack = 0; pack < kActiveXPacks.size(); ++pack)
        if (pack != 1) {
            EXPECT_TRUE(kActiveXPacks[pack].helpFile.empty()) << pack;
        }
    for (const DelphiFileGroup& g : kDelphiPackageGroups)
        EXPECT_TRUE(g.helpFile.empty()) << g.heading;

    // This file is in none of the groups above, so the loop over the cases does not cover it.
    EXPECT_EQ(kStdVclFile, "stdvcl32.dll");
    // The alias lines compare the flag with "TRUE" case-sensitively.
    EXPECT_EQ(kAliasFlagBoth, "TRUE");
    EXPECT_EQ(kAliasFlag32Only, "FALSE");
}
