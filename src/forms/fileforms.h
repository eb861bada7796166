// The FILE form (146): its id and its controls, shared by the form template and the FILE editor.
#pragma once

namespace halden {

// The template table writes 146 as a plain number, so a change here must be made there too, or a
// lookup by this id no longer finds the form.
inline constexpr int IDD_FILE = 146;
// The template spells this label and the next as 1136 and 1137; they have real ids, unlike
// IDC_STATIC labels, so they can be shown and hidden with their edits.
inline constexpr int IDC_FILE_NAME_LABEL = 1136;
inline constexpr int IDC_FILE_SOURCE_ON_DISK_LABEL = 1137;
// Ids are distinct only within a form: 1002 is also the file edit of ShowReadme and AddText.
inline constexpr int IDC_FILE_NAME = 1002;
inline constexpr int IDC_FILE_SOURCE_ON_DISK = 1207;
inline constexpr int IDC_FILE_SOURCE = 1202;
inline constexpr int IDC_FILE_DESTINATION = 1206;
inline constexpr int IDC_FILE_OVERWRITE = 1199;
inline constexpr int IDC_FILE_ATTRIBUTE = 1201;
inline constexpr int IDC_FILE_GROUP_ID = 1158;
inline constexpr int IDC_FILE_POP_ID = 1203;
inline constexpr int IDC_FILE_POP_BITMAP = 1205;
inline constexpr int IDC_FILE_SOUND = 1204;
inline constexpr int IDC_FILE_BROWSE_POP_BITMAP = 1016;
inline constexpr int IDC_FILE_BROWSE_SOUND = 1023;
inline constexpr int IDC_FILE_TEMP = 1673;
inline constexpr int IDC_FILE_NO_ZOLPAK = 1674;
inline constexpr int IDC_FILE_NO_BIND = 1675;
inline constexpr int IDC_FILE_NO_UNINSTALL = 1676;
inline constexpr int IDC_FILE_SELF_REGISTER = 1677;
inline constexpr int IDC_FILE_FONT = 1856;
inline constexpr int IDC_FILE_LIST = 211;
inline constexpr int IDC_FILE_SELECT_FILES = 113;
inline constexpr int IDC_FILE_SELECT_DIRECTORY = 1701;
inline constexpr int IDC_FILE_DELETE = 1229;

} // namespace halden
