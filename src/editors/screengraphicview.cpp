// The screen graphic editor over its core form.
#include "editors/screengraphicview.h"

#include "editors/editortable.h"

namespace {

constexpr int kBrowseId = 1016;

} // namespace

CScreengraphicView::CScreengraphicView(QWidget* parent) : CInputView(133, parent)
{
    SetComboItems(halden::ScreenGraphicForm::kPositionId, halden::ScreenGraphicPositions);
    OnEditChange(halden::ScreenGraphicForm::kFileNameId, [this] { UpdateAddButton(); });
}

void CScreengraphicView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableDlgItem(halden::IDOK, false);
}

void CScreengraphicView::UpdateAddButton()
{
    EnableDlgItem(halden::IDOK, !GetDlgItemText(halden::ScreenGraphicForm::kFileNameId).empty());
}

void CScreengraphicView::Reset() { m_form = {}; }

void CScreengraphicView::Load(const CScriptString& text)
{
    m_form = halden::ScreenGraphicForm::Parse(text);
    UpdateData(false);
    UpdateAddButton();
}

bool CScreengraphicView::Validate() { return ShowRefusal(m_form.Validate()); }

void CScreengraphicView::Store() { StoreLine(m_form.Format(), m_type); }

int CScreengraphicView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CScreengraphicView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::ScreenGraphicForm::kFileNameId, m_form.m_fileName);
    DDX_CBStringOrNone(pDX, halden::ScreenGraphicForm::kPositionId, m_form.m_position);
}

void CScreengraphicView::OnBrowse()
{
    BrowseFileInto(halden::ScreenGraphicForm::kFileNameId, "Bitmap Files", "bmp");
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
