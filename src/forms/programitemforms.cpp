// The forms of the program item and shortcut editors.
#include "forms/formtemplate.h"

#include "commands/programitem.h"

namespace halden {

namespace {

using namespace formlayout;

// 138: WINITEM.
constexpr ControlTemplate kForm138[] = {
    {IDC_DESCRIPTION, ControlKind::Label, "Specify a program group and icon to be created on the end-user's system.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Program group:", 15, 52, 150, 20},
    {IDC_WINITEM_GROUP, ControlKind::VarEdit, "", 170, 50, 270, 22},
    {IDC_STATIC, ControlKind::Label, "[&Item name:]", 15, 78, 150, 20},
    {IDC_WINITEM_ITEM_NAME, ControlKind::VarEdit, "", 170, 76, 270, 22},
    {1136, ControlKind::Label, "[&Command line:]", 15, 104, 150, 20},
    {IDC_WINITEM_COMMAND_LINE, ControlKind::VarEdit, "", 170, 102, 270, 22},
    {1059, ControlKind::Label, "[&Parameter(s):]", 15, 130, 150, 20},
    {IDC_WINITEM_PARAMETERS, ControlKind::VarEdit, "", 170, 128, 270, 22},
    {1060, ControlKind::Label, "[&Working directory:]", 15, 156, 150, 20},
    {IDC_WINITEM_WORK_DIR, ControlKind::VarEdit, "", 170, 154, 270, 22},
    {1061, ControlKind::Label, "[Icon &file name:]", 15, 182, 150, 20},
    {IDC_WINITEM_ICON_FILE, ControlKind::VarEdit, "", 170, 180, 270, 22},
    {1062, ControlKind::Label, "[Icon i&ndex:]", 15, 208, 150, 20},
    {IDC_WINITEM_ICON_INDEX, ControlKind::Edit, "", 170, 206, 80, 22},
    {IDC_WINITEM_ADD, ControlKind::Radio, "A&dd", 15, 240, 100, 20, CF_GROUP},
    {IDC_WINITEM_REPLACE, ControlKind::Radio, "Rep&lace", 120, 240, 100, 20},
    {IDC_WINITEM_REMOVE, ControlKind::Radio, "&Remove", 225, 240, 100, 20},
    {IDC_ALL_USERS, ControlKind::Radio, "&All Users", 15, 268, 100, 20, CF_GROUP},
    {IDC_PERSONAL, ControlKind::Radio, "Per&sonal", 120, 268, 100, 20},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 185: SHORTCUT.
constexpr ControlTemplate kForm185[] = {
    {IDC_DESCRIPTION, ControlKind::Label, "Create a shortcut on the end-user's system.", DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Command line:", 15, 52, 150, 20},
    {IDC_SHORTCUT_COMMAND_LINE, ControlKind::VarEdit, "", 170, 50, 270, 22},
    {IDC_STATIC, ControlKind::Label, "&Shortcut name:", 15, 78, 150, 20},
    {IDC_SHORTCUT_NAME, ControlKind::VarEdit, "", 170, 76, 270, 22},
    {IDC_STATIC, ControlKind::Label, "&Parameter(s):", 15, 104, 150, 20},
    {IDC_SHORTCUT_PARAMETERS, ControlKind::VarEdit, "", 170, 102, 270, 22},
    {IDC_STATIC, ControlKind::Label, "Starting &Directory:", 15, 130, 150, 20},
    {IDC_SHORTCUT_START_DIR, ControlKind::VarEdit, "", 170, 128, 270, 22},
    {IDC_STATIC, ControlKind::Label, "&Icon File:", 15, 156, 150, 20},
    {IDC_SHORTCUT_ICON_FILE, ControlKind::VarEdit, "", 170, 154, 270, 22},
    {IDC_STATIC, ControlKind::Label, "Icon I&ndex:", 15, 182, 150, 20},
    {IDC_SHORTCUT_ICON_INDEX, ControlKind::Edit, "", 170, 180, 80, 22},
    {IDC_STATIC, ControlKind::Label, "&Window:", 15, 209, 150, 20},
    {IDC_SHORTCUT_WINDOW, ControlKind::DropList, "", 170, 206, 120, 24},
    {IDC_ALL_USERS, ControlKind::Radio, "All &Users", 15, 242, 100, 20, CF_GROUP},
    {IDC_PERSONAL, ControlKind::Radio, "Pe&rsonal", 120, 242, 100, 20},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH, CF_DISABLED},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// Both forms set their own height instead of FormH, to fit their rows. On 138 the last radios end
// at 268 + 20 = 288, within 300; on 185 they end at 242 + 20 = 262, within 280. On 138 CF_GROUP
// appears twice, on Add and on All Users, which splits five consecutive radios into a set of three
// and a set of two; without the second flag, choosing All Users would clear Add. The OK button of
// 185 starts disabled, unlike that of 138, so it can't be pressed until code enables it.
constexpr FormTemplate kForms[] = {
    {138, FormW, 300, kForm138},
    {185, FormW, 280, kForm185},
};

} // namespace

// The view stays valid for the whole run because the table is constant and static. IDC_ALL_USERS,
// IDC_PERSONAL and IDC_VARIABLE occur on both forms, so code that handles the two alike can use
// the same ids, but it must look them up within the form being shown. The program item and
// shortcut fields have separate ids.
std::span<const FormTemplate> ProgramItemForms() { return kForms; }

} // namespace halden
