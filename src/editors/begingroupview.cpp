// The group block editor: its form over the group's fields and 24 items.
#include "editors/begingroupview.h"

#include "forms/groupforms.h"
#include "framework/dataexchange.h"

#include <QAbstractButton>

#include <array>

using namespace halden;

namespace {

// Edits a group and its fixed set of items on one form; the assertion keeps the form's rows and
// the command's items equal in number, since the loops here use one count for both. Placeholder
// texts live in m_command while the form is in use: ShowPlaceholders puts them in, and Validate
// strips them before the base class checks the fields. The exclusive choice stays outside the data
// exchange, shown by ShowExclusive and read back in Validate.
static_assert(kGroupFormItems == kGroupItemCount);

// The group's own fields, then item k's ID on its row (the items' rows are exchanged apart).
constexpr std::array<FieldRow<GroupCommand>, 5 + kGroupItemCount> fieldControls()
{
    std::array<FieldRow<GroupCommand>, 5 + kGroupItemCount> fields = {{
        {GroupCommand::Caption, IDC_GROUP_CAPTION, &GroupCommand::caption},
        {GroupCommand::NoField, IDC_GROUP_PROMPT, &GroupCommand::prompt},
        {GroupCommand::BmpFile, IDC_GROUP_BITMAP, &GroupCommand::bmpFile},
        CheckRow(IDC_GROUP_SUBGROUP, &GroupCommand::isSubgroup),
        {GroupCommand::SubgroupId, IDC_GROUP_SUBGROUP_ID, &GroupCommand::subgroupId},
    }};
    // Item 1 goes to fields[5], just behind the five group fields, and item 24 to fields[28], the
    // last slot. These rows name no member, because DoDataExchange moves the item values.
    for (int k = 1; k <= kGroupItemCount; ++k)
        fields[4 + k] = {GroupCommand::ItemIdField(k), GroupItemIdId(k)};
    return fields;
}
// Evaluated at compile time, so an index outside the array would stop the build.
constexpr auto kFields = fieldControls();

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_GROUP_SUBGROUP, &CBegingroupView::OnSubgroup),
    EditorCommand(IDC_GROUP_BROWSE, &CBegingroupView::OnBrowseBitmap),
};

} // namespace

CBegingroupView::CBegingroupView(QWidget* parent) : CCommandEditor(IDD_GROUP, kFields, parent)
{
    SetMessageMap(kMessageMap);
    ShowPlaceholders();
    ApplyWaitsForText(GroupItemNameId(1));
}

void CBegingroupView::DoDataExchange(CDataExchange* pDX)
{
    CCommandEditor::DoDataExchange(pDX);
    for (int k = 1; k <= kGroupItemCount; ++k) {
        // Control rows count from 1 and items from 0, so row 24 belongs to items[23].
        GroupItem& item = m_command.items[k - 1];
        DDX_Text(pDX, GroupItemNameId(k), item.name);
        DDX_Text(pDX, GroupItemIdId(k), item.id);
        DDX_Check(pDX, GroupItemSelectedId(k), item.selected);
        DDX_Text(pDX, GroupItemTextId(k), item.text);
    }
}

void CBegingroupView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    m_command.exclusive = false;
    ShowExclusive();
    EnableSubgroupId();
    // Button 1 starts disabled and waits for the first item's name.
    EnableDlgItem(IDOK, false);
}

void CBegingroupView::ShowPlaceholders()
{
    ShowDefault(m_command.caption);
    ShowDefault(m_command.bmpFile);
    ShowNone(m_command.prompt);
    for (GroupItem& item : m_command.items)
        ShowNone(item.text);
}

void CBegingroupView::OnFieldsReplaced(const halden::GroupCommand&) { ShowPlaceholders(); }

void CBegingroupView::OnFieldsShown()
{
    ShowExclusive();
    EnableSubgroupId();
}

void CBegingroupView::Reset()
{
    // Saved first because the base Reset replaces m_command; the subgroup choice is meant to
    // survive a reset.
    const bool subgroup = m_command.isSubgroup;
    CCommandEditor::Reset();
    m_command.isSubgroup = subgroup;
}

bool CBegingroupView::Validate()
{
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_GROUP_RADIO_BUTTON)))
        m_command.exclusive = radio->isChecked();
    // Stripped before the base check, so a placeholder is not taken for text the user entered.
    StripDefault(m_command.caption);
    StripDefault(m_command.bmpFile);
    StripNone(m_command.prompt);
    for (GroupItem& item : m_command.items)
        StripNone(item.text);
    return CCommandEditor::Validate();
}

void CBegingroupView::ShowExclusive()
{
    // Only the chosen button is checked and none is cleared here, so the pair must be exclusive by
    // itself.
    const int id = m_command.exclusive ? IDC_GROUP_RADIO_BUTTON : IDC_GROUP_CHECK_BOX;
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        radio->setChecked(true);
}

void CBegingroupView::EnableSubgroupId()
{
    for (int id : {IDC_GROUP_SUBGROUP_ID, IDC_GROUP_SUBGROUP_ID_LABEL})
        EnableDlgItem(id, m_command.isSubgroup);
}

void CBegingroupView::OnSubgroup()
{
    // The member has to follow the box first, because EnableSubgroupId reads m_command.
    if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_GROUP_SUBGROUP)))
        m_command.isSubgroup = check->isChecked();
    EnableSubgroupId();
}

void CBegingroupView::OnBrowseBitmap() { BrowseFileInto(IDC_GROUP_BITMAP, "Bitmap Files", "bmp"); }
