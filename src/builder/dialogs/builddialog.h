// CBuildDialog: the modeless "Building ..." window of a build. It owns the build (BuildPipeline)
// and drives it with its two timers, one for the steps (BuildPipeline::kStepPeriod) and 900 ms
// for the animation; it shows the two status lines and Cancel, and deletes itself when the
// build has ended, handing the number of disks to the document.
#pragma once

#include "builder/buildhost.h"
#include "builder/buildpipeline.h"
#include "containers/platformfiles.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class CHaldenDoc;
class QLabel;
class QPushButton;

class CBuildDialog : public QDialog, private halden::BuildHost {
    Q_OBJECT
public:
    // A build window for `document` (which must outlive it); nullptr while another build runs.
    static CBuildDialog* Create(CHaldenDoc& document, QWidget* parent);

    // As BuildPipeline::Configure; then Start shows the window and starts the timers.
    void Configure(const std::vector<std::string>& lines, const std::string& buildDir, int mode, int type,
                   int rebuild, std::int64_t firstCapacity, std::int64_t otherCapacity);
    void Start();

    // The status line with control id 1225 or 1226, for tests.
    QString StatusText(int id) const;

    // Cancel and Escape.
    void reject() override;

private:
    CBuildDialog(CHaldenDoc& document, QWidget* parent);

    void SetCaption(std::string_view text) override;
    void SetStatus(int id, std::string_view text) override;
    void ShowStatus(int id, bool show) override;
    void EnableCancel(bool enable) override;
    void ShowFrame(int bitmapId) override;
    void PumpMessages() override;
    void PostQuit(int code) override;
    void TerminateProcess(int code) override;
    void BuildEnded(int diskCount) override;

    QLabel* statusLabel(int id) const;

    CHaldenDoc& m_document;
    halden::PlatformFiles m_files;
    std::unique_ptr<halden::BuildPipeline> m_build;
    QTimer m_stepTimer;
    QTimer m_animationTimer;
    QLabel* m_animation = nullptr;
    QLabel* m_status1 = nullptr;
    QLabel* m_status2 = nullptr;
    QPushButton* m_cancel = nullptr;
};
