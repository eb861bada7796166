// The Application page: the executable field with its Browse button and the help file list.
#include "generators/dialogs/delphiapppage.h"

#include "commands/fieldcheck.h"
#include "editors/filelist.h"
#include "forms/delphiforms.h"
#include "framework/afxmessagebox.h"
#include "generators/dialogs/delphifilelist.h"

#include <QListWidget>

namespace {

// Takes the application's executable and its help files. Browsing and deleting change only the
// controls, with file dialogs opening in the root folder given at construction. OnOK moves the
// executable into its member, checks it and only then takes over the help list, so the getters are
// meant to be read after it has returned true.
constexpr MessageMapEntry<CDelphiAppPage> kMessageMap[] = {
    {halden::IDC_DELPHI_BROWSE_EXE, &CDelphiAppPage::OnBrowseExe, nullptr},
    {halden::IDC_DELPHI_BROWSE_HELP, &CDelphiAppPage::OnBrowseHelp, nullptr},
    {halden::IDC_DELPHI_DELETE, &CDelphiAppPage::OnDelete, nullptr},
};

QListWidget* listOf(const CDelphiAppPage& page)
{
    return static_cast<QListWidget*>(page.GetDlgItem(halden::IDC_DELPHI_HELP_FILES));
}

} // namespace

CDelphiAppPage::CDelphiAppPage(std::string rootDir, QWidget* parent)
    : CFormView(halden::IDD_DELPHI_APPLICATION, nullptr, parent), m_rootDir(std::move(rootDir))
{
    halden::SetUpDelphiFileList(listOf(*this));
}

bool CDelphiAppPage::OnCmdMsg(int id)
{
    return DispatchCommand<CDelphiAppPage>(*this, kMessageMap, id);
}

void CDelphiAppPage::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Text(pDX, halden::IDC_DELPHI_EXECUTABLE, m_executable);
}

void CDelphiAppPage::OnBrowseExe()
{
    const auto request = halden::DelphiFileRequest("Delphi Executable (*.exe);;All Files (*)", "exe", m_rootDir);
    // window() is the top-level window around this page, so the file dialog belongs to the whole
    // sheet. A cancelled dialog gives no path and the field keeps its text.
    if (const auto path = halden::ChooseOpenFile(window(), request))
        SetDlgItemText(halden::IDC_DELPHI_EXECUTABLE, *path);
}

void CDelphiAppPage::OnBrowseHelp()
{
    halden::AddDelphiFilesFromDialog(
        listOf(*this),
        halden::DelphiFileRequest("Help Files (*.hlp);;Help Contents (*.cnt);;All Files (*)", "hlp", m_rootDir));
}

void CDelphiAppPage::OnDelete()
{
    RemoveSelectedFiles(listOf(*this));
}

bool CDelphiAppPage::OnOK()
{
    if (!UpdateData(true))
        return false;
    // The check needs UpdateData first, since m_executable holds the typed text only from then on.
    // On refusal m_helpFiles keeps its previous content, and the sheet brings this page to the
    // front.
    if (const auto refusal = halden::CheckScriptValue(m_executable)) {
        AfxMessageBox(*refusal);
        GetDlgItem(halden::IDC_DELPHI_EXECUTABLE)->setFocus();
        return false;
    }
    m_helpFiles = halden::DelphiFileListLines(listOf(*this));
    return true;
}
