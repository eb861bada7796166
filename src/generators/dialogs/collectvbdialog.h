// CCollectVbDialog: the modal "Collect VB files" dialog of Tools > Collect VB Files: the kind of
// application, its folder and, for Visual Basic, the project file. Its defaults and its OK rule
// are the core's (generators/collectvbfiles.h); the command collects once it closes with OK.
#pragma once

#include <QDialog>

#include <string>

class CDataExchange;
class CDialogForm;

class CCollectVbDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCollectVbDialog(QWidget* parent = nullptr);

    std::string m_appDir;
    std::string m_projectFile;
    int m_appType = 0;

    QWidget* GetDlgItem(int id) const;

    // The directory gets the selected type's default folder; the project controls are enabled
    // for the Visual Basic types only.
    void OnTypeChanged();
    // The folder picker; a confirmed folder replaces the directory.
    void OnBrowseDir();
    // The file-open dialog for a project, starting in the directory's folder; a chosen file
    // replaces the project file.
    void OnBrowseProject();
    // Reads the fields and the type; closes with OK unless the rule refuses, which keeps the
    // dialog open after "Project file doesn't exist!".
    void accept() override;

private:
    void OnInitDialog();
    void DoDataExchange(CDataExchange* pDX);
    void OnCommand(int id);

    CDialogForm* m_form;
};
