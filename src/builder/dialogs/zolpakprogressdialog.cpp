// The Zolpak progress dialog.
#include "builder/dialogs/zolpakprogressdialog.h"

#include "containers/zolpakrun.h"
#include "framework/dialogunits.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"
#include "strings/stringtable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using halden::PlaceControl;

namespace {

// The arrows' step, 0 to 9, kept from one run to the next as the program's own.
int g_arrowStep = 0;

} // namespace

// The timer paces the run: OnTimer moves the arrows and posts Step, and Step does the work and
// closes the dialog at the end. It is started here, but its ticks arrive only once events are
// processed, as in exec.
CZolpakProgressDialog::CZolpakProgressDialog(QWidget* parent, halden::ZolpakRun& run) : QDialog(parent), m_run(run)
{
    setWindowTitle(QStringLiteral("Zolpaking Files..."));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 200, 80).size());
    m_inWork = PlaceControl(new QLineEdit(this), IDC_IN_WORK, 8, 8, 184, 12);
    m_inWork->setReadOnly(true);
    m_filesLeft = PlaceControl(new QLabel(QString::number(run.FilesLeft()), this), IDC_FILES_LEFT, 8, 26, 24, 10);
    halden::PlaceLabel(this, 0, "Files left to zolpak", 36, 26, 80, 10);
    m_leftArrows = PlaceControl(new QLabel(this), IDC_LEFT_ARROWS, 8, 42, 50, 10);
    m_rightArrows = PlaceControl(new QLabel(this), IDC_RIGHT_ARROWS, 142, 42, 50, 10);
    m_rightArrows->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2, 75, 58, 50, 14);
    connect(m_cancel, &QPushButton::clicked, this, &CZolpakProgressDialog::reject);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &CZolpakProgressDialog::OnTimer);
    m_timer.start();
}

void CZolpakProgressDialog::OnTimer()
{
    m_leftArrows->setText(QString(g_arrowStep, QLatin1Char('>')));
    m_rightArrows->setText(QString(g_arrowStep, QLatin1Char('<')));
    // After 9 arrows the step returns to 0 and the labels are empty, so a round takes 10 ticks,
    // about half a second.
    g_arrowStep = (g_arrowStep + 1) % 10;
    // One step at a time: ticks still arrive while a file is being compressed, and a second Step
    // would enter Tick inside Tick.
    if (m_run.Busy() || m_stepPosted)
        return;
    // The file is compressed outside this tick: a timer does not tick again while its own
    // handler runs, and the arrows must move while the writer lets messages through.
    m_stepPosted = true;
    QMetaObject::invokeMethod(this, &CZolpakProgressDialog::Step, Qt::QueuedConnection);
}

void CZolpakProgressDialog::Step()
{
    // Cleared before any return, or OnTimer would post no further step.
    m_stepPosted = false;
    if (!m_timer.isActive())
        return; // the dialog has ended meanwhile
    if (m_run.GetState() == halden::ZolpakRun::State::Running && m_run.FilesLeft() > 0 && !m_run.Aborted()) {
        // The files left are the tail of the queue: with 5 entries and 2 left, the next one is
        // index 3. The check for more than 0 keeps the index inside the queue, and the one for
        // Aborted keeps the text that reject has set.
        const halden::QueueEntry& next = m_run.Queue().at(m_run.Queue().size() - static_cast<std::size_t>(m_run.FilesLeft()));
        m_inWork->setText(halden::toQString(halden::platform::lowerAscii(next.source)));
        m_filesLeft->setText(QString::number(m_run.FilesLeft()));
    }
    m_run.Tick();
    if (m_run.GetState() == halden::ZolpakRun::State::Running)
        return;
    // Stopped before the dialog closes, since an inactive timer is how Step knows that the dialog
    // has ended.
    m_timer.stop();
    if (m_run.GetState() == halden::ZolpakRun::State::Done)
        done(QDialog::Accepted);
    else
        done(QDialog::Rejected);
}

void CZolpakProgressDialog::reject()
{
    // The button is disabled after the first call, but Escape still arrives here.
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_cancel->setEnabled(false);
    m_inWork->setText(halden::toQString(halden::LoadString(IDS_ABORTING)));
    m_filesLeft->setText(QStringLiteral("0"));
    m_run.Cancel();
    // Between files the run is cancelled at once and the dialog closes. Inside a file it stays
    // open until Step, back from Tick, sees that the run has ended.
    if (m_run.GetState() == halden::ZolpakRun::State::Cancelled) {
        m_timer.stop();
        done(QDialog::Rejected);
    }
}
