// The run-at editor: the variant by the command type, the EXE and DLL kinds.
#include "editors/runatstartview.h"

#include "editors/editortable.h"
#include "strings/stringtable.h"

using halden::RunAtVariant;

namespace {

constexpr int IDC_EXE = 1228;
constexpr int IDC_DLL = 1229;
constexpr int IDC_RETURNS_STRING = 1592;

constexpr MessageMapEntry<CRunatstartView> kMessageMap[] = {
    {IDC_EXE, &CRunatstartView::OnExe, nullptr},
    {IDC_DLL, &CRunatstartView::OnDll, nullptr},
};

} // namespace

CRunatstartView::CRunatstartView(QWidget* parent) : CInputView(132, parent)
{
    m_formDescription = GetDlgItemText(halden::IDC_DESCRIPTION);
    OnEditChange(halden::IDC_RUNAT_COMMANDLINE, [this] { UpdateAddButton(); });
    OnEditChange(halden::IDC_RUNAT_DLLFUNCTION, [this] { UpdateAddButton(); });
}

void CRunatstartView::ShowDescription()
{
    const RunAtVariant variant = halden::RunAtVariantOfType(m_type);
    SetDlgItemText(halden::IDC_DESCRIPTION, variant == RunAtVariant::Start    ? std::string(halden::LoadString(IDS_DESC_RUNATSTART))
                                            : variant == RunAtVariant::Middle ? std::string(halden::LoadString(IDS_DESC_RUNATMIDDLE))
                                                                              : m_formDescription);
}

void CRunatstartView::SetKind(bool isDll)
{
    CheckRadioButton(IDC_EXE, isDll ? IDC_DLL : IDC_EXE);
    for (int id : {1059, halden::IDC_RUNAT_EXEPARAMETER})
        EnableDlgItem(id, !isDll);
    for (int id : {1060, halden::IDC_RUNAT_DLLFUNCTION, 1061, halden::IDC_RUNAT_DLLVARIABLES, IDC_RETURNS_STRING})
        EnableDlgItem(id, isDll);
}

void CRunatstartView::UpdateAddButton()
{
    const bool ready = !GetDlgItemText(halden::IDC_RUNAT_COMMANDLINE).empty()
                       && (!m_runAt.isDll || !GetDlgItemText(halden::IDC_RUNAT_DLLFUNCTION).empty());
    EnableDlgItem(halden::IDOK, ready);
}

void CRunatstartView::OnExe()
{
    if (!m_runAt.isDll)
        return;
    m_runAt.isDll = false;
    SetKind(false);
    UpdateAddButton();
}

void CRunatstartView::OnDll()
{
    if (m_runAt.isDll)
        return;
    m_runAt.isDll = true;
    SetKind(true);
    UpdateAddButton();
}

void CRunatstartView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    m_runAt.variant = halden::RunAtVariantOfType(m_type);
    ShowDescription();
    SetKind(m_runAt.isDll);
    EnableDlgItem(halden::IDOK, false);
}

void CRunatstartView::Load(const CScriptString& text)
{
    m_runAt.Parse(text);
    // The line's keyword decides the command type, and with it the keyword Store writes.
    SetType(halden::RunAtTypeOf(m_runAt.variant));
    ShowDescription();
    SetKind(m_runAt.isDll);
    CheckDlgButton(IDC_RETURNS_STRING, m_runAt.returnsString);
    UpdateData(false);
    UpdateAddButton();
}

void CRunatstartView::Reset() { m_runAt.Reset(); }

bool CRunatstartView::Validate() { return ShowRefusal(m_runAt.Validate()); }

void CRunatstartView::Store()
{
    m_runAt.variant = halden::RunAtVariantOfType(m_type);
    m_runAt.returnsString = IsDlgButtonChecked(IDC_RETURNS_STRING);
    StoreLine(m_runAt.Format(), m_type);
}

int CRunatstartView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CRunatstartView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::IDC_RUNAT_COMMANDLINE, m_runAt.commandLine);
    DDX_Text(pDX, halden::IDC_RUNAT_EXEPARAMETER, m_runAt.exeParameter);
    DDX_Text(pDX, halden::IDC_RUNAT_DLLFUNCTION, m_runAt.dllFunction);
    DDX_Text(pDX, halden::IDC_RUNAT_DLLVARIABLES, m_runAt.dllVariables);
}

bool CRunatstartView::OnCmdMsg(int id)
{
    return DispatchCommand<CRunatstartView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id);
}

bool CRunatstartView::HasCommandHandler(int id) const
{
    return MapHasCommand<CRunatstartView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
