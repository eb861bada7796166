// Run-time files a 32-bit Visual Basic 4 application needs on the end user's machine: the VB4
// run-time, the files of the controls the project names, Jet 3.0 and DAO 3.0.
#pragma once

#include "generators/runtimefile.h"

#include <array>

namespace halden {

// Selects the files of application type 1 by the controls that ClassifyControl has flagged, so the
// project must be read before AddVb4Win32Runtime walks the table. Rows marked kAlways bring the
// base run-time and the data access files; the others apply only when a control in their range was
// named. Files looked up on disk go to runtime groups 1, 5, 6, 7 and 8 or to m_dataAccess, while
// the two DAO rows take their place from the registry. BuildGroups then removes files the project
// already lists from the groups and from m_dataAccess.
inline constexpr auto kVb4Win32Runtime = std::to_array<RuntimeFile>({
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "vb40032.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "ven2232.olb"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "msvcrt20.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "msvcrt40.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "ctl3d32.dll"},
    {kAlways, RuntimeList::Group1, RuntimeBase::Search, "olepro32.dll"},

    {{1, 22}, RuntimeList::Group1, RuntimeBase::Search, "mfc40.dll"},
    {{1, 22}, RuntimeList::Group1, RuntimeBase::Search, "MSRDO32.DLL"},

    {uses(1), RuntimeList::Group7, RuntimeBase::Search, "AUTPRX32.DLL"},
    {uses(1), RuntimeList::Group7, RuntimeBase::Search, "CLIREG32.EXE"},

    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "CRYSTL32.OCX"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "CRPE32.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "CRXLAT32.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2DDISK.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2FDIF.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2FREC.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2FSEPV.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "U2FTEXT.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2BDAO.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2CTDAO.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2IRDAO.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2SODBC.DLL"},
    {uses(2), RuntimeList::Group5, RuntimeBase::Search, "P2BBND.DLL"},

    {uses(3), RuntimeList::Group1, RuntimeBase::Search, "comdlg32.ocx"},
    {uses(4), RuntimeList::Group1, RuntimeBase::Search, "dbgrid32.ocx"},
    {uses(4), RuntimeList::Group1, RuntimeBase::Search, "grdkrn32.dll"},
    {uses(5), RuntimeList::Group1, RuntimeBase::Search, "dblist32.ocx"},
    {uses(6), RuntimeList::Group1, RuntimeBase::Search, "grid32.ocx"},

    {uses(7), RuntimeList::Group8, RuntimeBase::Search, "ANIBTN32.OCX"},
    {uses(8), RuntimeList::Group8, RuntimeBase::Search, "GAUGE32.OCX"},
    {uses(9), RuntimeList::Group8, RuntimeBase::Search, "KEYSTA32.OCX"},
    {uses(10), RuntimeList::Group8, RuntimeBase::Search, "MCI32.OCX"},
    {uses(11), RuntimeList::Group8, RuntimeBase::Search, "MSCOMM32.OCX"},
    {uses(12), RuntimeList::Group8, RuntimeBase::Search, "MSMAPI32.OCX"},
    {uses(13), RuntimeList::Group8, RuntimeBase::Search, "MSMASK32.OCX"},
    {uses(14), RuntimeList::Group8, RuntimeBase::Search, "MSOUTL32.OCX"},
    {uses(15), RuntimeList::Group8, RuntimeBase::Search, "PICCLP32.OCX"},
    {uses(16), RuntimeList::Group8, RuntimeBase::Search, "SPIN32.OCX"},
    {uses(17), RuntimeList::Group8, RuntimeBase::Search, "THREED32.OCX"},

    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GRAPH32.OCX"},
    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GSW32.EXE"},
    {uses(18), RuntimeList::Group6, RuntimeBase::Search, "GSWDLL32.DLL"},

    {uses(19), RuntimeList::Group8, RuntimeBase::Search, "COMCTL32.OCX"},
    {uses(20), RuntimeList::Group8, RuntimeBase::Search, "RICHTX32.OCX"},
    {uses(21), RuntimeList::Group8, RuntimeBase::Search, "TABCTL32.OCX"},
    {uses(22), RuntimeList::Group8, RuntimeBase::Search, "MSRDC32.OCX"},

    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "msjt3032.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "msjter32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "msjint32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "vbajet32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "vbdb32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "msrd2x32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "mswng300.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "odbcjt32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "odbcji32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "odbctl32.dll"},
    {kAlways, RuntimeList::DataAccess, RuntimeBase::Search, "vbar2232.dll"},

    {kAlways, RuntimeList::RegisteredDataAccess, RuntimeBase::Search, "DAO3032.DLL",
     R"(SOFTWARE\Microsoft\Shared Tools\DAO)"},
    {kAlways, RuntimeList::RegisteredDataAccess, RuntimeBase::Search, "DAO2532.TLB",
     R"(SOFTWARE\Microsoft\Shared Tools\dao2532)"},
});

} // namespace halden
