// The forms of what the installer paints on its background screen: the title lines, the screen
// colour, and the title colour (whose editor no script row reaches).
#include "forms/titleforms.h"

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
    {IDC_TITLE_LINE, ControlKind::Radio, "&Title", FieldX, 50, 80, 22, CF_GROUP},
    {IDC_SUBTITLE_LINE, ControlKind::Radio, "&Subtitle", FieldX + 85, 50, 100, 22},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, 84, LabelW, 20},
    {IDC_TITLE_TEXT, ControlKind::Edit, "", FieldX, 80, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[&Font name:]", LabelX, 114, LabelW, 20},
    {IDC_TITLE_FONTNAME, ControlKind::DropDown, "", FieldX, 110, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[Font si&ze:]", LabelX, 144, LabelW, 20},
    {IDC_TITLE_FONTSIZE, ControlKind::Edit, "", FieldX, 140, 80, 24},
    {IDC_TITLE_ITALIC, ControlKind::Check, "&Italic", FieldX, 170, 80, 22},
    {IDC_TITLE_UNDERLINE, ControlKind::Check, "&Underline", FieldX + 85, 170, 100, 22},
    {IDC_TITLE_BOLD, ControlKind::Check, "&Bold", FieldX + 190, 170, 90, 22},
    {IDC_TITLE_BYNAME, ControlKind::Radio, "[&Color:]", LabelX, 201, LabelW, 22, CF_GROUP},
    {IDC_TITLE_BYRGB, ControlKind::Radio, "&RGB:", LabelX, 231, LabelW, 22},
    {IDC_TITLECOLOR_NAME, ControlKind::DropList, "", FieldX, 200, 150, 24},
    {IDC_RED_LABEL, ControlKind::Label, "Re&d:", FieldX, 234, 40, 20},
    {IDC_RED, ControlKind::Edit, "", FieldX + 40, 230, 40, 24},
    {IDC_GREEN_LABEL, ControlKind::Label, "Gree&n:", FieldX + 90, 234, 50, 20},
    {IDC_GREEN, ControlKind::Edit, "", FieldX + 140, 230, 40, 24},
    {IDC_BLUE_LABEL, ControlKind::Label, "Blu&e:", FieldX + 190, 234, 45, 20},
    {IDC_BLUE, ControlKind::Edit, "", FieldX + 235, 230, 40, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 106: ScreenColor.
constexpr ControlTemplate kForm106[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Set the background screen color. Use a single color or fade from one color to a second color.",
     DescX, DescY, DescW, DescH},
    {IDC_SCREEN_BYNAME, ControlKind::Radio, "&Color name", FieldX, 50, 120, 22, CF_GROUP},
    {IDC_SCREEN_BYRGB, ControlKind::Radio, "RGB &value", FieldX + 125, 50, 120, 22},
    {IDC_TOP_COLOR_LABEL, ControlKind::Label, "&Top color:", LabelX, 84, LabelW, 20},
    {IDC_TOP_COLOR, ControlKind::DropList, "", FieldX, 80, 120, 24},
    {IDC_BOTTOM_COLOR_LABEL, ControlKind::Label, "&Bottom color:", LabelX, 114, LabelW, 20},
    {IDC_BOTTOM_COLOR, ControlKind::DropList, "", FieldX, 110, 120, 24},
    {IDC_TOP_RGB_LABEL, ControlKind::Label, "To&p RGB:", LabelX, 144, LabelW, 20},
    {IDC_TOP_RED_LABEL, ControlKind::Label, "Re&d:", FieldX, 144, 40, 20},
    {IDC_RED, ControlKind::Edit, "", FieldX + 40, 140, 40, 24},
    {IDC_TOP_GREEN_LABEL, ControlKind::Label, "Gree&n:", FieldX + 90, 144, 50, 20},
    {IDC_GREEN, ControlKind::Edit, "", FieldX + 140, 140, 40, 24},
    {IDC_TOP_BLUE_LABEL, ControlKind::Label, "B&lue:", FieldX + 190, 144, 45, 20},
    {IDC_BLUE, ControlKind::Edit, "", FieldX + 235, 140, 40, 24},
    {IDC_BOTTOM_RGB_LABEL, ControlKind::Label, "Botto&m RGB:", LabelX, 174, LabelW, 20},
    {IDC_BOTTOM_RED_LABEL, ControlKind::Label, "R&ed:", FieldX, 174, 40, 20},
    {IDC_BOTTOM_RED, ControlKind::Edit, "", FieldX + 40, 170, 40, 24},
    {IDC_BOTTOM_GREEN_LABEL, ControlKind::Label, "G&reen:", FieldX + 90, 174, 50, 20},
    {IDC_BOTTOM_GREEN, ControlKind::Edit, "", FieldX + 140, 170, 40, 24},
    {IDC_BOTTOM_BLUE_LABEL, ControlKind::Label, "Bl&ue:", FieldX + 190, 174, 45, 20},
    {IDC_BOTTOM_BLUE, ControlKind::Edit, "", FieldX + 235, 170, 40, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 136: TitleColor and SubtitleColor.
constexpr ControlTemplate kForm136[] = {
    {IDC_TITLE_LINE, ControlKind::Radio, "&Title", FieldX, 50, 80, 22, CF_GROUP},
    {IDC_SUBTITLE_LINE, ControlKind::Radio, "&Subtitle", FieldX + 85, 50, 100, 22},
    {IDC_TITLE_BYNAME, ControlKind::Radio, "By &name:", LabelX, 81, LabelW, 22, CF_GROUP},
    {IDC_TITLE_BYRGB, ControlKind::Radio, "By &RGB:", LabelX, 111, LabelW, 22},
    {IDC_TITLECOLOR_NAME, ControlKind::DropDown, "", FieldX, 80, 150, 24},
    {IDC_TITLECOLOR_RGB, ControlKind::Edit, "", FieldX, 110, 150, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// Each height is the bottom of the lowest control plus 16: 170 + 24 + 16 = 210 for the screen
// colour, 230 + 24 + 16 = 270 for the title, and 110 + 24 + 16 = 150 for the title colour. They
// are literals, so a row added to a form needs its height raised too. Form 136 has no
// IDC_DESCRIPTION control, unlike the other two, so code that works on all three forms can't count
// on finding one.
constexpr FormTemplate kForms[] = {
    {IDD_SCREENCOLOR, FormW, 210, kForm106},
    {IDD_TITLE, FormW, 270, kForm135},
    {IDD_TITLECOLOR, FormW, 150, kForm136},
};

} // namespace

// Callers need the form id along with a control id, since the forms reuse numbers. IDC_RED is the
// title's red in 135 but the top colour's red in 106, and 1059 is IDC_RED_LABEL in the first and
// IDC_TOP_COLOR_LABEL in the second. Forms 135 and 136 share the line and colour mode radios, and
// IDC_TITLECOLOR_NAME as well, though it is a DropList in 135 and a DropDown in 136. A renumbered
// constant must therefore stay unique in each form that uses it.
std::span<const FormTemplate> TitleForms() { return kForms; }

} // namespace halden
