// The registry block's form (141): its id and its controls, shared by the form template and the
// registry editor.
#pragma once

namespace halden {

inline constexpr int IDD_REGISTRY = 141;
inline constexpr int IDC_REG_ACTION = 1120;
inline constexpr int IDC_REG_KEY = 1121;
inline constexpr int IDC_REG_BROWSE = 1016;
inline constexpr int IDC_REG_DATATYPE = 1125;
inline constexpr int IDC_REG_VALUENAME = 1129;
inline constexpr int IDC_REG_OPERATIONMODE = 1126; // then 1127 rename and 1128 delete
inline constexpr int IDC_REG_RENAMEMODE = 1127;
inline constexpr int IDC_REG_DELETEMODE = 1128;
inline constexpr int IDC_REG_OPERATION = 1134;
inline constexpr int IDC_REG_DATAVALUELABEL = 1137;
inline constexpr int IDC_REG_DATAVALUE = 1130;
inline constexpr int IDC_REG_NEWNAMELABEL = 1138;
inline constexpr int IDC_REG_NEWNAME = 1131;
inline constexpr int IDC_REG_LIST = 1122;
inline constexpr int IDC_REG_ADDVALUE = 1123;
inline constexpr int IDC_REG_MODIFYVALUE = 1124;
inline constexpr int IDC_REG_DELETEVALUE = 1135;

} // namespace halden
