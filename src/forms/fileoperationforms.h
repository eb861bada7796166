// The file-operation forms' ids and the edits of their arguments, shared by the form templates
// and the editors.
#pragma once

namespace halden {

inline constexpr int IDD_SHOWREADME = 134;
inline constexpr int IDC_SHOWREADME_FILE = 1002;

inline constexpr int IDD_RENAME = 131;
inline constexpr int IDC_RENAME_OLD = 1086;
inline constexpr int IDC_RENAME_NEW = 1087;

inline constexpr int IDD_ADDTEXT = 110;
inline constexpr int IDC_ADDTEXT_FILE = 1002;
inline constexpr int IDC_ADDTEXT_TEXT = 1030;
inline constexpr int IDC_ADDTEXT_POSITION = 1033;
inline constexpr int IDC_ADDTEXT_REPLACE = 1035;

inline constexpr int IDD_DELETE = 120;
inline constexpr int IDC_DELETE_FILE = 1072;

inline constexpr int IDD_COPY = 1920;
inline constexpr int IDC_COPY_FROM = 1921;
inline constexpr int IDC_COPY_TO = 1922;

inline constexpr int IDD_REGSERVER = 186;
inline constexpr int IDC_REGSERVER_FILE = 1288;

} // namespace halden
