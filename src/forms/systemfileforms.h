// The ids of the forms of the commands that change a system file and of their controls; the
// forms themselves are the SystemFileForms family (systemfileforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_AUTOEXEC = 115;
inline constexpr int IDD_CONFIG = 116;
inline constexpr int IDD_INIFILE = 123;

// Every form's Ask box.
inline constexpr int IDC_SYSTEMFILE_ASK = 1050;

// AUTOEXEC: the path mode's radio buttons (one after the other), the path or line, Share.
inline constexpr int IDC_AUTOEXEC_FIRST_MODE = 1227;
inline constexpr int IDC_AUTOEXEC_ADDPATH = 1043;
inline constexpr int IDC_AUTOEXEC_ADDTEXT = 1048;
inline constexpr int IDC_AUTOEXEC_SHARE = 1053;
inline constexpr int IDC_AUTOEXEC_FILES_LABEL = 1059;
inline constexpr int IDC_AUTOEXEC_FILES = 1056;
inline constexpr int IDC_AUTOEXEC_LOCKS_LABEL = 1060;
inline constexpr int IDC_AUTOEXEC_LOCKS = 1057;

// CONFIG.
inline constexpr int IDC_CONFIG_ADDLINE = 1048;
inline constexpr int IDC_CONFIG_BUFFERMIN = 1063;
inline constexpr int IDC_CONFIG_FILEMIN = 1064;

// INIFILE.
inline constexpr int IDC_INIFILE_FILE = 1002;
inline constexpr int IDC_INIFILE_SECTION = 1074;
inline constexpr int IDC_INIFILE_ENTRY = 1075;
inline constexpr int IDC_INIFILE_VALUE = 1076;
inline constexpr int IDC_INIFILE_ADD = 1077;

} // namespace halden
