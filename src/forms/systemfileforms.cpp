// The forms of the commands that change a system file: AUTOEXEC, CONFIG and INIFILE.
#include "forms/systemfileforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using namespace formlayout;

// 115: Autoexec.
constexpr ControlTemplate kForm115[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify the end-user's AUTOEXEC.BAT file. Either insert a line or add to the PATH or SHARE command.",
     DescX, DescY, DescW, DescH},
    {IDC_AUTOEXEC_FIRST_MODE, ControlKind::Radio, "Add &default path", 15, 50, 200, 24, CF_GROUP},
    {IDC_AUTOEXEC_FIRST_MODE + 1, ControlKind::Radio, "Add &other path:", 15, 84, 150, 24},
    {IDC_AUTOEXEC_FIRST_MODE + 2, ControlKind::Radio, "Add &new line:", 15, 118, 150, 24},
    {IDC_AUTOEXEC_ADDPATH, ControlKind::VarEdit, "", 170, 84, 265, 24},
    {IDC_AUTOEXEC_ADDTEXT, ControlKind::VarEdit, "", 170, 118, 265, 24},
    {IDC_AUTOEXEC_SHARE, ControlKind::Check, "&Share", 15, 152, 90, 24},
    {IDC_AUTOEXEC_FILES_LABEL, ControlKind::Label, "/&F:", 110, 156, 30, 20},
    {IDC_AUTOEXEC_FILES, ControlKind::Edit, "", 140, 152, 70, 24},
    {IDC_AUTOEXEC_LOCKS_LABEL, ControlKind::Label, "/&L:", 220, 156, 30, 20},
    {IDC_AUTOEXEC_LOCKS, ControlKind::Edit, "", 250, 152, 70, 24},
    {IDC_SYSTEMFILE_ASK, ControlKind::Check, "As&k", ButtonX, 122, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 116: Config.
constexpr ControlTemplate kForm116[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify the end-user's CONFIG.SYS file. Add a line or change the parameters of the FILES "
     "or BUFFERS command.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "[A&dd new line:]", 15, 54, 150, 20},
    {IDC_CONFIG_ADDLINE, ControlKind::VarEdit, "", 170, 50, 265, 24},
    {IDC_STATIC, ControlKind::Label, "[Minimum &buffers:]", 15, 88, 150, 20},
    {IDC_CONFIG_BUFFERMIN, ControlKind::Edit, "", 170, 84, 80, 24},
    {IDC_STATIC, ControlKind::Label, "[Minimum &files:]", 15, 122, 150, 20},
    {IDC_CONFIG_FILEMIN, ControlKind::Edit, "", 170, 118, 80, 24},
    {IDC_SYSTEMFILE_ASK, ControlKind::Check, "As&k", ButtonX, 122, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// 123: IniFile.
constexpr ControlTemplate kForm123[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Modify any type of .INI file on the end-user's system.",
     DescX, DescY, DescW, DescH},
    {IDC_STATIC, ControlKind::Label, "File &name:", 15, 54, 100, 20},
    {IDC_INIFILE_FILE, ControlKind::VarEdit, "", 120, 50, 315, 24},
    {IDC_STATIC, ControlKind::Label, "&Section:", 15, 88, 100, 20},
    {IDC_INIFILE_SECTION, ControlKind::Edit, "", 120, 84, 315, 24},
    {IDC_STATIC, ControlKind::Label, "&Entry:", 15, 122, 100, 20},
    {IDC_INIFILE_ENTRY, ControlKind::Edit, "", 120, 118, 315, 24},
    {IDC_STATIC, ControlKind::Label, "S&tring:", 15, 156, 100, 20},
    {IDC_INIFILE_VALUE, ControlKind::VarEdit, "", 120, 152, 315, 24},
    {IDC_INIFILE_ADD, ControlKind::Check, "A&dd", ButtonX, 122, ButtonW, 24},
    {IDC_SYSTEMFILE_ASK, ControlKind::Check, "As&k", ButtonX, 152, ButtonW, 24},
    {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", ButtonX, ButtonY + 36, ButtonW, ButtonH},
};

// The three forms share FormH, which has to cover the deepest of them: the fields of AUTOEXEC and
// INIFILE end at 152 + 24 = 176, and the Ask box of CONFIG at 122 + 24 = 146. Control ids are
// distinct only within a form. 1048 is the new line's edit in both AUTOEXEC and CONFIG, and 1050
// is the Ask box in all three, so an id says which control is meant only together with its form.
// The AUTOEXEC radios are 1227, 1228 and 1229, counted up from IDC_AUTOEXEC_FIRST_MODE; a mode
// added between them shifts the later ids.
constexpr FormTemplate kForms[] = {
    {IDD_AUTOEXEC, FormW, FormH, kForm115},
    {IDD_CONFIG, FormW, FormH, kForm116},
    {IDD_INIFILE, FormW, FormH, kForm123},
};

} // namespace

// Hands out the table in the order of its rows: AUTOEXEC, CONFIG, INIFILE. The control arrays
// differ in length (14, 10 and 13 entries), which is why each is a separate array that its row
// refers to, and a control added to one of them needs no count changed here. The array and the
// span over it are constant, so the call does no work beyond making the view and can be repeated
// freely.
std::span<const FormTemplate> SystemFileForms() { return kForms; }

} // namespace halden
