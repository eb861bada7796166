// The intro and graphic forms: the intro screen and sound, the screen graphic and the box graphic.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 104: IntroScreen and IntroSound.
constexpr ControlTemplate kForm104[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a graphic (.bmp) as the first step in the installation.",
     DescX, DescY, DescW, DescH},
    {1059, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {1002, ControlKind::Edit, "", 150, 50, 205, 24},
    {1016, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {1060, ControlKind::Label, "[&Wait time:]", 15, 88, 130, 20},
    {1004, ControlKind::Edit, "", 150, 84, 80, 24},
    {1061, ControlKind::Label, "second(s)", 235, 88, 90, 20},
    {1079, ControlKind::Check, "&Enlarge graphic to full screen", 15, 120, 300, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 133: ScreenGraphic.
constexpr ControlTemplate kForm133[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Show a graphic on the background screen during the installation.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {1002, ControlKind::Edit, "", 150, 50, 205, 24},
    {1016, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {IDC_STATIC, ControlKind::Label, "&Display position:", 15, 88, 130, 20},
    {1093, ControlKind::DropList, "", 150, 84, 150, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 184: BoxGraphic (no command type leads to it).
constexpr ControlTemplate kForm184[] = {
    {IDC_STATIC, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {1295, ControlKind::Edit, "", 150, 50, 205, 24},
    {1016, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// The ids must equal IDD_INTROSCREEN, IDD_SCREENGRAPHIC and IDD_BOXGRAPHIC in intrographicforms.h,
// which this source doesn't include, so the compiler won't notice a difference. Control ids repeat
// between the forms: 1016 is the Browse button on all three and 1002 the file field on the first
// two, while form 184 uses 1295. Form 184 also has no IDC_DESCRIPTION row, so code that fills or
// looks up a description can't count on finding one.
constexpr FormTemplate kForms[] = {
    {104, FormW, FormH, kForm104},
    {133, FormW, FormH, kForm133},
    {184, FormW, FormH, kForm184},
};

} // namespace

// The view covers constant data that lasts for the whole run and takes its length from the table,
// so a new form only needs its row in kForms.
std::span<const FormTemplate> IntroGraphicForms() { return kForms; }

} // namespace halden
