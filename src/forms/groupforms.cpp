// The group block editor's form: the group's own fields, then 24 item rows of the same shape,
// one below the other in a tall form.
#include "forms/formtemplate.h"

#include "commands/groupcommand.h"

#include <array>

namespace halden {

namespace {

using namespace formlayout;

// Must equal the number of rows written out in groupForm(). Too small, and the first item row
// overwrites the last of them; too large, and blank entries stay between them and the items.
constexpr int kHead = 14;   // controls above the items
// Must equal the number of assignments in one pass of the loop in groupForm().
constexpr int kPerItem = 7; // controls of one item row
constexpr int kItemsTop = 214;
// A row's text box ends 28 + 44 = 72 below the row's top, which leaves a gap of 8.
constexpr int kItemHeight = 80;
// With 24 items this is 214 + 24 * 80 = 2134.
constexpr int kFormHeight = kItemsTop + kGroupItemCount * kItemHeight;

// The mnemonic is the last digit of the item's number, so items 1, 11 and 21 share one. More items
// than captions would leave null captions at the end; fewer would not compile.
constexpr const char* kItemNameCaptions[kGroupItemCount] = {
    "Item name &1:",  "Item name &2:",  "Item name &3:",  "Item name &4:",  "Item name &5:",
    "Item name &6:",  "Item name &7:",  "Item name &8:",  "Item name &9:",  "Item name 1&0:",
    "Item name 1&1:", "Item name 1&2:", "Item name 1&3:", "Item name 1&4:", "Item name 1&5:",
    "Item name 1&6:", "Item name 1&7:", "Item name 1&8:", "Item name 1&9:", "Item name 2&0:",
    "Item name 2&1:", "Item name 2&2:", "Item name 2&3:", "Item name 2&4:",
};

// 140: BEGINGROUP ... ENDGROUP.
constexpr std::array<ControlTemplate, kHead + kGroupItemCount * kPerItem> groupForm()
{
    // Only the head is listed; the remaining entries start out zeroed and are filled by the loop
    // below. CF_GROUP on the first radio button makes it and the next one a pair.
    std::array<ControlTemplate, kHead + kGroupItemCount * kPerItem> controls = {{
        {IDC_DESCRIPTION, ControlKind::Label,
         "Offer the end-user some choices. Each option is associated with a group #.",
         DescX, DescY, DescW, DescH},
        {IDC_STATIC, ControlKind::Label, "[&Caption:]", 15, 52, 160, 20},
        {IDC_GROUP_CAPTION, ControlKind::Edit, "", 180, 50, 260, 22},
        {IDC_STATIC, ControlKind::Label, "[&Prompt:]", 15, 80, 160, 20},
        {IDC_GROUP_PROMPT, ControlKind::MultiEdit, "", 180, 78, 260, 60},
        {IDC_STATIC, ControlKind::Label, "[Bitmap file &name:]", 15, 148, 160, 20},
        {IDC_GROUP_BITMAP, ControlKind::Edit, "", 180, 146, 260, 22},
        {IDC_GROUP_BROWSE, ControlKind::Button, "&Browse", ButtonX, 145, ButtonW, 24},
        {IDC_GROUP_SUBGROUP, ControlKind::Check, "S&ubgroup", 15, 180, 100, 20},
        {1301, ControlKind::Label, "of group I&D:", 120, 181, 100, 20},
        {IDC_GROUP_SUBGROUP_ID, ControlKind::Edit, "", 225, 178, 40, 22},
        {IDC_GROUP_CHECK_BOX, ControlKind::Radio, "Chec&k box", 290, 180, 110, 20, CF_GROUP},
        {IDC_GROUP_RADIO_BUTTON, ControlKind::Radio, "&Radio button", 405, 180, 140, 20},
        {IDOK, ControlKind::Button, "&Add", ButtonX, ButtonY, ButtonW, ButtonH, CF_DISABLED},
    }};
    // Item k starts at index 14 + 7 * (k - 1), so item 24 fills 175 to 181, the end of the array
    // of 182.
    std::size_t at = kHead;
    for (int k = 1; k <= kGroupItemCount; ++k) {
        // Items count from 1, so item 3 is at 214 + 2 * 80 = 374.
        const int y = kItemsTop + (k - 1) * kItemHeight;
        controls[at++] = {IDC_STATIC, ControlKind::Label, kItemNameCaptions[k - 1], 15, y + 2, 100, 20};
        // The id functions add k to a base. At k = 30 the text id would be 1810, the id of the
        // Subgroup box, so the scheme holds up to 29 items.
        controls[at++] = {GroupItemNameId(k), ControlKind::Edit, "", 120, y, 200, 22};
        controls[at++] = {IDC_STATIC, ControlKind::Label, "&ID #:", 330, y + 2, 50, 20};
        controls[at++] = {GroupItemIdId(k), ControlKind::Edit, "", 385, y, 40, 22};
        controls[at++] = {GroupItemSelectedId(k), ControlKind::Check, "&Selected", 440, y + 1, 110, 20};
        controls[at++] = {IDC_STATIC, ControlKind::Label, "[Te&xt:]", 15, y + 30, 100, 20};
        controls[at++] = {GroupItemTextId(k), ControlKind::MultiEdit, "", 120, y + 28, 430, 44};
    }
    return controls;
}

// Built at compile time, so an index past the end of the array is a compile error. It has to be a
// named constant because the form's span points into it.
constexpr auto kForm140 = groupForm();

constexpr FormTemplate kForms[] = {
    {140, FormW, kFormHeight, kForm140},
};

} // namespace

std::span<const FormTemplate> GroupForms() { return kForms; }

} // namespace halden
