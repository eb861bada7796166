// The ids of the program item and shortcut forms and of their controls; the forms themselves
// are the ProgramItemForms family (programitemforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_WINITEM = 138;
inline constexpr int IDD_SHORTCUT = 185;

// The WINITEM form: its fields, the labels of those for Add and Replace only, and the modes.
inline constexpr int IDC_WINITEM_GROUP = 1106;
inline constexpr int IDC_WINITEM_ITEM_NAME = 1107;
inline constexpr int IDC_WINITEM_COMMAND_LINE_LABEL = 1136;
inline constexpr int IDC_WINITEM_COMMAND_LINE = 1002;
inline constexpr int IDC_WINITEM_PARAMETERS_LABEL = 1059;
inline constexpr int IDC_WINITEM_PARAMETERS = 1089;
inline constexpr int IDC_WINITEM_WORK_DIR_LABEL = 1060;
inline constexpr int IDC_WINITEM_WORK_DIR = 1108;
inline constexpr int IDC_WINITEM_ICON_FILE_LABEL = 1061;
inline constexpr int IDC_WINITEM_ICON_FILE = 1109;
inline constexpr int IDC_WINITEM_ICON_INDEX_LABEL = 1062;
inline constexpr int IDC_WINITEM_ICON_INDEX = 1292;
inline constexpr int IDC_WINITEM_ADD = 1111;
inline constexpr int IDC_WINITEM_REPLACE = 1112;
inline constexpr int IDC_WINITEM_REMOVE = 1113;

// The SHORTCUT form.
inline constexpr int IDC_SHORTCUT_COMMAND_LINE = 1287;
inline constexpr int IDC_SHORTCUT_NAME = 1129;
inline constexpr int IDC_SHORTCUT_PARAMETERS = 1840;
inline constexpr int IDC_SHORTCUT_START_DIR = 1841;
inline constexpr int IDC_SHORTCUT_ICON_FILE = 1857;
inline constexpr int IDC_SHORTCUT_ICON_INDEX = 1858;
inline constexpr int IDC_SHORTCUT_WINDOW = 1843;

// The All Users / Personal pair of both forms.
inline constexpr int IDC_ALL_USERS = 1844;
inline constexpr int IDC_PERSONAL = 1845;

} // namespace halden
