// The editor base's own form: what an editor built on the base alone shows.
#include "forms/baseforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// Button 1 and System Variable.
constexpr ControlTemplate kBaseForm[] = {
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {IDD_INPUT_BASE, FormW, FormH, kBaseForm},
};

} // namespace

std::span<const FormTemplate> BaseForms() { return kForms; }

} // namespace halden
