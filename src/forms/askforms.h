// The ids of the Ask form and of its controls; the form itself is the AskForms family
// (askforms.cpp).
#pragma once

namespace halden {

inline constexpr int IDD_ASK = 112;

// The Ask ID and the two modes.
inline constexpr int IDC_ASK_ID = 1671;
inline constexpr int IDC_ASK_USERENTRY = 1228;
inline constexpr int IDC_ASK_YESNO = 1229;

// The fields, with the labels of those one mode enables.
inline constexpr int IDC_ASK_CAPTION = 1284;
inline constexpr int IDC_ASK_PROMPT_LABEL = 1059;
inline constexpr int IDC_ASK_PROMPT = 1041;
inline constexpr int IDC_ASK_SUGGESTED_LABEL = 1060;
inline constexpr int IDC_ASK_SUGGESTED = 1039;
inline constexpr int IDC_ASK_TEXTFILE_LABEL = 1281;
inline constexpr int IDC_ASK_TEXTFILE = 1288;
inline constexpr int IDC_ASK_BROWSE_TEXTFILE = 1902;
inline constexpr int IDC_ASK_YESPROMPT_LABEL = 1062;
inline constexpr int IDC_ASK_YESPROMPT = 1859;
inline constexpr int IDC_ASK_NOPROMPT_LABEL = 1160;
inline constexpr int IDC_ASK_NOPROMPT = 1860;
inline constexpr int IDC_ASK_TEXT = 1283;
inline constexpr int IDC_ASK_BITMAP_LABEL = 1061;
inline constexpr int IDC_ASK_BITMAP = 1002;
inline constexpr int IDC_ASK_BROWSE_BITMAP = 1016;

} // namespace halden
