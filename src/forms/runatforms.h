// The run-at form (132): its id and its controls, shared by the form template and the run-at
// editor.
#pragma once

namespace halden {

inline constexpr int IDD_RUNAT = 132;
inline constexpr int IDC_RUNAT_EXE = 1228;
inline constexpr int IDC_RUNAT_DLL = 1229;
inline constexpr int IDC_RUNAT_COMMANDLINE = 1088;
inline constexpr int IDC_RUNAT_EXEPARAMETERLABEL = 1059;
inline constexpr int IDC_RUNAT_EXEPARAMETER = 1089;
inline constexpr int IDC_RUNAT_DLLFUNCTIONLABEL = 1060;
inline constexpr int IDC_RUNAT_DLLFUNCTION = 1090;
inline constexpr int IDC_RUNAT_DLLVARIABLESLABEL = 1061;
inline constexpr int IDC_RUNAT_DLLVARIABLES = 1091;
inline constexpr int IDC_RUNAT_RETURNSSTRING = 1592;

} // namespace halden
