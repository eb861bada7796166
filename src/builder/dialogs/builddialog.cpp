// The build window on Qt: the timers call the build, the build calls back for the status lines,
// the animation, letting events through and the end of the build.
#include "builder/dialogs/builddialog.h"

#include "framework/qtext.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Frame `bitmapId` (164 to 167) of the animation: a 32 x 32 disk whose shutter turns a quarter
// from frame to frame.
QPixmap animationFrame(int bitmapId)
{
    QPixmap frame(32, 32);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(2, 2, 27, 27);
    painter.setBrush(Qt::white);
    painter.translate(16, 16);
    painter.rotate(90.0 * (bitmapId - 164));
    painter.drawRect(-6, -14, 12, 9);
    return frame;
}

} // namespace

int CBuildDialog::s_animationPosition = 2;

CBuildDialog* CBuildDialog::Create(QWidget* parent)
{
    auto* dialog = new CBuildDialog(parent);
    if (!dialog->m_build) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

CBuildDialog::CBuildDialog(QWidget* parent) : QDialog(parent)
{
    m_build = halden::BuildPipeline::Create(*this, m_files);
    setWindowTitle("Building ...");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    m_animation = new QLabel(this);
    m_animation->setFixedSize(32, 32);
    m_status1 = new QLabel(this);
    m_status1->setObjectName(QString::number(kStatusLine1));
    m_status2 = new QLabel(this);
    m_status2->setObjectName(QString::number(kStatusLine2));
    m_status1->setMinimumWidth(280);
    m_cancel = new QPushButton("Cancel", this);
    auto* lines = new QVBoxLayout;
    lines->addWidget(m_status1);
    lines->addWidget(m_status2);
    auto* top = new QHBoxLayout;
    top->addWidget(m_animation, 0, Qt::AlignTop);
    top->addLayout(lines, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CBuildDialog::reject);
    connect(&m_stepTimer, &QTimer::timeout, this, &CBuildDialog::StepSlice);
    connect(&m_animationTimer, &QTimer::timeout, this, &CBuildDialog::AnimateNext);
}

void CBuildDialog::Configure(const halden::BuildRequest& request)
{
    m_build->Configure(request);
}

void CBuildDialog::Start(EndedHandler ended)
{
    m_ended = std::move(ended);
    ShowFrame(kFirstFrame);
    m_stepTimer.start(kStepPeriod);
    m_animationTimer.start(kAnimationPeriod);
    show();
}

QString CBuildDialog::StatusText(int id) const
{
    return statusLabel(id)->text();
}

void CBuildDialog::reject()
{
    m_build->Cancel();
}

QLabel* CBuildDialog::statusLabel(int id) const
{
    return id == kStatusLine1 ? m_status1 : m_status2;
}

void CBuildDialog::SetCaption(std::string_view text)
{
    setWindowTitle(halden::toQString(text));
}

void CBuildDialog::SetStatus(StatusLine line, std::string_view text)
{
    statusLabel(line)->setText(halden::toQString(text));
}

void CBuildDialog::ShowStatus(StatusLine line, bool show)
{
    statusLabel(line)->setVisible(show);
}

void CBuildDialog::EnableCancel(bool enable)
{
    m_cancel->setEnabled(enable);
}

void CBuildDialog::ShowFrame(int bitmapId)
{
    m_animation->setPixmap(animationFrame(bitmapId));
    m_animation->repaint();
}

void CBuildDialog::AnimateNext()
{
    if (m_build->Ended())
        return;
    ShowFrame(kFirstFrame + s_animationPosition - 1);
    s_animationPosition = s_animationPosition % kFrameCount + 1;
}

void CBuildDialog::StepSlice()
{
    // A tick that comes while a step lets the window's events through (or shows a message)
    // does nothing, as the build's own Step would.
    if (m_inSlice)
        return;
    m_inSlice = true;
    // A new stage is shown before its first step.
    const int stage = m_build->Stage();
    QElapsedTimer slice;
    slice.start();
    do
        m_build->Step();
    while (!m_build->Ended() && m_build->Stage() == stage && !slice.hasExpired(kSliceMilliseconds));
    m_inSlice = false;
    m_sincePump.start(); // the event loop lets them through next
}

void CBuildDialog::PumpMessages()
{
    if (m_sincePump.isValid() && !m_sincePump.hasExpired(kSliceMilliseconds))
        return;
    QCoreApplication::processEvents();
    m_sincePump.start();
}

void CBuildDialog::BuildEnded(const halden::BuildResult& result)
{
    m_stepTimer.stop();
    m_animationTimer.stop();
    if (m_ended)
        m_ended(result);
    // Closing deletes the window later, from the event loop, never under the tick that ends it.
    // Hidden first: a dialog closed while shown takes it for Cancel (reject) and stays.
    hide();
    close();
}

void CBuildDialog::BuildAbandoned(const halden::BuildResult& result)
{
    if (m_ended)
        m_ended(result);
}
