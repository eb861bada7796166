// CMakeDisketteDialog: Build > Make Diskettes, "Make Diskettes": asks where the distribution
// goes (a drive letter of the Drives setting, or a folder); OK closes it and runs the copying
// dialog on the last build's distribution.
#pragma once

#include "builder/diskettecopier.h"

#include <QDialog>

class QLineEdit;

class CMakeDisketteDialog : public QDialog {
public:
    static constexpr int IDC_PATH = 1901;
    static constexpr int IDC_BROWSE = 1902;

    CMakeDisketteDialog(QWidget* parent, halden::DisketteSource source);

    // Browse: the folder picker from the field's text; its choice goes into the field.
    void OnBrowse();
    // OK: an empty path is refused; otherwise this dialog closes and the copying one runs.
    void accept() override;

    QLineEdit* PathField() const { return m_path; }

private:
    halden::DisketteSource m_source;
    QLineEdit* m_path = nullptr;
};
