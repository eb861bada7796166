// The Prompts form: a check box and an edit for each of the prompts, in the alphabetical order
// of their labels, and for Modify mode a keyword static and one edit over the first row.
#include "forms/formtemplate.h"

#include "script/commandtables.h"

#include <array>
#include <string_view>

namespace halden {

namespace {

using namespace formlayout;

struct PromptRow {
    std::string_view keyword; // of PromptKeywords, which gives the row's control ids
    const char* label;
};

// The rows as the form shows them; the labels are the form's own spelling.
constexpr PromptRow kRows[] = {
    {"AutoExecPrompt", "&AutoexecPrompt:"},
    {"BackPrompt", "&BackPrompt"},
    {"BadDrivePrompt", "&BadDrivePrompt:"},
    {"BrowseButtonPrompt", "&BrowseButtonPrompt:"},
    {"BrowseCaptionPrompt", "&BrowseCaptionPrompt:"},
    {"BrowseDirPrompt", "&BrowseDirPrompt:"},
    {"BrowseDrivePrompt", "&BrowseDrivePrompt:"},
    {"CancelPrompt", "&CancelPrompt:"},
    {"ConfigPrompt", "&ConfigPrompt:"},
    {"CopyFilePrompt", "&CopyFilePrompt:"},
    {"CopyTitlePrompt", "&CopyTitlePrompt:"},
    {"FileExistPrompt", "&FileExistPrompt:"},
    {"FileNotFoundPrompt", "&FileNotFoundPrompt:"},
    {"FinishPrompt", "&FinishPrompt:"},
    {"IniFilePrompt", "&IniFilePrompt:"},
    {"InsertDiskCaption", "&InsertDiskCaption:"},
    {"InsertDiskPrompt", "&InsertDiskPrompt:"},
    {"InstallToPrompt", "&InstallToPrompt:"},
    {"LocatePrompt", "&LocatePrompt:"},
    {"NextPrompt", "&NextPrompt:"},
    {"NoAllPrompt", "&NoAllPrompt:"},
    {"NoGroupPrompt", "&NoGroupPrompt:"},
    {"NoPrompt", "&NoPrompt:"},
    {"NoSpacePrompt", "&NoSpacePrompt:"},
    {"OkPrompt", "&OkPrompt:"},
    {"QuitPrompt", "&QuitPrompt:"},
    {"RebootPrompt", "&RebootPrompt:"},
    {"RecoverPrompt", "&RecoverPrompt:"},
    {"ReplaceFileCaption", "&ReplaceFileCaption:"},
    {"ReplaceLockFilePrompt", "&ReplaceLockFilePrompt:"},
    {"UninstallBeginPrompt", "&UninstallBeginPrompt:"},
    {"UninstallEndPrompt", "&UninstallEndPrompt:"},
    {"UninstallTitlePrompt", "&UninstallTitlePrompt:"},
    {"WarningCaption", "&WarningCaption:"},
    {"YesAllPrompt", "&YesAllPrompt:"},
    {"YesPrompt", "&YesPrompt:"},
};
static_assert(std::size(kRows) == PromptCount);

constexpr const PromptKeyword& promptOf(std::string_view keyword)
{
    for (const PromptKeyword& prompt : PromptKeywords)
        if (prompt.keyword == keyword)
            return prompt;
    throw "a row names no prompt keyword";
}

constexpr int kRowTop = 84, kRowStep = 28, kRowH = 24;
constexpr int kCheckX = 15, kCheckW = 200, kEditX = 220, kEditW = 355;

// 174: Prompts. Description, button 1, the rows, then the Modify layout's two controls.
constexpr auto kForm174 = [] {
    std::array<ControlTemplate, 2 + 2 * PromptCount + 2> controls {};
    std::size_t at = 0;
    controls[at++] = {IDC_DESCRIPTION, ControlKind::Label,
                      "Change the default messages seen by the end-user during the installation.", DescX, DescY,
                      DescW, DescH};
    controls[at++] = {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH};
    int y = kRowTop;
    for (const PromptRow& row : kRows) {
        const PromptKeyword& prompt = promptOf(row.keyword);
        controls[at++] = {prompt.checkBoxId, ControlKind::Check, row.label, kCheckX, y, kCheckW, kRowH};
        controls[at++] = {prompt.editId, ControlKind::Edit, "", kEditX, y, kEditW, kRowH};
        y += kRowStep;
    }
    controls[at++] = {1281, ControlKind::Label, "", kCheckX, kRowTop + 4, kCheckW, kRowH - 4, CF_HIDDEN};
    controls[at++] = {1260, ControlKind::Edit, "", kEditX, kRowTop, kEditW, kRowH, CF_HIDDEN};
    return controls;
}();

constexpr FormTemplate kForms[] = {
    {174, FormW, kRowTop + PromptCount * kRowStep + 12, kForm174},
};

} // namespace

std::span<const FormTemplate> PromptForms() { return kForms; }

} // namespace halden
