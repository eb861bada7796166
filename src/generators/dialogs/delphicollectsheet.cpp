// The Collect Delphi Files sheet and command.
#include "generators/dialogs/delphicollectsheet.h"

#include "generators/dialogs/delphiactivexpage.h"
#include "generators/dialogs/delphiapppage.h"
#include "generators/dialogs/delphivclpage.h"
#include "platform/machineregistry.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Gathers the answers of three pages and passes them to the collector that writes the script
// lines. The root folder is read first because the Application page is constructed with it;
// m_rootDir must therefore stay declared before m_appPage. On OK, accept has each page store its
// controls, and the getters then forward to the pages. CollectDelphiFiles runs the sheet and, if
// it was accepted, calls WriteDelphiFiles while the sheet still exists.
CDelphiCollectSheet::CDelphiCollectSheet(QWidget* parent)
    : QDialog(parent), m_rootDir(ReadRootDir()), m_tabs(new QTabWidget(this)),
      m_appPage(new CDelphiAppPage(m_rootDir)), m_activeXPage(new CDelphiActiveXPage),
      m_vclPage(new CDelphiVclPage)
{
    setWindowTitle(QStringLiteral("Collect Delphi Files"));
    // The pages are created without a parent; addTab gives them to the tab widget, which then
    // destroys them along with the sheet.
    m_tabs->addTab(m_appPage, QStringLiteral("Application"));
    m_tabs->addTab(m_activeXPage, QStringLiteral("ActiveX"));
    m_tabs->addTab(m_vclPage, QStringLiteral("VCL and BDE Alias"));
    for (CFormView* page : {static_cast<CFormView*>(m_appPage), static_cast<CFormView*>(m_activeXPage),
                            static_cast<CFormView*>(m_vclPage)}) {
        page->setFrameShape(QFrame::NoFrame);
        page->setFixedSize(page->FormPage()->size());
        page->OnInitialUpdate();
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDelphiCollectSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDelphiCollectSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string CDelphiCollectSheet::ReadRootDir()
{
    return halden::ReadDelphiRootDir(halden::platform::machineRegistry(), "");
}

void CDelphiCollectSheet::accept()
{
    // Pages are asked in tab order and the first refusal ends the attempt. Pages before it have
    // already stored their answers, which does no harm because the next OK reads them all again.
    if (!m_appPage->OnOK()) {
        m_tabs->setCurrentWidget(m_appPage);
        return;
    }
    if (!m_activeXPage->OnOK()) {
        m_tabs->setCurrentWidget(m_activeXPage);
        return;
    }
    if (!m_vclPage->OnOK()) {
        m_tabs->setCurrentWidget(m_vclPage);
        return;
    }
    QDialog::accept();
}

const std::string& CDelphiCollectSheet::GetExecutable() const { return m_appPage->GetExecutable(); }
const std::vector<std::string>& CDelphiCollectSheet::GetHelpFiles() const { return m_appPage->GetHelpFiles(); }
const std::vector<std::string>& CDelphiCollectSheet::GetFurtherFiles() const
{
    return m_activeXPage->GetFurtherFiles();
}
const halden::DelphiPackFlags& CDelphiCollectSheet::GetPackFlags() const { return m_activeXPage->GetPackFlags(); }
const std::vector<std::string>& CDelphiCollectSheet::GetVclFiles() const { return m_vclPage->GetVclFiles(); }
const std::optional<AliasTables>& CDelphiCollectSheet::GetAliasTables() const { return m_vclPage->GetAliasTables(); }

namespace halden {

void WriteDelphiFiles(CHaldenDoc& doc, const CDelphiCollectSheet& sheet)
{
    CDelphiCollector collector(doc, sheet.GetExecutable(), platform::machineRegistry());
    // The collector keeps spans over the sheet's vectors, not copies, so the sheet must stay alive
    // and its answers unchanged until Run has returned.
    collector.SetHelpFiles(sheet.GetHelpFiles());
    collector.SetActiveXFiles(sheet.GetFurtherFiles(), sheet.GetPackFlags());
    collector.SetVclFiles(sheet.GetVclFiles());
    const std::optional<AliasTables>& aliases = sheet.GetAliasTables();
    // An empty optional becomes a null pointer, for which no alias lines are built.
    collector.BuildAliasLines(aliases ? &*aliases : nullptr);
    // Run comes last because it writes out what the calls above have supplied.
    collector.Run();
}

void CollectDelphiFiles(QWidget* mainWindow, CHaldenDoc& doc)
{
    CDelphiCollectSheet sheet(mainWindow);
    if (sheet.exec() == QDialog::Accepted)
        WriteDelphiFiles(doc, sheet);
}

} // namespace halden
