// The run-at form: a program to run, or a library function to call, before, during or at the
// end of the installation.
#include "forms/runatforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 132: RunAtStart, RunAtMiddle and RunAtExit; the description is RunAtExit's.
constexpr ControlTemplate kForm132[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Run an executable (.EXE, .COM, .BAT, .PIF, or .DLL) at the end of the installation.", DescX, DescY, DescW, DescH},
    {IDC_RUNAT_EXE, ControlKind::Radio, "&EXE", FieldX, 50, 80, 22, CF_GROUP},
    {IDC_RUNAT_DLL, ControlKind::Radio, "&DLL", FieldX + 85, 50, 80, 22},
    {IDC_STATIC, ControlKind::Label, "&Command line:", LabelX, 84, LabelW, 20},
    {IDC_RUNAT_COMMANDLINE, ControlKind::VarEdit, "", FieldX, 80, FieldW, 24},
    {IDC_RUNAT_EXEPARAMETERLABEL, ControlKind::Label, "[EXE &parameter:]", LabelX, 114, LabelW, 20},
    {IDC_RUNAT_EXEPARAMETER, ControlKind::VarEdit, "", FieldX, 110, FieldW, 24},
    {IDC_RUNAT_DLLFUNCTIONLABEL, ControlKind::Label, "DLL &function name:", LabelX, 144, LabelW, 20},
    {IDC_RUNAT_DLLFUNCTION, ControlKind::VarEdit, "", FieldX, 140, FieldW, 24},
    {IDC_RUNAT_DLLVARIABLESLABEL, ControlKind::Label, "[DLL &variable name:]", LabelX, 174, LabelW, 20},
    {IDC_RUNAT_DLLVARIABLES, ControlKind::VarEdit, "", FieldX, 170, FieldW, 24},
    {IDC_RUNAT_RETURNSSTRING, ControlKind::Check, "[&function returns a string]", FieldX, 200, FieldW, 22},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

constexpr FormTemplate kForms[] = {
    {IDD_RUNAT, FormW, 240, kForm132},
};

} // namespace

std::span<const FormTemplate> RunAtForms() { return kForms; }

} // namespace halden
