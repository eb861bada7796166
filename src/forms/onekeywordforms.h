// The ids of the forms of the one-keyword commands and of their controls; the forms themselves
// are the OneKeywordForms family (onekeywordforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_REM = 130;
inline constexpr int IDD_BACKUP = 1930;
inline constexpr int IDD_REBOOT = 129;
inline constexpr int IDD_OVERWRITE = 172;
inline constexpr int IDD_FONTNAME = 122;
inline constexpr int IDD_PROGRESSBAR = 128;
inline constexpr int IDD_INSERTDISK = 124;

inline constexpr int IDC_REM_COMMENT = 1085;
inline constexpr int IDC_REBOOT_SYSTEM = 1083; // the radio pair System, Windows
inline constexpr int IDC_REBOOT_WINDOWS = 1084;
inline constexpr int IDC_OVERWRITE_ANSWER = 1199;
inline constexpr int IDC_FONTNAME_LABEL = 1059;
inline constexpr int IDC_FONTNAME = 1073;
inline constexpr int IDC_PROGRESSBAR_SIZE = 1081;
inline constexpr int IDC_PROGRESSBAR_UNIT = 1620;
inline constexpr int IDC_INSERTDISK_DISK = 1069;
inline constexpr int IDC_INSERTDISK_LABEL = 1078;

} // namespace halden
