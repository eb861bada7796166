// The ids of the requirement forms and of their controls; the forms themselves are the
// RequirementForms family (requirementforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_MINDISKSPACE = 127;
inline constexpr int IDD_MINCPUTYPE = 126;

inline constexpr int IDC_MINDISKSPACE_AMOUNT = 1081;
inline constexpr int IDC_MINDISKSPACE_UNIT = 1620;
inline constexpr int IDC_MINDISKSPACE_GROUP = 1082;
inline constexpr int IDC_MINCPUTYPE_CPU = 1080;

} // namespace halden
