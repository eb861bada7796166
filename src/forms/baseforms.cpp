// The editor base's own form: what an editor built on the base alone shows.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 102: button 1 and System Variable.
constexpr ControlTemplate kForm102[] = {
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {102, FormW, FormH, kForm102},
};

} // namespace

std::span<const FormTemplate> BaseForms() { return kForms; }

} // namespace halden
