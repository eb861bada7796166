// The copying dialog of Make Diskettes.
#include "builder/dialogs/diskettecopydialog.h"

#include "framework/dialogunits.h"
#include "framework/qtext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using halden::PlaceControl;

// The copier exists before any widget, and ShowPrompt comes last because it asks the copier for
// its text and touches both labels and both buttons.
CDisketteCopyDialog::CDisketteCopyDialog(QWidget* parent, halden::ContainerFiles& files,
                                         halden::DisketteSource source, const std::string& destination)
    : QDialog(parent), m_copier(files, std::move(source), destination)
{
    setWindowTitle(QStringLiteral("Make Diskettes"));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 200, 74).size());
    m_prompt = PlaceControl(new QLabel(this), IDC_PROMPT, 10, 10, 180, 10);
    m_file = PlaceControl(new QLabel(this), IDC_FILE, 10, 26, 180, 10);
    m_copy = PlaceControl(new QPushButton(QStringLiteral("Copy"), this), 1, 40, 50, 50, 14);
    m_copy->setDefault(true);
    m_cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2, 110, 50, 50, 14);
    m_cancel->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &CDisketteCopyDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowPrompt();
}

// Puts the dialog back to waiting for a disk, undoing what the status callback in accept changed:
// the buttons return and the file name goes.
void CDisketteCopyDialog::ShowPrompt()
{
    m_prompt->setText(halden::toQString(m_copier.Prompt()));
    m_copy->setVisible(true);
    m_cancel->setVisible(true);
    m_file->clear();
}

// Each press of Copy runs one Copy call on the copier, and the dialog stays open between disks.
void CDisketteCopyDialog::accept()
{
    m_copier.Copy([this](const std::string& status, const std::string& source) {
        // The buttons go before events are let through, so a click cannot start a second Copy
        // inside the running one.
        m_copy->setVisible(false);
        m_cancel->setVisible(false);
        m_prompt->setText(halden::toQString(status));
        m_file->setText(halden::toQString(source));
        // Copy holds up the event loop, so without this the new texts would not be painted until
        // it returned.
        QCoreApplication::processEvents();
    });
    if (m_copier.Finished())
        QDialog::accept();
    else
        ShowPrompt();
}
