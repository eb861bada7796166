// The run-at editor: the variant by the command type, the EXE and DLL kinds.
#include "editors/runatstartview.h"

#include "editors/editortable.h"
#include "forms/runatforms.h"
#include "strings/stringtable.h"

#include <utility>

using halden::RunAtVariant;
using namespace halden; // the form's control ids

namespace {

constexpr MessageMapEntry<CRunatstartView> kMessageMap[] = {
    {IDC_RUNAT_EXE, &CRunatstartView::OnExe, nullptr},
    {IDC_RUNAT_DLL, &CRunatstartView::OnDll, nullptr},
};

// The command's fields a refusal names, with their controls.
constexpr std::pair<int, int> kFields[] = {
    {halden::RunAtCommand::CommandLine, IDC_RUNAT_COMMANDLINE},
    {halden::RunAtCommand::ExeParameter, IDC_RUNAT_EXEPARAMETER},
    {halden::RunAtCommand::DllFunction, IDC_RUNAT_DLLFUNCTION},
    {halden::RunAtCommand::DllVariables, IDC_RUNAT_DLLVARIABLES},
};

} // namespace

CRunatstartView::CRunatstartView(QWidget* parent) : CInputView(IDD_RUNAT, parent)
{
    m_formDescription = GetDlgItemText(IDC_DESCRIPTION);
    OnEditChange(IDC_RUNAT_COMMANDLINE, [this] { UpdateAddButton(); });
    OnEditChange(IDC_RUNAT_DLLFUNCTION, [this] { UpdateAddButton(); });
}

void CRunatstartView::ShowDescription()
{
    const RunAtVariant variant = halden::RunAtVariantOfType(m_type);
    SetDlgItemText(IDC_DESCRIPTION, variant == RunAtVariant::Start    ? std::string(halden::LoadString(IDS_DESC_RUNATSTART))
                                            : variant == RunAtVariant::Middle ? std::string(halden::LoadString(IDS_DESC_RUNATMIDDLE))
                                                                              : m_formDescription);
}

void CRunatstartView::SetKind(bool isDll)
{
    CheckRadioButton(IDC_RUNAT_EXE, isDll ? IDC_RUNAT_DLL : IDC_RUNAT_EXE);
    for (int id : {IDC_RUNAT_EXEPARAMETERLABEL, IDC_RUNAT_EXEPARAMETER})
        EnableDlgItem(id, !isDll);
    for (int id : {IDC_RUNAT_DLLFUNCTIONLABEL, IDC_RUNAT_DLLFUNCTION, IDC_RUNAT_DLLVARIABLESLABEL, IDC_RUNAT_DLLVARIABLES,
                   IDC_RUNAT_RETURNSSTRING})
        EnableDlgItem(id, isDll);
}

void CRunatstartView::UpdateAddButton()
{
    const bool ready = !GetDlgItemText(IDC_RUNAT_COMMANDLINE).empty()
                       && (!m_runAt.isDll || !GetDlgItemText(IDC_RUNAT_DLLFUNCTION).empty());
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
    m_runAt = halden::RunAtCommand::Parse(text);
    // The line's keyword decides the command type, and with it the keyword Store writes.
    SetType(halden::RunAtTypeOf(m_runAt.variant));
    ShowDescription();
    SetKind(m_runAt.isDll);
    CheckDlgButton(IDC_RUNAT_RETURNSSTRING, m_runAt.returnsString);
    UpdateData(false);
    UpdateAddButton();
}

void CRunatstartView::Reset()
{
    // The kind, the check box and the variant are the form's, not the command's: they stay.
    halden::RunAtCommand fresh;
    fresh.variant = m_runAt.variant;
    fresh.isDll = m_runAt.isDll;
    fresh.returnsString = m_runAt.returnsString;
    m_runAt = std::move(fresh);
}

bool CRunatstartView::Validate()
{
    std::optional<halden::Refusal> refusal = m_runAt.Validate();
    if (refusal)
        for (const auto& [field, control] : kFields)
            if (field == refusal->control) {
                refusal->control = control;
                break;
            }
    return ShowRefusal(refusal);
}

void CRunatstartView::Store()
{
    m_runAt.variant = halden::RunAtVariantOfType(m_type);
    m_runAt.returnsString = IsDlgButtonChecked(IDC_RUNAT_RETURNSSTRING);
    StoreLine(m_runAt.Format(), m_type);
}

int CRunatstartView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CRunatstartView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RUNAT_COMMANDLINE, m_runAt.commandLine);
    DDX_Text(pDX, IDC_RUNAT_EXEPARAMETER, m_runAt.exeParameter);
    DDX_Text(pDX, IDC_RUNAT_DLLFUNCTION, m_runAt.dllFunction);
    DDX_Text(pDX, IDC_RUNAT_DLLVARIABLES, m_runAt.dllVariables);
}

bool CRunatstartView::OnCmdMsg(int id)
{
    return DispatchCommand<CRunatstartView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id);
}

bool CRunatstartView::HasCommandHandler(int id) const
{
    return MapHasCommand<CRunatstartView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
