// The build's stage machine, its set-up, cancelling and its end. The work of the stages is in
// wildcardexpansion.cpp (collecting), zolpakstep.cpp (compressing) and the layouts (layout.h).
#include "builder/buildpipeline.h"

#include "builder/layout.h"
#include "containers/zpkwriter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "strings/stringtable.h"
#include "script/exitcodes.h"
#include "script/scriptstring.h"
#include "script/syntaxcheck.h"

namespace halden {

namespace {

// Builds alive in the program; at most one.
int g_liveBuilds = 0;

} // namespace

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

void BuildPipeline::Configure(const BuildRequest& request)
{
    m_request = request;
    m_lines = request.lines;
    if (const std::optional<std::string> script = platform::fullWindowsPath(request.scriptPath))
        m_sourceFolder = CScriptString(*script).GetFileDir();
    CScriptString folder(request.buildDir);
    if (folder.empty())
        folder.SetToTempPath();
    platform::makeFolder(folder);
    m_buildDir = folder + "\\";
    m_folderLock = platform::FolderLock::take(folder, m_folderLockError);
    m_firstCapacity = request.firstCapacity;
    m_otherCapacity = request.otherCapacity;
    m_tickCount = 0;
    m_askMissingFrom = 1;
    if (request.mode == BuildMode::Internet) {
        const std::string programDir = platform::programFolder();
        m_extraFiles.push_back(programDir + "cmdbox.pif");
        if (HasWin16(request.targets))
            m_extraFiles.push_back(programDir + "relay.exe");
    }
}

void BuildPipeline::Step()
{
    if (m_ended)
        return;
    if (m_stop && !m_busy) {
        EndBuild();
        return;
    }
    if (m_busy)
        return;
    switch (m_stage) {
    case STAGE_COLLECT:
        // A folder that cannot be opened at all fails in the steps that write into it.
        if (!m_folderLock && m_folderLockError == std::errc::operation_would_block) {
            RefuseBuildFolder();
            return;
        }
        if (!CheckBuildFolders())
            return;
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
    m_host.ShowStatus(StatusLine::Second, false);
    m_busy = 1;
    std::vector<std::string> expanded;
    if (ExpandWildcards(expanded, m_lines))
        m_lines = std::move(expanded);
    // The matches as much as the lines as written: two lines' files never share a container
    // or a name beside the distribution.
    if (!m_stop && CheckSharedNames(m_lines, ScriptNameExt()) >= 0)
        Cancel();
    m_busy = 0;
    m_host.ShowStatus(StatusLine::Second, true);
}

void BuildPipeline::RunLayoutStage()
{
    m_busy = 1;
    m_stage = STAGE_DONE;
    m_host.SetCaption(LoadString(IDS_BUILDING));
    m_host.SetStatus(StatusLine::Second, "");
    const std::unique_ptr<Layout> layout = Layout::For(m_request.mode, *this);
    const bool completed = layout->Build();
    if (!completed)
        layout->RemoveWritten();
    m_busy = 0;
    // A layout that gave up has told the user why; it ends the build as cancelled, so an
    // unattended build never waits with its window open.
    if (!completed)
        Cancel();
    EndBuild();
}

void BuildPipeline::Cancel()
{
    if (!m_cancelPressed) {
        m_cancelPressed = 1;
        m_stop = 1;
        m_host.EnableCancel(false);
        m_packAbort = 1;
        if (m_pool)
            m_pool->Abort();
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
    // The workers have stopped (a Cancel aborted them) or are idle; what they made is dropped.
    m_pool.reset();
    m_ahead.clear();
    m_folderLock.reset();
    if (m_result.outcome == BuildOutcome::Running)
        m_result.outcome = BuildOutcome::Stopped;
    m_result.mode = m_request.mode;
    m_result.buildDir = m_buildDir;
    if (m_request.fromCommandLine && m_result.outcome == BuildOutcome::Completed)
        m_host.PostQuit(kExitCompleted);
    m_host.BuildEnded(m_result);
}

void BuildPipeline::RefuseBuildFolder()
{
    // Two builds in one folder would delete, rewrite and bind each other's files.
    platform::MessageBox("The build folder " + m_buildDir + " cannot be used: another build is using it.", ProgramTitle(),
                         platform::MB_OK | platform::MB_ICONERROR);
    Cancel();
}

bool BuildPipeline::CheckBuildFolders()
{
    // A folder that could not be made at all fails in the steps that write into it.
    if (const platform::FileResult writable = platform::canWriteFolder(m_buildDir);
        !writable && writable.error != std::errc::no_such_file_or_directory) {
        platform::MessageBox("The build folder " + m_buildDir + " cannot be written.\r\n(" + writable.error.message() + ")",
                             ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
        Cancel();
        return false;
    }
    const char* const layoutFolder = m_request.mode == BuildMode::Internet  ? "Internet"
                                     : m_request.mode == BuildMode::OneFile ? "Onefile"
                                                                            : "Disks";
    for (const std::string& name : {std::string("Temp"), std::string(layoutFolder)}) {
        // Old build files are deleted in these folders and the distribution written there: through
        // a link, that would be another folder's files.
        const std::string folder = m_buildDir + name;
        if (platform::isLink(folder)) {
            platform::MessageBox("The folder " + folder + " is a link to another place. A build deletes and writes files "
                                 "only in folders of its own: remove the link and build again.",
                                 ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
            Cancel();
            return false;
        }
    }
    return true;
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

void BuildPipeline::SetRandomSource(std::function<int()> next)
{
    m_nextRandom = std::move(next);
}

bool BuildPipeline::ReportFileError(std::string_view path, const std::error_code& reason)
{
    // The file and the reason go into the text itself: every sink shows them.
    std::string text = "File read/write error!\r\n" + std::string(path);
    if (reason)
        text += "\r\n(" + reason.message() + ")";
    platform::MessageBox(text, ProgramTitle(), platform::MB_ICONEXCLAMATION);
    return false;
}

void BuildPipeline::PumpMessages()
{
    m_host.PumpMessages();
}

std::string BuildPipeline::ScriptNameExt() const
{
    return GetFileNameExt(m_request.scriptPath);
}

} // namespace halden
