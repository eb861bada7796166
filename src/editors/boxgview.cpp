// The box graphic editor over its core form.
#include "editors/boxgview.h"


namespace {

constexpr int kBrowseId = 1016;

} // namespace

CBoxgview::CBoxgview(QWidget* parent) : CInputView(184, parent) {}

void CBoxgview::Reset() { m_form = {}; }

void CBoxgview::Load(const CScriptString& text)
{
    m_form = halden::BoxGraphicForm::Parse(text);
    UpdateData(false);
}

bool CBoxgview::Validate() { return ShowRefusal(m_form.Validate()); }

void CBoxgview::Store() { StoreLine(m_form.Format(), m_type); }

void CBoxgview::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::BoxGraphicForm::kFileNameId, m_form.m_fileName);
}

void CBoxgview::OnBrowse()
{
    BrowseFileInto(halden::BoxGraphicForm::kFileNameId, "Bitmap Files", "bmp");
}

bool CBoxgview::OnCmdMsg(int id)
{
    if (id != kBrowseId)
        return CInputView::OnCmdMsg(id);
    OnBrowse();
    return true;
}

bool CBoxgview::HasCommandHandler(int id) const { return id == kBrowseId || CInputView::HasCommandHandler(id); }
