// The requirement forms: minimum disk space and processor.
#include "forms/requirementforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 127: MinDiskSpace (no command type leads to it).
constexpr ControlTemplate kForm127[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify the minimum disk space that is required for all files or for a group of files "
     "which are to be installed.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Minimun &disk space requirement:", 15, 54, 230, 20},
    {IDC_MINDISKSPACE_AMOUNT, ControlKind::Edit, "", 250, 50, 100, 24},
    {IDC_MINDISKSPACE_UNIT, ControlKind::DropList, "", 355, 50, 60, 24},
    {IDC_STATIC, ControlKind::Label, "&Group ID:", 15, 88, 230, 20},
    {IDC_MINDISKSPACE_GROUP, ControlKind::Edit, "", 250, 84, 60, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 126: MinCpuType (no command type leads to it).
constexpr ControlTemplate kForm126[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify the minimum CPU that is required for the installation.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "Minimun &CPU requirement:", 15, 54, 230, 20},
    {IDC_MINCPUTYPE_CPU, ControlKind::DropList, "", 250, 50, 120, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// Both rows take the common FormH instead of a height worked out from their controls. The lowest
// field row is the group ID edit of 127, which ends at 84 + 24 = 108; in 126 the list ends at 50 +
// 24 = 74. A row added below these has to stay within FormH or bring a height of its own.
constexpr FormTemplate kForms[] = {
    {IDD_MINDISKSPACE, FormW, FormH, kForm127},
    {IDD_MINCPUTYPE, FormW, FormH, kForm126},
};

} // namespace

// The array converts to a span of two templates, with nothing copied. A further form needs just
// its row in the table.
std::span<const FormTemplate> RequirementForms() { return kForms; }

} // namespace halden
