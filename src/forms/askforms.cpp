// The Ask form: the question the installer asks, in User entry or with Yes and No buttons.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// Each row 30 pixels below the last; a field with a Browse button is shorter.
constexpr int ShortW = 190, BrowseX = 350, BrowseW = 85;

// 112: Ask.
constexpr ControlTemplate kForm112[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Prompt the end-user for input and store the answer in the $ASKn$ variable.", DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Ask &ID:", LabelX, 54, LabelW, 20},
    {1671, ControlKind::DropList, "", FieldX, 50, 60, 24},
    {1228, ControlKind::Radio, "&User entry", FieldX, 80, 120, 22, CF_GROUP},
    {1229, ControlKind::Radio, "&Yes/No buttons", FieldX + 125, 80, 155, 22},
    {IDC_STATIC, ControlKind::Label, "[&Caption:]", LabelX, 114, LabelW, 20},
    {1284, ControlKind::Edit, "", FieldX, 110, FieldW, 24},
    {1059, ControlKind::Label, "&Prompt:", LabelX, 144, LabelW, 20},
    {1041, ControlKind::Edit, "", FieldX, 140, FieldW, 24},
    {1060, ControlKind::Label, "[Suggested &value:]", LabelX, 174, LabelW, 20},
    {1039, ControlKind::Edit, "", FieldX, 170, FieldW, 24},
    {1281, ControlKind::Label, "[&Text file name:]", LabelX, 204, LabelW, 20},
    {1288, ControlKind::Edit, "", FieldX, 200, ShortW, 24},
    {1902, ControlKind::Button, "Bro&wse", BrowseX, 199, BrowseW, 26},
    {1062, ControlKind::Label, "[Ye&s Prompt:]", LabelX, 234, LabelW, 20},
    {1859, ControlKind::Edit, "", FieldX, 230, FieldW, 24},
    {1160, ControlKind::Label, "[No P&rompt:]", LabelX, 264, LabelW, 20},
    {1860, ControlKind::Edit, "", FieldX, 260, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[Te&xt:]", LabelX, 294, LabelW, 20},
    {1283, ControlKind::MultiEdit, "", FieldX, 290, FieldW, 64},
    {1061, ControlKind::Label, "[Bitmap file &name:]", LabelX, 364, LabelW, 20},
    {1002, ControlKind::Edit, "", FieldX, 360, ShortW, 24},
    {1016, ControlKind::Button, "&Browse", BrowseX, 359, BrowseW, 26},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// The height follows from the lowest row: the bitmap Browse button starts at 359 and is 26 high,
// so it ends at 385 and 400 leaves 15 below it. Another row at the 30 pixel step would start at
// 390 and need a taller form. The control ids above are bare numbers that askforms.h names, 1671
// being IDC_ASK_ID and 112 IDD_ASK, so a changed number has to be changed in both places.
constexpr FormTemplate kForms[] = {
    {112, FormW, 400, kForm112},
};

} // namespace

// The table has static storage, so callers may keep the span and have nothing to free. Its length
// comes from the array, so a further Ask form needs only a new row in kForms.
std::span<const FormTemplate> AskForms() { return kForms; }

} // namespace halden
