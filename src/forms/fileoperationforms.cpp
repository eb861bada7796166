// The file-operation forms: show a text file, rename, add text, delete, copy, register a component.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 134: ShowReadme.
constexpr ControlTemplate kForm134[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Display the specified text file to the end-user at the conclusion of the installation.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Text file &name:", 15, 54, 150, 20},
    {1002, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 131: Rename.
constexpr ControlTemplate kForm131[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Rename a file on the end-user's system or on the installation diskettes.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Old path\\file name:", 15, 54, 150, 20},
    {1086, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDC_STATIC, ControlKind::Label, "&New path\\file name:", 15, 88, 150, 20},
    {1087, ControlKind::VarEdit, "", 170, 84, 265, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 110: AddText.
constexpr ControlTemplate kForm110[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Create or edit a text file. Specify the text to be added to the file and the position (a "
     "number or a string).",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Text file &name:", 15, 54, 150, 20},
    {1002, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDC_STATIC, ControlKind::Label, "Te&xt to be inserted:", 15, 88, 150, 20},
    {1030, ControlKind::VarEdit, "", 170, 84, 265, 24},
    {IDC_STATIC, ControlKind::Label, "&Position:", 15, 122, 150, 20},
    {1033, ControlKind::VarEdit, "", 170, 118, 150, 24},
    {1035, ControlKind::Check, "&Replace", 335, 118, 100, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 120: Delete.
constexpr ControlTemplate kForm120[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Erase a file during the installation. File can be on the end-user's system or on the "
     "installation diskettes.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "File &name:", 15, 54, 150, 20},
    {1072, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 1920: Copy.
constexpr ControlTemplate kForm1920[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Copy a file on the end-user's system or on the installation diskettes.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&From path\\file name:", 15, 54, 150, 20},
    {1921, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDC_STATIC, ControlKind::Label, "&To path\\file name:", 15, 88, 150, 20},
    {1922, ControlKind::VarEdit, "", 170, 84, 265, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 186: Regserver.
constexpr ControlTemplate kForm186[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Register a self-registering OCX or DLL file.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Self-registering component file &name:", 15, 54, 425, 20},
    {1288, ControlKind::VarEdit, "", 15, 78, 425, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// These six forms fit the shared size of 590 by 200: the lowest control, AddText's position edit,
// ends at 118 + 24 = 142. The form and field ids here and in the arrays above are plain numbers
// that repeat the constants in fileoperationforms.h. The compiler does not compare the two, so
// changing 1033 in one place alone would leave an editor addressing a control the form does not
// have. In the arrays a label stands directly before its field, because its mnemonic moves to the
// next control; a row put between them would take the focus instead.
constexpr FormTemplate kForms[] = {
    {134, FormW, FormH, kForm134},
    {131, FormW, FormH, kForm131},
    {110, FormW, FormH, kForm110},
    {120, FormW, FormH, kForm120},
    {1920, FormW, FormH, kForm1920},
    {186, FormW, FormH, kForm186},
};

} // namespace

// The search in formtemplate.cpp walks this span in table order. For id 1920 it passes 134, 131,
// 110 and 120, matches the fifth entry and returns the address of that entry in kForms, whose span
// leads on to the seven rows of kForm1920. Nothing is copied on the way, so the tables must stay
// constants with static lifetime. The order of the entries does not affect a lookup as long as the
// ids differ, but AllFormTemplates lists the forms in it. A new form needs its array and an entry
// in kForms; the registration of the family stays as it is.
std::span<const FormTemplate> FileOperationForms() { return kForms; }

} // namespace halden
