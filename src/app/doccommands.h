// CDocCommands: the commands of the Build, Tools and Edit menus that concern the whole script,
// with their update rules: the build entry (script check, stub version check, save), the
// unattended build, Run, Rem and UnRem, Paste, the bitmap choice, the start-up options and Collect
// Delphi Files. The document hands it what it does not handle itself; what it needs of the window
// comes through Window.
#pragma once

#include "builder/buildrequest.h"
#include "builder/diskettecopier.h"
#include "framework/cmdtarget.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class CScriptDocument;
class CSingleDocTemplate;

// The two start-up options (profile keys DefaultCfg and Wizard), which the Options menu flips.
// The application object owns them and writes them back at exit.
struct StartupOptions {
    bool sampleAtStartup = false;
    bool wizardAtStartup = false;
};

// What the update rules look at.
struct DocCommandState {
    bool hasRows = false;
    // The Run target is named and exists.
    bool runTargetExists = false;
    // The script view shows its current record as focused.
    bool scriptViewFocused = false;
    bool cutIdle = true;
    bool clipboardHasRows = false;
    bool sampleAtStartup = false;
    bool wizardAtStartup = false;
};

// The enable and check rule of a document command, applied to `ui`; false when the command has
// no rule (UnRem, for one, is always enabled).
bool ApplyDocCommandRule(const DocCommandState& state, CCmdUI& ui);

// The capacities of the first and the other disks of an unattended build, in bytes: none for a
// one-file build; otherwise each disk's size less 50000 (room for the files every disk
// carries), the other disks taking the first's size when not given.
struct DiskCapacities {
    std::int64_t first = 0;
    std::int64_t other = 0;
    bool operator==(const DiskCapacities&) const = default;
};
DiskCapacities BatchDiskCapacities(int mode, std::int64_t disk1, std::int64_t diskn);

// `request` as a build takes it when it starts: with the runtime files of the program's folder
// and the user's runtime bitmap (Setup/Bitmap) as they are then.
halden::BuildRequest StartingRequest(halden::BuildRequest request);

// What the application object keeps of the builds: the command line's build (what it asks for
// and how far it has come), the script the next build builds, and the program Run starts.
struct BuildSession {
    enum class Batch {
        Interactive, // no command-line build, or it ended without completing: builds are interactive
        Started,     // the command line's build has been started
        Completed,   // it has completed; the program ends
    };
    // The command line's build: folder, mode, targets, rebuild and who watches; the lines are
    // the document's and the capacities come from the disk sizes when it starts.
    halden::BuildRequest commandLine;
    std::int64_t disk1 = 0;  // bytes
    std::int64_t diskn = 0;  // bytes
    Batch batch = Batch::Interactive;
    std::string scriptPath;  // Windows form
    std::string runTarget;   // empty after New and Open, until a disk or one-file build makes one
    // The distribution of the last build that completed, which Make Diskettes copies.
    halden::DisketteSource lastBuild;
    bool lastBuildCompleted = false;

    // A build has ended: its executable becomes the Run target, and the command line's build
    // is over, completed or not.
    void BuildEnded(const halden::BuildResult& result);
};

class CDocCommands : public CCmdTarget {
public:
    using BuildEndedHandler = std::function<void(const halden::BuildResult&)>;

    // What the commands need of the main window.
    class Window {
    public:
        virtual ~Window() = default;
        // The script view shows its current record as focused (m_hasFocus).
        virtual bool ScriptViewHasFocus() const = 0;
        // Selects the record that holds `row` in the script view and gives it the focus.
        virtual void SelectScriptRow(int row) = 0;
        // The Default runtime bitmap dialog, modal; it stores the choice itself.
        virtual void RunBitmapFileDialog() = 0;
        // The Build Install dialog, modal, on the document's rows; it starts the build of
        // `request` (its script path and rebuild flag set) with the dialog's settings.
        virtual void RunBuildInstallDialog(const halden::BuildRequest& request, BuildEndedHandler ended) = 0;
        // The Collect Delphi Files sheet, modal; on OK its lines go into the document.
        virtual void RunCollectDelphiFiles() = 0;
        // Starts the command line's build of `request` (the document's rows): in a build window
        // that runs on its own timer, or with no window to its end before it returns; false
        // when it cannot be created.
        virtual bool StartBatchBuild(const halden::BuildRequest& request, BuildEndedHandler ended) = 0;
        // Ends the program with `code` once control is back in the event loop, or, with no
        // window, once the start has returned.
        virtual void ExitProgram(int code) = 0;
        // The tools' modal dialogs: Zolpak, Peek, and Make Diskettes on `source`.
        virtual void RunZolpakDialog() = 0;
        virtual void RunPeekDialog() = 0;
        virtual void RunMakeDisketteDialog(const halden::DisketteSource& source) = 0;
    };

    // `builds` is the application object's (it must outlive the commands).
    CDocCommands(CScriptDocument& document, CSingleDocTemplate& docTemplate, Window& window,
                 StartupOptions& startupOptions, BuildSession& builds);

    // The script check (halden::CheckSyntax, then halden::CheckTempNames with the script's
    // name): the first row that may not be built is reported, selected, and returned; -1 when
    // the script may be built.
    int CheckSyntax();

    // --- handlers
    void OnBuild();
    void OnRebuildAll();
    void OnRun();
    void OnRem();
    void OnUnRem();
    void OnEditPaste();
    void OnBitmapFile();
    void OnOptionsLoadSample();
    void OnOptionsWizard();
    void OnBatchBuild();
    void OnZolpak();
    void OnPeek();
    // Copies the last completed build; refused after an Internet build, which has no disks.
    void OnMakeDiskettes();
    void OnCollectDelphiFiles();

    // --- update handlers
    void OnUpdateRule(CCmdUI& ui);

    // CCmdTarget
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

private:
    static std::span<const MessageMapEntry<CDocCommands>> MessageMap();
    // Build and Rebuild All after the rebuild flag.
    void BuildEntry(int rebuild);
    // A build has ended, or was abandoned: the document receives the number of disks bound, the
    // session what the build came to, and the program ends with the exit code the build asks
    // for (at once, without returning, for an abandoned one).
    void BuildEnded(const halden::BuildResult& result);

    CScriptDocument& m_document;
    CSingleDocTemplate& m_template;
    Window& m_window;
    StartupOptions& m_startupOptions;
    BuildSession& m_builds;
};
