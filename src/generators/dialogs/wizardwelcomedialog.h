// CWizardWelcomeDialog: the Conjuror's welcome box at start-up: Start runs the wizard, Skip
// does not; either way its check box says whether it comes again at the next start.
#pragma once

#include "framework/formcontrols.h"

#include <QDialog>

class CDataExchange;

class CWizardWelcomeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_SHOW_AT_STARTUP = 1307;

    explicit CWizardWelcomeDialog(QWidget* parent = nullptr);

    // "Show Co&njuror at startup": 1 at construction; after the box has closed, its state,
    // whichever button closed it.
    int m_showAtStartup = 1;

    QWidget* GetDlgItem(int id) const { return m_controls.GetDlgItem(id); }

    // Start.
    void accept() override;
    // Skip, and the close box: the check box is read first.
    void reject() override;

private:
    bool UpdateData(bool saveAndValidate);
    void DoDataExchange(CDataExchange* pDX);

    CFormControls m_controls;
};
