// The INIFILE editor over its core form.
#include "editors/inifileview.h"

#include "editors/editortable.h"

using halden::IniFileForm;

// Edits one entry of an INI file through an IniFileForm, which parses and formats the line. Load
// parses a row into m_form, shows it and then sets button 1 to match. While the user types, the
// change handlers on the three required edits call UpdateAddButton. Store formats whatever the
// last data exchange left in m_form.
CInifileView::CInifileView(QWidget* parent) : CInputView(123, parent)
{
    for (int id : {IniFileForm::kIniFileId, IniFileForm::kSectionId, IniFileForm::kEntryId})
        OnEditChange(id, [this] { UpdateAddButton(); });
}

void CInifileView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableDlgItem(halden::IDOK, false);
}

void CInifileView::UpdateAddButton()
{
    // Filled from the live control texts, because m_form holds only what the last exchange moved
    // and lags behind while the user types. The value edit is left out, so it does not hold button
    // 1 back.
    IniFileForm shown;
    shown.m_iniFile = GetDlgItemText(IniFileForm::kIniFileId);
    shown.m_section = GetDlgItemText(IniFileForm::kSectionId);
    shown.m_entry = GetDlgItemText(IniFileForm::kEntryId);
    EnableDlgItem(halden::IDOK, shown.Complete());
}

void CInifileView::Reset() { m_form = {}; }

void CInifileView::Load(const CScriptString& text)
{
    m_form = IniFileForm::Parse(text);
    UpdateData(false);
    UpdateAddButton();
}

bool CInifileView::Validate() { return ShowRefusal(m_form.Validate()); }

void CInifileView::Store() { StoreLine(m_form.Format(), m_type); }

int CInifileView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CInifileView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, IniFileForm::kAddId, m_form.m_add);
    DDX_Check(pDX, IniFileForm::kAskId, m_form.m_ask);
    DDX_Text(pDX, IniFileForm::kIniFileId, m_form.m_iniFile);
    DDX_Text(pDX, IniFileForm::kSectionId, m_form.m_section);
    DDX_Text(pDX, IniFileForm::kEntryId, m_form.m_entry);
    DDX_Text(pDX, IniFileForm::kValueId, m_form.m_value);
}
