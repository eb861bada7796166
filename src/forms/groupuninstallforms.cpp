// The program group and uninstall forms.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 199: WinGroup (no variables on this form).
constexpr ControlTemplate kForm199[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Let the user browse and choose a Windows group to create new icon(s) in. Enter a default "
     "group name here.",
     DescX, DescY, DescW, DescH},
    {1059, ControlKind::Label, "[Suggested group &name:]", 15, 54, 180, 20},
    {1073, ControlKind::Edit, "", 200, 50, 235, 24},
    {1060, ControlKind::Label, "[&Prompt:]", 15, 88, 180, 20},
    {1069, ControlKind::Edit, "", 200, 84, 235, 24},
    {1200, ControlKind::Label, "[&Caption:]", 15, 122, 180, 20},
    {1284, ControlKind::Edit, "", 200, 118, 235, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 137: UnInstall.
constexpr ControlTemplate kForm137[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify whether an 'uninstall' program is to be created for the end-user.",
     DescX, DescY, DescW, DescH},
    {1592, ControlKind::Check, "&Create uninstall icon", 15, 50, 300, 24},
    {1593, ControlKind::Check, "&Remove group(s) during uninstall", 15, 84, 300, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// The ids repeat IDD_WINGROUP and IDD_UNINSTALL as plain numbers, so both places must change
// together. The labels of form 199 have ids of their own, unlike IDC_STATIC ones, so code can
// address them. Both forms fit the shared height of 200: their lowest edit and check box end at
// 142 and 108.
constexpr FormTemplate kForms[] = {
    {199, FormW, FormH, kForm199},
    {137, FormW, FormH, kForm137},
};

} // namespace

// The span points into constants that last as long as the program, so a template found through it
// can be kept without copying.
std::span<const FormTemplate> GroupUninstallForms() { return kForms; }

} // namespace halden
