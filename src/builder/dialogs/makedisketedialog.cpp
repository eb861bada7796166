// The first dialog of Make Diskettes: the destination.
#include "builder/dialogs/makedisketedialog.h"

#include "builder/dialogs/diskettecopydialog.h"
#include "containers/platformfiles.h"
#include "framework/afxmessagebox.h"
#include "framework/dialogunits.h"
#include "framework/dirpickerdialog.h"
#include "framework/qtext.h"
#include "platform/filesystem.h"

#include <QLineEdit>
#include <QPushButton>

using halden::PlaceControl;

namespace {

// The text for a destination on a drive letter with no folder behind it (not mapped, or mapped
// to a folder that is not there); empty when the destination has no such drive. Copying there
// could only fail, and "insert a good diskette" would not tell why.
std::string DriveWithoutFolder(const std::string& typed)
{
    const std::string destination = halden::DisketteCopier::NormalizeDestination(typed);
    if (destination.size() < 2 || destination[1] != ':')
        return {};
    const std::string drive = destination.substr(0, 2);
    const std::optional<halden::platform::FileStatus> root = halden::platform::fileStatus(drive + "\\");
    if (root && root->isFolder)
        return {};
    return "Drive " + drive + " stands for no folder. Name its folder in the Drives setting (section Host), for example Drives=" +
           destination.substr(0, 1) + "=/media/floppy.";
}

} // namespace

CMakeDisketteDialog::CMakeDisketteDialog(QWidget* parent, halden::DisketteSource source)
    : QDialog(parent), m_source(std::move(source))
{
    setWindowTitle(QStringLiteral("Make Diskettes"));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 210, 76).size());
    halden::PlaceLabel(this, 0, "Select destination path for distribution files:", 8, 8, 190, 8);
    m_path = PlaceControl(new QLineEdit(this), IDC_PATH, 32, 24, 118, 12);
    halden::PlaceLabel(this, 0, "&Path:", 8, 26, 22, 8, m_path);
    auto* browse = PlaceControl(new QPushButton(QStringLiteral("&Browse"), this), IDC_BROWSE, 156, 23, 46, 14);
    browse->setAutoDefault(false);
    auto* ok = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1, 46, 52, 50, 14);
    ok->setDefault(true);
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2, 112, 52, 50, 14);
    cancel->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CMakeDisketteDialog::OnBrowse);
    connect(ok, &QPushButton::clicked, this, &CMakeDisketteDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CMakeDisketteDialog::OnBrowse()
{
    CScriptString folder(halden::toBytes(m_path->text()));
    if (CDirPickerDialog::BrowseForFolder(folder, this))
        m_path->setText(halden::toQString(folder));
}

void CMakeDisketteDialog::accept()
{
    const std::string destination = halden::toBytes(m_path->text().trimmed());
    if (destination.empty()) {
        // An empty path would copy to ":", which names no drive.
        AfxMessageBox("Please enter the drive or folder to copy the distribution files to.");
        m_path->setFocus();
        return;
    }
    if (const std::string problem = DriveWithoutFolder(destination); !problem.empty()) {
        AfxMessageBox(problem);
        m_path->setFocus();
        return;
    }
    QDialog::accept();
    halden::PlatformFiles files;
    CDisketteCopyDialog copying(parentWidget(), files, m_source, destination);
    copying.exec();
}
