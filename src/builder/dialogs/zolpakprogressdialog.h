// CZolpakProgressDialog: "Zolpaking Files...": one queued file compressed per 50 ms tick, the
// file in work, the files left and the two running arrows; Cancel stops the run between files
// at once and inside a file at its next read.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace halden {
class ZolpakRun;
}

class CZolpakProgressDialog : public QDialog {
public:
    static constexpr int IDC_IN_WORK = 1009;
    static constexpr int IDC_FILES_LEFT = 1012;
    static constexpr int IDC_LEFT_ARROWS = 1051;
    static constexpr int IDC_RIGHT_ARROWS = 1054;

    // Runs `run`, which must outlive the dialog. Ends with Accepted when every file was
    // processed, Rejected when cancelled between files.
    CZolpakProgressDialog(QWidget* parent, halden::ZolpakRun& run);

    void OnTimer();
    void reject() override; // Cancel and Escape

private:
    // The tick's work after the arrows: the next file, or the end.
    void Step();

    halden::ZolpakRun& m_run;
    QTimer m_timer;
    QLineEdit* m_inWork = nullptr;
    QLabel* m_filesLeft = nullptr;
    QLabel* m_leftArrows = nullptr;
    QLabel* m_rightArrows = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
    bool m_stepPosted = false; // Step is queued and has not run yet
};
