// A machine of fixtures for Collect VB Files: drive C is a scratch folder holding a Windows
// folder, a 32-bit system folder with a 16-bit one beside it, a Visual Basic folder, the
// projects of tests/fixtures/vbcollect and the BDE folders; the registry is that folder's
// registry.reg, or empty; the current folder is C:\elsewhere.
#pragma once

#include "platform/hostfolder.h"
#include "platform/machineregistry.h"

#include <string>
#include <unistd.h>

namespace {

// Where each file of the fixture machine comes from: "" a short text, pe/<name> a fixture
// executable, vbcollect/<name> a fixture project file.
struct Placed {
    const char* path; // below drive C
    const char* from;
};

constexpr Placed kMachine[] = {
    {"WINDOWS/SYSTEM32/MSVBVM50.DLL", "pe/unknown32.dll"},
    {"WINDOWS/SYSTEM32/COMDLG32.OCX", "pe/selfreg.dll"},
    {"WINDOWS/SYSTEM32/COMCTL32.OCX", "pe/selfreg.dll"},
    {"WINDOWS/SYSTEM32/COMCTL32.DLL", "pe/selfreg64.dll"},
    {"WINDOWS/SYSTEM32/Msjet35.dll", "pe/selfreg.dll"},
    {"WINDOWS/SYSTEM32/KERNEL32.DLL", "pe/noselfreg.dll"},
    {"WINDOWS/SYSTEM32/joined32.dll", ""},
    {"WINDOWS/SYSTEM32/STDOLE2.TLB", ""},
    {"WINDOWS/SYSTEM32/vb40032.dll", "pe/unknown32.dll"},
    {"WINDOWS/SYSTEM32/MFC40.DLL", ""},
    {"WINDOWS/SYSTEM32/msjt3032.dll", ""},
    {"WINDOWS/SYSTEM/Msjint35.dll", ""},
    {"WINDOWS/SYSTEM/vb40016.dll", "pe/win16.dll"},
    {"WINDOWS/SYSTEM/COMDLG16.OCX", "pe/win16.dll"},
    {"WINDOWS/MSINET.OCX", "pe/selfreg.dll"},
    {"WINDOWS/Vb5db.dll", ""},
    {"VB/vb5.olb", ""},
    {"VB/SetupKit/KitFil32/Sys32/Stdole2.tlb", ""},
    {"VB/vbhelper.dll", "pe/noversion.exe"},
    {"VB/setupkit/kitfiles/sys16/ole2.dll", "pe/win16.dll"},
    {"VB/setupkit/kitfiles/sys16/ole2.reg", ""},
    {"Proj/Project1.vbp", "vbcollect/vb5/Project1.vbp"},
    {"Proj/Form1.frm", "vbcollect/vb5/Form1.frm"},
    {"Proj/sub/Form2.frm", "vbcollect/vb5/sub/Form2.frm"},
    {"Proj/Module1.bas", "vbcollect/vb5/Module1.bas"},
    {"Proj/local.dll", "pe/selfreg.dll"},
    {"Proj/bin/Project1.exe", "pe/app32.exe"},
    {"Help/Project1.hlp", ""},
    {"Proj4/Proj4.vbp", "vbcollect/vb4/Proj4.vbp"},
    {"Proj4/Form1.frm", "vbcollect/vb5/Form1.frm"},
    {"Proj4/Module1.bas", "vbcollect/vb5/Module1.bas"},
    {"Proj4/Proj4.exe", "pe/app32.exe"},
    {"Proj16/Proj16.vbp", "vbcollect/vb16/Proj16.vbp"},
    {"Proj16/MAIN.FRM", "vbcollect/vb5/Form1.frm"},
    {"Out16/First.exe", "pe/win16.dll"},
    {"Bad/truncated.vbp", "vbcollect/malformed/truncated.vbp"},
    {"Bad/quotes.vbp", "vbcollect/malformed/quotes.vbp"},
    {"Bad/binary.vbp", "pe/selfreg.dll"},
    {"Bad/empty.vbp", nullptr},
    {"BDE32/BDEFILES/IDAPI32.CNF", ""},
    {"BDE32/IDAPI32.DLL", "pe/selfreg.dll"},
    {"BDE32/USA.BLL", ""},
    {"BDE32/IDPDX32.DLL", ""},
    {"BDE16/BDEFILES/IDAPI.CNF", ""},
    {"BDE16/BDEFILES/CTL3DV2.DLL", ""},
    // The current folder: a bare name found here is written with its full path; the project's
    // relative names must not be looked for here.
    {"elsewhere/Msjter35.dll", ""},
    {"elsewhere/bin/Project1.exe", "pe/app32.exe"},
};

class VbMachine : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("HALDEN_WINDOWSDIR", R"(C:\WINDOWS)");
        setEnv("HALDEN_SYSTEMDIR", R"(C:\WINDOWS\SYSTEM32)");
        useRegistry(true);
        for (const Placed& file : kMachine) {
            if (!file.from)
                makeHostFile(file.path, "");
            else if (*file.from == '\0')
                makeHostFile(file.path, "not an executable");
            else
                makeHostFile(file.path, contents(std::string(HALDEN_FIXTURES) + "/" + file.from));
        }
        ASSERT_EQ(::chdir(host("elsewhere").c_str()), 0);
    }

    void TearDown() override
    {
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }

    // The fixture registry, or an empty one.
    void useRegistry(bool fixture)
    {
        setEnv("HALDEN_REGISTRY", fixture ? std::string(HALDEN_FIXTURES) + "/vbcollect/registry.reg" : "");
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
    }
};

} // namespace
