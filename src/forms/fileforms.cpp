// The FILE editor's form.
#include "forms/formtemplate.h"

#include "commands/filecommand.h"

namespace halden {

namespace {

using namespace formlayout;

// 146: FILE. The single layout's controls and the list layout's share the top rows; one of the
// two sets is shown at a time (the list layout at first).
constexpr ControlTemplate kForm146[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify files to be collected from this system and installed on the end-user's system.",
     DescX, DescY, DescW, DescH},
    {1136, ControlKind::Label, "File name:", 15, 52, 120, 20, CF_HIDDEN | CF_DISABLED},
    {IDC_FILE_NAME, ControlKind::VarEdit, "", 140, 50, 310, 22, CF_HIDDEN | CF_DISABLED},
    {1137, ControlKind::Label, "&Source on disk:", 15, 80, 120, 20, CF_HIDDEN | CF_DISABLED},
    {IDC_FILE_SOURCE_ON_DISK, ControlKind::VarEdit, "", 140, 78, 310, 22, CF_HIDDEN | CF_DISABLED},
    {IDC_FILE_LIST, ControlKind::List, "", 15, 50, 300, 100},
    {IDC_FILE_SELECT_FILES, ControlKind::Button, "Sele&ct Files", 325, 50, 125, 26},
    {IDC_FILE_SELECT_DIRECTORY, ControlKind::Button, "&Select Directory", 325, 82, 125, 26},
    {IDC_FILE_DELETE, ControlKind::Button, "De&lete", 325, 114, 125, 26, CF_DISABLED},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH, CF_DISABLED},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
    {IDC_STATIC, ControlKind::Label, "OPTIONS:", 15, 160, 120, 18},
    {IDC_STATIC, ControlKind::Label, "[Source (cop&y from):]", 15, 184, 160, 20},
    {IDC_FILE_SOURCE, ControlKind::VarEdit, "", 180, 182, 270, 22},
    {IDC_STATIC, ControlKind::Label, "[&Destination (copy to):]", 15, 210, 160, 20},
    {IDC_FILE_DESTINATION, ControlKind::VarEdit, "", 180, 208, 270, 22},
    {IDC_STATIC, ControlKind::Label, "[&Overwrite:]", 15, 237, 160, 20},
    {IDC_FILE_OVERWRITE, ControlKind::DropList, "", 180, 234, 120, 24},
    {IDC_STATIC, ControlKind::Label, "[Att&ribute:]", 15, 265, 160, 20},
    {IDC_FILE_ATTRIBUTE, ControlKind::DropDown, "", 180, 262, 120, 24},
    {IDC_FILE_TEMP, ControlKind::Check, "&Temp", 15, 294, 120, 20},
    {IDC_FILE_NO_ZOLPAK, ControlKind::Check, "No zolpa&k", 140, 294, 120, 20},
    {IDC_FILE_NO_BIND, ControlKind::Check, "No bi&nd", 265, 294, 120, 20},
    {IDC_FILE_NO_UNINSTALL, ControlKind::Check, "No un&install", 15, 318, 120, 20},
    {IDC_FILE_SELF_REGISTER, ControlKind::Check, "Self-r&egister", 140, 318, 120, 20},
    {IDC_FILE_FONT, ControlKind::Check, "&Font", 265, 318, 120, 20},
    {IDC_STATIC, ControlKind::Label, "ADVANCED:", 15, 350, 120, 18},
    {IDC_STATIC, ControlKind::Label, "[&Group ID:]", 15, 374, 160, 20},
    {IDC_FILE_GROUP_ID, ControlKind::Edit, "", 180, 372, 120, 22},
    {IDC_STATIC, ControlKind::Label, "[&Pop ID:]", 15, 400, 160, 20},
    {IDC_FILE_POP_ID, ControlKind::Edit, "", 180, 398, 120, 22},
    {IDC_STATIC, ControlKind::Label, "[Pop bit&map file name:]", 15, 426, 160, 20},
    {IDC_FILE_POP_BITMAP, ControlKind::VarEdit, "", 180, 424, 270, 22},
    {IDC_FILE_BROWSE_POP_BITMAP, ControlKind::Button, "&Browse", 460, 423, 110, 24},
    {IDC_STATIC, ControlKind::Label, "[So&und file name:]", 15, 452, 160, 20},
    {IDC_FILE_SOUND, ControlKind::VarEdit, "", 180, 450, 270, 22},
    {IDC_FILE_BROWSE_SOUND, ControlKind::Button, "Bro&wse", 460, 449, 110, 24},
};

// The width is the shared FormW, 590, but the height is this form's own: its lowest control, the
// button that browses for the sound file, ends at 449 + 24 = 473, far below the shared FormH of
// 200. A row added underneath needs the 480 raised as well. The controls span takes its length
// from the array, so there is no count to update. The hidden edits lie at y 50 to 100 and the list
// at y 50 to 150, so showing both sets at once would draw one over the other. The hidden set is
// also disabled, so a switch has two flags to undo.
constexpr FormTemplate kForms[] = {
    {146, FormW, 480, kForm146},
};

} // namespace

// The one-element array converts to a span that only points at it. That is sound because kForms
// and kForm146 are constants at namespace scope and live as long as the program, so the pointers
// FindFormTemplate hands out into them stay valid too. The name must match the family's line in
// formfamilies.inc, which both declares this function and enters it in the search table.
std::span<const FormTemplate> FileForms() { return kForms; }

} // namespace halden
