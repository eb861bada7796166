// The start-up sequence, the command-line start, settings, recent files and help.
#include "app/haldenapp.h"

#include "script/commandline.h"
#include "script/exitcodes.h"
#include "app/mainframe.h"
#include "rowviews/cmdview.h"
#include "rowviews/cfgview.h"
#include "app/splitter2.h"
#include "app/unattendedwindow.h"
#include "editors/inputview.h"
#include "framework/afxmessagebox.h"
#include "framework/dialogcolours.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "generators/dialogs/wizardwelcomedialog.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "forms/commandids.h"
#include "strings/stringtable.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

namespace {

using halden::platform::ProfileFile;

constexpr std::string_view kSetup = "Setup";
constexpr std::string_view kRecentSection = "Recent File List";
constexpr std::size_t kRecentFileCount = 4;
constexpr int kRecentIds[kRecentFileCount] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
                                              ID_FILE_MRU_FILE4};

// File > Open and Save As show scripts.
// Scripts in the file dialogs; Save As proposes `name` and adds ".cfg" to a name without one.
halden::FileDialogRequest cfgFiles(const std::string& name = {})
{
    halden::FileDialogRequest request;
    request.filter = "Cfg File (*.cfg)";
    request.defaultExtension = "cfg";
    request.initialName = name;
    return request;
}

constexpr MessageMapEntry<CHaldenApp> kMessageMap[] = {
    {ID_HELP, &CHaldenApp::OnHelp, nullptr},
    {ID_HELP_INDEX, &CHaldenApp::OnHelpIndex, nullptr},
    {ID_DEFAULT_HELP, &CHaldenApp::OnHelpIndex, nullptr},
    {ID_APP_ABOUT, &CHaldenApp::OnAppAbout, nullptr},
    {ID_FILE_NEW, &CHaldenApp::OnFileNew, nullptr},
    {ID_FILE_OPEN, &CHaldenApp::OnFileOpen, nullptr},
    {ID_FILE_SAVE, &CHaldenApp::OnFileSave, nullptr},
    {ID_FILE_SAVE_AS, &CHaldenApp::OnFileSaveAs, nullptr},
    {ID_FILE_MRU_FILE1, &CHaldenApp::OnFileMru1, nullptr},
    {ID_FILE_MRU_FILE2, &CHaldenApp::OnFileMru2, nullptr},
    {ID_FILE_MRU_FILE3, &CHaldenApp::OnFileMru3, nullptr},
    {ID_FILE_MRU_FILE4, &CHaldenApp::OnFileMru4, nullptr},
};

std::string setupValue(std::string_view key)
{
    return ProfileFile::program().getString(kSetup, key);
}

// A path from the command line in Windows form: a host path (it starts with '/') is converted,
// anything else is a Windows path already (relative ones count from the current folder).
std::string windowsFormOf(const std::string& path)
{
    if (!path.starts_with('/'))
        return path;
    const std::optional<std::string> windows =
        halden::platform::windowsPathOf(halden::toQString(path).toUtf8().toStdString());
    return windows ? *windows : path;
}

// The arguments are host text; the command line is code-page text like every script text.
std::string commandLineOf(const std::vector<std::string>& args)
{
    std::vector<std::string> converted;
    for (const std::string& arg : args)
        converted.push_back(halden::toBytes(QString::fromLocal8Bit(arg)));
    return JoinCommandLine(converted);
}

bool isFile(const std::string& windowsPath)
{
    const auto status = halden::platform::fileStatus(windowsPath);
    return status && !status->isFolder;
}

} // namespace

CHaldenApp::CHaldenApp() : m_doc(m_vocabulary), m_document(m_doc) {}

CHaldenApp::~CHaldenApp()
{
    m_document.SetCommands(nullptr);
    m_docCommands.reset();
    m_unattendedWindow.reset();
    m_frame.reset();
    if (m_previousSink == &m_messageSink)
        halden::platform::installMessageSink(nullptr);
}

bool CHaldenApp::InitInstance(const std::vector<std::string>& args)
{
    // A sink installed before (a test's recorder) stays; otherwise boxes are real.
    if (halden::platform::MessageSink* previous = halden::platform::installMessageSink(&m_messageSink)) {
        halden::platform::installMessageSink(previous);
    } else {
        m_previousSink = &m_messageSink;
    }
    halden::ApplyDialogColours();
    InitDocument();
    m_frame = std::make_unique<CMainFrame>(m_document, *m_template, m_router, this, m_startupOptions);
    m_frame->OnCreate();
    m_frame->OnCreateClient();
    InitCommands(*m_frame);
    ShowRecentFiles();

    StartUp(commandLineOf(args));
    if (m_quitAtStartup)
        return false;
    if (m_builds.batch == BuildSession::Batch::Started)
        m_router.PostCommand(ID_BATCH_BUILD);
    m_helpPath = halden::platform::programFolder() + "Halden.hlp";
    return true;
}

int CHaldenApp::RunUnattendedBuild(const std::vector<std::string>& args)
{
    // Every box goes to standard error through the platform's own sink (or a test's).
    InitDocument();
    m_unattendedWindow = std::make_unique<CUnattendedWindow>();
    InitCommands(*m_unattendedWindow);
    StartUp(commandLineOf(args));
    if (m_quitAtStartup)
        return m_exitCode;
    // The build posted at start-up, run at once: there is no event loop to take it.
    if (m_builds.batch == BuildSession::Batch::Started)
        m_docCommands->OnBatchBuild();
    return ExitInstance(m_unattendedWindow->ExitCode());
}

void CHaldenApp::InitDocument()
{
    const ProfileFile profile = ProfileFile::program();
    for (std::size_t i = 0; i < kRecentFileCount; ++i)
        if (std::string file = profile.getString(kRecentSection, "File" + std::to_string(i + 1)); !file.empty())
            m_recentFiles.push_back(file);

    m_template = std::make_unique<CSingleDocTemplate>(
        m_document, CSingleDocTemplate::ParseStrings(std::string(halden::LoadString(IDR_MAINFRAME))),
        [this] {
            if (m_frame)
                m_frame->InitialUpdateFrame(m_showState);
        },
        [this] { return halden::ChooseSaveFile(m_frame.get(), cfgFiles(m_document.GetTitle())); });
    // However a save came about, the title and the recent-file list follow it.
    m_template->SetSaved([this](const std::string& path) {
        AddRecentFile(path);
        if (m_frame)
            m_frame->OnUpdateFrameTitle();
    });
}

void CHaldenApp::InitCommands(CDocCommands::Window& window)
{
    m_docCommands = std::make_unique<CDocCommands>(m_document, *m_template, window, m_startupOptions, m_builds);
    m_document.SetCommands(m_docCommands.get());
    m_document.SetWizardRanFlag(&m_wizardRan);
    m_document.SetBuildSession(&m_builds);
}

bool CHaldenApp::IsUnattendedBuild(const std::vector<std::string>& args)
{
    const std::string line = commandLineOf(args);
    if (line.empty())
        return false;
    const CommandLineValues values = ParseCommandLine(CScriptString(line));
    return values.show == 0 && !values.builddir.empty();
}

int CHaldenApp::ExitInstance(int exitCode)
{
    const ProfileFile profile = ProfileFile::program();
    profile.writeString(kSetup, "DefaultCfg", m_startupOptions.sampleAtStartup ? "1" : "0");
    profile.writeString(kSetup, "Wizard", m_startupOptions.wizardAtStartup ? "1" : "0");
    return exitCode;
}

void CHaldenApp::StartUp(const std::string& commandLine)
{
    m_startupOptions.wizardAtStartup = setupValue("Wizard") == "1";
    m_startupOptions.sampleAtStartup = setupValue("DefaultCfg") != "0";
    ApplyLanguage();
    if (!commandLine.empty() && (ProcessCommandLine(CScriptString(commandLine)) || m_quitAtStartup))
        return;
    m_showState = 1;
    OnFileNew();
    m_frame->setAcceptDrops(true);
    connect(m_frame.get(), &CMainFrame::FileDropped, this, [this](const QString& hostPath) {
        if (auto path = halden::platform::windowsPathOf(hostPath.toUtf8().toStdString()))
            OpenDocumentFile(*path);
    });
    if (setupValue("Wizard") == "1") {
        // Start runs the wizard to its end before the start-up goes on; either button hands
        // over the box's check box.
        CWizardWelcomeDialog welcome(m_frame.get());
        if (welcome.exec() == QDialog::Accepted)
            m_router.OnCommand(ID_CONJUROR);
        m_startupOptions.wizardAtStartup = welcome.m_showAtStartup != 0;
        // Once the wizard has written its installation, the sample is not loaded over it.
        if (m_wizardRan)
            return;
    }
    if (setupValue("DefaultCfg") == "0")
        return;
    m_router.PostCommand(ID_OPEN_SAMPLE);
    m_startupOptions.sampleAtStartup = true;
}

void CHaldenApp::ApplyLanguage()
{
    if (halden::ProgramLanguage() == halden::Language::English)
        return;
    for (int category = 0; category < CategoryCount; ++category) {
        // A missing translation keeps the heading: an empty one would begin every text.
        const std::string_view heading = halden::LoadString(IDS_FIRST_HEADING + category);
        if (!heading.empty())
            m_vocabulary.replaceHeading(category, heading);
    }
}

bool CHaldenApp::ProcessCommandLine(const CScriptString& line)
{
    CommandLineValues values = ParseCommandLine(line);
    values.cfg = windowsFormOf(values.cfg);
    values.builddir = windowsFormOf(values.builddir);
    const bool unattended = values.show == 0;

    // Values no build can take are refused before anything is written or opened; so
    // is a script name that a build cannot carry, which may not even name a file here.
    if (!values.builddir.empty()) {
        if (const std::string refusal = RefuseBuildValues(values); !refusal.empty()) {
            AfxMessageBox(refusal, halden::platform::MB_ICONEXCLAMATION);
            if (unattended) {
                m_quitAtStartup = true;
                m_exitCode = halden::kExitBuildRefused;
                return false;
            }
            values.builddir.clear();
        }
    }
    // A name found from the current folder is kept by its full path, as the recent-file list and
    // later saves need it whatever the current folder is then.
    std::string cfg = halden::platform::fullWindowsPath(values.cfg).value_or(values.cfg);
    if (!isFile(cfg)) {
        cfg = halden::platform::programFolder() + values.cfg;
        if (values.cfg.empty() || !isFile(cfg)) {
            AfxMessageBox("CFG file does not exist!", halden::platform::MB_ICONEXCLAMATION);
            if (unattended) {
                m_quitAtStartup = true;
                m_exitCode = halden::kExitScriptMissing;
            }
            return false;
        }
    }
    const ProfileFile profile = ProfileFile::program();
    const std::pair<std::string_view, std::string> defaults[] = {
        {"BuildDir", values.builddir}, {"BuildType", "16&32-bit"}, {"InternetType", "FALSE"},
        {"ExeType", "DiskBuild"},       {"Bitmap", "backdrop.bmp"},
    };
    for (const auto& [key, value] : defaults)
        if (profile.getString(kSetup, key).empty())
            profile.writeString(kSetup, key, value);

    // Other show values than these three open a normal window.
    m_showState = values.show >= 0 && values.show <= 2 ? values.show : 1;
    if (!OpenDocumentFile(cfg)) {
        // Never build an empty script in place of one that could not be read.
        if (unattended) {
            m_quitAtStartup = true;
            m_exitCode = halden::kExitScriptMissing;
        }
        return false;
    }
    if (values.builddir.empty())
        return true;
    halden::BuildRequest& request = m_builds.commandLine;
    request.buildDir = values.builddir;
    request.mode = static_cast<halden::BuildMode>(values.type);
    request.targets = static_cast<halden::BuildTargets>(values.ver + 1);
    request.rebuild = values.rebuild != 0;
    request.fromCommandLine = true;
    request.windowShown = values.show != 0;
    m_builds.disk1 = values.disk1;
    m_builds.diskn = values.diskn;
    m_builds.batch = BuildSession::Batch::Started;
    m_builds.scriptPath = cfg;
    return true;
}

bool CHaldenApp::OpenDocumentFile(const std::string& path)
{
    if (!m_template->OpenDocumentFile(path))
        return false;
    AddRecentFile(path);
    return true;
}

void CHaldenApp::OnFileNew()
{
    m_template->OpenDocumentFile(std::nullopt);
}

void CHaldenApp::OnFileOpen()
{
    if (const std::optional<std::string> path = halden::ChooseOpenFile(m_frame.get(), cfgFiles()))
        OpenDocumentFile(*path);
}

void CHaldenApp::OnFileSave() { m_template->DoSave(false); }

void CHaldenApp::OnFileSaveAs() { m_template->DoSave(true); }

void CHaldenApp::OnFileMru1() { OpenRecentFile(0); }
void CHaldenApp::OnFileMru2() { OpenRecentFile(1); }
void CHaldenApp::OnFileMru3() { OpenRecentFile(2); }
void CHaldenApp::OnFileMru4() { OpenRecentFile(3); }

void CHaldenApp::OpenRecentFile(std::size_t index)
{
    if (index < m_recentFiles.size())
        OpenDocumentFile(std::string(m_recentFiles[index]));
}

void CHaldenApp::AddRecentFile(const std::string& path)
{
    if (path.empty())
        return;
    std::erase_if(m_recentFiles, [&path](const std::string& file) -> bool { return halden::platform::equalsNoCase(file, path); });
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > kRecentFileCount)
        m_recentFiles.resize(kRecentFileCount);
    const ProfileFile profile = ProfileFile::program();
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i)
        profile.writeString(kRecentSection, "File" + std::to_string(i + 1), m_recentFiles[i]);
    ShowRecentFiles();
}

void CHaldenApp::ShowRecentFiles()
{
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_router.FindAction(kRecentIds[i]);
        if (!action)
            continue;
        const bool used = i < m_recentFiles.size();
        action->setVisible(used || i == 0);
        action->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(halden::toQString(m_recentFiles[i]))
                             : QStringLiteral("Recent File"));
    }
}

void CHaldenApp::OnHelp()
{
    QWidget* active = m_frame->GetActiveView();
    CInputView* editor = qobject_cast<CInputView*>(active);
    if (!editor && active && (active == m_frame->Palette() || active == m_frame->ScriptView()))
        editor = m_frame->Splitter2()->Editor();
    if (!editor)
        return;
    halden::platform::showHelp(m_helpPath, static_cast<std::uint32_t>(editor->GetHelpId()), AfxGetAppTitle());
}

void CHaldenApp::OnHelpIndex()
{
    halden::platform::showHelp(m_helpPath, 0, AfxGetAppTitle());
}

void CHaldenApp::OnAppAbout()
{
    QMessageBox::about(m_frame.get(), QStringLiteral("About Tarnwell"),
                       QStringLiteral("Tarnwell\nScript editor and build tool, version %1").arg(QStringLiteral("0.1")));
}

bool CHaldenApp::OnCmdMsg(int id)
{
    return DispatchCommand<CHaldenApp>(*this, kMessageMap, id);
}

bool CHaldenApp::HasCommandHandler(int id) const
{
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4)
        return static_cast<std::size_t>(id - ID_FILE_MRU_FILE1) < m_recentFiles.size();
    return MapHasCommand<CHaldenApp>(kMessageMap, id);
}
