// CBuildInstallDialog: the modal "Build Install" dialog of Build and Rebuild All. It shows the
// build settings of the profile, takes the user's changes, writes them back and starts the build
// window with the script's lines, the folder, mode, type and capacities; its checks and profile
// work are BuildInstallSettings'.
#pragma once

#include "builder/buildrequest.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class CHaldenDoc;
class QButtonGroup;
class QComboBox;
class QLineEdit;

class CBuildInstallDialog : public QDialog {
public:
    // Control ids (the widgets' object names).
    static constexpr int IDC_MODE_DISKS = 1211; // mode = checked id - IDC_MODE_DISKS
    static constexpr int IDC_MODE_ONEFILE = 1212;
    static constexpr int IDC_MODE_INTERNET = 1213;
    static constexpr int IDC_FIRST_DISK_LABEL = 1059;
    static constexpr int IDC_FIRST_DISK = 1215;
    static constexpr int IDC_FIRST_DISK_KB = 1061;
    static constexpr int IDC_OTHER_DISK_LABEL = 1060;
    static constexpr int IDC_OTHER_DISK = 1217;
    static constexpr int IDC_OTHER_DISK_KB = 1062;
    static constexpr int IDC_PACK_SIZE_LABEL = 1137;
    static constexpr int IDC_PACK_SIZE = 1923;
    static constexpr int IDC_PACK_SIZE_KB = 1216;
    static constexpr int IDC_BUILD_DIR = 1218;
    static constexpr int IDC_BROWSE = 1210;
    static constexpr int IDC_TYPE_16 = 1145; // type = checked id - IDC_TYPE_16 + 1
    static constexpr int IDC_TYPE_32 = 1146;
    static constexpr int IDC_TYPE_BOTH = 1147;

    // Makes the build window for `document` with `request` and starts it; false when the window
    // cannot be made (the dialog then stays open).
    using StartBuild = std::function<bool(CHaldenDoc* document, const halden::BuildRequest& request)>;

    CBuildInstallDialog(QWidget* parent, StartBuild startBuild);

    // The build to start: its script path and rebuild flag, and the lines to build. OK fills in
    // the folder, mode, targets and capacities.
    void SetRequest(const halden::BuildRequest& request, const std::vector<std::string>& lines);
    // Receives the build's disk count through the build window.
    void SetDocument(CHaldenDoc* document);

    // Enables the disk sizes in mode 0 and the pack size in mode 2 only.
    void EnableModeControls(int mode);
    // Browse: the folder picker, opened without a folder; its choice replaces the build folder.
    void OnBrowse();
    // OK: checks and writes the settings, then starts the build and closes; stays open after a
    // refusal, and closes without a build when the script to build is gone.
    void accept() override;

private:
    // The fields from the profile.
    void OnInitDialog();

    StartBuild m_startBuild;
    halden::BuildRequest m_request;
    CHaldenDoc* m_document = nullptr;

    QButtonGroup* m_modes;
    QButtonGroup* m_types;
    QComboBox* m_firstDisk;
    QComboBox* m_otherDisk;
    QLineEdit* m_packSize;
    QLineEdit* m_buildDir;
    std::vector<QWidget*> m_diskControls; // the disk sizes with their labels
    std::vector<QWidget*> m_packControls; // the pack size with its labels
};
