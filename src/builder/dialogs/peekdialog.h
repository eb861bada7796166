// CPeekDialog: Tools > Peek, "Peek into a Zolpak File": the stored path of every file in a
// container, or in every part of a split set, listed as the container holds them. The reading
// is ListContainer's; this window shows its lines and its message.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;

class CPeekDialog : public QDialog {
public:
    static constexpr int IDC_FILE_NAME = 1032;
    static constexpr int IDC_BROWSE = 1034;
    static constexpr int IDC_CONTENTS = 1036;

    explicit CPeekDialog(QWidget* parent = nullptr);

    // Fills the contents list from the container at `path` (Windows form); a failure is shown
    // with the program's title.
    void PeekFile(const std::string& path);
    // The field as a full path, with ".zpk" when its file name has no extension.
    void NormalizeName();
    // Browse: the Open dialog for containers and first parts; the choice is listed.
    void OnBrowse();

    QLineEdit* FileNameField() const { return m_fileName; }
    QListWidget* Contents() const { return m_contents; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_fileName = nullptr;
    QListWidget* m_contents = nullptr;
};
