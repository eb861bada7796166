// The pop-up message editor.
#include "editors/popmsgview.h"

#include "forms/comboitems.h"
#include "forms/screentextforms.h"

using namespace halden;

namespace {

constexpr FieldControl kFields[] = {
    {PopMessageBlock::FontName, IDC_POP_FONTNAME},
    {PopMessageBlock::FontSize, IDC_POP_FONTSIZE},
    {PopMessageBlock::Text, IDC_POP_TEXT},
};

} // namespace

CPopmsgView::CPopmsgView(QWidget* parent) : CCommandEditor(IDD_POPMESSAGE, kFields, parent)
{
    SetComboItems(IDC_POP_FONTNAME, FontNameItems);
    OnEditChange(IDC_POP_TEXT, [this] { UpdateAddButton(); });
}

void CPopmsgView::UpdateAddButton() { EnableDlgItem(IDOK, !GetDlgItemText(IDC_POP_TEXT).empty()); }

void CPopmsgView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableDlgItem(IDOK, false);
}

void CPopmsgView::OnFieldsShown() { UpdateAddButton(); }

void CPopmsgView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POP_ID, m_command.popId);
    DDX_CBString(pDX, IDC_POP_FONTNAME, m_command.fontName);
    DDX_Text(pDX, IDC_POP_FONTSIZE, m_command.fontSize);
    DDX_Text(pDX, IDC_POP_TEXT, m_command.text);
}
