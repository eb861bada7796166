// CDelphiCollectSheet: the tabbed "Collect Delphi Files" sheet of Tools > Collect Delphi Files,
// with its Application, ActiveX and VCL and BDE Alias pages and OK and Cancel; and the command
// itself, which runs the sheet and then the Delphi collector on its answers.
#pragma once

#include "generators/delphicollector.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class CDelphiActiveXPage;
class CDelphiAppPage;
class CDelphiVclPage;
class CHaldenDoc;
class QTabWidget;

class CDelphiCollectSheet : public QDialog {
    Q_OBJECT
public:
    // Reads the Delphi root folder once, for the Application page's file dialogs.
    explicit CDelphiCollectSheet(QWidget* parent);

    // The Delphi 3 root folder of the registry; empty when it cannot be read.
    static std::string ReadRootDir();

    CDelphiAppPage& AppPage() const { return *m_appPage; }
    CDelphiActiveXPage& ActiveXPage() const { return *m_activeXPage; }
    CDelphiVclPage& VclPage() const { return *m_vclPage; }
    QTabWidget& Tabs() const { return *m_tabs; }

    // OK: every page reads its fields; a page that refuses is shown and the sheet stays open.
    void accept() override;

    // The answers, as the pages read them at OK.
    const std::string& GetExecutable() const;
    const std::vector<std::string>& GetHelpFiles() const;
    const std::vector<std::string>& GetFurtherFiles() const;
    const halden::DelphiPackFlags& GetPackFlags() const;
    const std::vector<std::string>& GetVclFiles() const;
    const std::optional<AliasTables>& GetAliasTables() const;

private:
    std::string m_rootDir;
    QTabWidget* m_tabs;
    CDelphiAppPage* m_appPage;
    CDelphiActiveXPage* m_activeXPage;
    CDelphiVclPage* m_vclPage;
};

namespace halden {

// The collector on the answers of a sheet closed with OK: its lines go into `doc` after the
// current record.
void WriteDelphiFiles(CHaldenDoc& doc, const CDelphiCollectSheet& sheet);
// Tools > Collect Delphi Files: the sheet over `mainWindow`; Cancel changes nothing.
void CollectDelphiFiles(QWidget* mainWindow, CHaldenDoc& doc);

} // namespace halden
