// The ids of the group form and of its controls; the form itself is the GroupForms family
// (groupforms.cpp).
#pragma once

namespace halden {

inline constexpr int IDD_GROUP = 140;

// The group's own controls.
inline constexpr int IDC_GROUP_CAPTION = 1284;
inline constexpr int IDC_GROUP_PROMPT = 1069;
inline constexpr int IDC_GROUP_BITMAP = 1205;
inline constexpr int IDC_GROUP_BROWSE = 1016;
inline constexpr int IDC_GROUP_SUBGROUP = 1810;
inline constexpr int IDC_GROUP_SUBGROUP_ID_LABEL = 1301;
inline constexpr int IDC_GROUP_SUBGROUP_ID = 1720;
inline constexpr int IDC_GROUP_CHECK_BOX = 1227;
inline constexpr int IDC_GROUP_RADIO_BUTTON = 1228;

// The item rows; item k (1 to kGroupFormItems) has its own four controls.
inline constexpr int kGroupFormItems = 24;
constexpr int GroupItemNameId(int k) { return 1750 + k; }
constexpr int GroupItemIdId(int k) { return 1720 + k; }
constexpr int GroupItemSelectedId(int k) { return 1810 + k; }
constexpr int GroupItemTextId(int k) { return 1780 + k; }

} // namespace halden
