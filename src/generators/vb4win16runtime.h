// Run-time files a 16-bit Visual Basic 4 application needs on the end user's machine: the 16-bit
// OLE files of the Visual Basic folder, the VB4 run-time, Jet 2.5 and DAO, Crystal Reports, the
// graph control and remote automation. No control is recognised for this type: every row applies.
#pragma once

#include "generators/runtimefile.h"

#include <array>

namespace halden {

// Feeds the collector the files of application type 2. AddVb4Win16Runtime hands the rows to
// AddTable, which looks them up from first to last and appends what it finds to the row's list.
// The twelve Visual Basic folder rows end up in m_vbReference, the others in runtime groups 1, 2,
// 4, 5, 6 and 7. BuildGroups later closes the gaps between those groups and puts the Visual Basic
// folder files behind them. As no row depends on a control, ClassifyControl has no effect on what
// this table yields.
inline constexpr auto kVb4Win16Runtime = std::to_array<RuntimeFile>({
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\vshare.386)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\typelib.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2prox.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2nls.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2disp.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2conv.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\storage.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\compobj.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\stdole.tlb)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\scp.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(setupkit\kitfiles\sys16\ole2.reg)"},

    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "vb40016.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "stkit416.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "vaen2.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "vaen21.olb"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "ctl3dv2.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "OC25.DLL"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "comdlg16.ocx"},

    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "msajt200.dll"},
    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "msjeterr.dll"},
    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "MSJETINT.DLL"},
    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "vbajet.dll"},
    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "vbdb16.dll"},
    {kAlways, RuntimeList::Group2, RuntimeBase::Search, "dao2516.dll"},

    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "CRYSTL16.OCX"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "CRPE.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "CRXLATE.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "XDDISK.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "UXFDIF.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "UXFREC.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "UXFSEPV.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "UXFTEXT.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "PDBDAO.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "PDCTDAO.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "PDIRDAO.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "PDSODBC.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "PDBBND.DLL"},
    {kAlways, RuntimeList::Group5, RuntimeBase::Search, "MFCOLEUI.DLL"},

    {kAlways, RuntimeList::Group6, RuntimeBase::Search, "GRAPH16.OCX"},
    {kAlways, RuntimeList::Group6, RuntimeBase::Search, "GSW16.EXE"},
    {kAlways, RuntimeList::Group6, RuntimeBase::Search, "GSWDLL16.DLL"},

    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "SECURITY.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPCRT1.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16C1.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16C5.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16C6.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16DG6.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16C4.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16DG3.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPC16C3.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::Search, "RPCREG.DAT"},

    {kAlways, RuntimeList::Group7, RuntimeBase::Search, "CLIREG16.EXE"},
    {kAlways, RuntimeList::Group7, RuntimeBase::Search, "SAUTPRX.DLL"},
    {kAlways, RuntimeList::Group7, RuntimeBase::Search, "SAUTPRX16.DLL"},
});

} // namespace halden
