// The forms of Collect Delphi Files: the sheet's Application, ActiveX and VCL pages (250-252)
// and the BDE Alias dialog (260).
#include "forms/delphiforms.h"

#include "forms/formtemplate.h"

namespace halden {

namespace {

using K = ControlKind;

// 250: the Application page.
constexpr ControlTemplate kForm250[] = {
    {IDC_STATIC, K::Label, "&Executable:", 10, 14, 90, 20},
    {IDC_DELPHI_EXECUTABLE, K::Edit, "", 100, 10, 290, 24},
    {IDC_DELPHI_BROWSE_EXE, K::Button, "&Browse...", 400, 9, 90, 26},
    {IDC_STATIC, K::Label, "&Help:", 10, 48, 90, 20},
    {IDC_DELPHI_HELP_FILES, K::List, "", 100, 46, 290, 170},
    {IDC_DELPHI_BROWSE_HELP, K::Button, "B&rowse...", 400, 46, 90, 26},
    {IDC_DELPHI_DELETE, K::Button, "&Delete", 400, 80, 90, 26},
};

// 251: the ActiveX page; the check boxes in pack order on the page.
constexpr ControlTemplate kForm251[] = {
    {IDC_STATIC, K::GroupBox, "Standard", 10, 5, 480, 112},
    {IDC_DELPHI_PACKS[0], K::Check, "&Chart FX", 25, 28, 220, 22},
    {IDC_DELPHI_PACKS[1], K::Check, "Visual &Speller", 255, 28, 220, 22},
    {IDC_DELPHI_PACKS[2], K::Check, "First &Impression Chart", 25, 55, 220, 22},
    {IDC_DELPHI_PACKS[3], K::Check, "&Graph", 255, 55, 220, 22},
    {IDC_DELPHI_PACKS[4], K::Check, "&Formula One Spreadsheet", 25, 82, 220, 22},
    {IDC_DELPHI_PACKS[5], K::Check, "Internet Solutions &Pack", 255, 82, 220, 22},
    {IDC_STATIC, K::Label, "&Additional self-registering Active X  or DLL files:", 10, 126, 380, 20},
    {IDC_DELPHI_FURTHER_FILES, K::List, "", 10, 148, 380, 120},
    {IDC_DELPHI_BROWSE_FURTHER, K::Button, "Br&owse...", 400, 148, 90, 26},
    {IDC_DELPHI_DELETE, K::Button, "&Delete", 400, 182, 90, 26},
};

// 252: the VCL and BDE Alias page.
constexpr ControlTemplate kForm252[] = {
    {IDC_STATIC, K::GroupBox, "Borland Standard Visual Component Library", 10, 5, 480, 165},
    {IDC_STATIC, K::Label,
     "Check here if you deploy an application that uses:\n"
     "  A)  The StdVCL unit and the IStrings, IProvider, or\n"
     "        IDataBroker  interface.\n"
     "  B)  Or, the Delphi font, color, strings, or picture property pages.",
     25, 28, 455, 100},
    {IDC_DELPHI_STDVCL, K::Check, "stdvcl32.dll", 25, 136, 200, 22},
    {IDC_STATIC, K::GroupBox, "", 10, 180, 480, 56},
    {IDC_STATIC, K::Label, "To enter a BDE alias press &Alias:", 25, 202, 300, 20},
    {IDC_DELPHI_ALIAS, K::Button, "Alias...", 380, 198, 90, 26},
};

// 260: the BDE Alias dialog.
constexpr ControlTemplate kForm260[] = {
    {IDC_STATIC, K::GroupBox, "Begin Here", 10, 5, 280, 300},
    {IDC_STATIC, K::Label, "Assign your BDE Alias a name that your application will reference.", 22, 28, 256, 40},
    {IDC_STATIC, K::Label, "&Alias Name:", 22, 74, 150, 20},
    {IDC_BDE_NEW_NAME, K::Edit, "", 22, 96, 166, 24},
    {IDC_BDE_ENTER, K::Button, "Enter", 198, 95, 80, 26},
    {IDC_STATIC, K::Label, "&BDE Aliases:", 22, 130, 150, 20},
    {IDC_BDE_ALIASES, K::List, "", 22, 152, 166, 140},
    {IDC_DELPHI_DELETE, K::Button, "Delete", 198, 152, 80, 26},
    {IDC_STATIC, K::GroupBox, "Database Parameters", 300, 5, 290, 300},
    {IDC_STATIC, K::Label,
     "The path to your database files must be entered here along with the type of database driver each "
     "alias will employ.",
     312, 28, 266, 60},
    {IDC_STATIC, K::Label, "Alias &Name:", 312, 92, 150, 20},
    {IDC_BDE_ALIAS_SHOWN, K::DropList, "", 312, 112, 266, 24},
    {IDC_STATIC, K::Label, "&Path:", 312, 142, 150, 20},
    {IDC_BDE_PATH, K::Edit, "", 312, 162, 266, 24},
    {IDC_STATIC, K::Label, "&Database:", 312, 192, 150, 20},
    {IDC_BDE_DRIVER, K::DropList, "", 312, 212, 266, 24},
    {IDC_STATIC, K::Label, "&Optional Parameters:", 312, 242, 200, 20},
    {IDC_BDE_PARAMETERS, K::MultiEdit, "", 312, 262, 266, 36},
    {IDC_STATIC, K::GroupBox, "Alias Settings", 10, 312, 580, 120},
    {IDC_STATIC, K::Label,
     "By default, the new alias settings will be saved on the end-user's system for 32-bit applications only.",
     22, 334, 556, 38},
    {IDC_STATIC, K::Label, "To save the settings for both 16-bit and 32-bit applications check the box below:", 22,
     374, 556, 22},
    {IDC_BDE_BOTH, K::Check, "&Save the  .CFG file for 16-bit and 32-bit applications.", 22, 400, 500, 24},
    {IDC_STATIC, K::GroupBox, "Finish Here", 10, 440, 580, 90},
    {IDC_STATIC, K::Label,
     "Press Finish to add these aliases to your installation script.  These aliases will then be configured on "
     "the end-user's system.",
     22, 462, 440, 60},
    {IDOK, K::Button, "Finish", 478, 460, 100, 26},
    {IDC_CANCEL, K::Button, "Cancel", 478, 494, 100, 26},
};

// The sheet's three pages share one size, 500 by 280, set by the fullest of them: the ActiveX file
// list ends at 148 + 120 = 268, while the other two pages stop at 216 and 236. The BDE Alias
// dialog is sized on its own: its bottom group box ends at 440 + 90 = 530 and its right edges at
// 590, which leaves a margin of 10 inside 600 by 540. A control moved past these limits needs a
// larger form, and a larger page means changing all three rows to keep them equal.
constexpr FormTemplate kForms[] = {
    {IDD_DELPHI_APPLICATION, 500, 280, kForm250},
    {IDD_DELPHI_ACTIVEX, 500, 280, kForm251},
    {IDD_DELPHI_VCL, 500, 280, kForm252},
    {IDD_BDE_ALIAS, 600, 540, kForm260},
};

} // namespace

// The control ids in these forms are unique only within a form: IDC_DELPHI_DELETE stands on the
// Application page, the ActiveX page and the BDE Alias dialog, so a control has to be looked up in
// its own form. The pack check boxes take their ids from IDC_DELPHI_PACKS by index, and the ids do
// not rise with it: index 2 is 2005 and index 4 is 2004. Code that computes an id as the first one
// plus the index would reach the wrong box. The returned span views static data and takes its
// length from the array.
std::span<const FormTemplate> DelphiForms() { return kForms; }

} // namespace halden
