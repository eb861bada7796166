// The forms of the text blocks: the first screen, last screen and exit message, and the pop-up
// message.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// The text runs below button 1 to the form's right edge.
constexpr int TextY = 140, TextW = FormW - 20 - FieldX, TextH = 110;

// 139: FirstScreen, LastScreen and ExitMessage; the description is FirstScreen's.
constexpr ControlTemplate kForm139[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a text message to the end-user at the beginning of the installation.", DescX, DescY, DescW, DescH},
    {1062, ControlKind::Label, "[&Title:]", LabelX, 54, LabelW, 20},
    {1299, ControlKind::Edit, "", FieldX, 50, FieldW, 24},
    {1200, ControlKind::Label, "[&Caption:]", LabelX, 84, LabelW, 20},
    {1284, ControlKind::Edit, "", FieldX, 80, FieldW, 24},
    {1061, ControlKind::Label, "[Bitmap file &name:]", LabelX, 114, LabelW, 20},
    {1002, ControlKind::Edit, "", FieldX, 110, 190, 24},
    {1016, ControlKind::Button, "&Browse", FieldX + 195, 109, 85, 26},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, TextY + 4, LabelW, 20},
    {1114, ControlKind::MultiEdit, "", FieldX, TextY, TextW, TextH},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 142: PopMessage.
constexpr ControlTemplate kForm142[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display a text 'billboard' during the copying of files. The ID number should match that specified in FILE "
     "command.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Pop &ID:", LabelX, 54, LabelW, 20},
    {1141, ControlKind::Edit, "", FieldX, 50, 60, 24},
    {IDC_STATIC, ControlKind::Label, "[&Font name:]", LabelX, 84, LabelW, 20},
    {1073, ControlKind::DropDown, "", FieldX, 80, FieldW, 24},
    {IDC_STATIC, ControlKind::Label, "[Font si&ze:]", LabelX, 114, LabelW, 20},
    {1097, ControlKind::Edit, "", FieldX, 110, 80, 24},
    {IDC_STATIC, ControlKind::Label, "Te&xt:", LabelX, TextY + 4, LabelW, 20},
    {1142, ControlKind::MultiEdit, "", FieldX, TextY, TextW, TextH},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// Both forms end with the text box, so their height follows from it: 140 + 110 + 15 = 265, where
// 15 is the margin below. A change of TextY or TextH therefore resizes both forms together, but
// TextY has to stay below the last field row, which ends at 110 + 24 = 134. The numbers 139 and
// 142 repeat IDD_SCREENTEXT and IDD_POPMESSAGE of screentextforms.h, as the control ids above
// repeat that header's constants; the two sides must be kept equal by hand.
constexpr FormTemplate kForms[] = {
    {139, FormW, TextY + TextH + 15, kForm139},
    {142, FormW, TextY + TextH + 15, kForm142},
};

} // namespace

// The span stays valid for the whole run, because it views a constant of static storage duration,
// and its elements are const, so a caller can read the templates but not adjust them in place.
std::span<const FormTemplate> ScreenTextForms() { return kForms; }

} // namespace halden
