// The ids of the intro and graphic forms and of their controls; the forms themselves are the
// IntroGraphicForms family (intrographicforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_INTROSCREEN = 104; // IntroScreen and IntroSound
inline constexpr int IDD_SCREENGRAPHIC = 133;
inline constexpr int IDD_BOXGRAPHIC = 184;

// The intro screen and sound: the file, its Browse button, the wait time and full screen.
inline constexpr int IDC_INTRO_FILE_LABEL = 1059;
inline constexpr int IDC_INTRO_FILE = 1002;
inline constexpr int IDC_INTRO_BROWSE = 1016;
inline constexpr int IDC_INTRO_WAIT_LABEL = 1060;
inline constexpr int IDC_INTRO_WAIT = 1004;
inline constexpr int IDC_INTRO_SECONDS_LABEL = 1061;
inline constexpr int IDC_INTRO_FULL_SCREEN = 1079;

// The screen graphic: the file, its Browse button and the position.
inline constexpr int IDC_SCREENGRAPHIC_FILE = 1002;
inline constexpr int IDC_SCREENGRAPHIC_BROWSE = 1016;
inline constexpr int IDC_SCREENGRAPHIC_POSITION = 1093;

// The box graphic: the file and its Browse button.
inline constexpr int IDC_BOXGRAPHIC_FILE = 1295;
inline constexpr int IDC_BOXGRAPHIC_BROWSE = 1016;

} // namespace halden
