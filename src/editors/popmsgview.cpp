// The pop-up message editor.
#include "editors/popmsgview.h"

#include "editors/editortable.h"
#include "forms/comboitems.h"

CPopmsgView::CPopmsgView(QWidget* parent) : CInputView(142, parent)
{
    SetComboItems(halden::IDC_POP_FONTNAME, halden::FontNameItems);
    OnEditChange(halden::IDC_POP_TEXT, [this] { UpdateAddButton(); });
}

void CPopmsgView::UpdateAddButton() { EnableDlgItem(halden::IDOK, !GetDlgItemText(halden::IDC_POP_TEXT).empty()); }

void CPopmsgView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableDlgItem(halden::IDOK, false);
}

void CPopmsgView::Load(const CScriptString& text)
{
    m_block.Parse(text);
    UpdateData(false);
    UpdateAddButton();
}

void CPopmsgView::Reset() { m_block.Reset(); }

bool CPopmsgView::Validate() { return ShowRefusal(m_block.Validate()); }

void CPopmsgView::Store()
{
    const halden::BlockText block = m_block.Format();
    StoreBlock(block.begin, block.body, block.end, m_type);
}

int CPopmsgView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CPopmsgView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::IDC_POP_ID, m_block.popId);
    DDX_CBString(pDX, halden::IDC_POP_FONTNAME, m_block.fontName);
    DDX_Text(pDX, halden::IDC_POP_FONTSIZE, m_block.fontSize);
    DDX_Text(pDX, halden::IDC_POP_TEXT, m_block.text);
}
