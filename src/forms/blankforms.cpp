// The forms without fields: the empty form of headings and unrecognised lines, and BlankLine.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 149: BlankLine.
constexpr ControlTemplate kForm149[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Add a blank line to the .CFG listing for easier reading. It has no effect on execution.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Add a blank line to the script.", 15, 54, 400, 20},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    // 148: the empty form of category headings and unrecognised lines; no controls at all.
    {148, FormW, FormH, {}},
    {149, FormW, FormH, kForm149},
};

} // namespace

std::span<const FormTemplate> BlankForms() { return kForms; }

} // namespace halden
