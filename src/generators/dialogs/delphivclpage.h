// CDelphiVclPage: the VCL and BDE Alias page of Collect Delphi Files (form IDD_DELPHI_VCL): the standard
// VCL library's check box and the Alias... button, which keeps the aliases of the last BDE
// Alias dialog finished.
#pragma once

#include "framework/formview.h"
#include "generators/aliastables.h"

#include <optional>
#include <string>
#include <vector>

class CDelphiVclPage : public CFormView {
    Q_OBJECT
public:
    explicit CDelphiVclPage(QWidget* parent = nullptr);

    // Alias...: runs the BDE Alias dialog; when it is finished its tables replace the
    // page's, when it is cancelled the page keeps what it had.
    void OnAlias();
    // OK of the sheet: reads the check box.
    bool OnOK();

    // The VCL files: "stdvcl32.dll" when its box was checked at OK, else none.
    const std::vector<std::string>& GetVclFiles() const { return m_vclFiles; }
    // The aliases, or nothing when no alias dialog was finished.
    const std::optional<AliasTables>& GetAliasTables() const { return m_aliases; }

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;

private:
    int m_stdVcl = 0;
    std::vector<std::string> m_vclFiles;
    std::optional<AliasTables> m_aliases;
};
