// The file-operation editors over their core form.
#include "editors/fileopview.h"

#include "editors/editortable.h"

CFileOpView::CFileOpView(halden::FileOperation operation, int templateId, QWidget* parent)
    : CInputView(templateId, parent), m_operation(operation)
{
    const halden::FileOperationRow& row = halden::RowOf(m_operation);
    // The row's argumentCount bounds every loop over controls and m_args in this class, so an
    // operation with one argument touches only the first entry of each.
    for (int i = 0; i < row.argumentCount; ++i)
        OnEditChange(row.controls[static_cast<std::size_t>(i)], [this] { UpdateAddButton(); });
}

void CFileOpView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    UpdateAddButton();
}

void CFileOpView::UpdateAddButton()
{
    const halden::FileOperationRow& row = halden::RowOf(m_operation);
    // Filled from the edits because m_form lags behind the typing until the next data exchange.
    // With two arguments, one filled and one empty, button 1 stays disabled.
    halden::FileOperationForm shown;
    for (int i = 0; i < row.argumentCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        shown.m_args[at] = GetDlgItemText(row.controls[at]);
    }
    EnableDlgItem(halden::IDOK, shown.Complete(m_operation));
}

// Clears the members only; the edits keep their text until a data exchange shows the empty form.
void CFileOpView::Reset() { m_form = {}; }

void CFileOpView::Load(const CScriptString& text)
{
    m_form = halden::FileOperationForm::Parse(m_operation, text);
    UpdateData(false);
    // Reads the edits, so it comes after UpdateData(false) has put the parsed arguments there.
    UpdateAddButton();
}

bool CFileOpView::Validate() { return ShowRefusal(m_form.Validate(m_operation)); }

void CFileOpView::Store() { StoreLine(m_form.Format(m_operation), m_type); }

int CFileOpView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CFileOpView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    const halden::FileOperationRow& row = halden::RowOf(m_operation);
    for (int i = 0; i < row.argumentCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        DDX_Text(pDX, row.controls[at], m_form.m_args[at]);
    }
    // The check box is exchanged only for an operation whose row has the replace word.
    if (row.replaceWord)
        DDX_Check(pDX, halden::kReplaceId, m_form.m_replace);
}
