// The forms of the generators: the Collect VB files dialog, the Conjuror's welcome box and its
// six wizard pages (the picture along the left edge, the step title, the step's explanation and
// fields). The explanatory texts are the program's own, as the Conjuror tells them. Form units.
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"

namespace halden {

namespace {

// 178: Collect VB files.
constexpr ControlTemplate kCollectVb[] = {
    {IDC_STATIC, ControlKind::Label, "Application &type:", 12, 12, 250, 18},
    {IDC_APP_TYPE, ControlKind::DropList, nullptr, 12, 32, 270, 26},
    {IDC_STATIC, ControlKind::Label, "Application &directory:", 12, 68, 250, 18},
    {IDC_APP_DIR, ControlKind::Edit, nullptr, 12, 88, 270, 26},
    {IDC_BROWSE_DIR, ControlKind::Button, "Bro&wse", 292, 88, 80, 26},
    {IDC_STATIC, ControlKind::Label, "Project file &name:", 12, 124, 250, 18},
    {IDC_PROJECT_FILE, ControlKind::Edit, nullptr, 12, 144, 270, 26},
    {IDC_BROWSE_PROJECT, ControlKind::Button, "&Browse", 292, 144, 80, 26},
    {IDOK, ControlKind::Button, "OK", 104, 182, 80, 26},
    {IDC_CANCEL, ControlKind::Button, "Cancel", 200, 182, 80, 26},
};

// The wizard's pages and its welcome box: picture, title, explanation.
constexpr int kPageW = 560, kPageH = 330;
// The picture fills x 10 to 140 and y 10 to 320, which leaves a margin of 10 at the bottom of the
// 330 high page and puts the text column at 154. The pages and the welcome box copy this constant
// as their first control, so a change here moves the picture on all of them.
constexpr ControlTemplate kPicture = {IDC_WIZARD_PICTURE, ControlKind::Label, nullptr, 10, 10, 130, 310, CF_DISABLED};
// The title ends at y 44, just above the explanation at 50, and its right edge is 154 + 396 = 550,
// 10 short of the page width. Only the pointer is kept, so the argument must be a string that
// lives as long as the program, such as a literal.
constexpr ControlTemplate title(const char* text) { return {IDC_WIZARD_TITLE, ControlKind::Label, text, 154, 10, 396, 34}; }
// The explanation starts at y 50, and the caller picks the height so that it ends above the page's
// first field: 172 on step 1 ends at 222, and the first edit there starts at 232.
constexpr ControlTemplate text(const char* text, int height)
{
    // Inside the body the name text means the parameter, which hides the function itself.
    return {IDC_STATIC, ControlKind::Label, text, 154, 50, 396, height};
}

// The pieces are joined with nothing between them, so the space at the end of a piece is what
// separates the words. The string becomes a label's caption, where an ampersand marks a mnemonic;
// one meant as plain text would not show as such.
constexpr const char* kWelcome =
    "Welcome to the Installation Conjuror!\n"
    "In a hurry for an installation program? Let the Installation Conjuror guide you through the steps of creating "
    "a basic installation in only a few minutes. Once done, you can modify your installation using the "
    "Tarnwell Editor or take it as is and be done.\n\n"
    "Shall we proceed?";

// Here one joining space opens its piece, before "(20-30 characters)", instead of closing the
// piece above; exactly one of the two must have it.
constexpr const char* kStep1Text =
    "During the entire installation, the end-user will see a title at the top of the screen. You may want to use "
    "your company or product name (e.g., 'ACME Inc.' or 'ZipFinder Installation'). Try to keep it short"
    " (20-30 characters), so that the letters are big enough to stand out. You can put a subtitle on the screen "
    "also. It will appear below the Title, in smaller sized type. The subtitle is optional, and many "
    "people choose not to have one. If you don't want a subtitle, just leave the entry box blank.\n\n"
    "Please enter the title for your installation and, if you like, a subtitle as well. ";

// Its box of 132 ends at y 182, only 4 above the message label at 186, so a longer text needs the
// controls below moved down.
constexpr const char* kStep2Text =
    "At the start of the installation, the end-user will see a message from you. You might want to thank the "
    "end-user for purchasing your software, remind them to send in their registration card, or provide "
    "them with some added information about the software or about the installation. Try to fit your message in the "
    "box provided - you can make a larger message later using the editor, if needed.\n"
    "Please type your introductory message to the end-user in the box provided.";

// This text has no line breaks of its own. Its box ends at y 200 and the directory row starts at
// 232, so there is some room to let it grow.
constexpr const char* kStep3Text =
    "Your installation will be copying files to the end-users's computer. It is customary to suggest a directory "
    "name for these files (e.g., 'acme' or 'zipcode'). In order to allow installation to all version of Windows, "
    "you should keep your suggested directory name to eight characters. "
    "Please suggest a directory name for the directory where the end-user will install your files.";

// The tightest fit along with steps 2 and 5: 50 + 162 = 212, and the file list begins at 216.
constexpr const char* kStep4Text =
    "Now you must help the Installation Conjuror figure out which files you want to distribut to the end-user. "
    "When you click on the button below, you will be presented with a 'file selector' dialog box. From "
    "within this dialog box, you must specify ALL of the files that you want distributed to the end-user. You can "
    "select files from different locations on your hard disk by using the file collector. Don't worry, "
    "the Installation Conjuror will make no changes to these files-he only copies them to make your installation "
    "disks. \n"
    "Click on the button below to select which files will get distributed to the end-user.";

// The box ends at y 178 and the group edit starts at 180.
constexpr const char* kStep5Text =
    "The Installation Conjuror can make Windows groups and icons for you automatically. Since an icon is associated "
    "with one specific file - you must specify the file as well. You may enter one group name and "
    "as many icon names as you have files to be installed. Remember, when you assign an icon to a file, it will "
    "allow your end user to 'run' the file so make certain that all the files that you assign icons to can be "
    "'run'. "
    "Enter one group name. Then select one or more files to assign icons and enter the desired icon names.";

// The box of 270 runs from y 50 to 320, level with the bottom of the picture, so the text has the
// whole column and no field can be added below it.
constexpr const char* kStep6Text =
    "Isn't it great to have the help of the Installation Conjuror? Your installation is now complete. Click on the "
    "\"Finish\" button and the Installation Conjuror will go to work and create your installation "
    "script and put it in the editor for you. To run your installation from the editor you must do the "
    "following:\n"
    "1) Click Build button on the toolbar\n"
    "2) Click Run button on the toolbar\n"
    "Your Installation will be created in the directory that you specified in the Build dialog box. You "
    "installation will be in a subdirectory called \"onefile\" or \"disks\".";

// 198: the welcome box.
constexpr ControlTemplate kWelcomeBox[] = {
    kPicture,
    title("Installation Conjuror"),
    text(kWelcome, 160),
    {IDC_SHOW_AT_STARTUP, ControlKind::Check, "Show Co&njuror at startup", 154, 222, 396, 24},
    {IDOK, ControlKind::Button, "&Start", 350, 290, 96, 30},
    {IDC_CANCEL, ControlKind::Button, "S&kip", 454, 290, 96, 30},
};

// 191-196: steps 1 to 6.
constexpr ControlTemplate kStep1[] = {
    kPicture,
    title("Make Your Title"),
    text(kStep1Text, 172),
    {IDC_STATIC, ControlKind::Label, "&Title:", 154, 234, 80, 22},
    {IDC_TITLE, ControlKind::Edit, nullptr, 240, 232, 310, 26},
    {IDC_STATIC, ControlKind::Label, "&SubTitle:", 154, 272, 80, 22},
    {IDC_SUBTITLE, ControlKind::Edit, nullptr, 240, 270, 310, 26},
};
// The message edit ends at 206 + 114 = 320, level with the picture. It is a MultiEdit so that
// Return starts a new line in the message.
constexpr ControlTemplate kStep2[] = {
    kPicture,
    title("A Message for Your User"),
    text(kStep2Text, 132),
    {IDC_STATIC, ControlKind::Label, "Me&ssage:", 154, 186, 396, 18},
    {IDC_MESSAGE, ControlKind::MultiEdit, nullptr, 154, 206, 396, 114},
};
// IDC_DIRECTORY has the same number, 1218, as IDC_APP_DIR of the Collect VB form. They do not
// clash because the two are never in one template; putting both fields on one form would need a
// new id.
constexpr ControlTemplate kStep3[] = {
    kPicture,
    title("Where to Put Your Files"),
    text(kStep3Text, 150),
    {IDC_STATIC, ControlKind::Label, "Directory:", 154, 234, 80, 22},
    {IDC_DIRECTORY, ControlKind::Edit, nullptr, 240, 232, 310, 26},
};
// The list spans x 154 to 444 and the buttons 454 to 550, so they share the text column's width
// with a gap of 10.
constexpr ControlTemplate kStep4[] = {
    kPicture,
    title("Which files to Distribute"),
    text(kStep4Text, 162),
    {IDC_FILES, ControlKind::List, nullptr, 154, 216, 290, 104},
    {IDC_ADD_FILES, ControlKind::Button, "&Add Files", 454, 216, 96, 28},
    {IDC_DELETE_FILES, ControlKind::Button, "&Delete Files", 454, 252, 96, 28},
};
// The tab order follows the explanation: the group name first, then the list to select a file in,
// then the icon name. The icon edit ends at y 318, which leaves no room for another row.
constexpr ControlTemplate kStep5[] = {
    kPicture,
    title("Create a Group + Icon"),
    text(kStep5Text, 128),
    {IDC_STATIC, ControlKind::Label, "&Group", 154, 182, 60, 22},
    {IDC_GROUP, ControlKind::Edit, nullptr, 220, 180, 330, 26},
    {IDC_ITEMS, ControlKind::List, nullptr, 154, 212, 396, 72},
    {IDC_STATIC, ControlKind::Label, "&Icon:", 154, 294, 60, 22},
    {IDC_ICON, ControlKind::Edit, nullptr, 220, 292, 330, 26},
};
// Just the picture and two labels, so the page takes no input; the Finish button its text mentions
// is not one of its controls.
constexpr ControlTemplate kStep6[] = {
    kPicture,
    title("Congratulations!"),
    text(kStep6Text, 270),
};

// The middle steps have no constants of their own: step 4 is IDD_WIZARD_STEP1 + 3 = 194.
// IDD_WIZARD_STEP6 must stay five above IDD_WIZARD_STEP1, or the steps stop being consecutive.
// Collect VB has its own size: its browse buttons end at x 372 and its bottom buttons at y 208, 12
// short of 384 and 220.
constexpr FormTemplate kForms[] = {
    {IDD_COLLECT_VB, 384, 220, kCollectVb},
    {IDD_WIZARD_STEP1, kPageW, kPageH, kStep1},
    {IDD_WIZARD_STEP1 + 1, kPageW, kPageH, kStep2},
    {IDD_WIZARD_STEP1 + 2, kPageW, kPageH, kStep3},
    {IDD_WIZARD_STEP1 + 3, kPageW, kPageH, kStep4},
    {IDD_WIZARD_STEP1 + 4, kPageW, kPageH, kStep5},
    {IDD_WIZARD_STEP6, kPageW, kPageH, kStep6},
    {IDD_WIZARD_WELCOME, kPageW, kPageH, kWelcomeBox},
};

} // namespace

std::span<const FormTemplate> GeneratorForms() { return kForms; }

} // namespace halden
