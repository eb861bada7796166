// The IF form (177) with ELSE (144) and ENDIF (145): their ids, the controls of each IF kind's
// fields, and each kind's group of controls, shared by the form templates and the IF editor.
#pragma once

#include <array>
#include <span>

namespace halden {

// These values are repeated as plain numbers in the form table of ifforms.cpp, which is what ties
// an id to its template.
inline constexpr int IDD_IF = 177;
inline constexpr int IDD_ELSE = 144;
inline constexpr int IDD_ENDIF = 145;

// The ids follow no order and leave gaps, so a group can't be walked by counting from its first
// id; the IfGroup lists below spell out the members instead.
inline constexpr int IDC_ASK_VARIABLE = 1671;
inline constexpr int IDC_ASK_OPERATOR = 1156;
inline constexpr int IDC_ASK_VALUE = 1164;
inline constexpr int IDC_SYS_VARIABLE = 1167;
inline constexpr int IDC_SYS_OPERATOR = 1169;
inline constexpr int IDC_SYS_VALUE = 1170;
inline constexpr int IDC_CPU_OPERATOR = 1711;
inline constexpr int IDC_CPU_PROCESSOR = 1080;
inline constexpr int IDC_DISK_DRIVE = 1915;
inline constexpr int IDC_DISK_OPERATOR = 1712;
// An id is unique only within its form: 1081 and 1620 are also the size and unit of the progress
// bar form. A lookup has to start from the right form.
inline constexpr int IDC_DISK_AMOUNT = 1081;
inline constexpr int IDC_DISK_UNIT = 1620;
// The form lays the two choices out as rows: the operator and version stand beside IDC_DOS_IS, and
// the lowest, "to" and highest controls beside IDC_DOS_RANGE. The Windows version ids further down
// follow the same pattern.
inline constexpr int IDC_DOS_IS = 1195;
inline constexpr int IDC_DOS_OPERATOR = 1251;
inline constexpr int IDC_DOS_VERSION = 1578;
inline constexpr int IDC_DOS_RANGE = 1583;
inline constexpr int IDC_DOS_TO = 1575;
inline constexpr int IDC_DOS_LOWEST = 1585;
inline constexpr int IDC_DOS_HIGHEST = 1587;
inline constexpr int IDC_FILEVER_FILE = 1846;
inline constexpr int IDC_FILEVER_OPERATOR = 1847;
inline constexpr int IDC_FILEVER_DATE_CHOICE = 1848;
inline constexpr int IDC_FILEVER_DATE = 1849;
inline constexpr int IDC_FILEVER_VERSION_CHOICE = 1850;
inline constexpr int IDC_FILEVER_VERSION = 1851;
inline constexpr int IDC_GROUP_LIST = 1158;
inline constexpr int IDC_ISFILE_NAME = 1157;
inline constexpr int IDC_ISFILE_DIR = 1206;
inline constexpr int IDC_LOCATE_FILE = 1159;
inline constexpr int IDC_LOCATE_WHERE = 1259;
inline constexpr int IDC_MEMORY_OPERATOR = 1165;
inline constexpr int IDC_MEMORY_AMOUNT = 1166;
inline constexpr int IDC_MEMORY_UNIT = 1622;
// These eight name labels that the form table writes as numbers, so 1254 there and
// IDC_SEARCH_STRING_LABEL here are the same control. Both places must change together.
inline constexpr int IDC_SEARCH_STRING_LABEL = 1254;
inline constexpr int IDC_SEARCH_FILE_LABEL = 1252;
inline constexpr int IDC_SEARCH_SKIP_LABEL = 1253;
inline constexpr int IDC_SEARCH_AFTER_LABEL = 1192;
inline constexpr int IDC_SEARCH_BEFORE_LABEL = 1198;
inline constexpr int IDC_SEARCH_KEY_LABEL = 2026;
inline constexpr int IDC_SEARCH_VALUE_NAME_LABEL = 2027;
inline constexpr int IDC_SEARCH_RECORD_LABEL = 2028;
inline constexpr int IDC_SEARCH_STRING = 1191;
inline constexpr int IDC_SEARCH_FILE = 1193;
inline constexpr int IDC_SEARCH_SKIP = 1289;
inline constexpr int IDC_SEARCH_AFTER = 1290;
inline constexpr int IDC_SEARCH_BEFORE = 1291;
inline constexpr int IDC_SEARCH_IN_FILE = 2024;
inline constexpr int IDC_SEARCH_IN_REGISTRY = 2025;
inline constexpr int IDC_SEARCH_KEY = 2029;
inline constexpr int IDC_SEARCH_BROWSE = 1210;
inline constexpr int IDC_SEARCH_VALUE_NAME = 2030;
inline constexpr int IDC_SEARCH_RECORD = 2031;
inline constexpr int IDC_VIDEO_OPERATOR = 1172;
inline constexpr int IDC_VIDEO_COLORS = 1185;
inline constexpr int IDC_VIDEO_H = 1171;
inline constexpr int IDC_VIDEO_V = 1177;
inline constexpr int IDC_WIN_IS = 1194;
inline constexpr int IDC_WIN_OPERATOR = 1161;
inline constexpr int IDC_WIN_VERSION = 1248;
inline constexpr int IDC_WIN_RANGE = 1196;
inline constexpr int IDC_WIN_LOWEST = 1249;
inline constexpr int IDC_WIN_TO = 1154;
inline constexpr int IDC_WIN_HIGHEST = 1250;

// The form's groups, each in the order it is moved; the first is the reference control, except
// for Search, which is placed by its radio 2024.
inline constexpr int IfGroupAsk[] = {1138, IDC_ASK_VARIABLE, IDC_ASK_OPERATOR, IDC_ASK_VALUE};
// Being inline, each of these arrays is one object in the whole program, so the spans in
// IfKindGroups refer to the same storage from every source that includes this header.
inline constexpr int IfGroupSys[] = {1255, IDC_SYS_VARIABLE, IDC_SYS_OPERATOR, IDC_SYS_VALUE};
inline constexpr int IfGroupCpu[] = {1059, IDC_CPU_OPERATOR, IDC_CPU_PROCESSOR};
inline constexpr int IfGroupDisk[] = {1060, IDC_DISK_DRIVE, 1155, IDC_DISK_OPERATOR, IDC_DISK_AMOUNT, IDC_DISK_UNIT};
// This order differs from the form table, where the two radios are adjacent to make one pair. Here
// IDC_DOS_RANGE follows the fields of the first choice, so the list can't be used to work out the
// radio grouping.
inline constexpr int IfGroupDos[] = {1571,          IDC_DOS_IS, IDC_DOS_OPERATOR, IDC_DOS_VERSION,
                                IDC_DOS_RANGE, IDC_DOS_TO, IDC_DOS_LOWEST,   IDC_DOS_HIGHEST};
inline constexpr int IfGroupFileVer[] = {1852, IDC_FILEVER_FILE, 1853, IDC_FILEVER_OPERATOR, IDC_FILEVER_DATE_CHOICE,
                                    1855, IDC_FILEVER_DATE, IDC_FILEVER_VERSION_CHOICE, 1854, IDC_FILEVER_VERSION};
inline constexpr int IfGroupFindModem[] = {1286};
inline constexpr int IfGroupGroup[] = {1136, IDC_GROUP_LIST};
inline constexpr int IfGroupIsFile[] = {1241, IDC_ISFILE_NAME, 1242, IDC_ISFILE_DIR};
inline constexpr int IfGroupLocate[] = {1243, IDC_LOCATE_FILE, 1160, IDC_LOCATE_WHERE, 1163};
inline constexpr int IfGroupMemory[] = {1179, IDC_MEMORY_OPERATOR, IDC_MEMORY_AMOUNT, IDC_MEMORY_UNIT, 1181};
// The list starts with a label at offset (20, 30), not at the group's corner. IDC_SEARCH_IN_FILE
// stands at (0, 0), which is why it serves as the reference: placing the group by its first entry
// would put it 20 too far left and 30 too high.
inline constexpr int IfGroupSearch[] = {IDC_SEARCH_STRING_LABEL, IDC_SEARCH_STRING, IDC_SEARCH_FILE,
    IDC_SEARCH_FILE_LABEL, IDC_SEARCH_SKIP_LABEL, IDC_SEARCH_SKIP, IDC_SEARCH_AFTER_LABEL, IDC_SEARCH_AFTER,
    IDC_SEARCH_BEFORE_LABEL, IDC_SEARCH_BEFORE, IDC_SEARCH_IN_FILE, IDC_SEARCH_IN_REGISTRY,
    IDC_SEARCH_KEY_LABEL, IDC_SEARCH_KEY, IDC_SEARCH_BROWSE, IDC_SEARCH_VALUE_NAME_LABEL,
    IDC_SEARCH_VALUE_NAME, IDC_SEARCH_RECORD_LABEL, IDC_SEARCH_RECORD};
inline constexpr int IfGroupSoundCard[] = {1285};
// The fields come before most of their labels, including the two opening brackets 1573 and 1581,
// so neighbours in this list are not neighbours on the form.
inline constexpr int IfGroupVideo[] = {1188, IDC_VIDEO_OPERATOR, IDC_VIDEO_COLORS, IDC_VIDEO_H, IDC_VIDEO_V, 1189,
                                  1190, 1244, 1245, 1573, 1581};
inline constexpr int IfGroupWinVer[] = {1140,          IDC_WIN_IS,     IDC_WIN_OPERATOR, IDC_WIN_VERSION,
                                   IDC_WIN_RANGE, IDC_WIN_LOWEST, IDC_WIN_TO,       IDC_WIN_HIGHEST};

// A kind's group on the form: the control it is placed by and the group in the order it is moved.
struct IfKindGroup {
    // It has to be one of the ids in `controls`, since it is a member of the group that moves
    // along with the rest. For Search it is the eleventh entry, so code must read this field
    // instead of taking controls[0].
    int referenceId;
    // A view of one of the lists above, not a copy. Entries of IfKindGroups are found by position,
    // so a new kind must go in at its palette place and the array's size of 15 must grow with it;
    // a size raised without a new entry leaves a zero id and an empty span at the end.
    std::span<const int> controls;
};

// The groups in palette order of the kinds (If $ASKn$ to If WinVer()).
inline constexpr std::array<IfKindGroup, 15> IfKindGroups = {{
    {1138, IfGroupAsk},
    {1255, IfGroupSys},
    {1059, IfGroupCpu},
    {1060, IfGroupDisk},
    {1571, IfGroupDos},
    {1852, IfGroupFileVer},
    {1286, IfGroupFindModem},
    {1136, IfGroupGroup},
    {1241, IfGroupIsFile},
    {1243, IfGroupLocate},
    {1179, IfGroupMemory},
    {IDC_SEARCH_IN_FILE, IfGroupSearch},
    {1285, IfGroupSoundCard},
    {1188, IfGroupVideo},
    {1140, IfGroupWinVer},
}};

} // namespace halden
