// The group block editor: its form over the group's fields and 24 items.
#include "editors/begingroupview.h"

#include "editors/editortable.h"
#include "framework/dataexchange.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace halden;

namespace {

constexpr int kSubgroupIdLabel = 1301;

} // namespace

CBegingroupView::CBegingroupView(QWidget* parent) : CInputView(140, parent)
{
    ShowPlaceholders();
    if (auto* firstName = qobject_cast<QLineEdit*>(GetDlgItem(GroupItemNameId(1))))
        connect(firstName, &QLineEdit::textChanged, this, &CBegingroupView::UpdateAddButton);
}

int CBegingroupView::GetHelpId() { return HelpContextOf(CommandTypeOf("Group")); }

void CBegingroupView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GROUP_CAPTION, m_fields.caption);
    DDX_Text(pDX, IDC_GROUP_PROMPT, m_fields.prompt);
    DDX_Text(pDX, IDC_GROUP_BITMAP, m_fields.bmpFile);
    DDX_Check(pDX, IDC_GROUP_SUBGROUP, m_fields.isSubgroup);
    DDX_Text(pDX, IDC_GROUP_SUBGROUP_ID, m_fields.subgroupId);
    for (int k = 1; k <= kGroupItemCount; ++k) {
        GroupItem& item = m_fields.items[k - 1];
        DDX_Text(pDX, GroupItemNameId(k), item.name);
        DDX_Text(pDX, GroupItemIdId(k), item.id);
        DDX_Check(pDX, GroupItemSelectedId(k), item.selected);
        DDX_Text(pDX, GroupItemTextId(k), item.text);
    }
}

void CBegingroupView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    m_fields.exclusive = false;
    ShowExclusive();
    EnableSubgroupId();
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(false);
}

void CBegingroupView::ShowPlaceholders()
{
    ShowDefault(m_fields.caption);
    ShowDefault(m_fields.bmpFile);
    ShowNone(m_fields.prompt);
    for (GroupItem& item : m_fields.items)
        ShowNone(item.text);
}

void CBegingroupView::Load(const CScriptString& text)
{
    m_fields = ParseGroupRecord(text);
    ShowPlaceholders();
    UpdateData(false);
    ShowExclusive();
    EnableSubgroupId();
    UpdateAddButton();
}

void CBegingroupView::Reset()
{
    const bool subgroup = m_fields.isSubgroup;
    m_fields = GroupCommand {};
    m_fields.isSubgroup = subgroup;
    ShowPlaceholders();
}

bool CBegingroupView::Validate()
{
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_GROUP_RADIO_BUTTON)))
        m_fields.exclusive = radio->isChecked();
    StripDefault(m_fields.caption);
    StripDefault(m_fields.bmpFile);
    StripNone(m_fields.prompt);
    for (GroupItem& item : m_fields.items)
        StripNone(item.text);
    return ShowRefusal(ValidateGroup(m_fields));
}

void CBegingroupView::Store()
{
    const GroupBlock block = FormatGroupBlock(m_fields);
    StoreBlock(block.begin, block.body, block.end, m_type);
}

void CBegingroupView::ShowExclusive()
{
    const int id = m_fields.exclusive ? IDC_GROUP_RADIO_BUTTON : IDC_GROUP_CHECK_BOX;
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        radio->setChecked(true);
}

void CBegingroupView::EnableSubgroupId()
{
    for (int id : {IDC_GROUP_SUBGROUP_ID, kSubgroupIdLabel})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(m_fields.isSubgroup);
}

void CBegingroupView::OnSubgroup()
{
    if (auto* check = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_GROUP_SUBGROUP)))
        m_fields.isSubgroup = check->isChecked();
    EnableSubgroupId();
}

void CBegingroupView::OnBrowseBitmap() { BrowseFileInto(IDC_GROUP_BITMAP, "Bitmap Files", "bmp"); }

void CBegingroupView::UpdateAddButton()
{
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(!GetDlgItemText(GroupItemNameId(1)).empty());
}

bool CBegingroupView::OnCmdMsg(int id)
{
    if (id == IDC_GROUP_SUBGROUP) {
        OnSubgroup();
        return true;
    }
    if (id == IDC_GROUP_BROWSE) {
        OnBrowseBitmap();
        return true;
    }
    return CInputView::OnCmdMsg(id);
}

bool CBegingroupView::HasCommandHandler(int id) const
{
    return id == IDC_GROUP_SUBGROUP || id == IDC_GROUP_BROWSE || CInputView::HasCommandHandler(id);
}
