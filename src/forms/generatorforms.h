// The ids of the generators' dialogs and wizard pages, and of their controls; the forms
// themselves are the GeneratorForms family (generatorforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_COLLECT_VB = 178;
inline constexpr int IDD_WIZARD_STEP1 = 191; // step n is 190 + n
inline constexpr int IDD_WIZARD_STEP6 = 196;
inline constexpr int IDD_WIZARD_WELCOME = 198;

// Collect VB files.
inline constexpr int IDC_APP_TYPE = 1167;
inline constexpr int IDC_APP_DIR = 1218;
inline constexpr int IDC_BROWSE_DIR = 1210;
inline constexpr int IDC_PROJECT_FILE = 1590;
inline constexpr int IDC_BROWSE_PROJECT = 1016;

// The welcome box and every wizard page.
inline constexpr int IDC_WIZARD_TITLE = 1301;
inline constexpr int IDC_WIZARD_PICTURE = 1311;
inline constexpr int IDC_SHOW_AT_STARTUP = 1307;
// The pages' fields.
inline constexpr int IDC_TITLE = 1299;
inline constexpr int IDC_SUBTITLE = 1300;
inline constexpr int IDC_MESSAGE = 1302;
inline constexpr int IDC_DIRECTORY = 1218;
inline constexpr int IDC_FILES = 1304;
inline constexpr int IDC_ADD_FILES = 1123;
inline constexpr int IDC_DELETE_FILES = 1229;
inline constexpr int IDC_GROUP = 1305;
inline constexpr int IDC_ITEMS = 1306;
inline constexpr int IDC_ICON = 1234;

} // namespace halden
