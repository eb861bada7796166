// The build's stage machine, its set-up, cancelling and its end. The work of the stages is in
// wildcardexpansion.cpp (collecting), resourcefiles.cpp, zolpakstep.cpp and compressahead.cpp
// (compressing) and the layouts (layout.h).
#include "builder/buildpipeline.h"

#include "builder/layout.h"
#include "containers/zpksplitter.h"
#include "containers/zpkwriter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/exitcodes.h"
#include "script/scriptstring.h"
#include "script/syntaxcheck.h"

#include <algorithm>

namespace halden {

namespace {

// Builds alive in the program; at most one.
int g_liveBuilds = 0;

// The folder of the build folder that a layout writes its distribution into.
std::string_view layoutFolderOf(BuildMode mode)
{
    return mode == BuildMode::Internet ? "Internet" : mode == BuildMode::OneFile ? "Onefile" : "Disks";
}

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
    m_bitmapSetting = request.setupBitmap;
    if (m_bitmapSetting.empty() || platform::equalsNoCase(m_bitmapSetting, "backdrop.bmp")) {
        m_extraFiles.push_back(request.runtimeFolder + "backdrop.bmp");
    } else {
        m_extraFiles.emplace_back();
        m_copyBitmap = 1;
    }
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
    // Part 1 may begin on any disk (pack); every later part fills a later one.
    if (const std::uint64_t largest = LargestSplittable(std::max(m_firstCapacity, m_otherCapacity), m_otherCapacity);
        request.mode != BuildMode::OneFile && largest > 0)
        m_largestContainer = largest;
    m_tickCount = 0;
    m_askMissingFrom = 1;
    if (request.mode == BuildMode::Internet) {
        const std::string& programDir = request.runtimeFolder;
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
        ClearOrphanedTemporaries();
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
    if (!m_stop) {
        if (NameClash clash = FindSharedNames(m_lines, ScriptNameExt(), m_sourceFolder); clash.row >= 0) {
            GiveUp({std::move(clash.message), {}, clash.row, {}}, ProgramTitle(), platform::MB_ICONEXCLAMATION);
            Cancel();
        }
    }
    m_busy = 0;
    m_host.ShowStatus(StatusLine::Second, true);
}

void BuildPipeline::RunLayoutStage()
{
    m_busy = 1;
    m_stage = STAGE_DONE;
    m_host.SetCaption(LoadString(IDS_BUILDING));
    m_host.SetStatus(StatusLine::Second, "");
    const LayoutInput input{.mode = m_request.mode,
                            .targets = m_request.targets,
                            .fromCommandLine = m_request.fromCommandLine,
                            .unattended = UnattendedWithoutWindow(),
                            .scriptPath = m_request.scriptPath,
                            .buildDir = m_buildDir,
                            .sourceFolder = m_sourceFolder,
                            .runtimeFolder = m_request.runtimeFolder,
                            .lines = m_lines,
                            .compressed = m_compressed,
                            .removerSeen = m_removerSeen != 0,
                            .askMissingFrom = m_askMissingFrom != 0,
                            .firstCapacity = m_firstCapacity,
                            .otherCapacity = m_otherCapacity,
                            .nextRandom = m_nextRandom};
    const LayoutResult laid = Layout::For(m_request.mode)->Build(input, *this);
    m_result.diskCount = laid.diskCount;
    m_result.runTarget = laid.runTarget;
    if (laid.outcome != BuildOutcome::Running)
        m_result.outcome = laid.outcome;
    const bool completed = laid.outcome != BuildOutcome::Running;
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
        // Nor may a container the workers wrote beside its file stay there under a new name.
        if (m_pool)
            m_pool->Discard();
        m_result.exitCode = kExitCancelled;
        m_result.exitAtOnce = true;
        m_host.BuildAbandoned(m_result);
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
        m_result.exitCode = kExitCompleted;
    // The old executable and its copy stay; with nobody to see it, the program ends saying so.
    if (m_result.outcome == BuildOutcome::Declined && UnattendedWithoutWindow())
        m_result.exitCode = kExitNotOverwritten;
    m_host.BuildEnded(m_result);
}

void BuildPipeline::RefuseBuildFolder()
{
    // Two builds in one folder would delete, rewrite and bind each other's files.
    GiveUp({"The build folder " + m_buildDir + " cannot be used: another build is using it.", m_buildDir, -1,
            m_folderLockError},
           ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
    Cancel();
}

void BuildPipeline::ClearOrphanedTemporaries()
{
    // Only under the folder's lock: no build of this folder but this one writes there now.
    if (!m_folderLock)
        return;
    const std::string folder = m_buildDir.substr(0, m_buildDir.size() - 1);
    const std::string layout = folder + "\\" + std::string(layoutFolderOf(m_request.mode));
    for (const std::string& name : {folder, folder + "\\Temp", layout})
        platform::removeOrphanedTemporaries(name);
}

bool BuildPipeline::CheckBuildFolders()
{
    // A folder that could not be made at all fails in the steps that write into it.
    if (const platform::FileResult writable = platform::canWriteFolder(m_buildDir);
        !writable && writable.error != std::errc::no_such_file_or_directory) {
        GiveUp({"The build folder " + m_buildDir + " cannot be written.\r\n(" + writable.error.message() + ")", m_buildDir,
                -1, writable.error},
               ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
        Cancel();
        return false;
    }
    for (const std::string& name : {std::string("Temp"), std::string(layoutFolderOf(m_request.mode))}) {
        // Old build files are deleted in these folders and the distribution written there: through
        // a link, that would be another folder's files.
        const std::string folder = m_buildDir + name;
        if (platform::isLink(folder)) {
            GiveUp({"The folder " + folder + " is a link to another place. A build deletes and writes files "
                    "only in folders of its own: remove the link and build again.", folder, -1, {}},
                   ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
            Cancel();
            return false;
        }
    }
    return true;
}

void BuildPipeline::SetRandomSource(std::function<int()> next)
{
    m_nextRandom = std::move(next);
}

int BuildPipeline::Say(std::string_view text, std::string_view caption, unsigned flags)
{
    return platform::MessageBox(text, caption, flags);
}

bool BuildPipeline::GiveUp(BuildError error, std::string_view caption, unsigned flags)
{
    platform::MessageBox(error.text, caption, flags);
    if (m_result.error.text.empty())
        m_result.error = std::move(error);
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
