// Run-time files a Visual Basic 5 application needs on the end user's machine: the VB5 run-time,
// the IDE and OLE files of the Visual Basic folder, DAO 3.5 and the files of the controls the
// project names.
#pragma once

#include "generators/runtimefile.h"

#include <array>

namespace halden {

// Supplies the files of application type 0 to AddVb5Runtime, which adds a row when it is
// unconditional or its control was flagged beforehand. Fixed rows cover the run-time library, the
// Visual Basic folder files, the data access files and one DAO file placed by the registry; the
// control rows fill groups 5 to 8 and add one file to group 1. After collection BuildGroups packs
// the groups that hold files and sets the special lists behind them. A disk row whose file is
// missing ends in m_notFound, so the groups contain only files that were located.
inline constexpr auto kVb5Runtime = std::to_array<RuntimeFile>({
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "MSVBVM50.dll"},
    {uses(3), RuntimeList::Group1, RuntimeBase::Search, "ComDlg32.ocx"},

    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, "vb5.olb"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, "vb5ext.olb"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, "vb5ide.dll"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, "vba5.dll"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, "vbscc.dll"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\Stdole2.tlb)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\Oleaut32.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\Olepro32.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\Asycfilt.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\ComCat.dll)"},
    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\CTL3D32.DLL)"},

    {kAlways, RuntimeList::RegisteredDataAccess, RuntimeBase::Search, "DAO350.DLL",
     R"(SOFTWARE\Microsoft\Shared Tools\DAO350)"},

    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msjter35.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msjint35.dll"},

    {kAlways, RuntimeList::VbReference, RuntimeBase::VbFolder, R"(SetupKit\KitFil32\Sys32\Msvcrt40.dll)"},

    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msjet35.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Vbajet32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Vb5db.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msrd2x35.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msrepl35.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Odbcjt32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Odbcji32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Odbctl32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msrdo20.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Rdocurs.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Adme.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Dtccm.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Dtctrace.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Dtcutil.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Msdtcprx.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "Xolehlp.dll"},

    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "CRYSTL32.OCX"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Crystl32.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Crpe32.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Implode.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Co2c40en.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Msvcrt20.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2bbnd.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2bdao.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2ctdao.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2irdao.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2sodbc.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "Crxlat32.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2ddisk.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2dmapi.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fcr.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fdif.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fhtml.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2frec.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2frtf.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fsepv.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2ftext.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fwordw.dll"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2fxls.dll"},

    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GRAPH32.OCX"},
    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GSW32.EXE"},
    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GSWDLL32.DLL"},

    {uses(1), RuntimeList::Group7, RuntimeBase::Search, "Autprx32.dll"},
    {uses(1), RuntimeList::Group7, RuntimeBase::Search, "Clireg32.exe"},

    {uses(19), RuntimeList::Group8, RuntimeBase::Search, "COMCTL32.ocx"},
    {uses(19), RuntimeList::Group8, RuntimeBase::Search, "COMCTL32.dll"},
    {uses(23), RuntimeList::Group8, RuntimeBase::Search, "COMCT232.ocx"},
    {uses(24), RuntimeList::Group8, RuntimeBase::Search, "MSChart.ocx"},
    {uses(25), RuntimeList::Group8, RuntimeBase::Search, "MSFLXGRD.ocx"},
    {uses(26), RuntimeList::Group8, RuntimeBase::Search, "MSRDC20.ocx"},
    {uses(27), RuntimeList::Group8, RuntimeBase::Search, "MSINET.ocx"},
    {uses(28), RuntimeList::Group8, RuntimeBase::Search, "MSWINSCK.ocx"},
    {uses(29), RuntimeList::Group8, RuntimeBase::Search, "SYSINFO.ocx"},
    {uses(30), RuntimeList::Group8, RuntimeBase::Search, "VSFLEX32.ocx"},
    {uses(31), RuntimeList::Group8, RuntimeBase::Search, "TDBG32.ocx"},
    {uses(32), RuntimeList::Group8, RuntimeBase::Search, "ATX32.ocx"},
    {uses(33), RuntimeList::Group8, RuntimeBase::Search, "IEANBTN.ocx"},
});

} // namespace halden
