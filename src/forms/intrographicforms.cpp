// The intro and graphic forms: the intro screen and sound, the screen graphic and the box graphic.
#include "forms/formtemplate.h"
#include "forms/intrographicforms.h"

namespace halden {

namespace {

using namespace formlayout;

// 104: IntroScreen and IntroSound.
constexpr ControlTemplate kForm104[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a graphic (.bmp) as the first step in the installation.",
     DescX, DescY, DescW, DescH},
    {IDC_INTRO_FILE_LABEL, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {IDC_INTRO_FILE, ControlKind::Edit, "", 150, 50, 205, 24},
    {IDC_INTRO_BROWSE, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {IDC_INTRO_WAIT_LABEL, ControlKind::Label, "[&Wait time:]", 15, 88, 130, 20},
    {IDC_INTRO_WAIT, ControlKind::Edit, "", 150, 84, 80, 24},
    {IDC_INTRO_SECONDS_LABEL, ControlKind::Label, "second(s)", 235, 88, 90, 20},
    {IDC_INTRO_FULL_SCREEN, ControlKind::Check, "&Enlarge graphic to full screen", 15, 120, 300, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 133: ScreenGraphic.
constexpr ControlTemplate kForm133[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Show a graphic on the background screen during the installation.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {IDC_SCREENGRAPHIC_FILE, ControlKind::Edit, "", 150, 50, 205, 24},
    {IDC_SCREENGRAPHIC_BROWSE, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {IDC_STATIC, ControlKind::Label, "&Display position:", 15, 88, 130, 20},
    {IDC_SCREENGRAPHIC_POSITION, ControlKind::DropList, "", 150, 84, 150, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 184: BoxGraphic (no command type leads to it).
constexpr ControlTemplate kForm184[] = {
    {IDC_STATIC, ControlKind::Label, "Bitmap file &name:", 15, 54, 130, 20},
    {IDC_BOXGRAPHIC_FILE, ControlKind::Edit, "", 150, 50, 205, 24},
    {IDC_BOXGRAPHIC_BROWSE, ControlKind::Button, "&Browse", 360, 50, 80, 26},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {IDD_INTROSCREEN, FormW, FormH, kForm104},
    {IDD_SCREENGRAPHIC, FormW, FormH, kForm133},
    {IDD_BOXGRAPHIC, FormW, FormH, kForm184},
};

} // namespace

std::span<const FormTemplate> IntroGraphicForms() { return kForms; }

} // namespace halden
