// The ids of the forms of what the installer paints on its background screen and of their
// controls; the forms themselves are the TitleForms family (titleforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_SCREENCOLOR = 106;
inline constexpr int IDD_TITLE = 135;
inline constexpr int IDD_TITLECOLOR = 136;

// The title line and the title colour: which line, and its colour by name or by RGB.
inline constexpr int IDC_TITLE_LINE = 1098;
inline constexpr int IDC_SUBTITLE_LINE = 1099;
inline constexpr int IDC_TITLE_BYNAME = 1102;
inline constexpr int IDC_TITLE_BYRGB = 1103;
inline constexpr int IDC_TITLECOLOR_NAME = 1100; // the title's colour list too
inline constexpr int IDC_TITLECOLOR_RGB = 1101;

// The title line's fields.
inline constexpr int IDC_TITLE_TEXT = 1076;
inline constexpr int IDC_TITLE_FONTNAME = 1073;
inline constexpr int IDC_TITLE_FONTSIZE = 1097;
inline constexpr int IDC_TITLE_ITALIC = 1094;
inline constexpr int IDC_TITLE_UNDERLINE = 1095;
inline constexpr int IDC_TITLE_BOLD = 1096;

// The labels of the title's red, green and blue.
inline constexpr int IDC_RED_LABEL = 1059;
inline constexpr int IDC_GREEN_LABEL = 1060;
inline constexpr int IDC_BLUE_LABEL = 1061;
// The title's red, green and blue; the screen's top colour.
inline constexpr int IDC_RED = 1261;
inline constexpr int IDC_GREEN = 1262;
inline constexpr int IDC_BLUE = 1263;

// The screen colour: by name or by RGB, two colour lists, the bottom RGB and the labels.
inline constexpr int IDC_SCREEN_BYNAME = 1021;
inline constexpr int IDC_SCREEN_BYRGB = 1025;
inline constexpr int IDC_TOP_COLOR = 1014;
inline constexpr int IDC_BOTTOM_COLOR = 1017;
inline constexpr int IDC_BOTTOM_RED = 1264;
inline constexpr int IDC_BOTTOM_GREEN = 1265;
inline constexpr int IDC_BOTTOM_BLUE = 1266;
inline constexpr int IDC_TOP_COLOR_LABEL = 1059;
inline constexpr int IDC_BOTTOM_COLOR_LABEL = 1060;
inline constexpr int IDC_TOP_RGB_LABEL = 1061;
inline constexpr int IDC_BOTTOM_RGB_LABEL = 1062;
inline constexpr int IDC_TOP_RED_LABEL = 1136;
inline constexpr int IDC_TOP_GREEN_LABEL = 1137;
inline constexpr int IDC_TOP_BLUE_LABEL = 1216;
inline constexpr int IDC_BOTTOM_RED_LABEL = 1138;
inline constexpr int IDC_BOTTOM_GREEN_LABEL = 1139;
inline constexpr int IDC_BOTTOM_BLUE_LABEL = 1027;

} // namespace halden
