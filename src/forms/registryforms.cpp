// The registry block's form: the key and its action above, the value fields, the value list and
// its three buttons below.
#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 141: Registry. The three mode radios stand together so that they form one group.
constexpr ControlTemplate kForm141[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify the Windows file registry. Multiple value entries may be made for a single key here. ", DescX, DescY,
     DescW, DescH},
    {IDC_STATIC, ControlKind::GroupBox, "KEY:", 10, 44, 430, 92},
    {IDC_STATIC, ControlKind::Label, "A&ction:", 20, 68, 80, 20},
    {1120, ControlKind::DropList, "", 105, 64, 120, 24},
    {IDC_STATIC, ControlKind::Label, "&Name:", 20, 102, 80, 20},
    {1121, ControlKind::VarEdit, "", 105, 98, 240, 24},
    {1016, ControlKind::Button, "&Browse", 350, 97, 80, 26},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
    {IDC_STATIC, ControlKind::GroupBox, "VALUE:", 10, 142, 570, 300},
    {IDC_STATIC, ControlKind::Label, "Data t&ype:", 20, 166, 80, 20},
    {1125, ControlKind::DropList, "", 105, 162, 200, 24},
    {IDC_STATIC, ControlKind::Label, "Value &name:", 20, 200, 80, 20},
    {1129, ControlKind::VarEdit, "", 105, 196, 340, 24},
    {1126, ControlKind::Radio, "&Operation:", 20, 230, 100, 24, CF_GROUP},
    {1127, ControlKind::Radio, "&Rename:", 20, 262, 100, 24},
    {1128, ControlKind::Radio, "&Delete", 20, 294, 100, 24},
    {1134, ControlKind::DropList, "", 125, 230, 110, 24},
    {1137, ControlKind::Label, "Da&ta value:", 245, 234, 80, 20},
    {1130, ControlKind::VarEdit, "", 330, 230, 240, 24},
    {1138, ControlKind::Label, "Ne&w name:", 245, 266, 80, 20},
    {1131, ControlKind::VarEdit, "", 330, 262, 240, 24},
    {1122, ControlKind::List, "", 20, 328, 420, 106},
    {1123, ControlKind::Button, "Add Va&lue", 450, 328, 120, 26},
    {1124, ControlKind::Button, "Modify Val&ue", 450, 362, 120, 26},
    {1135, ControlKind::Button, "Delete Valu&e", 450, 396, 120, 26},
};

// The height 452 is a literal tied to the layout above: the VALUE box starts at 142 and is 300
// high, so it ends at 442, which leaves 10 below it. Moving or growing that box means changing the
// height as well. The form and control ids are plain numbers here, while the registry editor's
// names for them are in registryforms.h (141 is IDD_REGISTRY, 1121 is IDC_REG_KEY), so a
// renumbering has to be made in both places.
constexpr FormTemplate kForms[] = {
    {141, FormW, 452, kForm141},
};

} // namespace

// The table has internal linkage, so this function is the way to it from other files. The span
// views the constant array itself, which lasts as long as the program, and takes its length from
// it, here one form.
std::span<const FormTemplate> RegistryForms() { return kForms; }

} // namespace halden
