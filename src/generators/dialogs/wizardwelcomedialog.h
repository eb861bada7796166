// CWizardWelcomeDialog: the Conjuror's welcome box at start-up: Start runs the wizard, Skip
// does not; either way its check box says whether it comes again at the next start.
#pragma once

#include <QDialog>

class CDataExchange;
class CDialogForm;

class CWizardWelcomeDialog : public QDialog {
    Q_OBJECT
public:
    explicit CWizardWelcomeDialog(QWidget* parent = nullptr);

    // "Show Co&njuror at startup": 1 at construction; after the box has closed, its state,
    // whichever button closed it.
    int m_showAtStartup = 1;

    QWidget* GetDlgItem(int id) const;

    // Start.
    void accept() override;
    // Skip, and the close box: the check box is read first.
    void reject() override;

private:
    void DoDataExchange(CDataExchange* pDX);

    CDialogForm* m_form;
};
