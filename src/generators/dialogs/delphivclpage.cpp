// The VCL and BDE Alias page.
#include "generators/dialogs/delphivclpage.h"

#include "forms/delphiforms.h"
#include "generators/dialogs/bdealiasdialog.h"
#include "generators/vclfiles.h"

namespace {

// Gathers two answers at different moments: alias tables are replaced as soon as the alias dialog
// is accepted, while the VCL file list is rebuilt only in OnOK. Clicks reach OnAlias through
// OnCmdMsg, which dispatches on this map.
constexpr MessageMapEntry<CDelphiVclPage> kMessageMap[] = {
    {halden::IDC_DELPHI_ALIAS, &CDelphiVclPage::OnAlias, nullptr},
};

} // namespace

CDelphiVclPage::CDelphiVclPage(QWidget* parent) : CFormView(halden::IDD_DELPHI_VCL, nullptr, parent) {}

bool CDelphiVclPage::OnCmdMsg(int id)
{
    return DispatchCommand<CDelphiVclPage>(*this, kMessageMap, id);
}

void CDelphiVclPage::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Check(pDX, halden::IDC_DELPHI_STDVCL, m_stdVcl);
}

void CDelphiVclPage::OnAlias()
{
    CBdeAliasDialog dialog(window());
    if (dialog.exec() == QDialog::Accepted)
        m_aliases = dialog.GetAliasTables();
}

bool CDelphiVclPage::OnOK()
{
    if (!UpdateData(true))
        return false;
    // Cleared first, so a second OK does not list the library twice and an unchecked box leaves
    // the list empty.
    m_vclFiles.clear();
    if (m_stdVcl == 1)
        m_vclFiles.emplace_back(halden::kStdVclFile);
    return true;
}
