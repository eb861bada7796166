// The forms of what the installer paints on its background screen: the title lines, the screen
// colour, and the title colour (whose editor no script row reaches).
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 135: Title and Subtitle.
constexpr ControlTemplate kForm135[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Define the first or second line of the title which is shown at the top left of the screen during the "
     "installation.",
     DescX, DescY, DescW, DescH},
    {1098, ControlKind::Radio, "&Title", FieldX, 50, 80, 22, CF_GROUP},
    {1099, ControlKind::Radio, "&Subtitle", FieldX + 85, 50, 100, 22},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, 84, LabelW, 20},
    {1076, ControlKind::Edit, "", FieldX, 80, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[&Font name:]", LabelX, 114, LabelW, 20},
    {1073, ControlKind::DropDown, "", FieldX, 110, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[Font si&ze:]", LabelX, 144, LabelW, 20},
    {1097, ControlKind::Edit, "", FieldX, 140, 80, 24},
    {1094, ControlKind::Check, "&Italic", FieldX, 170, 80, 22},
    {1095, ControlKind::Check, "&Underline", FieldX + 85, 170, 100, 22},
    {1096, ControlKind::Check, "&Bold", FieldX + 190, 170, 90, 22},
    {1102, ControlKind::Radio, "[&Color:]", LabelX, 201, LabelW, 22, CF_GROUP},
    {1103, ControlKind::Radio, "&RGB:", LabelX, 231, LabelW, 22},
    {1100, ControlKind::DropList, "", FieldX, 200, 150, 24},
    {1059, ControlKind::Label, "Re&d:", FieldX, 234, 40, 20},
    {1261, ControlKind::Edit, "", FieldX + 40, 230, 40, 24},
    {1060, ControlKind::Label, "Gree&n:", FieldX + 90, 234, 50, 20},
    {1262, ControlKind::Edit, "", FieldX + 140, 230, 40, 24},
    {1061, ControlKind::Label, "Blu&e:", FieldX + 190, 234, 45, 20},
    {1263, ControlKind::Edit, "", FieldX + 235, 230, 40, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 106: ScreenColor.
constexpr ControlTemplate kForm106[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Set the background screen color. Use a single color or fade from one color to a second color.",
     DescX, DescY, DescW, DescH},
    {1021, ControlKind::Radio, "&Color name", FieldX, 50, 120, 22, CF_GROUP},
    {1025, ControlKind::Radio, "RGB &value", FieldX + 125, 50, 120, 22},
    {1059, ControlKind::Label, "&Top color:", LabelX, 84, LabelW, 20},
    {1014, ControlKind::DropList, "", FieldX, 80, 120, 24},
    {1060, ControlKind::Label, "&Bottom color:", LabelX, 114, LabelW, 20},
    {1017, ControlKind::DropList, "", FieldX, 110, 120, 24},
    {1061, ControlKind::Label, "To&p RGB:", LabelX, 144, LabelW, 20},
    {1136, ControlKind::Label, "Re&d:", FieldX, 144, 40, 20},
    {1261, ControlKind::Edit, "", FieldX + 40, 140, 40, 24},
    {1137, ControlKind::Label, "Gree&n:", FieldX + 90, 144, 50, 20},
    {1262, ControlKind::Edit, "", FieldX + 140, 140, 40, 24},
    {1216, ControlKind::Label, "B&lue:", FieldX + 190, 144, 45, 20},
    {1263, ControlKind::Edit, "", FieldX + 235, 140, 40, 24},
    {1062, ControlKind::Label, "Botto&m RGB:", LabelX, 174, LabelW, 20},
    {1138, ControlKind::Label, "R&ed:", FieldX, 174, 40, 20},
    {1264, ControlKind::Edit, "", FieldX + 40, 170, 40, 24},
    {1139, ControlKind::Label, "G&reen:", FieldX + 90, 174, 50, 20},
    {1265, ControlKind::Edit, "", FieldX + 140, 170, 40, 24},
    {1027, ControlKind::Label, "Bl&ue:", FieldX + 190, 174, 45, 20},
    {1266, ControlKind::Edit, "", FieldX + 235, 170, 40, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 136: TitleColor and SubtitleColor.
constexpr ControlTemplate kForm136[] = {
    {1098, ControlKind::Radio, "&Title", FieldX, 50, 80, 22, CF_GROUP},
    {1099, ControlKind::Radio, "&Subtitle", FieldX + 85, 50, 100, 22},
    {1102, ControlKind::Radio, "By &name:", LabelX, 81, LabelW, 22, CF_GROUP},
    {1103, ControlKind::Radio, "By &RGB:", LabelX, 111, LabelW, 22},
    {1100, ControlKind::DropDown, "", FieldX, 80, 150, 24},
    {1101, ControlKind::Edit, "", FieldX, 110, 150, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {106, FormW, 210, kForm106},
    {135, FormW, 270, kForm135},
    {136, FormW, 150, kForm136},
};

} // namespace

std::span<const FormTemplate> TitleForms() { return kForms; }

} // namespace halden
