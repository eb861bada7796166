// CDelphiAppPage: the Application page of Collect Delphi Files (form IDD_DELPHI_APPLICATION): the application's
// executable and its help files.
#pragma once

#include "framework/formview.h"

#include <string>
#include <vector>

class CDelphiAppPage : public CFormView {
    Q_OBJECT
public:
    // `rootDir` (Windows form, may be empty) is where the file dialogs open.
    explicit CDelphiAppPage(std::string rootDir, QWidget* parent = nullptr);

    // Browse: the executable, into the field.
    void OnBrowseExe();
    // Browse: help files, added to the list.
    void OnBrowseHelp();
    // Delete: the selected help files.
    void OnDelete();
    // OK of the sheet: reads the field and the list. False, after a message and with the focus
    // on the field, when the executable's path cannot stand in a script line.
    bool OnOK();

    const std::string& GetExecutable() const { return m_executable; }
    const std::vector<std::string>& GetHelpFiles() const { return m_helpFiles; }

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;

private:
    std::string m_rootDir;
    std::string m_executable;
    std::vector<std::string> m_helpFiles;
};
