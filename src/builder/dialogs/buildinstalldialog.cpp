// The Build Install dialog: its controls at the template's places (dialog units of the dialog's
// font), the profile's settings in them, and OK.
#include "builder/dialogs/buildinstalldialog.h"

#include "framework/dialogunits.h"
#include "framework/dirpickerdialog.h"
#include "builder/buildinstallsettings.h"
#include "framework/qtext.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using halden::BuildInstallForm;
using halden::BuildInstallOutcome;
using halden::BuildInstallSettings;

namespace {

using halden::DialogUnitsToPixels;

// Gives the widget back in its own type, so one expression can create a control, place it and keep
// the pointer.
template <class Widget>
Widget* place(Widget* widget, int id, int x, int y, int w, int h)
{
    return halden::PlaceControl(widget, id, x, y, w, h);
}

// The buddy is the field that the label's & letter leads to, so that field has to exist before its
// label. The "KB" labels pass none.
QLabel* label(QWidget* parent, int id, const char* text, int x, int y, int w, int h, QWidget* buddy = nullptr)
{
    return halden::PlaceLabel(parent, id, text, x, y, w, h, buddy);
}

// Both combos share the row, width and height fixed here; only id and x differ. The list merely
// suggests sizes: being editable, the combo also takes a typed one, and accept reads its text, not
// an index.
QComboBox* diskSizeCombo(QWidget* parent, int id, int x)
{
    auto* combo = place(new QComboBox(parent), id, x, 23, 37, 12);
    combo->setEditable(true);
    // Sorted as the list keeps them: by text.
    combo->addItems({QStringLiteral("1440"), QStringLiteral("720")});
    return combo;
}

} // namespace

// Builds the controls first, then the label lists that point at them, then the connections, and
// fills in the profile's values last. Parents own all the widgets, so the members are plain
// pointers.
CBuildInstallDialog::CBuildInstallDialog(QWidget* parent, StartBuild startBuild)
    : QDialog(parent), m_startBuild(std::move(startBuild))
{
    setWindowTitle(QStringLiteral("Build Install"));
    setFixedSize(DialogUnitsToPixels(*this, 0, 0, 231, 150).size());

    // Created in tab order.
    m_modes = new QButtonGroup(this);
    // Each radio button joins its group under its control id, which lets the code turn a mode or
    // type into a button and back by arithmetic alone.
    m_modes->addButton(place(new QRadioButton(QStringLiteral("&Disk install"), this), IDC_MODE_DISKS, 11, 10, 52, 12),
                       IDC_MODE_DISKS);
    m_firstDisk = diskSizeCombo(this, IDC_FIRST_DISK, 72);
    m_otherDisk = diskSizeCombo(this, IDC_OTHER_DISK, 178);
    m_modes->addButton(
        place(new QRadioButton(QStringLiteral("&One file install"), this), IDC_MODE_ONEFILE, 11, 39, 64, 12),
        IDC_MODE_ONEFILE);
    m_modes->addButton(place(new QRadioButton(QStringLiteral("&Internet"), this), IDC_MODE_INTERNET, 11, 54, 54, 12),
                       IDC_MODE_INTERNET);
    m_packSize = place(new QLineEdit(this), IDC_PACK_SIZE, 120, 54, 55, 12);
    m_buildDir = place(new QLineEdit(this), IDC_BUILD_DIR, 11, 85, 170, 12);
    auto* browse = place(new QPushButton(QStringLiteral("Bro&wse"), this), IDC_BROWSE, 188, 85, 39, 14);
    browse->setAutoDefault(false);
    m_types = new QButtonGroup(this);
    m_types->addButton(place(new QRadioButton(QStringLiteral("&16-bit only"), this), IDC_TYPE_16, 7, 104, 52, 12),
                       IDC_TYPE_16);
    m_types->addButton(place(new QRadioButton(QStringLiteral("&32-bit only"), this), IDC_TYPE_32, 62, 104, 52, 12),
                       IDC_TYPE_32);
    m_types->addButton(place(new QRadioButton(QStringLiteral("16&&32 &both"), this), IDC_TYPE_BOTH, 117, 104, 55, 12),
                       IDC_TYPE_BOTH);
    auto* ok = place(new QPushButton(QStringLiteral("&Build "), this), 1, 53, 122, 50, 14);
    ok->setDefault(true);
    auto* cancel = place(new QPushButton(QStringLiteral("Cancel"), this), 2, 126, 122, 50, 14);
    cancel->setAutoDefault(false);

    // The labels can come this late without disturbing the tab order, since they take no focus.
    // The fields sit in the list with their labels so that both are greyed together.
    m_diskControls = {label(this, IDC_FIRST_DISK_LABEL, "&First disk size:", 22, 23, 49, 8, m_firstDisk),
                      label(this, IDC_OTHER_DISK_LABEL, "Other dis&k size:", 124, 23, 54, 8, m_otherDisk),
                      label(this, IDC_FIRST_DISK_KB, "KB", 111, 23, 11, 8),
                      label(this, IDC_OTHER_DISK_KB, "KB", 217, 23, 11, 8),
                      m_firstDisk,
                      m_otherDisk};
    m_packControls = {label(this, IDC_PACK_SIZE_LABEL, "&Pack file size:", 70, 56, 50, 10, m_packSize),
                      label(this, IDC_PACK_SIZE_KB, "KB", 180, 56, 11, 8), m_packSize};
    label(this, 0, "Build direc&tory:", 11, 74, 54, 8, m_buildDir);

    // idClicked reports the user's clicks, not setChecked, so OnInitDialog has to call
    // EnableModeControls itself.
    connect(m_modes, &QButtonGroup::idClicked, this,
            [this](int id) { EnableModeControls(id - IDC_MODE_DISKS); });
    connect(browse, &QPushButton::clicked, this, &CBuildInstallDialog::OnBrowse);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &CBuildInstallDialog::accept);

    // Must stay last: it uses the fields, both groups and the two control lists.
    OnInitDialog();
}

// `lines` replaces whatever lines the request carried. To be called before OK, because accept
// takes the script path and the lines from this stored copy.
void CBuildInstallDialog::SetRequest(const halden::BuildRequest& request, const std::vector<std::string>& lines)
{
    m_request = request;
    m_request.lines = lines;
}

// Keeps the pointer without owning it and passes it unchanged to m_startBuild; it is null until
// this is called.
void CBuildInstallDialog::SetDocument(CHaldenDoc* document)
{
    m_document = document;
}

void CBuildInstallDialog::OnInitDialog()
{
    const BuildInstallForm form = BuildInstallSettings::Load();
    m_firstDisk->setEditText(halden::toQString(form.firstDiskSize));
    m_otherDisk->setEditText(halden::toQString(form.otherDiskSize));
    m_packSize->setText(halden::toQString(form.packSize));
    // Types count from 1: type 3 gives 1145 + 3 - 1 = 1147, the "both" button. A group returns
    // null for an id it does not hold, so Load has to deliver type 1 to 3 and mode 0 to 2.
    m_types->button(IDC_TYPE_16 + form.type - 1)->setChecked(true);
    m_modes->button(form.mode + IDC_MODE_DISKS)->setChecked(true);
    EnableModeControls(form.mode);
    m_buildDir->setText(halden::toQString(form.buildDir));
    // Focus starts on the first mode button, whichever mode is checked.
    m_modes->button(IDC_MODE_DISKS)->setFocus();
}

// `mode` counts from 0, unlike the type. Disabling leaves the text in place, so accept still reads
// the sizes of the modes not chosen.
void CBuildInstallDialog::EnableModeControls(int mode)
{
    for (QWidget* widget : m_diskControls)
        widget->setEnabled(BuildInstallSettings::DiskSizesEnabled(mode));
    for (QWidget* widget : m_packControls)
        widget->setEnabled(BuildInstallSettings::PackSizeEnabled(mode));
}

// The field changes only when the picker reports a choice; otherwise the typed folder stays.
void CBuildInstallDialog::OnBrowse()
{
    CScriptString folder;
    if (CDirPickerDialog::BrowseForFolder(folder, this))
        m_buildDir->setText(halden::toQString(folder));
}

// Collects the form, lets Commit judge it, and closes only at the very end, so each early return
// leaves the dialog open with the user's entries.
void CBuildInstallDialog::accept()
{
    BuildInstallForm form;
    // The reverse of OnInitDialog: "Internet" gives 1213 - 1211 = 2, and "32-bit only" below gives
    // 1146 - 1145 + 1 = 2.
    form.mode = m_modes->checkedId() - IDC_MODE_DISKS;
    form.type = m_types->checkedId() - IDC_TYPE_16 + 1;
    form.firstDiskSize = halden::toBytes(m_firstDisk->currentText());
    form.otherDiskSize = halden::toBytes(m_otherDisk->currentText());
    form.packSize = halden::toBytes(m_packSize->text());
    form.buildDir = halden::toBytes(m_buildDir->text());
    const BuildInstallOutcome outcome = BuildInstallSettings::Commit(form, m_request.scriptPath);
    if (outcome.kind == BuildInstallOutcome::Stay)
        return;
    if (outcome.kind == BuildInstallOutcome::Build) {
        // Works on a copy, so m_request stays as SetRequest left it and OK can be pressed again if
        // the build window cannot be made.
        halden::BuildRequest request = m_request;
        request.buildDir = outcome.buildDir;
        // The casts tie the numbers of BuildMode and BuildTargets to the order of the radio button
        // ids; renumbering either side changes what gets built.
        request.mode = static_cast<halden::BuildMode>(form.mode);
        request.targets = static_cast<halden::BuildTargets>(form.type);
        request.firstCapacity = outcome.firstCapacity;
        request.otherCapacity = outcome.otherCapacity;
        if (!m_startBuild(m_document, request))
            return;
    }
    // Also reached when the outcome is neither Stay nor Build, which closes the dialog without a
    // build. The base class is named because a plain accept() would call this method again.
    QDialog::accept();
}
