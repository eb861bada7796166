// The ids of the Collect Delphi Files forms and of their controls; the forms themselves are the
// DelphiForms family (delphiforms.cpp).
#pragma once

#include <array>

namespace halden {

// Forms: the sheet's three pages and the BDE Alias dialog.
inline constexpr int IDD_DELPHI_APPLICATION = 250;
inline constexpr int IDD_DELPHI_ACTIVEX = 251;
inline constexpr int IDD_DELPHI_VCL = 252;
inline constexpr int IDD_BDE_ALIAS = 260;

// Delete, on the pages with a list and in the BDE Alias dialog.
inline constexpr int IDC_DELPHI_DELETE = 1229;

// The Application page.
inline constexpr int IDC_DELPHI_EXECUTABLE = 1288;
inline constexpr int IDC_DELPHI_BROWSE_EXE = 1210;
inline constexpr int IDC_DELPHI_HELP_FILES = 2000;
inline constexpr int IDC_DELPHI_BROWSE_HELP = 2001;

// The ActiveX page: the check box of each pack, in pack order (as the packs were numbered, not
// as the ids run), and the further self-registering files.
inline constexpr std::array<int, 6> IDC_DELPHI_PACKS = {2002, 2003, 2005, 2006, 2004, 2011};
inline constexpr int IDC_DELPHI_FURTHER_FILES = 2010;
inline constexpr int IDC_DELPHI_BROWSE_FURTHER = 2009;

// The VCL and BDE Alias page.
inline constexpr int IDC_DELPHI_STDVCL = 2007;
inline constexpr int IDC_DELPHI_ALIAS = 2022;

// The BDE Alias dialog; Finish is button 1 (IDOK), Cancel IDC_CANCEL.
inline constexpr int IDC_BDE_NEW_NAME = 2016;
inline constexpr int IDC_BDE_ENTER = 2018;
inline constexpr int IDC_BDE_ALIASES = 1322;
inline constexpr int IDC_BDE_ALIAS_SHOWN = 2019;
inline constexpr int IDC_BDE_PATH = 2020;
inline constexpr int IDC_BDE_DRIVER = 2021;
inline constexpr int IDC_BDE_PARAMETERS = 2023;
inline constexpr int IDC_BDE_BOTH = 1592;

} // namespace halden
