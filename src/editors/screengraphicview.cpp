// The screen graphic editor over its core form.
#include "editors/screengraphicview.h"

#include "editors/editortable.h"
#include "editors/introscreenview.h"

namespace {

constexpr int kBrowseId = 1016;

} // namespace

CScreengraphicView::CScreengraphicView(QWidget* parent) : CInputView(133, parent)
{
    SetComboItems(halden::ScreenGraphicForm::kPositionId, halden::ScreenGraphicPositions);
    OnEditChange({halden::ScreenGraphicForm::kFileNameId}, [this] { UpdateAddButton(); });
}

void CScreengraphicView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableControl(halden::IDOK, false);
}

void CScreengraphicView::UpdateAddButton()
{
    EnableControl(halden::IDOK, !GetDlgItemText(halden::ScreenGraphicForm::kFileNameId).empty());
}

void CScreengraphicView::Reset() { m_form = {}; }

void CScreengraphicView::Load(const CScriptString& text)
{
    m_form = halden::ScreenGraphicForm::Parse(text);
    UpdateData(false);
    UpdateAddButton();
}

bool CScreengraphicView::Validate() { return Passes(m_form.Validate()); }

void CScreengraphicView::Store() { StoreLine(m_form.Format(), m_type); }

int CScreengraphicView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CScreengraphicView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::ScreenGraphicForm::kFileNameId, m_form.m_fileName);
    DDX_CBString(pDX, halden::ScreenGraphicForm::kPositionId, m_form.m_position);
}

void CScreengraphicView::OnBrowse()
{
    CIntroscreenView::BrowseInto(*this, halden::ScreenGraphicForm::kFileNameId, false);
    UpdateAddButton();
}

bool CScreengraphicView::OnCmdMsg(int id)
{
    if (id != kBrowseId)
        return CInputView::OnCmdMsg(id);
    OnBrowse();
    return true;
}

bool CScreengraphicView::HasCommandHandler(int id) const
{
    return id == kBrowseId || CInputView::HasCommandHandler(id);
}
