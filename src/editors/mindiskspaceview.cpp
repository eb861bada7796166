// The disk space requirement editor over its core form.
#include "editors/mindiskspaceview.h"

#include <QLineEdit>

CMindiskspaceView::CMindiskspaceView(QWidget* parent) : CInputView(127, parent)
{
    SetComboItems(halden::MinDiskSpaceForm::kUnitId, halden::DiskSpaceUnits);
    if (auto* group = qobject_cast<QLineEdit*>(GetDlgItem(halden::MinDiskSpaceForm::kGroupIdId)))
        group->setMaxLength(static_cast<int>(halden::MinDiskSpaceForm::kGroupIdMaxLength));
}

void CMindiskspaceView::Reset() { m_form.Reset(); }

void CMindiskspaceView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
}

bool CMindiskspaceView::Validate() { return ShowRefusal(m_form.Validate()); }

void CMindiskspaceView::Store() { StoreLine(m_form.Format(), m_type); }

void CMindiskspaceView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::MinDiskSpaceForm::kAmountId, m_form.m_amount);
    DDX_CBString(pDX, halden::MinDiskSpaceForm::kUnitId, m_form.m_unit);
    DDX_Text(pDX, halden::MinDiskSpaceForm::kGroupIdId, m_form.m_groupId);
}
