// The uninstall editor over its command.
#include "editors/unstallview.h"

#include "forms/groupuninstallforms.h"

using namespace halden;

namespace {

// Both answers are check boxes tied to bool members, so no row here carries a field id.
constexpr FieldRow<UninstallCommand> kFields[] = {
    CheckRow(IDC_UNINSTALL_MAKE_ICON, &UninstallCommand::makeIcon),
    CheckRow(IDC_UNINSTALL_REMOVE_GROUP, &UninstallCommand::removeGroup),
};

} // namespace

CUnstallView::CUnstallView(QWidget* parent) : CCommandEditor(IDD_UNINSTALL, kFields, parent) {}

void CUnstallView::OnInitialUpdate()
{
    m_command.makeIcon = true;
    m_command.removeGroup = false;
    // Runs last because it shows what the two lines above put in the command.
    CInputView::OnInitialUpdate();
}

// Resetting the whole command would also reset both flags.
void CUnstallView::Reset() { m_command.answer = UninstallCommand().answer; }
