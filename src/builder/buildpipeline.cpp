// The build's stage machine, its set-up, cancelling and its end. The work of the stages is in
// zolpakstep.cpp (collecting and compressing) and diskslayout.cpp (the disk set).
#include "builder/buildpipeline.h"

#include "app/commandlineoptions.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "res/stringtable.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

// Builds alive in the program; at most one.
int g_liveBuilds = 0;

// The animation's next frame, 1 to 4 (bitmaps 164 to 167), shared by every build of a run.
int g_animationPosition = 2;
constexpr int kFirstFrame = 164;
constexpr int kFrameCount = 4;

} // namespace

bool BuildPipeline::UnattendedWithoutWindow()
{
    const CommandLineOptions& options = CommandLineOptions::processWide();
    return options.batchState == 1 && options.show == 0;
}

std::unique_ptr<BuildPipeline> BuildPipeline::Create(BuildHost& host, ContainerFiles& files)
{
    if (IsRunning())
        return nullptr;
    return std::unique_ptr<BuildPipeline>(new BuildPipeline(host, files));
}

bool BuildPipeline::IsRunning()
{
    return g_liveBuilds > 0;
}

BuildPipeline::BuildPipeline(BuildHost& host, ContainerFiles& files) : m_host(host), m_files(files)
{
    ++g_liveBuilds;
    m_bitmapSetting = platform::ProfileFile::program().getString("Setup", "Bitmap");
    if (m_bitmapSetting.empty() || platform::equalsNoCase(m_bitmapSetting, "backdrop.bmp")) {
        m_extraFiles.push_back(platform::programFolder() + "backdrop.bmp");
    } else {
        m_extraFiles.emplace_back();
        m_copyBitmap = 1;
    }
}

BuildPipeline::~BuildPipeline()
{
    if (!m_tempBitmapPath.empty())
        platform::deleteFile(m_tempBitmapPath);
    --g_liveBuilds;
}

void BuildPipeline::Configure(const std::vector<std::string>& lines, std::string_view buildDir, int mode,
                              int type, int rebuild, std::int64_t firstCapacity, std::int64_t otherCapacity)
{
    m_lines = lines;
    CScriptString folder(buildDir);
    if (folder.empty())
        folder.SetToTempPath();
    platform::makeFolder(folder);
    m_buildDir = folder + "\\";
    m_scriptPath = g_buildScriptPath;
    m_mode = mode;
    m_type = type;
    m_rebuild = rebuild;
    m_firstCapacity = firstCapacity;
    m_otherCapacity = otherCapacity;
    m_tickCount = 0;
    m_askMissingFrom = 1;
    if (mode == 2) {
        const std::string programDir = platform::programFolder();
        m_extraFiles.push_back(programDir + "cmdbox.pif");
        if (type == 1 || type == 3)
            m_extraFiles.push_back(programDir + "relay.exe");
    }
}

void BuildPipeline::OnInitDialog()
{
    m_cancelPressed = 0;
    m_host.ShowFrame(kFirstFrame);
}

void BuildPipeline::OnTimer(int id)
{
    if (m_ended)
        return;
    if (m_stop && !m_busy) {
        EndBuild();
        return;
    }
    if (id == kAnimationTimer) {
        AnimateNext();
        return;
    }
    if (m_busy)
        return;
    switch (m_stage) {
    case STAGE_COLLECT:
        RunCollectStage();
        m_stage = STAGE_ZOLPAK;
        break;
    case STAGE_ZOLPAK: {
        std::string line;
        ZolpakNextFile(line);
        break;
    }
    case STAGE_EXTRAS:
        m_busy = 1;
        // A container that could not be made has stopped the build already.
        BuildTempContainer(m_extraFiles);
        m_busy = 0;
        m_stage = STAGE_LAYOUT;
        break;
    case STAGE_LAYOUT:
        RunLayoutStage();
        break;
    default:
        break;
    }
}

void BuildPipeline::RunCollectStage()
{
    m_host.SetCaption("Collecting Files");
    m_host.ShowStatus(BuildHost::kStatusLine2, false);
    m_busy = 1;
    std::vector<std::string> expanded;
    if (ExpandWildcards(expanded, m_lines))
        m_lines = std::move(expanded);
    m_busy = 0;
    m_host.ShowStatus(BuildHost::kStatusLine2, true);
}

void BuildPipeline::RunLayoutStage()
{
    m_busy = 1;
    m_stage = STAGE_DONE;
    m_host.SetCaption(LoadString(IDS_BUILDING));
    m_host.SetStatus(BuildHost::kStatusLine2, "");
    bool completed = false;
    switch (m_mode) {
    case 0:
        completed = BuildDisks();
        break;
    case 1:
        m_host.SetStatus(BuildHost::kStatusLine1, LoadString(IDS_BUILDING));
        platform::makeFolder(m_buildDir + "Onefile");
        completed = BuildOnefile();
        break;
    default:
        m_host.SetStatus(BuildHost::kStatusLine1, LoadString(IDS_BUILDING));
        completed = BuildInternet();
        break;
    }
    m_busy = 0;
    // A layout that gave up has told the user why; it ends the build as cancelled, so an
    // unattended build never waits with its window open.
    if (!completed)
        OnCancel();
    EndBuild();
}

void BuildPipeline::OnCancel()
{
    if (!m_cancelPressed) {
        m_cancelPressed = 1;
        m_stop = 1;
        m_host.EnableCancel(false);
        m_packAbort = 1;
    }
    if (!m_busy)
        m_stop = 1;
    if (UnattendedWithoutWindow()) {
        // The program ends inside the step: the container being written would look finished
        // to the next build's up-to-date test.
        if (!m_containerInWork.empty())
            m_files.remove(m_containerInWork);
        m_host.PostQuit(kExitCancelled);
        m_host.TerminateProcess(kExitCancelled);
    }
}

void BuildPipeline::EndBuild()
{
    if (m_ended)
        return;
    m_ended = true;
    CommandLineOptions& options = CommandLineOptions::processWide();
    if (options.batchState == 2)
        m_host.PostQuit(kExitCompleted);
    else if (options.batchState == 1)
        // The command-line build is over without completing and the program stays open:
        // later builds are interactive ones.
        options.batchState = 0;
    m_host.BuildEnded(m_diskCount);
}

void BuildPipeline::AnimateNext()
{
    m_host.ShowFrame(kFirstFrame + g_animationPosition - 1);
    g_animationPosition = g_animationPosition % kFrameCount + 1;
}

bool BuildPipeline::CheckSystemFile(std::string_view path)
{
    if (CScriptString(path).Exists())
        return true;
    const std::string text = "Tarnwell system file \"" + std::string(path) +
                             "\" doesn't exist in your working directory. please reinstall Tarnwell to this directory.";
    platform::MessageBox(text, "Warning", platform::MB_ICONERROR);
    return false;
}

void BuildPipeline::PumpMessages()
{
    m_host.PumpMessages();
}

std::string BuildPipeline::ScriptNameExt() const
{
    return GetFileNameExt(m_scriptPath);
}

} // namespace halden
