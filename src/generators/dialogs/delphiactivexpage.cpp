// The ActiveX page: the six packs and the further files.
#include "generators/dialogs/delphiactivexpage.h"

#include "editors/filelist.h"
#include "forms/delphiforms.h"
#include "generators/dialogs/delphifilelist.h"
#include "platform/paths.h"

#include <QListWidget>

namespace {

// Collects the ticked ActiveX packs and a list of further files. The command map leads the buttons
// to OnBrowse and OnDelete, which work directly on the list control; OnOK then copies the list and
// the check boxes into the members behind the getters. Those hold no answers until OnOK has
// returned true.
constexpr MessageMapEntry<CDelphiActiveXPage> kMessageMap[] = {
    {halden::IDC_DELPHI_BROWSE_FURTHER, &CDelphiActiveXPage::OnBrowse, nullptr},
    {halden::IDC_DELPHI_DELETE, &CDelphiActiveXPage::OnDelete, nullptr},
};

QListWidget* listOf(const CDelphiActiveXPage& page)
{
    return static_cast<QListWidget*>(page.GetDlgItem(halden::IDC_DELPHI_FURTHER_FILES));
}

} // namespace

// Check box, flag and file group of a pack are matched by index alone. This compares only the
// counts, so the order must be kept by hand, and a seventh pack would also need a larger m_checks.
static_assert(halden::IDC_DELPHI_PACKS.size() == halden::kActiveXPacks.size());

CDelphiActiveXPage::CDelphiActiveXPage(QWidget* parent) : CFormView(halden::IDD_DELPHI_ACTIVEX, nullptr, parent)
{
    halden::SetUpDelphiFileList(listOf(*this));
}

bool CDelphiActiveXPage::OnCmdMsg(int id)
{
    return DispatchCommand<CDelphiActiveXPage>(*this, kMessageMap, id);
}

void CDelphiActiveXPage::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    for (std::size_t pack = 0; pack < halden::IDC_DELPHI_PACKS.size(); ++pack)
        DDX_Check(pDX, halden::IDC_DELPHI_PACKS[pack], m_checks[pack]);
}

void CDelphiActiveXPage::OnBrowse()
{
    halden::AddDelphiFilesFromDialog(listOf(*this),
                                     halden::DelphiFileRequest("ActiveX Files (*.ocx);;DLL Files (*.dll);;All Files (*)",
                                                               "ocx", halden::platform::systemFolder()));
}

void CDelphiActiveXPage::OnDelete()
{
    RemoveSelectedFiles(listOf(*this));
}

bool CDelphiActiveXPage::OnOK()
{
    if (!UpdateData(true))
        return false;
    m_furtherFiles = halden::DelphiFileListLines(listOf(*this));
    // Only the value 1 selects a pack; 0 or another state leaves its flag false.
    for (std::size_t pack = 0; pack < m_packs.size(); ++pack)
        m_packs[pack] = m_checks[pack] == 1;
    return true;
}
