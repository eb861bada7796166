// The file dialogs on Qt's QFileDialog, or the scripted answers of a test.
#include "framework/filedialogs.h"

#include "script/scriptstring.h"

#include "framework/qtext.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileDialog>

namespace halden {

namespace {

// The scripted answers now in force, or null when real dialogs are shown. It is a bare pointer
// that owns nothing: each ScopedFileDialogAnswers sets it and puts back the earlier value, so
// nested scopes must end in the reverse order of their start.
ScopedFileDialogAnswers* g_answers = nullptr;

QString hostQString(const std::string& hostPath) { return QFile::decodeName(QByteArray::fromStdString(hostPath)); }

// The dialog of `kind` shown (or answered by a test): the chosen host paths, none for Cancel.
std::vector<std::string> run(FileDialogKind kind, QWidget* owner, const FileDialogRequest& request)
{
    // Converted before the scripted branch, so a test records the same host start folder that a
    // real dialog would get. A start folder without a host form becomes an empty string rather
    // than an error.
    const std::string hostStart =
        request.startFolder.empty() ? std::string() : platform::hostPathOf(request.startFolder).value_or(std::string());
    if (g_answers)
        return g_answers->answer(kind, request, hostStart);

    QStringList chosen;
    // A folder request uses just the title and start folder; filter, initial name and default
    // extension have no effect on it.
    if (kind == FileDialogKind::Folder) {
        const QString folder = QFileDialog::getExistingDirectory(owner, toQString(request.title),
                                                                 hostQString(hostStart), QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty())
            chosen.push_back(folder);
    } else {
        QFileDialog dialog(owner, toQString(request.title), hostQString(hostStart), toQString(request.filter));
        dialog.setAcceptMode(kind == FileDialogKind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // AnyFile lets a save name a file that does not exist yet; the open modes accept existing
        // files only.
        dialog.setFileMode(kind == FileDialogKind::OpenFiles  ? QFileDialog::ExistingFiles
                           : kind == FileDialogKind::OpenFile ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
        if (!request.defaultExtension.empty())
            dialog.setDefaultSuffix(toQString(request.defaultExtension));
        if (!request.initialName.empty())
            dialog.selectFile(toQString(request.initialName));
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedFiles();
    }
    // Stays empty after Cancel, which is how the callers recognise it.
    std::vector<std::string> hostPaths;
    for (const QString& path : chosen)
        hostPaths.push_back(QFile::encodeName(path).toStdString());
    return hostPaths;
}

// The Windows form of each chosen path; a host path that has none is left out.
std::vector<std::string> windowsPaths(const std::vector<std::string>& hostPaths)
{
    // The result can be shorter than the input: three chosen files of which one has no Windows
    // form give two paths.
    std::vector<std::string> paths;
    for (const std::string& host : hostPaths)
        if (std::optional<std::string> path = platform::windowsPathOf(host))
            paths.push_back(std::move(*path));
    return paths;
}

// Cancel and a choice without a Windows form both end as nullopt, so callers cannot tell them
// apart.
std::optional<std::string> one(FileDialogKind kind, QWidget* owner, const FileDialogRequest& request)
{
    std::vector<std::string> paths = windowsPaths(run(kind, owner, request));
    if (paths.empty())
        return std::nullopt;
    return std::move(paths.front());
}

} // namespace

std::optional<std::string> ChooseOpenFile(QWidget* owner, const FileDialogRequest& request)
{
    return one(FileDialogKind::OpenFile, owner, request);
}

std::vector<std::string> ChooseOpenFiles(QWidget* owner, const FileDialogRequest& request)
{
    return windowsPaths(run(FileDialogKind::OpenFiles, owner, request));
}

std::optional<std::string> ChooseSaveFile(QWidget* owner, const FileDialogRequest& request)
{
    // Scripted answers bypass the dialog's own default suffix, so the extension is completed here
    // for both routes: with "bmp", C:\art\logo becomes C:\art\logo.bmp, while C:\art\logo.dib
    // stays as it is.
    std::optional<std::string> path = one(FileDialogKind::SaveFile, owner, request);
    // A name typed without an extension gets the default one, whoever answered the dialog.
    if (path && !request.defaultExtension.empty() && CScriptString(*path).GetFileExt().empty())
        *path += "." + request.defaultExtension;
    return path;
}

std::optional<std::string> ChooseFolder(QWidget* owner, const std::string& startFolder)
{
    FileDialogRequest request;
    request.startFolder = startFolder;
    return one(FileDialogKind::Folder, owner, request);
}

ScopedFileDialogAnswers::ScopedFileDialogAnswers(std::vector<std::vector<std::string>> answers)
    : m_answers(std::move(answers)), m_previous(g_answers)
{
    g_answers = this;
}

ScopedFileDialogAnswers::~ScopedFileDialogAnswers() { g_answers = m_previous; }

std::vector<std::string> ScopedFileDialogAnswers::answer(FileDialogKind kind, const FileDialogRequest& request,
                                                         const std::string& hostStart)
{
    // Recorded even when no answer is left, so asked() can grow longer than the script. With two
    // answers, a third dialog is recorded and gets an empty list, and m_next stays at 2.
    m_asked.push_back({kind, request, hostStart});
    return m_next < m_answers.size() ? m_answers[m_next++] : std::vector<std::string>();
}

} // namespace halden
