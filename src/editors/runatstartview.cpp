// The run-at editor: the variant by the command type, the EXE and DLL kinds.
#include "editors/runatstartview.h"

#include "forms/runatforms.h"
#include "strings/stringtable.h"

using halden::RunAtVariant;
using namespace halden; // the form's control ids

namespace {

// Edits one run-at line in three variants on a shared form. The variant and the editor's type are
// kept in step both ways: OnInitialUpdate and Store derive m_command.variant from m_type, while
// OnFieldsShown sets the type from the variant of the command just shown. The radio handlers
// change m_command.isDll first and then let SetKind and UpdateAddButton bring the controls in line
// with it. The table holds the four texts alone, so OnFieldsShown and Store move the check box
// themselves.
constexpr FieldRow<RunAtCommand> kFields[] = {
    {RunAtCommand::CommandLine, IDC_RUNAT_COMMANDLINE, &RunAtCommand::commandLine},
    {RunAtCommand::ExeParameter, IDC_RUNAT_EXEPARAMETER, &RunAtCommand::exeParameter},
    {RunAtCommand::DllFunction, IDC_RUNAT_DLLFUNCTION, &RunAtCommand::dllFunction},
    {RunAtCommand::DllVariables, IDC_RUNAT_DLLVARIABLES, &RunAtCommand::dllVariables},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_RUNAT_EXE, &CRunatstartView::OnExe),
    EditorCommand(IDC_RUNAT_DLL, &CRunatstartView::OnDll),
};

} // namespace

CRunatstartView::CRunatstartView(QWidget* parent) : CCommandEditor(IDD_RUNAT, kFields, parent)
{
    SetMessageMap(kMessageMap);
    // Taken before ShowDescription can overwrite the control, as this text comes back for the
    // variant that is neither Start nor Middle.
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
    // The texts come from the edits but the kind from m_command, so isDll must be set before this
    // runs. A command line with an empty function name is enough for an EXE and leaves the button
    // disabled for a DLL.
    const bool ready = !GetDlgItemText(IDC_RUNAT_COMMANDLINE).empty()
                       && (!m_command.isDll || !GetDlgItemText(IDC_RUNAT_DLLFUNCTION).empty());
    EnableDlgItem(IDOK, ready);
}

void CRunatstartView::OnExe()
{
    if (!m_command.isDll)
        return;
    m_command.isDll = false;
    SetKind(false);
    UpdateAddButton();
}

void CRunatstartView::OnDll()
{
    if (m_command.isDll)
        return;
    m_command.isDll = true;
    SetKind(true);
    UpdateAddButton();
}

void CRunatstartView::OnInitialUpdate()
{
    // The variant is the type's before the first update shows the fields (and names the type).
    m_command.variant = halden::RunAtVariantOfType(m_type);
    CCommandEditor::OnInitialUpdate();
    ShowDescription();
    SetKind(m_command.isDll);
    // Comes last, so button 1 starts disabled whatever the steps before it did.
    EnableDlgItem(IDOK, false);
}

void CRunatstartView::OnFieldsShown()
{
    // The type goes first because ShowDescription picks its text from m_type.
    SetType(halden::RunAtTypeOf(m_command.variant));
    ShowDescription();
    SetKind(m_command.isDll);
    CheckDlgButton(IDC_RUNAT_RETURNSSTRING, m_command.returnsString);
    UpdateAddButton();
}

void CRunatstartView::Reset()
{
    // Copied before the base Reset, so the three values put back are those from before it,
    // whatever it does to m_command.
    const RunAtCommand shown = m_command;
    CCommandEditor::Reset();
    m_command.variant = shown.variant;
    m_command.isDll = shown.isDll;
    m_command.returnsString = shown.returnsString;
}

void CRunatstartView::Store()
{
    // Both values must be in the command before the base Store runs. No handler tracks the check
    // box, so its state is read here.
    m_command.variant = halden::RunAtVariantOfType(m_type);
    m_command.returnsString = IsDlgButtonChecked(IDC_RUNAT_RETURNSSTRING);
    CCommandEditor::Store();
}
