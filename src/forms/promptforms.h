// The Prompts form (174): its id, the controls of its Modify layout, and each prompt's row of the
// Add layout, shared by the form template and the Prompts editor.
#pragma once

#include <string_view>

namespace halden {

inline constexpr int IDD_PROMPTS = 174;
inline constexpr int IDC_PROMPT_KEYWORD = 1281;
inline constexpr int IDC_PROMPT_TEXT = 1260;

// A row of the Add layout: the prompt it sets (the keyword as the script writes it), the label of
// its check box, and the ids of the check box and of the edit that holds the prompt's text.
struct PromptRow {
    std::string_view keyword;
    const char* label;
    int checkBoxId;
    int editId;
};

// The rows as the form shows them, in the alphabetical order of their labels; the labels are the
// form's own spelling.
inline constexpr PromptRow PromptRows[] = {
    {"AutoExecPrompt", "&AutoexecPrompt:", 1592, 1261},
    {"BackPrompt", "&BackPrompt", 1699, 1690},
    {"BadDrivePrompt", "&BadDrivePrompt:", 1593, 1262},
    {"BrowseButtonPrompt", "&BrowseButtonPrompt:", 1613, 1283},
    {"BrowseCaptionPrompt", "&BrowseCaptionPrompt:", 1693, 1684},
    {"BrowseDirPrompt", "&BrowseDirPrompt:", 1694, 1685},
    {"BrowseDrivePrompt", "&BrowseDrivePrompt:", 1695, 1686},
    {"CancelPrompt", "&CancelPrompt:", 1594, 1263},
    {"ConfigPrompt", "&ConfigPrompt:", 1595, 1264},
    {"CopyFilePrompt", "&CopyFilePrompt:", 1596, 1265},
    {"CopyTitlePrompt", "&CopyTitlePrompt:", 1612, 1282},
    {"FileExistPrompt", "&FileExistPrompt:", 1598, 1267},
    {"FileNotFoundPrompt", "&FileNotFoundPrompt:", 1599, 1268},
    {"FinishPrompt", "&FinishPrompt:", 1700, 1691},
    {"IniFilePrompt", "&IniFilePrompt:", 1600, 1269},
    {"InsertDiskCaption", "&InsertDiskCaption:", 1861, 1863},
    {"InsertDiskPrompt", "&InsertDiskPrompt:", 1601, 1270},
    {"InstallToPrompt", "&InstallToPrompt:", 1881, 1880},
    {"LocatePrompt", "&LocatePrompt:", 1602, 1271},
    {"NextPrompt", "&NextPrompt:", 1698, 1689},
    {"NoAllPrompt", "&NoAllPrompt:", 1862, 1864},
    {"NoGroupPrompt", "&NoGroupPrompt:", 1603, 1272},
    {"NoPrompt", "&NoPrompt:", 1696, 1687},
    {"NoSpacePrompt", "&NoSpacePrompt:", 1604, 1273},
    {"OkPrompt", "&OkPrompt:", 1605, 1274},
    {"QuitPrompt", "&QuitPrompt:", 1606, 1275},
    {"RebootPrompt", "&RebootPrompt:", 1607, 1276},
    {"RecoverPrompt", "&RecoverPrompt:", 1877, 1876},
    {"ReplaceFileCaption", "&ReplaceFileCaption:", 1869, 1866},
    {"ReplaceLockFilePrompt", "&ReplaceLockFilePrompt:", 1608, 1277},
    {"UninstallBeginPrompt", "&UninstallBeginPrompt:", 1609, 1278},
    {"UninstallEndPrompt", "&UninstallEndPrompt:", 1610, 1279},
    {"UninstallTitlePrompt", "&UninstallTitlePrompt:", 1611, 1280},
    {"WarningCaption", "&WarningCaption:", 1870, 1867},
    {"YesAllPrompt", "&YesAllPrompt:", 1871, 1868},
    {"YesPrompt", "&YesPrompt:", 1697, 1688},
};

// The row of prompt `keyword`; a keyword the form has no row for fails where it is evaluated.
constexpr const PromptRow& PromptRowOf(std::string_view keyword)
{
    for (const PromptRow& row : PromptRows)
        if (row.keyword == keyword)
            return row;
    throw "the Prompts form has no row for this keyword";
}

} // namespace halden
