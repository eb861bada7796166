// The run-at form: a program to run, or a library function to call, before, during or at the
// end of the installation.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 132: RunAtStart, RunAtMiddle and RunAtExit; the description is RunAtExit's.
constexpr ControlTemplate kForm132[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Run an executable (.EXE, .COM, .BAT, .PIF, or .DLL) at the end of the installation.", DescX, DescY, DescW, DescH},
    {1228, ControlKind::Radio, "&EXE", FieldX, 50, 80, 22, CF_GROUP},
    {1229, ControlKind::Radio, "&DLL", FieldX + 85, 50, 80, 22},
    {IDC_STATIC, ControlKind::Label, "&Command line:", LabelX, 84, LabelW, 20},
    {1088, ControlKind::VarEdit, "", FieldX, 80, FieldW, 24},
    {1059, ControlKind::Label, "[EXE &parameter:]", LabelX, 114, LabelW, 20},
    {1089, ControlKind::VarEdit, "", FieldX, 110, FieldW, 24},
    {1060, ControlKind::Label, "DLL &function name:", LabelX, 144, LabelW, 20},
    {1090, ControlKind::VarEdit, "", FieldX, 140, FieldW, 24},
    {1061, ControlKind::Label, "[DLL &variable name:]", LabelX, 174, LabelW, 20},
    {1091, ControlKind::VarEdit, "", FieldX, 170, FieldW, 24},
    {1592, ControlKind::Check, "[&function returns a string]", FieldX, 200, FieldW, 22},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {132, FormW, 240, kForm132},
};

} // namespace

std::span<const FormTemplate> RunAtForms() { return kForms; }

} // namespace halden
