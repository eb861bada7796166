// The forms of the text blocks: the first screen, last screen and exit message, and the pop-up
// message.
#include "forms/formtemplate.h"
#include "forms/screentextforms.h"

namespace halden {

namespace {

using namespace formlayout;

// The text runs below button 1 to the form's right edge.
constexpr int TextY = 140, TextW = FormW - 20 - FieldX, TextH = 110;

// 139: FirstScreen, LastScreen and ExitMessage; the description is FirstScreen's.
constexpr ControlTemplate kForm139[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a text message to the end-user at the beginning of the installation.", DescX, DescY, DescW, DescH},
    {IDC_SCREEN_TITLE_LABEL, ControlKind::Label, "[&Title:]", LabelX, 54, LabelW, 20},
    {IDC_SCREEN_TITLE, ControlKind::Edit, "", FieldX, 50, FieldW, 24},
    {IDC_SCREEN_CAPTION_LABEL, ControlKind::Label, "[&Caption:]", LabelX, 84, LabelW, 20},
    {IDC_SCREEN_CAPTION, ControlKind::Edit, "", FieldX, 80, FieldW, 24},
    {IDC_SCREEN_BITMAP_LABEL, ControlKind::Label, "[Bitmap file &name:]", LabelX, 114, LabelW, 20},
    {IDC_SCREEN_BITMAP, ControlKind::Edit, "", FieldX, 110, 190, 24},
    {IDC_SCREEN_BROWSE, ControlKind::Button, "&Browse", FieldX + 195, 109, 85, 26},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, TextY + 4, LabelW, 20},
    {IDC_SCREEN_TEXT, ControlKind::MultiEdit, "", FieldX, TextY, TextW, TextH},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 142: PopMessage.
constexpr ControlTemplate kForm142[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a text 'billboard' during the copying of files. The ID number should match that specified in FILE "
     "command.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Pop &ID:", LabelX, 54, LabelW, 20},
    {IDC_POP_ID, ControlKind::Edit, "", FieldX, 50, 60, 24},
    {IDC_STATIC, ControlKind::Label, "[&Font name:]", LabelX, 84, LabelW, 20},
    {IDC_POP_FONTNAME, ControlKind::DropDown, "", FieldX, 80, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[Font si&ze:]", LabelX, 114, LabelW, 20},
    {IDC_POP_FONTSIZE, ControlKind::Edit, "", FieldX, 110, 80, 24},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, TextY + 4, LabelW, 20},
    {IDC_POP_TEXT, ControlKind::MultiEdit, "", FieldX, TextY, TextW, TextH},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {IDD_SCREENTEXT, FormW, TextY + TextH + 15, kForm139},
    {IDD_POPMESSAGE, FormW, TextY + TextH + 15, kForm142},
};

} // namespace

std::span<const FormTemplate> ScreenTextForms() { return kForms; }

} // namespace halden
