// The directory editor's form.
#include "forms/formtemplate.h"

#include "commands/dircommand.h"

namespace halden {

namespace {

using namespace formlayout;

// 118: DEFAULTDIR and DIRn.
constexpr ControlTemplate kForm118[] = {
    {IDC_DESCRIPTION, ControlKind::Label, "Prompt the user for one or more directory names to install files into.",
     DescX, DescY, DescW, DescH},
    {IDC_DIR_DEFAULT, ControlKind::Radio, "De&fault dir", 15, 52, 110, 20, CF_GROUP},
    {IDC_DIR_OTHER, ControlKind::Radio, "&Other dir", 130, 52, 100, 20},
    {IDC_DIR_NUMBER, ControlKind::DropList, "", 235, 50, 60, 24, CF_DISABLED},
    {IDC_STATIC, ControlKind::Label, "[S&uggested value:]", 15, 84, 160, 20},
    {IDC_DIR_SUGGESTED, ControlKind::VarEdit, "", 180, 82, 260, 22},
    {IDC_DIR_NO_ASK_DRIVE, ControlKind::Check, "Noas&kdrive", 15, 112, 120, 20},
    {IDC_DIR_NO_ASK_DIR, ControlKind::Check, "Noa&skdir", 140, 112, 120, 20},
    {IDC_STATIC, ControlKind::Label, "[&Caption:]", 15, 142, 160, 20},
    {IDC_DIR_CAPTION, ControlKind::Edit, "", 180, 140, 270, 22},
    {IDC_STATIC, ControlKind::Label, "[&Prompt:]", 15, 168, 160, 20},
    {IDC_DIR_PROMPT, ControlKind::Edit, "", 180, 166, 270, 22},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", 15, 194, 160, 20},
    {IDC_DIR_TEXT, ControlKind::MultiEdit, "", 180, 192, 390, 80},
    {IDC_STATIC, ControlKind::Label, "[Bitmap file &name:]", 15, 284, 160, 20},
    {IDC_DIR_BITMAP, ControlKind::Edit, "", 180, 282, 270, 22},
    {IDC_DIR_BROWSE, ControlKind::Button, "&Browse", 460, 281, 110, 24},
    {IDC_STATIC, ControlKind::Label, "[&Minimum Disk Space:]", 15, 312, 160, 20},
    {IDC_DIR_MIN_DISK, ControlKind::Edit, "", 180, 310, 80, 22},
    {IDC_DIR_DISK_UNIT, ControlKind::DropDown, "", 270, 309, 60, 24},
    {IDC_STATIC, ControlKind::Label, "[Folder Prompt:]", 15, 340, 160, 20},
    {IDC_DIR_FOLDER_PROMPT, ControlKind::Edit, "", 180, 338, 270, 22},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// The Folder Prompt edit is the lowest control and ends at 338 + 22 = 360, so a height of 372
// leaves 12 below it. Rows have fixed positions: a taller text box, which now ends at 272, would
// run into the bitmap row at 282 unless the rows below it and this height move too. The number 118
// is written out here, so it must stay equal to the id the directory editor asks for.
constexpr FormTemplate kForms[] = {
    {118, FormW, 372, kForm118},
};

} // namespace

// The only way to reach this file's table, which is local to it. The span refers to static data
// and remains valid after the call.
std::span<const FormTemplate> DirForms() { return kForms; }

} // namespace halden
