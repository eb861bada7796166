// The ids of the text block forms and of their controls; the forms themselves are the
// ScreenTextForms family (screentextforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_SCREENTEXT = 139; // FirstScreen, LastScreen and ExitMessage
inline constexpr int IDD_POPMESSAGE = 142;

// The screen text: title, caption, bitmap and its Browse button, the text, and their labels.
inline constexpr int IDC_SCREEN_TITLE_LABEL = 1062;
inline constexpr int IDC_SCREEN_TITLE = 1299;
inline constexpr int IDC_SCREEN_CAPTION_LABEL = 1200;
inline constexpr int IDC_SCREEN_CAPTION = 1284;
inline constexpr int IDC_SCREEN_BITMAP_LABEL = 1061;
inline constexpr int IDC_SCREEN_BITMAP = 1002;
inline constexpr int IDC_SCREEN_BROWSE = 1016;
inline constexpr int IDC_SCREEN_TEXT = 1114;

// The pop-up message.
inline constexpr int IDC_POP_ID = 1141;
inline constexpr int IDC_POP_FONTNAME = 1073;
inline constexpr int IDC_POP_FONTSIZE = 1097;
inline constexpr int IDC_POP_TEXT = 1142;

} // namespace halden
