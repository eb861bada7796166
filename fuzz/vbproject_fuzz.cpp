// The Visual Basic project reader and the collector on a small laid-out machine: the input is
// the project file; its forms, modules and the files they name are looked for on the machine,
// and the collected rows are written into a script. No row written may hold CR or LF or an
// unbalanced double quote, since either would break the script's lines apart or join them.
#include "fuzzcheck.h"
#include "scratchfolder.h"
#include "generators/collectvbfiles.h"
#include "platform/hostsettings.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Drive C: a Windows and system folder with a few of the files the runtime tables name, the
// project's folder with a form and a module that declare libraries, and the fixture registry.
const fs::path& machine()
{
    static const fs::path root = [] {
        static const fuzzinput::ScratchFolder folder("halden-vb-fuzz");
        const fs::path c = folder.path();
        for (const char* name : {"WINDOWS/SYSTEM32/MSVBVM50.DLL", "WINDOWS/SYSTEM32/COMCTL32.OCX",
                                 "WINDOWS/SYSTEM32/COMDLG32.OCX", "WINDOWS/SYSTEM32/OLEAUT32.DLL",
                                 "WINDOWS/MSINET.OCX", "Proj/local.dll", "Proj/bin/Project1.exe"})
            put(c / name, "not an executable");
        put(c / "Proj/Form1.frm", "Begin VB.Form Form1\r\nEnd\r\nPrivate Declare Function F Lib \"local.dll\" () As Long\r\n");
        put(c / "Proj/Module1.bas", "Declare Sub G Lib \"kernel32\" ()\r\nDeclare Sub H Lib \"a,b\" ()\r\n");
        setenv("HALDEN_DRIVES", ("C=" + c.string()).c_str(), 1);
        setenv("HALDEN_WINDOWSDIR", "C:\\WINDOWS", 1);
        setenv("HALDEN_SYSTEMDIR", "C:\\WINDOWS\\SYSTEM32", 1);
        setenv("HALDEN_REGISTRY", HALDEN_VB_REGISTRY, 1);
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
        return c;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& c = machine();
    put(c / "Proj/Project1.vbp", std::string(reinterpret_cast<const char*>(data), size));
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"TITLE: \"Demo\""});
    for (int appType : {0, 1, 2}) {
        halden::CollectVbFiles(doc, {appType, "C:\\Proj", "C:\\Proj\\Project1.vbp", "C:\\VB"});
        for (const std::string& row : doc.Lines()) {
            FUZZ_CHECK(row.find_first_of("\r\n") == std::string::npos);
            FUZZ_CHECK(!CScriptString(row).IsInsideQuotes());
        }
    }
    return 0;
}
