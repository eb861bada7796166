// CBuildDialog: the modeless "Building ..." window of a build. It owns the build (BuildPipeline)
// and drives it with its two timers, one for the steps (kStepPeriod) and 900 ms for its
// animation; it shows the two status lines and Cancel, and deletes itself when the build has
// ended, handing the result to whoever started it.
#pragma once

#include "builder/buildhost.h"
#include "builder/buildpipeline.h"
#include "containers/platformfiles.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

class CBuildDialog : public QDialog, private halden::BuildHost {
    Q_OBJECT
public:
    // Control ids of the status lines.
    static constexpr int kStatusLine1 = 1225;
    static constexpr int kStatusLine2 = 1226;
    // Steps come whenever the window's events have been handled (period 0) rather than every
    // 50 ms, so a script of many small files is not held up by idle waits. Each tick takes the
    // steps of one stage for up to kSliceMilliseconds, and inside them the window's events go
    // through at most that often: laying out and painting the status lines after every small
    // file would take more time than the file. Cancel and the animation stay live.
    static constexpr int kStepPeriod = 0;
    static constexpr int kSliceMilliseconds = 10;
    static constexpr int kAnimationPeriod = 900;
    // The animation's frames are bitmaps 164 to 167.
    static constexpr int kFirstFrame = 164;
    static constexpr int kFrameCount = 4;

    using EndedHandler = std::function<void(const halden::BuildResult&)>;

    // A build window; nullptr while another build runs.
    static CBuildDialog* Create(QWidget* parent);

    // As BuildPipeline::Configure; then Start shows the window and starts the timers. `ended`
    // (may be empty) receives the result once the build has ended, or when it was abandoned
    // (exitAtOnce: the window stays, for the program to end).
    void Configure(const halden::BuildRequest& request);
    void Start(EndedHandler ended = {});

    // The status line with control id 1225 or 1226, for tests.
    QString StatusText(int id) const;

    // Cancel and Escape.
    void reject() override;

private:
    explicit CBuildDialog(QWidget* parent);

    void SetCaption(std::string_view text) override;
    void SetStatus(StatusLine line, std::string_view text) override;
    void ShowStatus(StatusLine line, bool show) override;
    void EnableCancel(bool enable) override;
    void PumpMessages() override;
    void BuildEnded(const halden::BuildResult& result) override;
    void BuildAbandoned(const halden::BuildResult& result) override;

    // Shows frame `bitmapId` (kFirstFrame on) of the animation.
    void ShowFrame(int bitmapId);
    void AnimateNext();
    // The steps of one tick.
    void StepSlice();
    QLabel* statusLabel(int id) const;
    QLabel* statusLabel(StatusLine line) const { return line == StatusLine::First ? m_status1 : m_status2; }

    // The animation's next frame, 1 to kFrameCount, shared by every build of a run.
    static int s_animationPosition;

    halden::PlatformFiles m_files;
    std::unique_ptr<halden::BuildPipeline> m_build;
    QTimer m_stepTimer;
    QTimer m_animationTimer;
    QElapsedTimer m_sincePump; // since the window's events last went through
    bool m_inSlice = false;    // StepSlice is running
    QLabel* m_animation = nullptr;
    QLabel* m_status1 = nullptr;
    QLabel* m_status2 = nullptr;
    QPushButton* m_cancel = nullptr;
    EndedHandler m_ended;
};
