// The project reader's lists: what a project's lines give to the collector, and how a declared
// library is resolved, on a small drive C of its own.
#include "generators/vbprojectreader.h"

#include "platform/hostfolder.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using halden::platform::RecordingMessageSink;
using halden::platform::Registry;

namespace {

using Lines = std::vector<std::string>;

class VbProjectReaderTest : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("HALDEN_REGISTRY", "");
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
        collector.m_systemDir = R"(C:\SYS\)";
        collector.m_windowsDir = R"(C:\WIN\)";
    }

    void TearDown() override
    {
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }

    Registry registry;
    CRuntimeCollector collector{registry};
    RecordingMessageSink sink;
};

TEST_F(VbProjectReaderTest, ReadingGoesOnPastAReferenceFoundNowhere)
{
    makeHostFile("SYS/GRID.OCX");
    makeHostFile("P/out/App.exe");
    makeHostFile("P/App.hlp");
    makeHostFile("P/Main.frm");
    makeHostFile("P/App.vbp",
                 "Reference=*\\G{00000000-0000-0000-0000-000000000001}#1.0#0#C:\\X\\LOST.OCX#Lost\r\n"
                 "Reference=*\\G{00000000-0000-0000-0000-000000000002}#1.0#0#D:\\Y\\grid.ocx#Grid\r\n"
                 "Reference=*\\G{00000000-0000-0000-0000-000000000003}#1.0#0#C:\\X\\StdOle2.tlb#OLE\r\n"
                 "Reference=*\\AShared\\Shared.vbp\r\n"
                 "Form=Main.frm\r\n"
                 "ExeName32=\"App.exe\"\r\n"
                 "Path32=\"out\"\r\n"
                 "HelpFile=\"App.hlp\"\r\n");
    collector.m_appType = 0;
    CVbProjectReader reader(collector, "");
    halden::platform::ScopedMessageSink scope(sink);
    // The path written in a reference is not used: the file is sought in the system and Windows
    // folders. A type library reference is not a file of a 32-bit VB5 application, nor is the
    // reference to another project of its group, which is passed over without a word.
    ASSERT_TRUE(reader.Read(R"(C:\P\App.vbp)"));
    EXPECT_EQ(collector.m_components, Lines{R"(C:\SYS\grid.ocx)"});
    // The output folder is below the project's; the help file name is joined to the output
    // folder, as the executable's, so the one beside the project is not found.
    EXPECT_EQ(collector.m_notFound, (Lines{"LOST.OCX", R"(C:\P\out\App.hlp)"}));
    EXPECT_EQ(collector.m_appFiles, (Lines{R"(C:\P\Main.frm)", R"(C:\P\out\App.exe)"}));
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(VbProjectReaderTest, FindDeclaredLibrary)
{
    makeHostFile("M/Own.dll");
    makeHostFile("VB/helper.dll");
    makeHostFile("SYS/KERNEL32.DLL");
    makeHostFile("SYS/both.dll");
    makeHostFile("VB/both.dll");
    makeHostFolder("M/Folder");
    makeHostFolder("SYS/Folder.dll");
    CVbProjectReader reader(collector, R"(C:\VB)");
    Lines lookedUp;
    struct Case {
        const char* text;
        bool found;
        const char* result;
    };
    // Looked-up names are kept per module in upper case: a second "kernel32" is empty and not
    // found, "kernel32.dll" is another name.
    const Case cases[] = {
        {"own.dll", true, R"(C:\M\OWN.DLL)"},             // the module's folder first
        {"kernel32", true, R"(C:\SYS\KERNEL32.dll)"},     // ".dll" added, then the system folder
        {"Kernel32", false, ""},                           // looked up before
        {"kernel32.dll", true, R"(C:\SYS\KERNEL32.DLL)"},
        {"both", true, R"(C:\VB\BOTH.dll)"},              // the VB folder before the system folder
        {R"(..\VB\helper.dll)", true, R"(C:\VB\HELPER.DLL)"}, // relative to the module's folder
        {R"(D:\Other\helper.dll)", true, R"(C:\VB\HELPER.DLL)"}, // else by its name
        {"nowhere32", false, "NOWHERE32.dll"},             // keeps its reduced form
        {"folder", false, "FOLDER.dll"},                   // folders are not libraries
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(reader.FindDeclaredLibrary(text, R"(C:\M\)", lookedUp), c.found) << c.text;
        EXPECT_EQ(text, c.result) << c.text;
    }
}

} // namespace
