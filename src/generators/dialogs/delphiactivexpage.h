// CDelphiActiveXPage: the ActiveX page of Collect Delphi Files (form IDD_DELPHI_ACTIVEX): one check box per
// ActiveX pack and a list of further self-registering files.
#pragma once

#include "framework/formview.h"
#include "generators/delphicollector.h"

#include <array>
#include <string>
#include <vector>

class CDelphiActiveXPage : public CFormView {
    Q_OBJECT
public:
    explicit CDelphiActiveXPage(QWidget* parent = nullptr);

    // Browse: further files, from the Windows system folder on.
    void OnBrowse();
    // Delete: the selected further files.
    void OnDelete();
    // OK of the sheet: reads the check boxes and the list.
    bool OnOK();

    const std::vector<std::string>& GetFurtherFiles() const { return m_furtherFiles; }
    const halden::DelphiPackFlags& GetPackFlags() const { return m_packs; }

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;

private:
    std::array<int, 6> m_checks{};
    std::vector<std::string> m_furtherFiles;
    halden::DelphiPackFlags m_packs{};
};
