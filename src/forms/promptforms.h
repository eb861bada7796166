// The Prompts form (174): its id and the controls of its Modify layout, shared by the form
// template and the Prompts editor (the Add layout's controls are the prompts' own, PromptKeywords).
#pragma once

namespace halden {

inline constexpr int IDD_PROMPTS = 174;
inline constexpr int IDC_PROMPT_KEYWORD = 1281;
inline constexpr int IDC_PROMPT_TEXT = 1260;

} // namespace halden
