// The animation editor's form.
#include "forms/formtemplate.h"

#include "commands/animationcommand.h"

namespace halden {

namespace {

using namespace formlayout;

// 183: ANIMATION.
constexpr ControlTemplate kForm183[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Enter a series of graphic (.bmp) files that will create an animation effect. This is displayed during file "
     "copying on the dialog box.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Bitmap file &names:", 15, 52, 200, 20},
    {IDC_ANIMATION_FILES, ControlKind::MultiEdit, "", 15, 76, 425, 150},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH, CF_DISABLED},
    {IDC_ANIMATION_BROWSE, ControlKind::Button, "&Browse", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// A row gives the form's id, width, height and controls. The file list ends at 76 + 150 = 226, so
// a height of 240 leaves 14 below it; a taller list needs a taller form.
constexpr FormTemplate kForms[] = {
    {183, FormW, 240, kForm183},
};

} // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const FormTemplate> AnimationForms() { return kForms; }

} // namespace halden
