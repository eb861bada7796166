// The insert-disk editor over its core form.
#include "editors/insertdiskview.h"

#include "editors/editortable.h"

using halden::InsertDiskForm;

// Edits the disk and label texts of one command through an InsertDiskForm, which parses and
// formats the line. Load fills that object and shows it; the data exchange brings edited text back
// into it, and Store writes it under the current command type.
CInsertdiskView::CInsertdiskView(QWidget* parent) : CInputView(124, parent) {}

void CInsertdiskView::Reset() { m_form.Reset(); }

void CInsertdiskView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
}

int CInsertdiskView::GetHelpId() { return halden::HelpContextOf(m_type); }

bool CInsertdiskView::Validate() { return ShowRefusal(m_form.Validate()); }

void CInsertdiskView::Store() { StoreLine(m_form.Format(), m_type); }

void CInsertdiskView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, InsertDiskForm::kDiskId, m_form.m_disk);
    DDX_Text(pDX, InsertDiskForm::kLabelId, m_form.m_label);
}
