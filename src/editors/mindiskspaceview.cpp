// The disk space requirement editor over its core form.
#include "editors/mindiskspaceview.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The group ID's field takes `length` characters as typed.
void limitGroupId(CFormView& view, std::size_t length)
{
    if (auto* group = qobject_cast<QLineEdit*>(view.GetDlgItem(halden::MinDiskSpaceForm::kGroupIdId)))
        group->setMaxLength(static_cast<int>(length));
}

} // namespace

CMindiskspaceView::CMindiskspaceView(QWidget* parent) : CInputView(127, parent)
{
    SetComboItems(halden::MinDiskSpaceForm::kUnitId, halden::DiskSpaceUnits);
    limitGroupId(*this, halden::MinDiskSpaceForm::kGroupIdMaxLength);
}

void CMindiskspaceView::Reset()
{
    m_form.Reset();
    limitGroupId(*this, halden::MinDiskSpaceForm::kGroupIdMaxLength);
}

void CMindiskspaceView::Load(const CScriptString& text)
{
    m_form.Load(text);
    // A longer group ID loaded is shown whole, for Validate to refuse; the field never cuts it.
    limitGroupId(*this, std::max(halden::MinDiskSpaceForm::kGroupIdMaxLength, m_form.m_groupId.size()));
    UpdateData(false);
}

bool CMindiskspaceView::Validate() { return ShowRefusal(m_form.Validate()); }

void CMindiskspaceView::Store() { StoreLine(m_form.Format(), m_type); }

void CMindiskspaceView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::MinDiskSpaceForm::kAmountId, m_form.m_amount);
    // No unit is not the blank unit, which writes a blank behind the amount.
    DDX_CBStringOrNone(pDX, halden::MinDiskSpaceForm::kUnitId, m_form.m_unit);
    DDX_Text(pDX, halden::MinDiskSpaceForm::kGroupIdId, m_form.m_groupId);
}
