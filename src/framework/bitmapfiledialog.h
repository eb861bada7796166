// CBitmapFileDialog: the Default runtime bitmap dialog: the background picture that every build
// copies into its output, kept in the profile as Setup/Bitmap. The dialog writes the profile
// itself.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

class CBitmapFileDialog : public QDialog {
    Q_OBJECT
public:
    // Reads Setup/Bitmap; when it is empty the default "backdrop.bmp" is written at once.
    explicit CBitmapFileDialog(QWidget* parent = nullptr);

    const std::string& GetFile() const { return m_file; }

    // What OK stores in the profile: the browsed path after Browse; else the typed name, a bare
    // name other than the default bitmap's meaning the file of that name in the program folder.
    // Empty (nothing stored) for an empty field.
    static std::string ProfileValue(bool browsed, const std::string& browsedPath, const std::string& typed,
                                    const std::string& programFolder);

    void OnBrowse();
    void accept() override;

private:
    std::string m_file;
    bool m_browsed = false;
    QLineEdit* m_edit = nullptr;
};
