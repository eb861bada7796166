// Collect VB Files end to end on the machine of fixtures (vbmachine.h). The executables come
// from tests/fixtures/pe, so whether a line gets the register option is read from real export
// tables. The expected lines are written out by hand, in the order the collection must write
// them.
#include "generators/collectvbfiles.h"

#include "generators/vbmachine.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/pefixtures.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using halden::CollectVbFiles;
using halden::VbCollectRequest;
using halden::platform::RecordingMessageSink;

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kOldFileRow = R"(FILE: "MSVBVM50.000", From="C:\old\MSVBVM50.DLL")";

class CollectVbFilesTest : public VbMachine {
protected:
    void SetUp() override
    {
        VbMachine::SetUp();
        freshScript();
    }

    // A script with a current record (the first row) and a FILE row whose archive name the
    // collection must count past; no message yet.
    void freshScript()
    {
        doc.SetAllLines({R"(TITLE: "Demo")", kOldFileRow});
        doc.SetModifiedFlag(false);
        sink = RecordingMessageSink();
    }

    bool collect(int type, const std::string& appDir, const std::string& project = "")
    {
        halden::platform::ScopedMessageSink scope(sink);
        return CollectVbFiles(doc, VbCollectRequest{type, appDir, project, R"(C:\VB\)"});
    }

    // The rows written by the collection: between the first row and the old FILE row.
    Lines written() const
    {
        const Lines& rows = doc.Lines();
        EXPECT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.front(), R"(TITLE: "Demo")");
        EXPECT_EQ(rows.back(), kOldFileRow);
        return Lines(rows.begin() + 1, rows.end() - 1);
    }

    // The messages told on the way, without the closing summary of files not found.
    Lines messages() const
    {
        Lines texts;
        for (const auto& box : sink.boxes()) {
            EXPECT_EQ(box.caption, "Warning") << box.text;
            if (!box.text.starts_with(kSummaryHead))
                texts.push_back(box.text);
        }
        return texts;
    }

    // The closing summary: the last message, after every other; "" when none was shown.
    std::string summary() const
    {
        const auto& boxes = sink.boxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].text.starts_with(kSummaryHead)) {
                EXPECT_EQ(i + 1, boxes.size());
                return boxes[i].text;
            }
        return {};
    }

    static constexpr std::string_view kSummaryHead = "These files were not found";

    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    RecordingMessageSink sink;
};

const char* const kInvalid = "This vb project file is invalid!";
const char* const kWrittenHead = "These files were not found and are in the script as named here (a name without a "
                                 "folder is looked for beside the script when it is built):";

// Headings, as the string table holds them.
const char* const kBase = "REM: The following files are base VB system files - most applications use these.";
const char* const kExtro = "REM: The following files are extro VB system files.";
const char* const kDataAccess =
    "REM: The following files are data access system files - only include these if necessary.";
const char* const kComponents =
    "REM: The following files are registered optional VB system files - they are used by your application.";
const char* const kRegistered = "REM: The following files are registered data access system files - only include "
                                "and register these if necessary.";
const char* const kReference = "REM: The following files are your VB reference files - you will need these files.";
const char* const kApp = "REM: The following files are your VB application files - you will need these files.";
const char* const kBdeBase = "REM: The following files are base BDE system files - most applications use these.";

// The groups of the Visual Basic 5 project that do not depend on the registry.
const Lines kVb5DataAccess = {
    "",
    kDataAccess,
    R"(FILE: "$winsysdir$\Msjter35.000", From="C:\elsewhere\Msjter35.dll")",
    R"(FILE: "$winsysdir$\Msjint35.000", From="C:\WINDOWS\SYSTEM\Msjint35.dll")",
    R"(FILE: "$winsysdir$\Msjet35.000", From="C:\WINDOWS\SYSTEM32\Msjet35.dll", register)",
    R"(FILE: "$winsysdir$\Vb5db.000", From="C:\WINDOWS\Vb5db.dll")",
};
const Lines kVb5Tail = {
    "",
    kReference,
    R"(FILE: "vb5.000", From="C:\VB\vb5.olb")",
    R"(FILE: "Stdole2.000", From="C:\VB\SetupKit\KitFil32\Sys32\Stdole2.tlb")",
    "",
    kApp,
    R"(FILE: "Form1.000", From="C:\Proj\Form1.frm")",
    R"(FILE: "KERNEL32.000", From="C:\WINDOWS\SYSTEM32\KERNEL32.dll")",
    R"(FILE: "LOCAL.000", From="C:\Proj\LOCAL.DLL", register)",
    R"(FILE: "VBHELPER.000", From="C:\VB\VBHELPER.dll")",
    R"(FILE: "JOINED32.000", From="C:\WINDOWS\SYSTEM32\JOINED32.dll")",
    R"(FILE: "KERNEL32.010", From="C:\WINDOWS\SYSTEM32\KERNEL32.DLL")",
    R"(FILE: "Module1.000", From="C:\Proj\Module1.bas")",
    R"(FILE: "Form2.000", From="C:\Proj\sub\Form2.frm")",
    R"(FILE: "Project1.000", From="C:\Proj\bin\Project1.exe")",
    R"(FILE: "Project1.010", From="C:\Help\Project1.hlp")",
};

Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(CollectVbFilesTest, VisualBasic5WithRegistry)
{
    ASSERT_TRUE(collect(0, R"(C:\VB)", R"(C:\Proj\Project1.vbp)"));
    // COMDLG32 and COMCTL32 come registered with the project's controls, so their run-time rows
    // are dropped where they repeat them; the DAO file's place comes from the registry.
    EXPECT_EQ(written(), concat({{
                                     "",
                                     kBase,
                                     R"(FILE: "$winsysdir$\MSVBVM50.010", From="C:\WINDOWS\SYSTEM32\MSVBVM50.dll")",
                                     "",
                                     kExtro,
                                     R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.dll")",
                                 },
                                 kVb5DataAccess,
                                 {
                                     "",
                                     kComponents,
                                     R"(FILE: "$winsysdir$\MSINET.000", From="C:\WINDOWS\MSINET.OCX", register)",
                                     R"(FILE: "$winsysdir$\COMDLG32.000", From="C:\WINDOWS\SYSTEM32\COMDLG32.OCX", register)",
                                     R"(FILE: "$winsysdir$\COMCTL32.010", From="C:\WINDOWS\SYSTEM32\COMCTL32.OCX", register)",
                                     "",
                                     kRegistered,
                                     R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO350.000", From="C:\Program Files\Common Files\Microsoft Shared\DAO\DAO350.DLL", register)",
                                 },
                                 kVb5Tail}));
    EXPECT_EQ(messages(), (Lines{kInvalid, R"(C:\Proj\Form3.frm does not exist!)"}));
    EXPECT_TRUE(doc.IsModified());
    // The registry's place of the DAO file holds nothing on this machine.
    EXPECT_TRUE(summary().ends_with(std::string("\n\n") + kWrittenHead +
                                    "\nC:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\DAO350.DLL"))
        << summary();
}

TEST_F(CollectVbFilesTest, VisualBasic5WithEmptyRegistry)
{
    useRegistry(false);
    ASSERT_TRUE(collect(0, R"(C:\VB)", R"(C:\Proj\Project1.vbp)"));
    // No type library is known: the control files stay in their run-time groups, registered
    // by their own export tables, and the DAO file is written by its name alone.
    EXPECT_EQ(written(), concat({{
                                     "",
                                     kBase,
                                     R"(FILE: "$winsysdir$\MSVBVM50.010", From="C:\WINDOWS\SYSTEM32\MSVBVM50.dll")",
                                     R"(FILE: "$winsysdir$\ComDlg32.000", From="C:\WINDOWS\SYSTEM32\ComDlg32.ocx", register)",
                                     "",
                                     kExtro,
                                     R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.ocx", register)",
                                     R"(FILE: "$winsysdir$\COMCTL32.010", From="C:\WINDOWS\SYSTEM32\COMCTL32.dll")",
                                 },
                                 kVb5DataAccess,
                                 {
                                     "",
                                     kComponents,
                                     R"(FILE: "$winsysdir$\MSINET.000", From="C:\WINDOWS\MSINET.OCX", register)",
                                     "",
                                     kRegistered,
                                     R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO350.000", From="DAO350.DLL", register)",
                                 },
                                 kVb5Tail}));
    EXPECT_EQ(messages(), (Lines{kInvalid, R"(C:\Proj\Form3.frm does not exist!)"}));
    // The build would look for that name beside the script: the summary names it.
    EXPECT_TRUE(summary().ends_with(std::string("\n\n") + kWrittenHead + "\nDAO350.DLL")) << summary();
}

TEST_F(CollectVbFilesTest, VisualBasic4Win32)
{
    // Forms and modules do not count for this type. The DAO reference is found nowhere and
    // the reading goes on past it to the executable, which stands in the project's folder;
    // the cut reference line is told.
    const Lines head = {
        "",
        kBase,
        R"(FILE: "$winsysdir$\vb40032.000", From="C:\WINDOWS\SYSTEM32\vb40032.dll")",
        R"(FILE: "$winsysdir$\mfc40.000", From="C:\WINDOWS\SYSTEM32\mfc40.dll")",
    };
    const Lines dataAccess = {
        "",
        kDataAccess,
        R"(FILE: "$winsysdir$\msjt3032.000", From="C:\WINDOWS\SYSTEM32\msjt3032.dll")",
    };
    const Lines tail = {
        "",
        kApp,
        R"(FILE: "Proj4.000", From="C:\Proj4\Proj4.exe")",
    };
    for (const bool fixture : {true, false}) {
        SCOPED_TRACE(fixture ? "fixture registry" : "empty registry");
        freshScript();
        useRegistry(fixture);
        ASSERT_TRUE(collect(1, R"(C:\VB\)", R"(C:\Proj4\Proj4.vbp)"));
        const Lines expected =
            fixture ? concat({head, dataAccess,
                              {
                                  "",
                                  kComponents,
                                  R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.OCX", register)",
                                  R"(FILE: "$winsysdir$\STDOLE2.000", From="C:\WINDOWS\SYSTEM32\STDOLE2.TLB", register)",
                                  "",
                                  kRegistered,
                                  R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO3032.000", From="C:\Program Files\Common Files\Microsoft Shared\DAO\DAO3032.DLL", register)",
                                  R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO2532.000", From="DAO2532.TLB", register)",
                              },
                              tail})
                    : concat({head,
                              {
                                  "",
                                  kExtro,
                                  R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.OCX", register)",
                              },
                              dataAccess,
                              {
                                  "",
                                  kComponents,
                                  R"(FILE: "$winsysdir$\STDOLE2.000", From="C:\WINDOWS\SYSTEM32\STDOLE2.TLB", register)",
                                  "",
                                  kRegistered,
                                  R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO3032.000", From="DAO3032.DLL", register)",
                                  R"(FILE: "C:\Program Files\Common Files\Microsoft Shared\DAO\DAO2532.000", From="DAO2532.TLB", register)",
                              },
                              tail});
        EXPECT_EQ(written(), expected);
        EXPECT_EQ(messages(), Lines{kInvalid});
    }
}

TEST_F(CollectVbFilesTest, VisualBasic4Win16)
{
    const Lines win16Block = {
        "",
        "IF WINVER() < 3.5",
        R"(ADDTEXT: "device=vshare.386", "$windir$\system.ini", "[386Enh]")",
        "ENDIF",
        "",
        R"(RUNATEXIT: "$windir$\regedit.exe", para="/s $winsysdir$\ole2.reg")",
    };
    const Lines base = {
        "",
        kBase,
        R"(FILE: "$winsysdir$\vb40016.000", From="C:\WINDOWS\SYSTEM\vb40016.dll")",
    };
    // The 16-bit OLE files install into the system folder, where the block expects ole2.reg;
    // a 16-bit library is never taken for a self-registering one. The first executable name
    // counts.
    const Lines tail = {
        "",
        kReference,
        R"(FILE: "$winsysdir$\ole2.000", From="C:\VB\setupkit\kitfiles\sys16\ole2.dll")",
        R"(FILE: "$winsysdir$\ole2.010", From="C:\VB\setupkit\kitfiles\sys16\ole2.reg")",
        "",
        kApp,
        R"(FILE: "First.000", From="C:\Out16\First.exe")",
    };
    for (const bool fixture : {true, false}) {
        SCOPED_TRACE(fixture ? "fixture registry" : "empty registry");
        freshScript();
        useRegistry(fixture);
        ASSERT_TRUE(collect(2, R"(C:\VB)", R"(C:\Proj16\Proj16.vbp)"));
        const Lines components = {
            "",
            kComponents,
            R"(FILE: "$winsysdir$\COMDLG16.000", From="C:\WINDOWS\SYSTEM\COMDLG16.OCX", register)",
        };
        // Without the type library the 16-bit dialog control stays in the base group, where a
        // 16-bit file is not registered.
        const Lines ownControl = {R"(FILE: "$winsysdir$\comdlg16.000", From="C:\WINDOWS\SYSTEM\comdlg16.ocx")"};
        EXPECT_EQ(written(), fixture ? concat({base, components, tail, win16Block})
                                     : concat({base, ownControl, tail, win16Block}));
        EXPECT_EQ(messages(), Lines{});
    }
}

TEST_F(CollectVbFilesTest, Win16BlockAlsoWhenNothingIsFound)
{
    makeHostFile("Empty16/Empty.vbp", "Type=Exe\r\n");
    setEnv("HALDEN_SYSTEMDIR", R"(C:\Nowhere)");
    setEnv("HALDEN_WINDOWSDIR", R"(C:\Nowhere)");
    halden::platform::reloadHostSettings();
    ASSERT_TRUE(collect(2, R"(C:\Nowhere)", R"(C:\Empty16\Empty.vbp)"));
    EXPECT_EQ(written(), (Lines{
                             "",
                             "IF WINVER() < 3.5",
                             R"(ADDTEXT: "device=vshare.386", "$windir$\system.ini", "[386Enh]")",
                             "ENDIF",
                             "",
                             R"(RUNATEXIT: "$windir$\regedit.exe", para="/s $winsysdir$\ole2.reg")",
                         }));
}

TEST_F(CollectVbFilesTest, BdeTypes)
{
    struct Case {
        const char* label;
        int type;
        const char* appDir;
        Lines expected;
    };
    // The application directory picked without its trailing backslash still finds the files,
    // and the target folder gets exactly one backslash. Groups 3 and 4 have empty headings.
    const Case cases[] = {
        {"BDE Win32, folder without backslash", 3, R"(C:\BDE32)",
         {
             "",
             kBdeBase,
             R"(FILE: "C:\BDE32\IDAPI32.000", From="C:\BDE32\BDEFILES\IDAPI32.CNF")",
             "",
             kBdeBase,
             R"(FILE: "C:\BDE32\IDAPI32.010", From="C:\BDE32\IDAPI32.DLL")",
             "",
             "",
             R"(FILE: "C:\BDE32\USA.000", From="C:\BDE32\USA.BLL")",
             "",
             "",
             R"(FILE: "C:\BDE32\IDPDX32.000", From="C:\BDE32\IDPDX32.DLL")",
         }},
        {"BDE Win16, folder with backslash", 4, R"(C:\BDE16\)",
         {
             "",
             kBdeBase,
             R"(FILE: "C:\BDE16\IDAPI.000", From="C:\BDE16\BDEFILES\IDAPI.CNF")",
             R"(FILE: "C:\BDE16\CTL3DV2.000", From="C:\BDE16\BDEFILES\CTL3DV2.DLL")",
         }},
        {"BDE Win32, nothing found", 3, R"(C:\Nowhere)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshScript();
        ASSERT_TRUE(collect(c.type, c.appDir));
        EXPECT_EQ(written(), c.expected);
        EXPECT_EQ(messages(), Lines{});
    }
    // What was found nowhere is told, not dropped in silence: the first ten names and a count.
    EXPECT_EQ(summary(), "These files were not found and are not in the script:\n"
                         "C:\\Nowhere\\BDEFILES\\IDAPI32.CNF\nC:\\Nowhere\\BDEFILES\\IDAPIN32.DLL\n"
                         "C:\\Nowhere\\IDAPI32.DLL\nC:\\Nowhere\\IDR20009.DLL\nC:\\Nowhere\\BDECFG32.EXE\n"
                         "C:\\Nowhere\\BDECFG32.HLP\nC:\\Nowhere\\BDECFG32.CNT\nC:\\Nowhere\\BLW32.CNT\n"
                         "C:\\Nowhere\\USA.BLL\nC:\\Nowhere\\EUROPE.BLL\nand 10 more.");
}

TEST_F(CollectVbFilesTest, LinesStartAtTheTopWithoutCurrentRecord)
{
    doc.OnNewDocument();
    ASSERT_TRUE(collect(4, R"(C:\BDE16)"));
    EXPECT_EQ(doc.Lines(), (Lines{
                               "",
                               kBdeBase,
                               R"(FILE: "C:\BDE16\IDAPI.000", From="C:\BDE16\BDEFILES\IDAPI.CNF")",
                               R"(FILE: "C:\BDE16\CTL3DV2.000", From="C:\BDE16\BDEFILES\CTL3DV2.DLL")",
                           }));
}

TEST_F(CollectVbFilesTest, MalformedProjects)
{
    makeHostFile("Bad/long.vbp", "Form=" + std::string(10 * 1024 * 1024, 'A') + "\r\nExeName32=x.exe\r\n");
    struct Case {
        const char* label;
        const char* project;
        bool collected;  // false: nothing may be written
        Lines expected; // the messages, in order
    };
    const Case cases[] = {
        {"missing", R"(C:\Bad\missing.vbp)", false, {R"(Can not open file C:\Bad\missing.vbp)", kInvalid}},
        {"empty", R"(C:\Bad\empty.vbp)", false, {kInvalid}},
        {"binary", R"(C:\Bad\binary.vbp)", false, {kInvalid}},
        {"10 MB line", R"(C:\Bad\long.vbp)", false, {kInvalid}},
        {"a folder", R"(C:\Bad)", false, {R"(Can not open file C:\Bad)", kInvalid}},
        // Form without "Form=", Module without ';': each told; a Reference without '#' names no
        // control, an ExeName32 without '=' and a cut object line name nothing.
        {"truncated lines", R"(C:\Bad\truncated.vbp)", true, {kInvalid, kInvalid}},
        // A form, a module, a reference, an executable and a help file whose names hold an
        // unbalanced double quote: each refused, none reaches a FILE: line.
        {"unbalanced quotes", R"(C:\Bad\quotes.vbp)", true, {kInvalid, kInvalid, kInvalid, kInvalid, kInvalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshScript();
        EXPECT_EQ(collect(0, R"(C:\VB)", c.project), c.collected);
        EXPECT_EQ(messages(), c.expected);
        if (!c.collected) {
            EXPECT_EQ(doc.Lines(), (Lines{R"(TITLE: "Demo")", kOldFileRow}));
            EXPECT_FALSE(doc.IsModified());
        }
        // Every FILE: line holds its two quoted values and nothing names a project folder.
        for (const std::string& row : doc.Lines()) {
            if (row.starts_with("FILE:")) {
                EXPECT_EQ(CScriptString(row).CountChar('"'), 4) << row;
                EXPECT_EQ(row.find(R"(From="C:\Bad)"), std::string::npos) << row;
            }
        }
    }
}

} // namespace

namespace {

class DefaultDirTest : public HostFolder {
protected:
    static halden::platform::Registry registryOf(const std::string& body)
    {
        halden::platform::Registry registry;
        registry.load("REGEDIT4\r\n\r\n" + body);
        return registry;
    }
};

TEST_F(DefaultDirTest, EachTypesFolder)
{
    const std::string vb5 = R"([HKEY_LOCAL_MACHINE\SOFTWARE\Classes\VisualBasic.Designer\Shell\Open\Command])";
    const std::string vb4 = R"([HKEY_LOCAL_MACHINE\SOFTWARE\Classes\VisualBasic\Shell\Open\Command])";
    struct Case {
        const char* label;
        std::string registry;
        int type;
        std::string folder;
    };
    const Case cases[] = {
        {"the usual command", vb5 + "\r\n@=\"C:\\\\VB\\\\VB5.EXE \\\"%1\\\"\"\r\n", 0, R"(C:\VB\)"},
        // The program path in quotes gives its folder without the quote.
        {"a quoted program", vb5 + "\r\n@=\"\\\"C:\\\\Program Files\\\\VB\\\\VB5.EXE\\\" \\\"%1\\\"\"\r\n", 0,
         R"(C:\Program Files\VB\)"},
        {"a quoted program with a switch", vb5 + "\r\n@=\"\\\"C:\\\\VB\\\\VB5.EXE\\\" /dde \\\"%1\\\"\"\r\n", 0,
         R"(C:\VB\)"},
        {"no key", "", 0, R"(c:\)"},
        {"a key without value", vb5 + "\r\n", 0, ""},
        {"a command without placeholder", vb5 + "\r\n@=\"C:\\\\VB\\\\VB5.EXE\"\r\n", 0, ""},
        {"a placeholder at the start", vb5 + "\r\n@=\"%1\"\r\n", 0, ""},
        {"a value too long to read", vb5 + "\r\n@=\"C:\\\\" + std::string(200, 'v') + "\\\\VB5.EXE \\\"%1\\\"\"\r\n", 0,
         ""},
        {"Visual Basic 4", vb4 + "\r\n@=\"C:\\\\VB4\\\\VB32.EXE \\\"%1\\\"\"\r\n", 1, R"(C:\VB4\)"},
        {"Visual Basic 4 for Win16 without vb.ini", vb4 + "\r\n@=\"C:\\\\VB4\\\\VB.EXE \\\"%1\\\"\"\r\n", 2,
         R"(C:\VB4\)"},
        {"BDE for Win32", "", 3, R"(c:\BDE32\)"},
        {"BDE for Win16", "", 4, R"(c:\BDE16\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        halden::platform::Registry registry = registryOf(c.registry);
        EXPECT_EQ(halden::DefaultDirFor(c.type, registry), c.folder);
    }
}

TEST_F(DefaultDirTest, VbIniGivesTheWin16Folder)
{
    halden::platform::Registry registry = registryOf("");
    makeHostFile("windows/VB.INI", "[Visual Basic]\r\nvbpath=C:\\VB16\r\n");
    EXPECT_EQ(halden::DefaultDirFor(2, registry), R"(C:\VB16\)");
    makeHostFile("windows/VB.INI", "[Visual Basic]\r\n");
    EXPECT_EQ(halden::DefaultDirFor(2, registry), "\\");
}

TEST(CollectRequest, OkAcceptsABdeTypeOrAnExistingProject)
{
    EXPECT_EQ(halden::RefuseCollectRequest(3, "", ""), "");
    EXPECT_EQ(halden::RefuseCollectRequest(4, R"(C:\BDE16\)", "nothing.vbp"), "");
    for (int type : {0, 1, 2}) {
        EXPECT_EQ(halden::RefuseCollectRequest(type, "", ""), "Project file doesn't exist!");
        EXPECT_EQ(halden::RefuseCollectRequest(type, "", "Z:\\no\\such.vbp"), "Project file doesn't exist!");
        EXPECT_EQ(halden::RefuseCollectRequest(type, "", "Z:\\"), "");
    }
    // The folder stands in the BDE lines: a double quote in it would end their target early.
    for (int type : {0, 3})
        EXPECT_EQ(halden::RefuseCollectRequest(type, R"(C:\BDE"32)", "Z:\\"),
                  R"(The text "C:\BDE"32" holds a double quote, which a script line cannot hold inside a value. )"
                  "Please remove it.");
}

TEST(CollectRequest, TheSummaryOfFilesNotFound)
{
    EXPECT_EQ(halden::NotFoundSummary({}), "");
    EXPECT_EQ(halden::NotFoundSummary({"a.dll", "B.OCX", "A.DLL"}),
              "These files were not found and are not in the script:\na.dll\nB.OCX");
    std::vector<std::string> many;
    for (int i = 0; i < 13; ++i)
        many.push_back("f" + std::to_string(i) + ".dll");
    EXPECT_EQ(halden::NotFoundSummary(many), "These files were not found and are not in the script:\nf0.dll\nf1.dll\n"
                                             "f2.dll\nf3.dll\nf4.dll\nf5.dll\nf6.dll\nf7.dll\nf8.dll\nf9.dll\nand 3 more.");
    // Files the script names though they were not found follow, in a list of their own.
    EXPECT_EQ(halden::NotFoundSummary({"a.dll"}, {"DAO350.DLL", "dao350.dll"}),
              std::string("These files were not found and are not in the script:\na.dll\n\n") + kWrittenHead +
                  "\nDAO350.DLL");
    EXPECT_EQ(halden::NotFoundSummary({}, {"DAO350.DLL"}), std::string(kWrittenHead) + "\nDAO350.DLL");
}

} // namespace
