// The controls Collect VB Files recognises in a 32-bit project's object lines. A line records the
// first entry whose name it contains, without regard to case, so the order settles overlaps
// (DBGRID32.OCX is entry 4, not entry 6). Entry n of the run-time tables is kKnownControls[n - 1].
#pragma once

#include <array>
#include <string_view>

namespace halden {

inline constexpr auto kKnownControls = std::to_array<std::string_view>({
    "AUTPRX32.DLL", //  1
    "CRYSTL32.OCX", //  2
    "comdlg32.ocx", //  3
    "dbgrid32.ocx", //  4
    "dblist32.ocx", //  5
    "grid32.ocx",   //  6
    "ANIBTN32.OCX", //  7
    "GAUGE32.OCX",  //  8
    "KEYSTA32.OCX", //  9
    "MCI32.OCX",    // 10
    "MSCOMM32.OCX", // 11
    "MSMAPI32.OCX", // 12
    "MSMASK32.OCX", // 13
    "MSOUTL32.OCX", // 14
    "PICCLP32.OCX", // 15
    "SPIN32.OCX",   // 16
    "THREED32.OCX", // 17
    "GRAPH32.OCX",  // 18
    "COMCTL32.OCX", // 19
    "RICHTX32.OCX", // 20
    "TABCTL32.OCX", // 21
    "MSRDC32.OCX",  // 22
    "comct232.OCX", // 23
    "MSChart.OCX",  // 24
    "MSFlxGrd.OCX", // 25
    "MSRDC20.OCX",  // 26
    "MSINET.OCX",   // 27
    "MSWINSCK.OCX", // 28
    "SYSINFO.OCX",  // 29
    "VSFLEX32.OCX", // 30
    "TDBG32.OCX",   // 31
    "ATX32.OCX",    // 32
    "IEANBTN.OCX",  // 33
});

} // namespace halden
