// The forms of the commands that change a system file: AUTOEXEC, CONFIG and INIFILE.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 115: Autoexec.
constexpr ControlTemplate kForm115[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify the end-user's AUTOEXEC.BAT file. Either insert a line or add to the PATH or SHARE command.",
     DescX, DescY, DescW, DescH},
    {1227, ControlKind::Radio, "Add &default path", 15, 50, 200, 24, CF_GROUP},
    {1228, ControlKind::Radio, "Add &other path:", 15, 84, 150, 24},
    {1229, ControlKind::Radio, "Add &new line:", 15, 118, 150, 24},
    {1043, ControlKind::VarEdit, "", 170, 84, 265, 24},
    {1048, ControlKind::VarEdit, "", 170, 118, 265, 24},
    {1053, ControlKind::Check, "&Share", 15, 152, 90, 24},
    {1059, ControlKind::Label, "/&F:", 110, 156, 30, 20},
    {1056, ControlKind::Edit, "", 140, 152, 70, 24},
    {1060, ControlKind::Label, "/&L:", 220, 156, 30, 20},
    {1057, ControlKind::Edit, "", 250, 152, 70, 24},
    {1050, ControlKind::Check, "As&k", ButtonX, 122, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 116: Config.
constexpr ControlTemplate kForm116[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify the end-user's CONFIG.SYS file. Add a line or change the parameters of the FILES "
     "or BUFFERS command.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "[A&dd new line:]", 15, 54, 150, 20},
    {1048, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDC_STATIC, ControlKind::Label, "[Minimum &buffers:]", 15, 88, 150, 20},
    {1063, ControlKind::Edit, "", 170, 84, 80, 24},
    {IDC_STATIC, ControlKind::Label, "[Minimum &files:]", 15, 122, 150, 20},
    {1064, ControlKind::Edit, "", 170, 118, 80, 24},
    {1050, ControlKind::Check, "As&k", ButtonX, 122, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 123: IniFile.
constexpr ControlTemplate kForm123[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify any type of .INI file on the end-user's system.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "File &name:", 15, 54, 100, 20},
    {1002, ControlKind::VarEdit, "", 120, 50, 315, 24},
    {IDC_STATIC, ControlKind::Label, "&Section:", 15, 88, 100, 20},
    {1074, ControlKind::Edit, "", 120, 84, 315, 24},
    {IDC_STATIC, ControlKind::Label, "&Entry:", 15, 122, 100, 20},
    {1075, ControlKind::Edit, "", 120, 118, 315, 24},
    {IDC_STATIC, ControlKind::Label, "S&tring:", 15, 156, 100, 20},
    {1076, ControlKind::VarEdit, "", 120, 152, 315, 24},
    {1077, ControlKind::Check, "A&dd", ButtonX, 122, ButtonW, 24},
    {1050, ControlKind::Check, "As&k", ButtonX, 152, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {115, FormW, FormH, kForm115},
    {116, FormW, FormH, kForm116},
    {123, FormW, FormH, kForm123},
};

} // namespace

std::span<const FormTemplate> SystemFileForms() { return kForms; }

} // namespace halden
