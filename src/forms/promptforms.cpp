// The Prompts form: a check box and an edit for each of the prompts, in the alphabetical order
// of their labels, and for Modify mode a keyword static and one edit over the first row.
#include "forms/promptforms.h"

#include "forms/formtemplate.h"

#include <array>
#include <iterator>

namespace halden {

namespace {

using namespace formlayout;

constexpr int kRowTop = 84, kRowStep = 28, kRowH = 24;
constexpr int kCheckX = 15, kCheckW = 200, kEditX = 220, kEditW = 355;

// 174: Prompts. Description, button 1, the rows, then the Modify layout's two controls.
constexpr auto kForm174 = [] {
    std::array<ControlTemplate, 2 + 2 * std::size(PromptRows) + 2> controls {};
    std::size_t at = 0;
    controls[at++] = {IDC_DESCRIPTION, ControlKind::Label,
                      "Change the default messages seen by the end-user during the installation.", DescX, DescY,
                      DescW, DescH};
    controls[at++] = {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH};
    int y = kRowTop;
    for (const PromptRow& row : PromptRows) {
        controls[at++] = {row.checkBoxId, ControlKind::Check, row.label, kCheckX, y, kCheckW, kRowH};
        controls[at++] = {row.editId, ControlKind::Edit, "", kEditX, y, kEditW, kRowH};
        y += kRowStep;
    }
    controls[at++] = {IDC_PROMPT_KEYWORD, ControlKind::Label, "", kCheckX, kRowTop + 4, kCheckW, kRowH - 4, CF_HIDDEN};
    controls[at++] = {IDC_PROMPT_TEXT, ControlKind::Edit, "", kEditX, kRowTop, kEditW, kRowH, CF_HIDDEN};
    return controls;
}();

constexpr FormTemplate kForms[] = {
    {IDD_PROMPTS, FormW, kRowTop + static_cast<int>(std::size(PromptRows)) * kRowStep + 12, kForm174},
};

} // namespace

std::span<const FormTemplate> PromptForms() { return kForms; }

} // namespace halden
