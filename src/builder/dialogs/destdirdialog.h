// CDestDirDialog: "Specify Destination Directory": the folder queued files are stored under.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

class CDestDirDialog : public QDialog {
public:
    static constexpr int IDC_SOURCE = 1004;
    static constexpr int IDC_DESTINATION = 1003;

    CDestDirDialog(QWidget* parent, const std::string& source, const std::string& destination);

    // The edited folder, upper-cased, at most 127 characters, one leading backslash dropped.
    std::string Destination() const;
    QLineEdit* Field() const { return m_destination; }

private:
    QLineEdit* m_destination = nullptr;
};
