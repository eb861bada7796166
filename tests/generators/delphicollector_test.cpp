// Collect Delphi Files' lines on a machine of fixtures: drive C is a scratch folder whose system
// folder holds empty files for most of the Delphi tables (not inet30.dpl, not vspell32.ocx) and
// a common controls library from tests/fixtures/pe; the registry is
// tests/fixtures/delphicollect/registry.reg (Delphi root C:\Delphi3) or empty. The expected
// lines are written out by hand, in the order the collector must write them.
#include "generators/delphicollector.h"

#include "generators/aliastables.h"
#include "platform/asciicase.h"
#include "platform/hostfolder.h"
#include "platform/machineregistry.h"
#include "platform/pefixtures.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using halden::CDelphiCollector;
using halden::DelphiPackFlags;

namespace {

using Lines = std::vector<std::string>;

// One name is in capitals on purpose: VCLX30.DPL must be found for the collector's vclx30.dpl, and
// the row is written with the collector's spelling, not the disk's. The files are empty, because
// for these the collector's rows depend on their being there and not on their contents.
constexpr const char* kSystemFiles[] = {
    "inetdb30.dpl", "qrpt30.dpl", "vcl30.dpl", "vcldb30.dpl", "vcldbx30.dpl", "vclsmp30.dpl", "VCLX30.DPL",
    "ibevnt30.dpl", "tee30.dpl", "teedb30.dpl", "teeui30.dpl", "dss30.dpl",
    "cfx32.ocx", "cfx32.lic", "vspell32.dll", "american.vtd", "vcfi32.ocx", "vcfiwz32.dll",
    "graph32.ocx", "gsw32.exe", "gswdll32.dll", "vcf132.ocx",
    "html.ocx", "httpct.ocx", "nntpct.ocx", "popct.ocx", "smtpct.ocx", "winsck.ocx", "ftpct.ocx",
    "nmocod.dll", "nmsckn.dll", "nmftpsn.dll", "nmw3vwn.dll", "nmorenu.dll",
    "idapinst.dll", "stdvcl32.dll", "mine.ocx", "mine.dll",
};

// Relative to the scratch drive C. The speller's help file lies below the Delphi root that the
// registry fixture names, and Other/mine.ocx shares its name with a file in the system folder.
constexpr const char* kOtherFiles[] = {
    "Delphi3/OCX/VCI/VSPELL/VSPELLER.HLP", "App/APP.EXE", "App/APP.HLP", "App/Help/Extra.cnt", "Other/mine.ocx",
};

// The row the script holds before a run. It stays on top, so written() can check that new rows
// went below it and then leave it out.
constexpr const char* kFirstRow = R"(TITLE: "Demo")";

class DelphiCollectorTest : public HostFolder {
protected:
    // The order matters. The system folder's variable is set before useRegistry, because that call
    // reloads the host settings, and the scratch drive is set up before files are made on it.
    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("HALDEN_SYSTEMDIR", R"(C:\WINDOWS\SYSTEM32)");
        useRegistry(true);
        for (const char* name : kSystemFiles)
            makeHostFile(std::string("WINDOWS/SYSTEM32/") + name);
        // This file needs real contents, since the collector reads its version.
        makeHostFile("WINDOWS/SYSTEM32/comctl32.dll", contents(peFixturePath("comctl472.dll")));
        for (const char* path : kOtherFiles)
            makeHostFile(path);
        doc.SetAllLines({kFirstRow});
        // Cleared after the first row is set, so that a later IsModified() tells of the
        // collector's work and not of this preparation.
        doc.SetModifiedFlag(false);
    }

    // The registry is read again after the base class has finished, so that the reload works from
    // the settings the base leaves and not from this test's fixture.
    void TearDown() override
    {
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }

    // Switches the machine between the Delphi fixture and a registry without the Delphi key.
    // Changing the variable is not enough: the host settings and then the registry are loaded
    // again. A test may call this part way through, but should then fetch machineRegistry() again.
    void useRegistry(bool fixture)
    {
        setEnv("HALDEN_REGISTRY", fixture ? std::string(HALDEN_FIXTURES) + "/delphicollect/registry.reg" : "");
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
    }

    // The rows after the first.
    Lines written() const
    {
        const Lines& rows = doc.Lines();
        EXPECT_FALSE(rows.empty());
        // Fails when a run put its rows above the existing one or replaced it.
        EXPECT_EQ(rows.front(), kFirstRow);
        return rows.empty() ? Lines() : Lines(rows.begin() + 1, rows.end());
    }

    // The archive names of every FILE: row, in upper case.
    std::vector<std::string> archiveNames() const
    {
        // Takes the first value of each FILE: row and drops the folder, so "$winsysdir$\vcl30.000"
        // gives VCL30.000. Upper case makes names that differ in case alone count as the same.
        std::vector<std::string> names;
        for (const std::string& row : doc.Lines()) {
            std::string target;
            // A row whose first value cannot be read is passed over; target is then not used.
            if (row.starts_with("FILE:") && CScriptString(row).GetArg(0, target))
                names.push_back(halden::platform::upperAscii(GetFileNameExt(target)));
        }
        return names;
    }

    // Declared before doc, which is built from it.
    halden::Vocabulary vocabulary;
    CHaldenDoc doc{vocabulary};
};

// The groups every run writes, for a script that holds none of their names.
const Lines kPackages = {
    "REM: The following are the Delphi Standard run-time files:",
    R"(REM: ***** Could not locate: C:\WINDOWS\SYSTEM32\inet30.dpl *****)",
    R"(FILE: "$winsysdir$\inetdb30.000", From="C:\WINDOWS\SYSTEM32\inetdb30.dpl")",
    R"(FILE: "$winsysdir$\qrpt30.000", From="C:\WINDOWS\SYSTEM32\qrpt30.dpl")",
    R"(FILE: "$winsysdir$\vcl30.000", From="C:\WINDOWS\SYSTEM32\vcl30.dpl")",
    R"(FILE: "$winsysdir$\vcldb30.000", From="C:\WINDOWS\SYSTEM32\vcldb30.dpl")",
    R"(FILE: "$winsysdir$\vcldbx30.000", From="C:\WINDOWS\SYSTEM32\vcldbx30.dpl")",
    R"(FILE: "$winsysdir$\vclsmp30.000", From="C:\WINDOWS\SYSTEM32\vclsmp30.dpl")",
    R"(FILE: "$winsysdir$\vclx30.000", From="C:\WINDOWS\SYSTEM32\vclx30.dpl")",
    "",
    "REM: In addition, are the Delphi Professional run-time files:",
    R"(FILE: "$winsysdir$\ibevnt30.000", From="C:\WINDOWS\SYSTEM32\ibevnt30.dpl")",
    R"(FILE: "$winsysdir$\tee30.000", From="C:\WINDOWS\SYSTEM32\tee30.dpl")",
    R"(FILE: "$winsysdir$\teedb30.000", From="C:\WINDOWS\SYSTEM32\teedb30.dpl")",
    R"(FILE: "$winsysdir$\teeui30.000", From="C:\WINDOWS\SYSTEM32\teeui30.dpl")",
    "",
    "REM: In addition, are the Delphi Client/Server run-time files:",
    R"(FILE: "$winsysdir$\dss30.000", From="C:\WINDOWS\SYSTEM32\dss30.dpl")",
    "",
    "REM: Delphi flat tool bars and TCoolBar require",
    "REM: version 4.7 or later of comctl32.dll",
    R"(FILE: "$winsysdir$\comctl32.000", From="C:\WINDOWS\SYSTEM32\comctl32.dll")",
    "",
    "REM: The following is your Delphi application file:",
};

// Joins the shared package rows and a test's own rows into one expected list, in the order given.
Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(DelphiCollectorTest, EveryGroupInOrder)
{
    // APP.HLP has the same title as APP.EXE. The archive extension is a counter and not the file's
    // own, so the program becomes APP.000 and the help file APP.010, while Extra.cnt starts again
    // at Extra.000.
    const Lines help = {R"(C:\App\APP.HLP)", R"(C:\App\Help\Extra.cnt)"};
    // Three files with the title "mine", numbered .000, .010 and .020 in this order, although
    // their folders and types differ. The second is typed in lower case, yet its row shows the
    // system folder as C:\WINDOWS\SYSTEM32.
    const Lines further = {R"(C:\Other\mine.ocx)", R"(c:\windows\system32\mine.dll)", R"(C:\WINDOWS\SYSTEM32\mine.ocx)"};
    const Lines vcl = {"stdvcl32.dll"};
    // The lists run side by side: entry 0 of each one describes the alias MYDATA.
    AliasTables aliases;
    aliases.names = {"MYDATA"};
    aliases.paths = {R"(C:\DATA)"};
    aliases.drivers = {"PARADOX"};
    aliases.parameters = {""};
    aliases.flags = {"FALSE"};

    // Takes the script to write into, the application's path and the registry from which the
    // Delphi root is read.
    CDelphiCollector collector(doc, R"(C:\App\APP.EXE)", halden::platform::machineRegistry());
    DelphiPackFlags packs;
    // Turns on the six control packs, from Chart FX to the Internet Solutions Pack.
    packs.fill(true);
    // The calls that hand over the choices do not set the order of the rows: the ActiveX files are
    // given before the help files here, but Run writes the help files first. What matters is that
    // the choices are made before Run.
    collector.SetActiveXFiles(further, packs);
    collector.SetHelpFiles(help);
    collector.SetVclFiles(vcl);
    // Prepares the alias lines; Run later writes them inside the IF block, after the row for
    // idapinst.dll.
    collector.BuildAliasLines(&aliases);
    collector.Run();

    // A file that is not found gets a remark and uses up no number: vspell32.ocx is missing, so
    // vspell32.dll is still vspell32.000. In the pack of cfx32 both files exist, and the second
    // one becomes cfx32.010. Registration in the packs does not follow from the extension, as
    // nmocod.dll is registered and nmsckn.dll is not.
    const Lines expected = concat({kPackages, {
        R"(FILE: "APP.000", From="C:\App\APP.EXE")",
        "",
        "REM: The following is your Delphi application help files:",
        R"(FILE: "APP.010", From="C:\App\APP.HLP")",
        R"(FILE: "Extra.000", From="C:\App\Help\Extra.cnt")",
        "",
        "REM: Chart FX ActiveX control files:",
        R"(FILE: "$winsysdir$\cfx32.000", register, From="C:\WINDOWS\SYSTEM32\cfx32.ocx")",
        R"(FILE: "$winsysdir$\cfx32.010", From="C:\WINDOWS\SYSTEM32\cfx32.lic")",
        "",
        "REM: Visual Speller Active X control files:",
        R"(REM: ***** Could not locate: C:\WINDOWS\SYSTEM32\vspell32.ocx *****)",
        R"(FILE: "$winsysdir$\vspell32.000", From="C:\WINDOWS\SYSTEM32\vspell32.dll")",
        R"(FILE: "$winsysdir$\american.000", From="C:\WINDOWS\SYSTEM32\american.vtd")",
        R"(FILE: "VSPELLER.000", From="C:\Delphi3\OCX\VCI\VSPELL\VSPELLER.HLP")",
        "",
        "REM: First Impression Chart ActiveX control files:",
        R"(FILE: "$winsysdir$\vcfi32.000", register, From="C:\WINDOWS\SYSTEM32\vcfi32.ocx")",
        R"(FILE: "$winsysdir$\vcfiwz32.000", From="C:\WINDOWS\SYSTEM32\vcfiwz32.dll")",
        "",
        "REM: Graph Custom Control ActiveX control files:",
        R"(FILE: "$winsysdir$\graph32.000", register, From="C:\WINDOWS\SYSTEM32\graph32.ocx")",
        R"(FILE: "$winsysdir$\gsw32.000", From="C:\WINDOWS\SYSTEM32\gsw32.exe")",
        R"(FILE: "$winsysdir$\gswdll32.000", From="C:\WINDOWS\SYSTEM32\gswdll32.dll")",
        "",
        "REM: Formula One Spreadsheet ActiveX control files:",
        R"(FILE: "$winsysdir$\vcf132.000", register, From="C:\WINDOWS\SYSTEM32\vcf132.ocx")",
        "",
        "REM: Internet Solutions Pack ActiveX control files:",
        R"(FILE: "$winsysdir$\html.000", register, From="C:\WINDOWS\SYSTEM32\html.ocx")",
        R"(FILE: "$winsysdir$\httpct.000", register, From="C:\WINDOWS\SYSTEM32\httpct.ocx")",
        R"(FILE: "$winsysdir$\nntpct.000", register, From="C:\WINDOWS\SYSTEM32\nntpct.ocx")",
        R"(FILE: "$winsysdir$\popct.000", register, From="C:\WINDOWS\SYSTEM32\popct.ocx")",
        R"(FILE: "$winsysdir$\smtpct.000", register, From="C:\WINDOWS\SYSTEM32\smtpct.ocx")",
        R"(FILE: "$winsysdir$\winsck.000", register, From="C:\WINDOWS\SYSTEM32\winsck.ocx")",
        R"(FILE: "$winsysdir$\ftpct.000", register, From="C:\WINDOWS\SYSTEM32\ftpct.ocx")",
        R"(FILE: "$winsysdir$\nmocod.000", register, From="C:\WINDOWS\SYSTEM32\nmocod.dll")",
        R"(FILE: "$winsysdir$\nmsckn.000", From="C:\WINDOWS\SYSTEM32\nmsckn.dll")",
        R"(FILE: "$winsysdir$\nmftpsn.000", From="C:\WINDOWS\SYSTEM32\nmftpsn.dll")",
        R"(FILE: "$winsysdir$\nmw3vwn.000", From="C:\WINDOWS\SYSTEM32\nmw3vwn.dll")",
        R"(FILE: "$winsysdir$\nmorenu.000", From="C:\WINDOWS\SYSTEM32\nmorenu.dll")",
        "",
        // From another folder: its full path, never registered; from the system folder (in any
        // case): $winsysdir$, registered when it is an .ocx file.
        "REM: The following are user-selected ActiveX files:",
        R"(FILE: "mine.000", From="C:\Other\mine.ocx")",
        R"(FILE: "$winsysdir$\mine.010", From="C:\WINDOWS\SYSTEM32\mine.dll")",
        R"(FILE: "$winsysdir$\mine.020", register, From="C:\WINDOWS\SYSTEM32\mine.ocx")",
        "",
        "REM: Borland Visual Component Library files:",
        R"(FILE: "$winsysdir$\stdvcl32.000", register, From="C:\WINDOWS\SYSTEM32\stdvcl32.dll")",
        "",
        "REM: BDE Alias data",
        R"(FILE: "$winsysdir$\idapinst.000", nouninstall, From="C:\WINDOWS\SYSTEM32\idapinst.dll")",
        R"(IF SEARCH(Registry, "HKEY_LOCAL_MACHINE\SOFTWARE\Borland\Database Engine\", "CONFIGFILE01", "$BDECFG$"))",
        R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", )"
        R"(para3="PARADOX", para4="PATH: C:\DATA", para5=0, para6="0009")",
        "ELSE",
        "ENDIF",
    }});
    // Compares the rows as one list, so a missing blank row or two groups in the wrong order fails
    // as well.
    EXPECT_EQ(written(), expected);
    EXPECT_TRUE(doc.IsModified());
    // The last line written is the current record.
    EXPECT_EQ(doc.GetCurrentRow(), doc.GetLastLine());

    // Every line passes the script check: each is a command, a remark or empty.
    for (std::size_t row = 0; row < doc.Lines().size(); ++row) {
        const std::string& line = doc.Lines()[row];
        // Looks at the start of the row as it stands, so the indented RUNATEXIT: row goes through
        // the check along with IF, ELSE and ENDIF.
        if (!line.empty() && !line.starts_with("REM:")) {
            EXPECT_NE(doc.LineTypes()[row], CommandType::Unrecognised) << line;
        }
    }
}

TEST_F(DelphiCollectorTest, NothingChosenStillWritesThePackagesAndTheApplication)
{
    // The package rows below come out as they do with the fixture loaded, so the system folder
    // does not depend on these registry keys.
    useRegistry(false);
    CDelphiCollector collector(doc, "", halden::platform::machineRegistry());
    // A null pointer means that no aliases were chosen, and no alias block follows.
    collector.BuildAliasLines(nullptr);
    collector.Run();
    // With an empty application path the remark has two blanks where the path would stand. It is
    // the last row: groups for which nothing was chosen leave no heading.
    EXPECT_EQ(written(), concat({kPackages, {"REM: ***** Could not locate:  *****"}}));

    // Without the Delphi key the root folder is c:\, so the speller's help file is sought there.
    doc.SetAllLines({kFirstRow});
    // A new collector for the emptied script, since each one counts the archive names in use when
    // it is made.
    CDelphiCollector speller(doc, "", halden::platform::machineRegistry());
    // The braces clear the flags; without them their values would not be set.
    DelphiPackFlags packs{};
    // Flag 1 is the Visual Speller, second in the order in which the packs are written.
    packs[1] = true;
    speller.SetActiveXFiles({}, packs);
    speller.Run();
    // The help file is the last of the speller's files and no later group was chosen, so its
    // remark ends the script.
    EXPECT_EQ(written().back(), R"(REM: ***** Could not locate: c:\OCX\VCI\VSPELL\VSPELLER.HLP *****)");
}

// A path with a line break (the sheet takes names as the system gives them) names no file the
// script can hold; its remark stays one row, each break shown as a blank, so no part of the name
// is read as a command of its own.
TEST_F(DelphiCollectorTest, ARemarkOfAPathWithLineBreaksStaysOneRow)
{
    // This file exists under the very name that is asked for, so its remark below comes from the
    // line break in the name and not from a missing file.
    makeHostFile("App/cr\rfile.hlp");
    // Ordinary strings, because the escapes must become real control characters. If the second
    // name were written as it is, its latter half would start a row of its own and read as a
    // RUNATEXIT: command.
    const Lines help = {"C:\\App\\cr\rfile.hlp", "C:\\App\\two\r\nRUNATEXIT: \"C:\\x.exe\""};
    CDelphiCollector collector(doc, "C:\\App\\APP\nEXE", halden::platform::machineRegistry());
    collector.SetHelpFiles(help);
    collector.BuildAliasLines(nullptr);
    collector.Run();
    const Lines rows = written();
    // The last five rows are enough, as the package rows before them are checked elsewhere. Those
    // rows also ensure that there are five to take.
    const Lines tail(rows.end() - 5, rows.end());
    // Each break character gives one blank: the single carriage return in the first help name
    // leaves one, the pair in the second leaves two before RUNATEXIT:.
    const Lines expected = {
        R"(REM: ***** Could not locate: C:\App\APP EXE *****)",
        "",
        "REM: The following is your Delphi application help files:",
        R"(REM: ***** Could not locate: C:\App\cr file.hlp *****)",
        R"(REM: ***** Could not locate: C:\App\two  RUNATEXIT: "C:\x.exe" *****)",
    };
    EXPECT_EQ(tail, expected);
}

TEST_F(DelphiCollectorTest, Comctl32Versions)
{
    // The second case sits on the limit itself and is accepted. A version that is too old, a file
    // with no version and a missing file each have their own remark, so a user can tell them
    // apart.
    const struct {
        const char* fixture; // nullptr: no comctl32.dll
        const char* line;
    } cases[] = {
        {"comctl472.dll", R"(FILE: "$winsysdir$\comctl32.000", From="C:\WINDOWS\SYSTEM32\comctl32.dll")"},
        {"comctl470.dll", R"(FILE: "$winsysdir$\comctl32.000", From="C:\WINDOWS\SYSTEM32\comctl32.dll")"},
        {"comctl400.dll", "REM: ***** comctl32.dll version less than 4.7 *****"},
        {"noversion.exe",
         R"(REM: ***** C:\WINDOWS\SYSTEM32\comctl32.dll: Unable to obtain version information; require >= 4.7 *****)"},
        {nullptr, R"(REM: ***** Could not locate: C:\WINDOWS\SYSTEM32\comctl32.dll *****)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : "missing");
        // Clears the file left by SetUp or by the previous case. It would do no harm if there were
        // none, since remove then just returns false.
        std::filesystem::remove(host("WINDOWS/SYSTEM32/comctl32.dll"));
        if (c.fixture)
            makeHostFile("WINDOWS/SYSTEM32/comctl32.dll", contents(peFixturePath(c.fixture)));
        // Starts again from one row; otherwise the FILE: row of the case before would push the
        // next archive name on to comctl32.010.
        doc.SetAllLines({kFirstRow});
        CDelphiCollector collector(doc, "", halden::platform::machineRegistry());
        // Runs this one check in place of Run. CheckComctl32 gathers its lines in the collector
        // and InsertRows puts them into the script, so no other group's rows appear.
        collector.CheckComctl32();
        collector.InsertRows();
        EXPECT_EQ(written(), (Lines{"", "REM: Delphi flat tool bars and TCoolBar require",
                                    "REM: version 4.7 or later of comctl32.dll", c.line}));
    }
}

// A script that already holds COMCTL32.000 (from Collect VB Files) and vcl30.000 and vcl30.020
// (the line between them deleted) gets names past the highest in use; a second run into the
// same script repeats none either.
TEST_F(DelphiCollectorTest, ArchiveNamesStayUnique)
{
    // COMCTL32.000 stands for an .OCX file, yet it takes the number from comctl32.dll, because
    // archive names are compared without the original extension and without regard to case.
    doc.SetAllLines({kFirstRow, R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.OCX", register)",
                     R"(FILE: "$winsysdir$\vcl30.000", From="C:\old\vcl30.dpl")",
                     R"(FILE: "$winsysdir$\vcl30.020", From="C:\old\vcl30.dpl")"});
    // Each run makes its own collector, so the second one counts the rows written by the first.
    // For vcl30 the highest number in use is .020, which gives .030 and then .040; the free .010
    // between is not used. For comctl32 the runs give .010 and .020.
    for (int run = 1; run <= 2; ++run) {
        CDelphiCollector collector(doc, "", halden::platform::machineRegistry());
        collector.Run();
    }
    const Lines& rows = doc.Lines();
    const auto has = [&](const std::string& line) { return std::find(rows.begin(), rows.end(), line) != rows.end(); };
    EXPECT_TRUE(has(R"(FILE: "$winsysdir$\vcl30.030", From="C:\WINDOWS\SYSTEM32\vcl30.dpl")"));
    EXPECT_TRUE(has(R"(FILE: "$winsysdir$\vcl30.040", From="C:\WINDOWS\SYSTEM32\vcl30.dpl")"));
    EXPECT_TRUE(has(R"(FILE: "$winsysdir$\comctl32.010", From="C:\WINDOWS\SYSTEM32\comctl32.dll")"));
    EXPECT_TRUE(has(R"(FILE: "$winsysdir$\comctl32.020", From="C:\WINDOWS\SYSTEM32\comctl32.dll")"));

    const std::vector<std::string> names = archiveNames();
    // A set drops repeats, so equal sizes mean that no archive name occurs twice in the script,
    // the older rows included.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // The tenth file of one title gets .090, the eleventh .100, and past .990 the extension
    // keeps three characters.
    Lines many = {kFirstRow};
    // Builds rows for vcl30.000 to vcl30.990. As the first row is many[0], many[1] holds .000,
    // many[9] holds .080 and many[10] holds .090.
    for (int i = 0; i < 100; ++i) {
        char ext[8];
        std::snprintf(ext, sizeof ext, "%03d", i * 10 % 1000);
        many.push_back(std::string(R"(FILE: "$winsysdir$\vcl30.)") + ext + "\"");
    }
    // A collector counts the script as it stands when it is made.
    const auto nameIn = [&](const Lines& script, std::string_view name) {
        doc.SetAllLines(script);
        // The script is replaced first and the collector made after it; the other way round it
        // would count the previous script.
        return CDelphiCollector(doc, "", halden::platform::machineRegistry()).UniqueStoredName(name);
    };
    // The row with .080 stands before the one with .000, so the answer .090 shows that the highest
    // number counts and not the last one met.
    EXPECT_EQ(nameIn({kFirstRow, many[9], many[1]}, "vcl30.dpl"), "vcl30.090");
    EXPECT_EQ(nameIn({kFirstRow, many[10]}, "vcl30.dpl"), "vcl30.100");
    // With .990 taken, the middle place goes on to a letter, 9A0. The name comes back in the
    // capitals it was asked with, although the script has it in lower case.
    EXPECT_EQ(nameIn(many, "VCL30.DPL"), "VCL30.9A0");
}

TEST_F(DelphiCollectorTest, AliasLines)
{
    AliasTables tables;
    // Three names against two entries in the other lists: the names decide how many lines are
    // built.
    tables.names = {"MYDATA", "SALES", "EMPTY"};
    tables.paths = {R"(C:\DATA)", R"(D:\Sales)"};
    tables.drivers = {"PARADOX", "dBASE"};
    tables.parameters = {"", "LANGDRIVER=x; OPEN MODE=y"};
    tables.flags = {"FALSE", "TRUE"};
    CDelphiCollector collector(doc, "", halden::platform::machineRegistry());
    collector.BuildAliasLines(&tables);
    // The path always leads para4 and the parameters follow after "; ". For MYDATA the parameters
    // are empty, so no separator is left hanging; for SALES they give "PATH: D:\Sales;
    // LANGDRIVER=x; OPEN MODE=y".
    EXPECT_EQ(collector.AliasLines(),
              (Lines{R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", )"
                     R"(para3="PARADOX", para4="PATH: C:\DATA", para5=0, para6="0009")",
                     R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="SALES", )"
                     R"(para3="dBASE", para4="PATH: D:\Sales; LANGDRIVER=x; OPEN MODE=y", para5=1, para6="0009")",
                     // A table without an entry gives empty text; only "TRUE" sets para5.
                     R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="EMPTY", )"
                     R"(para3="", para4="PATH: ", para5=0, para6="0009")"}));

    // The comparison minds the case: "true" counts as not set.
    tables.flags = {"true", "TRUE"};
    collector.BuildAliasLines(&tables);
    EXPECT_NE(collector.AliasLines()[0].find("para5=0"), std::string::npos);

    // No tables, or tables without names: no alias lines, so Run writes no alias block.
    collector.BuildAliasLines(nullptr);
    // Also shows that each call starts afresh, since the lines from the calls above are gone.
    EXPECT_TRUE(collector.AliasLines().empty());
    // Empties the tables and passes their address in one step, so this is a valid pointer to
    // tables without names.
    collector.BuildAliasLines(&(tables = AliasTables()));
    EXPECT_TRUE(collector.AliasLines().empty());
    // Searching for "BDE" catches both the block's heading and the $BDECFG$ variable in its
    // commands.
    collector.Run();
    for (const std::string& row : doc.Lines())
        EXPECT_EQ(row.find("BDE"), std::string::npos) << row;
}

TEST_F(DelphiCollectorTest, RootFolder)
{
    auto& registry = halden::platform::machineRegistry();
    // With the fixture loaded, the value found in the registry is returned and the fallback is not
    // used.
    EXPECT_EQ(halden::ReadDelphiRootDir(registry, ""), R"(C:\Delphi3)");
    useRegistry(false);
    // The registry is fetched again after the reload. Without the Delphi key the fallback comes
    // back just as it was passed, first empty and then c:\.
    EXPECT_EQ(halden::ReadDelphiRootDir(halden::platform::machineRegistry(), ""), "");
    EXPECT_EQ(halden::ReadDelphiRootDir(halden::platform::machineRegistry(), "c:\\"), "c:\\");

    // The key without the value, with one too long for 200 bytes, or one a quoted value cannot
    // hold: empty, whatever the fallback.
    const std::string long200(200, 'x');
    // The long value has 200 characters, which with the closing zero come to 201 bytes, one more
    // than fits. In the third value the .reg escapes stand for C:\Del"phi, and that quote would
    // end a script value too early.
    const struct {
        const char* name;
        std::string value; // the .reg line, or none
    } cases[] = {
        {"no value", ""},
        {"too long", "\"RootDir\"=\"" + long200 + "\""},
        {"quote", R"("RootDir"="C:\\Del\"phi")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten for each case with the key always present, so the cases differ in the value
        // line alone.
        makeHostFile("delphi.reg", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Borland\\Delphi\\3.0]\r\n" + c.value
                                       + "\r\n");
        // The variable takes the file's path on the host, not its path on drive C. The two reloads
        // then follow in the same order as in useRegistry.
        setEnv("HALDEN_REGISTRY", host("delphi.reg"));
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
        // A usable fallback is passed on purpose: an empty result shows that it replaces a missing
        // key, but not a bad or missing value.
        EXPECT_EQ(halden::ReadDelphiRootDir(halden::platform::machineRegistry(), "c:\\"), "");
    }
}

} // namespace
