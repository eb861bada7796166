// The ids of the program group and uninstall forms and of their controls; the forms themselves
// are the GroupUninstallForms family (groupuninstallforms.cpp).
#pragma once

namespace halden {

// Forms.
inline constexpr int IDD_WINGROUP = 199;
inline constexpr int IDD_UNINSTALL = 137;

// The program group: the suggested name, prompt and caption, and their labels.
inline constexpr int IDC_WINGROUP_NAME_LABEL = 1059;
inline constexpr int IDC_WINGROUP_NAME = 1073;
inline constexpr int IDC_WINGROUP_PROMPT_LABEL = 1060;
inline constexpr int IDC_WINGROUP_PROMPT = 1069;
inline constexpr int IDC_WINGROUP_CAPTION_LABEL = 1200;
inline constexpr int IDC_WINGROUP_CAPTION = 1284;

// The uninstall boxes.
inline constexpr int IDC_UNINSTALL_MAKE_ICON = 1592;
inline constexpr int IDC_UNINSTALL_REMOVE_GROUP = 1593;

} // namespace halden
