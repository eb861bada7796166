// CDocCommands: the commands of the Build, Tools and Edit menus that concern the whole script,
// with their update rules: the build entry (script check, stub version check, save), the
// unattended build, Run, Rem and UnRem, Paste, the bitmap choice, the start-up options and Collect
// Delphi Files. The document hands it what it does not handle itself; what it needs of the window
// comes through Window.
#pragma once

#include "framework/cmdtarget.h"

#include <cstdint>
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

// What an unattended build is configured with, besides the document's rows.
struct BatchBuildSettings {
    std::string buildDir;
    int mode = 0;
    int buildType = 0;
    int rebuild = 1;
    DiskCapacities capacities;
};

class CDocCommands : public CCmdTarget {
public:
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
        // The Build Install dialog, modal, on the document's rows; it starts the build.
        virtual void RunBuildInstallDialog(int rebuild) = 0;
        // The Collect Delphi Files sheet, modal; on OK its lines go into the document.
        virtual void RunCollectDelphiFiles() = 0;
        // Creates the build window of an unattended build, which then runs on its own timer;
        // false when it cannot be created.
        virtual bool StartBatchBuild(const BatchBuildSettings& settings) = 0;
        // Ends the program with `code` once control is back in the event loop.
        virtual void ExitProgram(int code) = 0;
    };

    CDocCommands(CScriptDocument& document, CSingleDocTemplate& docTemplate, Window& window,
                 StartupOptions& startupOptions);

    // The script check: the first row that may not be built is reported ("Syntax error: " and
    // the row), selected, and returned; -1 when the script may be built.
    int CheckSyntax();
    // The major file version of a file (the high half of its file version's most significant
    // part); 0, with a message, when it cannot be read.
    static std::uint16_t GetFileMajorVersion(const std::string& path);
    // The stub in the program folder is new enough to build with; says so when it is not.
    static bool StubAccepted();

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

    CScriptDocument& m_document;
    CSingleDocTemplate& m_template;
    Window& m_window;
    StartupOptions& m_startupOptions;
};
