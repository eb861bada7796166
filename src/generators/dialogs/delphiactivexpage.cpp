// The ActiveX page: the six packs and the further files.
#include "generators/dialogs/delphiactivexpage.h"

#include "editors/filelist.h"
#include "generators/dialogs/delphifilelist.h"
#include "platform/paths.h"

#include <QListWidget>

namespace {

constexpr MessageMapEntry<CDelphiActiveXPage> kMessageMap[] = {
    {CDelphiActiveXPage::IDC_BROWSE, &CDelphiActiveXPage::OnBrowse, nullptr},
    {CDelphiActiveXPage::IDC_DELETE, &CDelphiActiveXPage::OnDelete, nullptr},
};

QListWidget* listOf(const CDelphiActiveXPage& page)
{
    return static_cast<QListWidget*>(page.GetDlgItem(CDelphiActiveXPage::IDC_FURTHER_FILES));
}

} // namespace

static_assert(CDelphiActiveXPage::kPackChecks.size() == halden::kActiveXPacks.size());

CDelphiActiveXPage::CDelphiActiveXPage(QWidget* parent) : CFormView(251, nullptr, parent)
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
    for (std::size_t pack = 0; pack < kPackChecks.size(); ++pack)
        DDX_Check(pDX, kPackChecks[pack], m_checks[pack]);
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
    for (std::size_t pack = 0; pack < m_packs.size(); ++pack)
        m_packs[pack] = m_checks[pack] == 1;
    return true;
}
