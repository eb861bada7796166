// The ids of the directory form and of its controls; the form itself is the DirForms family
// (dirforms.cpp).
#pragma once

namespace halden {

inline constexpr int IDD_DIR = 118;

inline constexpr int IDC_DIR_DEFAULT = 1065;
inline constexpr int IDC_DIR_OTHER = 1067;
inline constexpr int IDC_DIR_NUMBER = 1246;
inline constexpr int IDC_DIR_SUGGESTED = 1068;
inline constexpr int IDC_DIR_NO_ASK_DRIVE = 1070;
inline constexpr int IDC_DIR_NO_ASK_DIR = 1071;
inline constexpr int IDC_DIR_CAPTION = 1284;
inline constexpr int IDC_DIR_PROMPT = 1069;
inline constexpr int IDC_DIR_TEXT = 1283;
inline constexpr int IDC_DIR_BITMAP = 1002;
inline constexpr int IDC_DIR_BROWSE = 1016;
inline constexpr int IDC_DIR_MIN_DISK = 1081;
inline constexpr int IDC_DIR_DISK_UNIT = 1620;
inline constexpr int IDC_DIR_FOLDER_PROMPT = 1682;

} // namespace halden
