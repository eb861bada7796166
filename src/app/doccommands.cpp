// The document's commands: the script check, the stub check, the build entry, the unattended
// build, Run, Rem and UnRem, Paste and the options, and their update rules.
#include "app/doccommands.h"

#include "app/haldenapp.h"
#include "app/scriptdocument.h"
#include "framework/afxmessagebox.h"
#include "framework/singledoctemplate.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/runner.h"
#include "forms/commandids.h"
#include "script/exitcodes.h"
#include "script/scriptstring.h"
#include "script/syntaxcheck.h"

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace halden::platform;

namespace {

// Every disk keeps this much room for the files that each disk carries besides the packs.
constexpr std::int64_t kDiskReserve = 50000;
// Used by BatchDiskCapacities when the first disk's size is given as -1. It is the whole size of a
// disk in bytes, so kDiskReserve still has to come off it.
constexpr std::int64_t kDefaultDisk = 1474560;

// A null function means the rule has no say in that property: ApplyDocCommandRule then leaves the
// enabled state or the check mark as it found it.
struct Rule {
    int id;
    bool (*enabled)(const DocCommandState&);
    bool (*checked)(const DocCommandState&);
};

bool hasRows(const DocCommandState& s) { return s.hasRows; }
bool runTarget(const DocCommandState& s) { return s.runTargetExists; }
bool always(const DocCommandState&) { return true; }
bool viewFocused(const DocCommandState& s) { return s.scriptViewFocused; }
// Cut asks for more than Copy: the document must also report that no cut is under way.
bool viewFocusedAndCutIdle(const DocCommandState& s) { return s.scriptViewFocused && s.cutIdle; }
bool clipboard(const DocCommandState& s) { return s.clipboardHasRows; }
bool sample(const DocCommandState& s) { return s.sampleAtStartup; }
bool wizard(const DocCommandState& s) { return s.wizardAtStartup; }

// The first entry with a matching id wins, so an id belongs here once. Each command that
// CDocCommands::MessageMap sends to OnUpdateRule needs an entry, as that handler drops the result
// of ApplyDocCommandRule and a missing one would go unnoticed. The array size has to grow with the
// table.
constexpr std::array<Rule, 14> kRules = {{
    {ID_BUILD, hasRows, nullptr},
    {ID_REBUILD_ALL, hasRows, nullptr},
    {ID_REM, hasRows, nullptr},
    {ID_FILE_PRINT, hasRows, nullptr},
    {ID_FILE_PRINT_PREVIEW, hasRows, nullptr},
    {ID_RUN, runTarget, nullptr},
    {ID_MAKE_DISKETTES, runTarget, nullptr},
    {ID_ZOLPAK, always, nullptr},
    {ID_PEEK, always, nullptr},
    {ID_EDIT_COPY, viewFocused, nullptr},
    {ID_EDIT_CUT, viewFocusedAndCutIdle, nullptr},
    {ID_EDIT_PASTE, clipboard, nullptr},
    {ID_OPTIONS_LOAD_SAMPLE, nullptr, sample},
    {ID_OPTIONS_WIZARD, nullptr, wizard},
}};

} // namespace

bool ApplyDocCommandRule(const DocCommandState& state, CCmdUI& ui)
{
    for (const Rule& rule : kRules) {
        if (rule.id != ui.m_nID)
            continue;
        if (rule.enabled)
            ui.Enable(rule.enabled(state));
        if (rule.checked)
            ui.SetCheck(rule.checked(state) ? 1 : 0);
        return true;
    }
    return false;
}

DiskCapacities BatchDiskCapacities(int mode, std::int64_t disk1, std::int64_t diskn)
{
    // Both capacities stay 0 here, and the disk sizes are not looked at.
    if (mode == 1)
        return {};
    // With no first size, both capacities are 1474560 - 50000 = 1424560.
    if (disk1 == -1)
        return {kDefaultDisk - kDiskReserve, kDefaultDisk - kDiskReserve};
    // The reserve comes off after the fallback is chosen. For example, disk1 = 1000000 with diskn
    // = -1 gives 950000 for both, while diskn = 700000 gives 950000 and 650000.
    return {disk1 - kDiskReserve, (diskn == -1 ? disk1 : diskn) - kDiskReserve};
}

// Works on its own copy and overwrites both fields, whatever the caller had put in them. The
// bitmap is read from the profile on each call, so a choice made since the last build counts.
halden::BuildRequest StartingRequest(halden::BuildRequest request)
{
    request.runtimeFolder = programFolder();
    request.setupBitmap = ProfileFile::program().getString("Setup", "Bitmap");
    return request;
}

// ---------------------------------------------------------------- BuildSession

void BuildSession::BuildEnded(const halden::BuildResult& result)
{
    // Only a completed build replaces this record. After any other outcome Make Diskettes still
    // has the earlier distribution, with its mode, folder, count and name belonging together.
    if (result.outcome == halden::BuildOutcome::Completed) {
        lastBuild.mode = result.mode;
        lastBuild.buildDir = result.buildDir;
        lastBuild.diskCount = result.diskCount;
        // The name comes from the session's scriptPath, not from the result, so scriptPath must be
        // set before the build starts and left alone until it ends.
        lastBuild.baseName = CScriptString(scriptPath).GetFileName();
        lastBuildCompleted = true;
    }
    // A result without an executable keeps the previous Run target, so the target can be older
    // than lastBuild.
    if (!result.runTarget.empty())
        runTarget = result.runTarget;
    // Only a started command-line build moves on. An interactive build finds another state here
    // and leaves it as it is.
    if (batch == Batch::Started)
        batch = result.outcome == halden::BuildOutcome::Completed ? Batch::Completed : Batch::Interactive;
}

// ---------------------------------------------------------------- CDocCommands

CDocCommands::CDocCommands(CScriptDocument& document, CSingleDocTemplate& docTemplate, Window& window,
                           StartupOptions& startupOptions, BuildSession& builds)
    : m_document(document), m_template(docTemplate), m_window(window), m_startupOptions(startupOptions),
      m_builds(builds)
{
}

std::span<const MessageMapEntry<CDocCommands>> CDocCommands::MessageMap()
{
    using T = CDocCommands;
    // The array is static because the returned span only points to it. A null first handler means
    // that just the update rule is supplied here, as for Copy, Cut and the print commands; a null
    // second one means that the command has no rule.
    static constexpr MessageMapEntry<T> map[] = {
        {ID_BUILD, &T::OnBuild, &T::OnUpdateRule},
        {ID_REBUILD_ALL, &T::OnRebuildAll, &T::OnUpdateRule},
        {ID_RUN, &T::OnRun, &T::OnUpdateRule},
        {ID_REM, &T::OnRem, &T::OnUpdateRule},
        {ID_UNREM, &T::OnUnRem, nullptr},
        {ID_EDIT_PASTE, &T::OnEditPaste, &T::OnUpdateRule},
        {ID_EDIT_COPY, nullptr, &T::OnUpdateRule},
        {ID_EDIT_CUT, nullptr, &T::OnUpdateRule},
        {ID_BITMAP_FILE, &T::OnBitmapFile, nullptr},
        {ID_OPTIONS_LOAD_SAMPLE, &T::OnOptionsLoadSample, &T::OnUpdateRule},
        {ID_OPTIONS_WIZARD, &T::OnOptionsWizard, &T::OnUpdateRule},
        {ID_BATCH_BUILD, &T::OnBatchBuild, nullptr},
        {ID_ZOLPAK, &T::OnZolpak, &T::OnUpdateRule},
        {ID_PEEK, &T::OnPeek, &T::OnUpdateRule},
        {ID_MAKE_DISKETTES, &T::OnMakeDiskettes, &T::OnUpdateRule},
        {ID_FILE_PRINT, nullptr, &T::OnUpdateRule},
        {ID_FILE_PRINT_PREVIEW, nullptr, &T::OnUpdateRule},
        {ID_COLLECT_DELPHI_FILES, &T::OnCollectDelphiFiles, nullptr},
    };
    return map;
}

bool CDocCommands::OnCmdMsg(int id)
{
    return DispatchCommand(*this, MessageMap(), id);
}

bool CDocCommands::HasCommandHandler(int id) const
{
    return MapHasCommand(MessageMap(), id);
}

bool CDocCommands::OnUpdateCmdUI(CCmdUI& ui)
{
    return DispatchUpdate(*this, MessageMap(), ui);
}

// Gathers the whole state afresh for each command being updated, so no rule works on an old value.
// Whether the Run target exists is looked up each time too.
void CDocCommands::OnUpdateRule(CCmdUI& ui)
{
    const CHaldenDoc& doc = m_document.Doc();
    DocCommandState state;
    state.hasRows = doc.GetLineCount() > 0;
    state.runTargetExists = CScriptString(m_builds.runTarget).Exists();
    state.scriptViewFocused = m_window.ScriptViewHasFocus();
    state.cutIdle = doc.IsCutIdle();
    state.clipboardHasRows = !doc.GetClipLines().empty();
    state.sampleAtStartup = m_startupOptions.sampleAtStartup;
    state.wizardAtStartup = m_startupOptions.wizardAtStartup;
    ApplyDocCommandRule(state, ui);
}

// ---------------------------------------------------------------- checks

int CDocCommands::CheckSyntax()
{
    const CHaldenDoc& doc = m_document.Doc();
    int row = halden::CheckSyntax(doc.Lines(), doc.LineTypes());
    // Runs only when the first check found nothing (a negative row), so a single row is reported
    // and selected.
    if (row < 0)
        row = halden::CheckTempNames(doc.Lines(), doc.LineTypes(), GetFileNameExt(m_document.GetPathName()),
                                     CScriptString(m_document.GetPathName()).GetFileDir());
    if (row >= 0)
        m_window.SelectScriptRow(row);
    return row;
}

// ---------------------------------------------------------------- build

void CDocCommands::OnBuild()
{
    BuildEntry(0);
}

void CDocCommands::OnRebuildAll()
{
    BuildEntry(1);
}

void CDocCommands::BuildEntry(int rebuild)
{
    // The order matters: a script that fails the check or the stub test stops here before
    // SaveModified is called, and so is not saved for a build that cannot start.
    if (CheckSyntax() >= 0 || !halden::StubAccepted() || !m_template.SaveModified())
        return;
    CHaldenDoc& doc = m_document.Doc();
    if (m_document.GetPathName().empty()) {
        // An untitled script is built only under a name: it is saved first.
        if (doc.GetLineCount() == 0 || doc.IsModified())
            return;
        // The script has rows but no unsaved changes at this point, so it is marked as modified to
        // give the second SaveModified something to save.
        doc.SetModifiedFlag(true);
        if (!m_template.SaveModified() || m_document.GetPathName().empty()) {
            // Still no name, so the mark set above is taken back and the script does not look
            // changed.
            doc.SetModifiedFlag(false);
            return;
        }
    }
    // Read after the saves above, since they may have given the script its name.
    // BuildSession::BuildEnded later takes the base name from it.
    m_builds.scriptPath = m_document.GetPathName();
    halden::BuildRequest request;
    request.rebuild = rebuild != 0;
    request.scriptPath = m_builds.scriptPath;
    m_window.RunBuildInstallDialog(request, [this](const halden::BuildResult& result) { BuildEnded(result); });
}

void CDocCommands::BuildEnded(const halden::BuildResult& result)
{
    if (result.exitAtOnce && result.exitCode) {
        // Inside the step that cancelled: nothing of the build may run after it.
        std::fflush(nullptr);
        // _Exit runs no destructors or atexit handlers and need not flush open streams, hence the
        // fflush before it.
        std::_Exit(*result.exitCode);
    }
    m_document.Doc().SetDiskCount(result.diskCount);
    // The session is brought up to date before the program is asked to end.
    m_builds.BuildEnded(result);
    if (result.exitCode)
        m_window.ExitProgram(*result.exitCode);
}

void CDocCommands::OnBatchBuild()
{
    // With show 0 nobody watches the window: a build refused before it starts ends the program
    // instead of leaving it open. Left open, the program's later builds are interactive ones.
    const auto refuse = [this] {
        // Taking the state out of Started keeps a later interactive build from being counted as
        // the command line's.
        m_builds.batch = BuildSession::Batch::Interactive;
        if (!m_builds.commandLine.windowShown)
            m_window.ExitProgram(halden::kExitBuildRefused);
    };
    if (CheckSyntax() >= 0 || !halden::StubAccepted()) {
        refuse();
        return;
    }
    // A copy is filled in, so the session's commandLine stays as the command line gave it.
    halden::BuildRequest request = m_builds.commandLine;
    request.lines = m_document.Doc().Lines();
    request.scriptPath = m_builds.scriptPath;
    const DiskCapacities capacities =
        BatchDiskCapacities(static_cast<int>(request.mode), m_builds.disk1, m_builds.diskn);
    request.firstCapacity = capacities.first;
    request.otherCapacity = capacities.other;
    // False means that no build was created, so this path has to settle the batch state through
    // refuse.
    if (!m_window.StartBatchBuild(request, [this](const halden::BuildResult& result) { BuildEnded(result); }))
        refuse();
}

// ---------------------------------------------------------------- the other commands

void CDocCommands::OnRun()
{
    runWindowsProgram(m_builds.runTarget, AfxGetAppTitle());
}

void CDocCommands::OnRem()
{
    m_document.Doc().SetRemark(true);
}

void CDocCommands::OnUnRem()
{
    m_document.Doc().SetRemark(false);
}

void CDocCommands::OnEditPaste()
{
    CHaldenDoc& doc = m_document.Doc();
    // Checked here as well, so that the handler does not depend on the update rule having run.
    if (!doc.GetClipLines().empty())
        doc.PasteLines();
}

void CDocCommands::OnBitmapFile()
{
    m_window.RunBitmapFileDialog();
}

void CDocCommands::OnCollectDelphiFiles()
{
    m_window.RunCollectDelphiFiles();
}

void CDocCommands::OnOptionsLoadSample()
{
    // Changes only the shared options: the check mark follows at the next update, and
    // CHaldenApp::ExitInstance writes the value to the profile.
    m_startupOptions.sampleAtStartup = !m_startupOptions.sampleAtStartup;
}

void CDocCommands::OnOptionsWizard()
{
    m_startupOptions.wizardAtStartup = !m_startupOptions.wizardAtStartup;
}

void CDocCommands::OnZolpak()
{
    m_window.RunZolpakDialog();
}

void CDocCommands::OnPeek()
{
    m_window.RunPeekDialog();
}

void CDocCommands::OnMakeDiskettes()
{
    // The update rule looks only at the Run target, which can remain from an earlier disk build
    // after an Internet one, so the command can be enabled and still have to be refused here.
    if (!m_builds.lastBuildCompleted || m_builds.lastBuild.mode == halden::BuildMode::Internet) {
        // An Internet build leaves packs, not disks: copying the disk set of an earlier build
        // under its count would send out a set that does not match.
        AfxMessageBox("The last build made no disk set or one-file executable to copy.");
        return;
    }
    m_window.RunMakeDisketteDialog(m_builds.lastBuild);
}
