// CHaldenApp: the application object. It runs the start-up (the document template, the language
// code, the start-up options, the command line and the first document), owns the profile section
// Setup and the recent-file list, gives help for the current editor, and writes the two start-up
// options back at exit.
#pragma once

#include "app/doccommands.h"
#include "app/scriptdocument.h"
#include "framework/cmdtarget.h"
#include "framework/commandrouter.h"
#include "framework/qtmessagesink.h"
#include "framework/singledoctemplate.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CUnattendedWindow;


class CHaldenApp : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    CHaldenApp();
    ~CHaldenApp() override;

    // The start-up with the program's arguments (after its name, as the host gives them). False
    // ends the program before its event loop, with ExitCode().
    bool InitInstance(const std::vector<std::string>& args);
    // The arguments ask for a build that nobody watches (show 0 with a build folder). Such a
    // run needs no display and shows no box that waits: main() runs it with RunUnattendedBuild
    // and makes no Qt application.
    static bool IsUnattendedBuild(const std::vector<std::string>& args);
    // The start-up of InitInstance and the build it posts, with no window: the command line,
    // the profile, the script and its checks as a windowed start has them, every message on
    // standard error, the build stepped to its end at once. Returns the program's exit code,
    // after ExitInstance when the start got as far as the build.
    int RunUnattendedBuild(const std::vector<std::string>& args);
    // Writes DefaultCfg and Wizard; returns `exitCode`.
    int ExitInstance(int exitCode);
    int ExitCode() const { return m_exitCode; }

    void StartUp(const std::string& commandLine);
    void ApplyLanguage();
    // True when the command line opened a script; false otherwise, also when the program is to
    // end before its event loop (InitInstance then returns false). With a build folder it
    // readies the command line's build (Builds().batch Started), which the start then posts.
    bool ProcessCommandLine(const CScriptString& line);

    // Commands.
    void OnHelp();
    void OnHelpIndex();
    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileMru1();
    void OnFileMru2();
    void OnFileMru3();
    void OnFileMru4();

    // Opens a script (Windows path) through the template, and remembers it among the recent files.
    bool OpenDocumentFile(const std::string& path);
    const std::vector<std::string>& RecentFiles() const { return m_recentFiles; }

    CMainFrame* GetMainWnd() const { return m_frame.get(); }
    StartupOptions& GetStartupOptions() { return m_startupOptions; }
    CHaldenDoc& Doc() { return m_doc; }
    CScriptDocument& Document() { return m_document; }
    CSingleDocTemplate& Template() { return *m_template; }
    CCommandRouter& Router() { return m_router; }
    // The command line's build, the script built and the Run target.
    BuildSession& Builds() { return m_builds; }

    // Set by the wizard's generator when the wizard has run to its end.
    bool m_wizardRan = false;
    // The help file: the program folder and "Halden.hlp".
    std::string m_helpPath;

    // CCmdTarget
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

private:
    // The recent files and the document template, which every start makes first.
    void InitDocument();
    // The document's commands on `window`, the frame or the unattended build's.
    void InitCommands(CDocCommands::Window& window);
    void OpenRecentFile(std::size_t index);
    void AddRecentFile(const std::string& path);
    void ShowRecentFiles();

    QtMessageSink m_messageSink;
    halden::platform::MessageSink* m_previousSink = nullptr;
    CCommandRouter m_router;
    // The headings follow the language; the document, the palette and the editors read it.
    halden::Vocabulary m_vocabulary;
    CHaldenDoc m_doc;
    CScriptDocument m_document;
    std::unique_ptr<CSingleDocTemplate> m_template;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CUnattendedWindow> m_unattendedWindow; // instead of m_frame
    BuildSession m_builds;
    std::unique_ptr<CDocCommands> m_docCommands;
    std::vector<std::string> m_recentFiles;
    StartupOptions m_startupOptions;
    // The command-line start asked to end the program before its event loop.
    bool m_quitAtStartup = false;
    int m_showState = 1;
    int m_exitCode = 0;
};
