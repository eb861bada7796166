// The run-time collector's own rules: which known control a project line records, where a file
// is looked for and in which order, and what a data access file's registry key gives.
#include "generators/runtimecollector.h"

#include "generators/runtimeheadings.h"

#include "platform/hostfolder.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using halden::platform::Registry;

namespace {

using Lines = std::vector<std::string>;

TEST(RuntimeCollectorTest, ClassifyControlRecordsTheFirstEntryNamed)
{
    struct Case {
        const char* line;
        int entry; // 0: none
    };
    const Case cases[] = {
        {"Object={00028C01-0000-0000-0000-000000000046}#1.0#0; DBGRID32.OCX", 4}, // not grid32 (6)
        {"Object={...}#1.0#0; comctl32.ocx", 19},
        {"Object={...}#1.0#0; ComCt232.Ocx", 23},
        {"Object={...}#1.0#0; MSCOMCT2.OCX", 0},
        {"Object={...}#1.0#0; GRID32.OCX and DBLIST32.OCX", 5}, // table order, not line order
    };
    Registry registry;
    for (const Case& c : cases) {
        CRuntimeCollector collector(registry);
        collector.ClassifyControl(c.line);
        for (int n = 1; n <= static_cast<int>(collector.m_controlFlags.size()); ++n)
            EXPECT_EQ(collector.m_controlFlags[n - 1], n == c.entry) << c.line << " entry " << n;
    }
}

class LocateFileTest : public HostFolder {};

TEST_F(LocateFileTest, ProbeOrder)
{
    makeHostFile("WIN/SYSTEM32/both.dll");
    makeHostFile("WIN/both.dll");
    makeHostFile("WIN/winonly.dll");
    makeHostFile("WIN/SYSTEM/old16.dll");
    makeHostFile("WIN/SYSTEM32/MixedCase.DLL");
    makeHostFolder("WIN/SYSTEM32/folder.dll");
    makeHostFile("here/bare.dll");
    ASSERT_EQ(::chdir(host("here").c_str()), 0);

    struct Case {
        const char* systemDir;
        const char* name;
        const char* found; // nullptr: not found
    };
    const Case cases[] = {
        {R"(C:\WIN\SYSTEM32\)", "both.dll", R"(C:\WIN\SYSTEM32\both.dll)"}, // the system folder first
        {R"(C:\WIN\SYSTEM32\)", "winonly.dll", R"(C:\WIN\winonly.dll)"},
        {R"(C:\WIN\SYSTEM32\)", "old16.dll", R"(C:\WIN\SYSTEM\old16.dll)"}, // SYSTEM beside SYSTEM32
        {R"(C:\WIN\SYS\)", "old16.dll", nullptr},                           // only beside a ...32 folder
        {R"(C:\WIN\SYSTEM32\)", "mixedcase.dll", R"(C:\WIN\SYSTEM32\mixedcase.dll)"}, // as looked for
        {R"(C:\WIN\SYSTEM32\)", R"(C:\WIN\both.dll)", R"(C:\WIN\both.dll)"}, // a path as given
        {R"(C:\WIN\SYSTEM32\)", "bare.dll", R"(C:\here\bare.dll)"},         // current folder, made full
        {R"(C:\WIN\SYSTEM32\)", "folder.dll", nullptr},                     // a folder is no file
        {R"(C:\WIN\SYSTEM32\)", "", nullptr},                               // nor the folder itself
    };
    Registry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuntimeCollector collector(registry);
        collector.m_systemDir = c.systemDir;
        collector.m_windowsDir = R"(C:\WIN\)";
        Lines target, notFound;
        EXPECT_EQ(collector.LocateFile(target, notFound, c.name), c.found != nullptr);
        EXPECT_EQ(target, c.found ? Lines{c.found} : Lines{});
        EXPECT_EQ(notFound, c.found ? Lines{} : Lines{c.name});
    }
}

// A bare name found in the current folder is written with that folder's path, which must stand
// in a quoted From= value as a typed path must: a folder named cw"d, nozolpak would add a word.
TEST_F(LocateFileTest, ACurrentFolderWithAQuoteGivesNoPath)
{
    makeHostFile("cw\"d, nozolpak/bare.dll");
    ASSERT_EQ(::chdir(host("cw\"d, nozolpak").c_str()), 0);
    Registry registry;
    CRuntimeCollector collector(registry);
    collector.m_systemDir = R"(C:\WIN\SYSTEM32\)";
    collector.m_windowsDir = R"(C:\WIN\)";
    Lines target, notFound;
    EXPECT_FALSE(collector.LocateFile(target, notFound, "bare.dll"));
    EXPECT_EQ(target, Lines{});
    EXPECT_EQ(notFound, Lines{"bare.dll"});
}

TEST(RuntimeCollectorTest, LookupRegistryPath)
{
    Registry registry;
    ASSERT_EQ(registry.load("REGEDIT4\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\Good]\r\n"
                            "\"Path\"=\"C:\\\\Shared\\\\GOOD.DLL\"\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\NoPath]\r\n"
                            "\"Version\"=\"1\"\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\EmptyPath]\r\n"
                            "\"Path\"=\"\"\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\NumberPath]\r\n"
                            "\"Path\"=dword:00000001\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\QuotedPath]\r\n"
                            "\"Path\"=\"C:\\\\x\\\", register, y\\\\Q.DLL\"\r\n\r\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools\\LongPath]\r\n"
                            "\"Path\"=\"C:\\\\" + std::string(200, 'L') + ".DLL\"\r\n"),
              halden::platform::RegFileStatus::Loaded);
    struct Case {
        const char* key;
        const char* entry;
    };
    // Only a readable text path is taken; anything else leaves the file name, which the build
    // then reports as a file it cannot find, instead of an empty or line-breaking From= value.
    const Case cases[] = {
        {R"(SOFTWARE\Tools\Good)", R"(C:\Shared\GOOD.DLL)"},
        {R"(software\tools\good)", R"(C:\Shared\GOOD.DLL)"},
        {R"(SOFTWARE\Tools\Missing)", "FILE.DLL"},
        {R"(SOFTWARE\Tools\NoPath)", "FILE.DLL"},
        {R"(SOFTWARE\Tools\EmptyPath)", "FILE.DLL"},
        {R"(SOFTWARE\Tools\NumberPath)", "FILE.DLL"},
        {R"(SOFTWARE\Tools\QuotedPath)", "FILE.DLL"},
        {R"(SOFTWARE\Tools\LongPath)", "FILE.DLL"}, // does not fit in 200 bytes
    };
    for (const Case& c : cases) {
        CRuntimeCollector collector(registry);
        Lines list{"first"};
        collector.LookupRegistryPath(list, "FILE.DLL", c.key);
        EXPECT_EQ(list, (Lines{"first", c.entry})) << c.key;
    }
}

TEST(RuntimeCollectorTest, BuildGroupsCompactsAndPlacesTheSpecialLists)
{
    struct Case {
        const char* label;
        std::vector<std::pair<int, Lines>> runtime; // runtime group k and its files
        Lines dataAccess, components, registered, vbReference, appFiles;
        std::vector<int> headings; // string ids, in output order
        std::vector<Lines> groups; // groups 1..n as written
        int componentsGroup, systemBoundary, registeredGroup;
    };
    const Case cases[] = {
        // Group 8 holds only what a control reference brings (case apart): it takes no heading
        // and no position, and every later heading stays with its own files.
        {"emptied group",
         {{1, {"A"}}, {5, {"C"}}, {8, {R"(C:\SYS\X.OCX)"}}},
         {"D", R"(c:\sys\x.ocx)"}, {R"(C:\SYS\x.ocx)"}, {"R"}, {"V"}, {"P"},
         {10011, 10015, 10001, 10002, 10003, 10004, 10005},
         {{"A"}, {"C"}, {"D"}, {R"(C:\SYS\x.ocx)"}, {"R"}, {"V"}, {"P"}},
         4, 5, 5},
        // Without a registered data access group the boundary falls on the reference files.
        {"16-bit", {{1, {"A"}}, {4, {"B"}}}, {}, {}, {}, {"V"}, {},
         {10011, 10014, 10004}, {{"A"}, {"B"}, {"V"}}, 0, 3, 0},
        {"nothing", {}, {}, {}, {}, {}, {}, {}, {}, 0, 1, 0},
    };
    Registry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CRuntimeCollector collector(registry);
        for (const auto& [k, files] : c.runtime)
            collector.m_groups[k] = files;
        collector.m_dataAccess = c.dataAccess;
        collector.m_components = c.components;
        collector.m_registeredDataAccess = c.registered;
        collector.m_vbReference = c.vbReference;
        collector.m_appFiles = c.appFiles;
        collector.BuildGroups();
        Lines headings;
        for (int id : c.headings)
            headings.emplace_back(halden::headingText(id));
        EXPECT_EQ(collector.m_groups[0], headings);
        for (std::size_t n = 1; n < collector.m_groups.size(); ++n)
            EXPECT_EQ(collector.m_groups[n], n <= c.groups.size() ? c.groups[n - 1] : Lines{}) << "group " << n;
        EXPECT_EQ(collector.m_componentsGroup, c.componentsGroup);
        EXPECT_EQ(collector.m_systemBoundary, c.systemBoundary);
        EXPECT_EQ(collector.m_registeredGroup, c.registeredGroup);
    }
}

} // namespace
