// The forms of the one-keyword commands: remark, backup, reboot, overwrite answer, dialog font,
// progress bar size and insert-disk prompt.
#include "forms/onekeywordforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 130: Rem.
constexpr ControlTemplate kForm130[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Add a remark to the .CFG file listing. This line is ignored during execution.", DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Comment:", 15, 54, 80, 20},
    {IDC_REM_COMMENT, ControlKind::Edit, "", 100, 50, 330, 24},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 1930: Backup; its one static says what the line does.
constexpr ControlTemplate kForm1930[] = {
    {IDC_STATIC, ControlKind::Label,
     "Specify if a backup subdirectory will be created that will store all overwritten files.", 15, 50, 420, 40},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 129: Reboot.
constexpr ControlTemplate kForm129[] = {
    {IDC_DESCRIPTION, ControlKind::Label, "Restart the end-user's system after the installation.", DescX, DescY,
     DescW, DescH},
    {IDC_REBOOT_SYSTEM, ControlKind::Radio, "&System", 15, 50, 120, 24, CF_GROUP},
    {IDC_REBOOT_WINDOWS, ControlKind::Radio, "&Windows", 15, 80, 120, 24},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 172: OverWriteFile.
constexpr ControlTemplate kForm172[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Set the default value of what will happen if a file to be installed already exists on the end-user's "
     "system.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Overwrite existing file:", 15, 54, 170, 20},
    {IDC_OVERWRITE_ANSWER, ControlKind::DropList, "", 190, 50, 100, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 122: FontName.
constexpr ControlTemplate kForm122[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify the default font to be used for all dialog box messages displayed to the end-user.", DescX, DescY,
     DescW, DescH},
    {IDC_FONTNAME_LABEL, ControlKind::Label, "Font &name:", 15, 54, 90, 20},
    {IDC_FONTNAME, ControlKind::DropDown, "", 110, 50, 220, 24},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 128: ProgressBar.
constexpr ControlTemplate kForm128[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Specify the total size of the files to be installed so that the progress bar will move smoothly during "
     "file copying.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "&Total size of files to be installed:", 15, 54, 230, 20},
    {IDC_PROGRESSBAR_SIZE, ControlKind::Edit, "", 250, 50, 100, 24},
    {IDC_PROGRESSBAR_UNIT, ControlKind::DropList, "", 355, 50, 60, 24},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
};

// 124: InsertDisk.
constexpr ControlTemplate kForm124[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Prompt the user to insert a diskette. Supply a diskette number or check for the diskette's volume label.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "[&disk#:]", 15, 54, 100, 20},
    {IDC_INSERTDISK_DISK, ControlKind::Edit, "", 120, 50, 100, 24},
    {IDC_STATIC, ControlKind::Label, "[disk&label:]", 15, 88, 100, 20},
    {IDC_INSERTDISK_LABEL, ControlKind::Edit, "", 120, 84, 200, 24},
    {IDOK, ControlKind::Button, "&Modify", ButtonX, ButtonY, ButtonW, ButtonH},
};

// Rows are in no numeric order, 1930 standing between 130 and 129, so a form has to be found by
// comparing ids, not by position. The ids come from onekeywordforms.h by name, which keeps this
// table and the code using that header in step. The forms don't share one set of controls: the
// backup form has just a text and its button, with no IDC_DESCRIPTION row, so shared code must
// cope with its absence. On the reboot form only the System radio carries CF_GROUP; Windows
// follows it directly and so joins the same pair, and a control put between them would break up
// that sequence.
constexpr FormTemplate kForms[] = {
    {IDD_REM, FormW, FormH, kForm130},
    {IDD_BACKUP, FormW, FormH, kForm1930},
    {IDD_REBOOT, FormW, FormH, kForm129},
    {IDD_OVERWRITE, FormW, FormH, kForm172},
    {IDD_FONTNAME, FormW, FormH, kForm122},
    {IDD_PROGRESSBAR, FormW, FormH, kForm128},
    {IDD_INSERTDISK, FormW, FormH, kForm124},
};

} // namespace

// The returned view points into constant data that exists for the whole run, so it may be kept and
// costs no copy. Its length is taken from the array, which has seven rows now; a new keyword form
// needs its control table, a row in kForms and its ids in the header, but no change here. Both
// kForms and the control tables are private to this source, leaving this function as the way to
// reach them.
std::span<const FormTemplate> OneKeywordForms() { return kForms; }

} // namespace halden
