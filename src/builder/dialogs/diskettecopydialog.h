// CDisketteCopyDialog: the disk-by-disk copying of Make Diskettes, "Make Diskettes": the prompt
// for the next disk, Copy and Cancel; the copying is DisketteCopier's.
#pragma once

#include "builder/diskettecopier.h"

#include <QDialog>

class QLabel;
class QPushButton;

class CDisketteCopyDialog : public QDialog {
public:
    static constexpr int IDC_PROMPT = 1911;
    static constexpr int IDC_FILE = 1912;

    // Copies through `files`, which must outlive the dialog.
    CDisketteCopyDialog(QWidget* parent, halden::ContainerFiles& files, halden::DisketteSource source,
                        const std::string& destination);

    // Copy: the disk asked for; the dialog closes after the last.
    void accept() override;
    void ShowPrompt();

    QLabel* PromptText() const { return m_prompt; }

private:
    halden::DisketteCopier m_copier;
    QLabel* m_prompt = nullptr;
    QLabel* m_file = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_cancel = nullptr;
};
