// The CONFIG editor over its core form.
#include "editors/configview.h"

#include "editors/editortable.h"

using halden::ConfigForm;

CConfigView::CConfigView(QWidget* parent) : CInputView(116, parent)
{
    // A change in any one of these edits can complete or empty the form, so each of them triggers
    // the check for button 1 again.
    for (int id : {ConfigForm::kBufferMinId, ConfigForm::kFileMinId, ConfigForm::kAddLineId})
        OnEditChange(id, [this] { UpdateAddButton(); });
}

void CConfigView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    // Button 1 starts disabled without looking at the edits; the first edit change or Load decides
    // it from their texts.
    EnableDlgItem(halden::IDOK, false);
}

void CConfigView::UpdateAddButton()
{
    // A temporary form is tested because m_form follows the edits only at a data exchange. The
    // check box is not read, so ticking it alone never enables button 1.
    ConfigForm shown;
    shown.m_addLine = GetDlgItemText(ConfigForm::kAddLineId);
    shown.m_bufferMin = GetDlgItemText(ConfigForm::kBufferMinId);
    shown.m_fileMin = GetDlgItemText(ConfigForm::kFileMinId);
    EnableDlgItem(halden::IDOK, shown.Complete());
}

void CConfigView::Reset() { m_form = {}; }

void CConfigView::Load(const CScriptString& text)
{
    m_form = ConfigForm::Parse(text);
    UpdateData(false);
    // Must follow UpdateData(false), since it reads the controls and not m_form.
    UpdateAddButton();
}

bool CConfigView::Validate() { return ShowRefusal(m_form.Validate()); }

void CConfigView::Store() { StoreLine(m_form.Format(), m_type); }

int CConfigView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CConfigView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Check(pDX, ConfigForm::kAskId, m_form.m_ask);
    DDX_Text(pDX, ConfigForm::kAddLineId, m_form.m_addLine);
    DDX_Text(pDX, ConfigForm::kBufferMinId, m_form.m_bufferMin);
    DDX_Text(pDX, ConfigForm::kFileMinId, m_form.m_fileMin);
}
